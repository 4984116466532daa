// One running game per Preferences folder, however the folder is reached: a
// second start, through a link to the folder or from another runtime folder,
// hands over to the game that runs (asking for its window) and ends with
// status 0, changing no data file; a game that does not answer is told of.
// A lock left by a game that was killed, or one naming this very process, does
// not keep the next game out. Drives the real executable.
#include "files.h"
#include "onegame.h"
#include "startup.h"
#include "singlewindow.h"
#include "testsupport.h"
#include "windowregistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QStringList DataFiles{"glyphtrain.plist", "glyphtrainscores.txt", "glyphtraindictionary.txt"};

// The data files as a change would show them: names, identities, sizes and
// times.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    for (const QString &name : DataFiles) {
        struct stat info{};
        if (::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &info) != 0)
            return {};
        entries << QStringLiteral("%1 %2 %3 %4 %5.%6")
                       .arg(name)
                       .arg(info.st_mode)
                       .arg(info.st_ino)
                       .arg(info.st_size)
                       .arg(info.st_mtim.tv_sec)
                       .arg(info.st_mtim.tv_nsec);
    }
    return entries;
}

// The process holding a lock on the lock file, as the system lists it; 0
// for none. Looking takes no lock, so it never gets in a game's way.
qint64 lockOwner()
{
    struct stat lock{};
    if (::stat(QFile::encodeName(OneGame::lockPath()).constData(), &lock) != 0)
        return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"
    const QByteArray inode = ':' + QByteArray::number(quint64(lock.st_ino));
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[5].endsWith(inode))
            return fields[4].toLongLong();
    }
    return 0;
}

QProcessEnvironment gameEnvironment(const QString &preferences, const QString &runtime = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), preferences);
    if (!runtime.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

} // namespace

class tst_OneGame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStartHandsOverAndWritesNothing_data();
    void secondStartHandsOverAndWritesNothing();
    void lockOfAKilledGameIsTakenOver();
    void lockNamingThisProcessIsTakenOver();
    void gameThatDoesNotAnswerIsToldOf();
    void askingReachesTheRunningGame();
    void twoStartsAtOnceSeeAGameThatDoesNotAnswer();
    void startClearsWhatAKilledSaveLeft();
    void fileSizeLimitDoesNotEndTheGame();

private:
    // Starts the game on the test's Preferences folder and waits until it is
    // up: it holds the lock and answers.
    void startGame(QProcess &game);

    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    QProcess first;
};

void tst_OneGame::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    // The data files are there, so a start writes none of them.
    QVERIFY(WriteTextLines(preferences->file(QStringLiteral("glyphtrain.plist")), {"False", "Short", "Slow", "30"}));
    QVERIFY(WriteTextLines(preferences->file(QStringLiteral("glyphtrainscores.txt")), {"Ann\t90"}));
    QVERIFY(WriteTextLines(preferences->file(QStringLiteral("glyphtraindictionary.txt")), {"cat"}));
}

void tst_OneGame::cleanup()
{
    if (first.state() != QProcess::NotRunning) {
        ::kill(pid_t(first.processId()), SIGCONT);
        first.kill();
        first.waitForFinished(5000);
    }
    TestSupport::resetProgram();
    preferences.reset();
}

void tst_OneGame::startGame(QProcess &game)
{
    game.setProcessEnvironment(gameEnvironment(preferences->path()));
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QStringLiteral(GLYPHTRAIN_GAME), {});
    QVERIFY2(TestSupport::budgetedWait([&](int allowed) { return game.waitForStarted(allowed); }, 10000),
             "the game did not start");
    const bool answered = TestSupport::budgetedWait(
        [&](int allowed) {
            const QDeadlineTimer deadline(allowed);
            while (game.state() == QProcess::Running && !deadline.hasExpired()) {
                if (lockOwner() != game.processId())
                    QTest::qWait(20);
                else if (OneGame().askForTheFront(std::chrono::milliseconds(200)))
                    return true;
            }
            return false;
        },
        10000);
    QVERIFY2(game.state() == QProcess::Running,
             qPrintable(QStringLiteral("the game ended, status %1, %2")
                            .arg(game.exitCode())
                            .arg(game.exitStatus() == QProcess::CrashExit ? "killed" : "exited")));
    QVERIFY2(answered, "the game neither held the lock nor answered");
}

void tst_OneGame::secondStartHandsOverAndWritesNothing_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<bool>("otherRuntimeFolder");
    QTest::newRow("the same folder") << false << false;
    QTest::newRow("the folder through a link") << true << false;
    QTest::newRow("from another runtime folder") << false << true;
    QTest::newRow("through a link from another runtime folder") << true << true;
}

void tst_OneGame::secondStartHandsOverAndWritesNothing()
{
    QFETCH(bool, throughALink);
    QFETCH(bool, otherRuntimeFolder);
    startGame(first);
    if (QTest::currentTestFailed())
        return;
    const QStringList before = snapshot(preferences->path());
    QCOMPARE(before.size(), 3);

    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("config"));
    QVERIFY(QFile::link(preferences->path(), link));
    const QString runtime = elsewhere.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcess second;
    second.setProcessEnvironment(gameEnvironment(throughALink ? link : preferences->path(),
                                                 otherRuntimeFolder ? runtime : QString()));
    second.start(QStringLiteral(GLYPHTRAIN_GAME), {});
    const bool ended = TestSupport::budgetedWait([&](int allowed) { return second.waitForFinished(allowed); }, 10000);
    if (!ended)
        second.kill();
    QVERIFY2(ended, "the second game runs beside the first");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QCOMPARE(snapshot(preferences->path()), before);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(lockOwner(), first.processId());
}

