#include "onegame.h"

#include "files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

namespace {

// The lock and the request file of the Preferences folder, without their
// endings: one name per folder, so that games on other folders do not meet.
QString basePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = PreferencesFolder();
    const QByteArray preferences = QDir(PreferencesFolder()).absolutePath().toUtf8();
    const QByteArray key = QCryptographicHash::hash(preferences, QCryptographicHash::Sha256).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("glyphtrain-") + QString::fromLatin1(key));
}

} // namespace

OneGame::OneGame() : lock(lockPath())
{
    // The game may run for hours: only a dead owner makes the lock stale, never
    // its age.
    lock.setStaleLockTime(0);
}

OneGame::~OneGame() = default;

QString OneGame::lockPath()
{
    return basePath() + QStringLiteral(".lock");
}

QString OneGame::frontPath()
{
    return basePath() + QStringLiteral(".front");
}

bool OneGame::anotherIsRunning()
{
    QDir().mkpath(QFileInfo(lockPath()).absolutePath());
    return !lock.tryLock(0) && lock.error() == QLockFile::LockFailedError;
}

void OneGame::askForTheFront() const
{
    // A change of the file's time is what the running game watches for.
    QFile front(frontPath());
    if (OpenRegularFile(&front))
        front.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

void OneGame::listen()
{
    QFile front(frontPath());
    if (!front.open(QIODevice::WriteOnly))
        return;
    front.close();
    watcher = new QFileSystemWatcher({frontPath()}, this);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &OneGame::wanted);
}

