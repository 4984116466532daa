#include "onegame.h"

#include "files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

OneGame::OneGame() = default;

OneGame::~OneGame()
{
    if (lockHandle >= 0)
        ::close(lockHandle);
}

QString OneGame::lockPath()
{
    return PreferencesFile(QStringLiteral("glyphtrain.lock"));
}

bool OneGame::anotherIsRunning()
{
    // Anything but a plain file under the name is left alone: no lock then.
    const QFileInfo existing(lockPath());
    if (existing.exists() && !existing.isFile())
        return false;
    QDir().mkpath(PreferencesFolder());
    const QByteArray path = QFile::encodeName(lockPath());
    int handle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Another user's file may be locked too, read-only.
    if (handle < 0 && errno == EACCES)
        handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
        lockHandle = handle;
        return false;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(handle);
    return held;
}

bool OneGame::askForTheFront(std::chrono::milliseconds patience) const
{
    // Every second start writes the same request over the start of the file
    // and never empties it: only the running game does, as it answers, so
    // two starts at once cannot take each other's request for an answer.
    static constexpr QByteArrayView Request = "front\n";
    if (!QFileInfo(lockPath()).isFile())
        return false;
    QFile asking(lockPath());
    if (!asking.open(QIODevice::ReadWrite) || asking.write(Request.data(), Request.size()) != Request.size()
        || !asking.flush())
        return false;
    asking.close();

    const QDeadlineTimer deadline(patience);
    bool answered = false;
    QEventLoop waiting;
    QTimer look;
    look.callOnTimeout([&] {
        const QFileInfo lock(lockPath());
        answered = lock.isFile() && lock.size() == 0;
        if (answered || deadline.hasExpired())
            waiting.quit();
    });
    look.start(20);
    waiting.exec();
    return answered;
}

void OneGame::listen()
{
    watcher = new QFileSystemWatcher({lockPath()}, this);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &OneGame::answer);
    answer();
}

void OneGame::answer()
{
    QFile file(lockPath());
    if (!file.open(QIODevice::ReadWrite) || file.size() == 0)
        return;
    file.resize(0);
    file.close();
    emit wanted();
}