void tst_OneGame::lockOfAKilledGameIsTakenOver()
{
    startGame(first);
    if (QTest::currentTestFailed())
        return;
    first.kill();
    QVERIFY(first.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(OneGame::lockPath()));

    startGame(first);
    QCOMPARE(first.state(), QProcess::Running);
}

// In a PID namespace a game starts with the same small number each time: a
// lock left by a crashed game then names this very process.
void tst_OneGame::lockNamingThisProcessIsTakenOver()
{
    {
        QLockFile naming(OneGame::lockPath() + QStringLiteral(".made"));
        QVERIFY(naming.tryLock(0));
        QFile made(OneGame::lockPath() + QStringLiteral(".made"));
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray contents = made.readAll();
        QVERIFY(contents.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        QFile lock(OneGame::lockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(contents);
    }
    OneGame game;
    QVERIFY(!game.anotherIsRunning());
    QVERIFY(game.holdsLock());
}

// The first game is stopped (SIGSTOP): a second start cannot hand over, and
// says so instead of ending without a word.
void tst_OneGame::gameThatDoesNotAnswerIsToldOf()
{
    startGame(first);
    if (QTest::currentTestFailed())
        return;
    const QStringList before = snapshot(preferences->path());
    QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);

    TestSupport::MessageBoxes boxes;
    TestSupport::ModalWatchdog watchdog;
    const int status = RunProgram(*qApp);

    QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
    QVERIFY(status != 0);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(u"does not answer") && boxes.texts.first().contains(preferences->path()),
             qPrintable(boxes.texts.first()));
    QVERIFY(WindowRegistry::windows().isEmpty());
    QCOMPARE(snapshot(preferences->path()), before);
    QCOMPARE(lockOwner(), first.processId());
}

// Inside the game: a second start's request reaches the running game, which
// brings its window back from the taskbar and answers.
void tst_OneGame::askingReachesTheRunningGame()
{
    OneGame running;
    QVERIFY(!running.anotherIsRunning());
    QVERIFY(running.holdsLock());
    running.listen();
    QSignalSpy wanted(&running, &OneGame::wanted);

    QWidget window;
    window.showMinimized();
    connect(&running, &OneGame::wanted, &window, [&window] { BringToFront(&window); });

    OneGame second;
    QVERIFY(second.anotherIsRunning());
    QVERIFY(!second.holdsLock());
    QVERIFY(second.askForTheFront(std::chrono::seconds(10)));
    QCOMPARE(wanted.size(), 1);
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());
}

// Two second starts ask at once a game that holds the lock but does not
// answer: neither takes the other's request for the game's answer. The second
// asks while the first waits.
void tst_OneGame::twoStartsAtOnceSeeAGameThatDoesNotAnswer()
{
    OneGame hung;
    QVERIFY(!hung.anotherIsRunning());

    QObject whileFirstWaits;
    bool secondAsked = false;
    bool secondAnswered = false;
    QTimer::singleShot(0, &whileFirstWaits, [&] {
        secondAnswered = OneGame().askForTheFront(std::chrono::milliseconds(300));
        secondAsked = true;
    });
    const bool firstAnswered = OneGame().askForTheFront(std::chrono::seconds(3));
    QVERIFY2(secondAsked, "the second start did not ask while the first waited");
    QVERIFY(!firstAnswered);
    QVERIFY(!secondAnswered);
}

// A save killed between writing its new text and putting it in the file's
// place leaves that text beside the file; the next start clears it, and
// nothing else.
void tst_OneGame::startClearsWhatAKilledSaveLeft()
{
    const QDir folder(preferences->path());
    const QStringList left{"glyphtrain.plist.saving-Ab3dE9", "glyphtrainscores.txt.saving-zz0Q7k",
                           "glyphtraindictionary.txt.saving-K2m9Xp"};
    const QStringList kept{"glyphtrainscores.txt.backup", "glyphtrain.plist.saving-old"};
    for (const QString &name : left + kept)
        QVERIFY(WriteTextLines(folder.filePath(name), {QStringLiteral("x")}));

    startGame(first);

    QStringList expected = DataFiles + kept + QStringList{"glyphtrain.lock"};
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// Under `ulimit -f 0` every write fails: the game does not die of it (of the
// signal that a write past the limit brings) but goes on. The settings file
// is missing, so the game writes it as it starts, before it first answers.
void tst_OneGame::fileSizeLimitDoesNotEndTheGame()
{
    QVERIFY(QFile::remove(preferences->file(QStringLiteral("glyphtrain.plist"))));
    first.setChildProcessModifier([] {
        struct rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
    });
    startGame(first);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(preferences->file(QStringLiteral("glyphtrain.plist"))));
}

QTEST_MAIN(tst_OneGame)
#include "tst_onegame.moc"
