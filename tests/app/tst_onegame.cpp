// One running game per Preferences folder: a second start hands over to the
// game that runs (asking for its window) and ends with status 0, writing
// nothing; a lock left by a game that was killed does not keep the next one
// out. Drives the real executable.
#include "onegame.h"
#include "singlewindow.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {

// Everything in the folder as a change would show it: names, kinds, identities,
// sizes and times.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        struct stat info{};
        ::lstat(QFile::encodeName(entry.filePath()).constData(), &info);
        entries << QStringLiteral("%1 %2 %3 %4 %5.%6")
                       .arg(entry.fileName())
                       .arg(info.st_mode)
                       .arg(info.st_ino)
                       .arg(info.st_size)
                       .arg(info.st_mtim.tv_sec)
                       .arg(info.st_mtim.tv_nsec);
    }
    return entries;
}

qint64 lockOwner()
{
    QLockFile lock(OneGame::lockPath());
    qint64 pid = 0;
    QString host, application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

} // namespace

class tst_OneGame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStartHandsOverAndWritesNothing();
    void lockOfAKilledGameIsTakenOver();
    void askingReachesTheRunningGame();

private:
    // Starts the game on the test's Preferences folder and waits until it is
    // up: it holds the lock and listens.
    void startGame(QProcess &game);

    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    QProcess first;
};

void tst_OneGame::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    QFile::remove(OneGame::frontPath());
}

void tst_OneGame::cleanup()
{
    first.kill();
    first.waitForFinished(5000);
    QFile::remove(OneGame::lockPath());
    QFile::remove(OneGame::frontPath());
    preferences.reset();
}

void tst_OneGame::startGame(QProcess &game)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), preferences->path());
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QStringLiteral(GLYPHTRAIN_GAME), {});
    QVERIFY(game.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(lockOwner() == game.processId() && QFileInfo::exists(OneGame::frontPath()), 20000);
}

void tst_OneGame::secondStartHandsOverAndWritesNothing()
{
    startGame(first);
    if (QTest::currentTestFailed())
        return;
    const QStringList before = snapshot(preferences->path());
    QCOMPARE(before.size(), 3);
    const QDateTime asked = QFileInfo(OneGame::frontPath()).lastModified();

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), preferences->path());
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(GLYPHTRAIN_GAME), {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QCOMPARE(snapshot(preferences->path()), before);
    QVERIFY(QFileInfo(OneGame::frontPath()).lastModified() >= asked);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(lockOwner(), first.processId());
}

void tst_OneGame::lockOfAKilledGameIsTakenOver()
{
    startGame(first);
    if (QTest::currentTestFailed())
        return;
    const qint64 killed = first.processId();
    first.kill();
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(lockOwner(), killed);
    QFile::remove(OneGame::frontPath());

    startGame(first);
    QCOMPARE(first.state(), QProcess::Running);
}

// Inside the game: a second start's request reaches the running game, which
// brings its window back from the taskbar.
void tst_OneGame::askingReachesTheRunningGame()
{
    OneGame running;
    QVERIFY(!running.anotherIsRunning());
    running.listen();
    QSignalSpy wanted(&running, &OneGame::wanted);

    QWidget window;
    window.showMinimized();
    connect(&running, &OneGame::wanted, &window, [&window] { BringToFront(&window); });

    OneGame second;
    QVERIFY(second.anotherIsRunning());
    second.askForTheFront();
    QVERIFY(wanted.wait(5000));
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());
}

QTEST_MAIN(tst_OneGame)
#include "tst_onegame.moc"
