// Whatever lies under a data file's name (a pipe, a link to an endless device,
// a folder, a huge file, a line longer than any the game writes), the game
// starts at once with little memory, plays on the defaults, and leaves the
// thing exactly as it found it, even when it saves all three files.
#include "app.h"
#include "files.h"
#include "gamescores.h"
#include "maintenance.h"
#include "startup.h"
#include "testsupport.h"
#include "window1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a change to the thing at `path` would show: its kind, identity, size
// and time.
QList<qint64> identity(const QString &path)
{
    struct stat info{};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {qint64(info.st_mode), qint64(info.st_ino), qint64(info.st_size), qint64(info.st_mtim.tv_sec),
            qint64(info.st_mtim.tv_nsec)};
}

// Should the game open the pipe, it would wait for a writer for ever: this
// one opens it after a while, so that the test fails instead of hanging.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &path) : path(QFile::encodeName(path))
    {
        thread = std::thread([this] {
            for (int i = 0; i < 100 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done)
                return;
            fired = true;
            const int fd = ::open(this->path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~PipeWatchdog() { stop(); }
    // True when the game had to be woken.
    bool stop()
    {
        done = true;
        if (thread.joinable())
            thread.join();
        return fired;
    }

private:
    QByteArray path;
    std::thread thread;
    std::atomic<bool> done = false;
    std::atomic<bool> fired = false;
};

} // namespace

class tst_DataFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oddFilesAreLeftAlone_data();
    void oddFilesAreLeftAlone();
};

void tst_DataFiles::cleanup()
{
    TestSupport::resetProgram();
}

void tst_DataFiles::oddFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    for (const char *name : {"glyphtrain.plist", "glyphtrainscores.txt", "glyphtraindictionary.txt"}) {
        for (const char *kind : {"pipe", "link to /dev/zero", "folder", "200 MB file", "overlong line"})
            QTest::addRow("%s: %s", name, kind) << QString::fromLatin1(name) << QString::fromLatin1(kind);
    }
}

void tst_DataFiles::oddFilesAreLeftAlone()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    TestSupport::FreshPreferences preferences;
    TestSupport::RecordingSoundLoader sounds;
    const QString path = preferences.file(name);
    QVERIFY(TestSupport::makeUnreadableFile(kind, path));
    const QList<qint64> before = identity(path);
    QVERIFY(!before.isEmpty());

    PipeWatchdog watchdog(path);
    QElapsedTimer clock;
    clock.start();
    App app;
    StartUp(app);
    const qint64 startMilliseconds = clock.elapsed();
    QVERIFY2(!watchdog.stop(), "the game opened the pipe");

    // The game plays on its defaults.
    Window1 *window = Window1::instance();
    QVERIFY(window->isVisible());
    QVERIFY(Maintenance::instance()->words().size() > 1000);
    QCOMPARE(GameScores::instance()->HighScores->rowCount(), 10);

    // Every file is saved once; the one kept is told of as not saved.
    TestSupport::MessageBoxes boxes;
    Maintenance *maintenance = Maintenance::instance();
    maintenance->NewWord->setText(QStringLiteral("zyzzyva"));
    maintenance->AddWord_Action();
    GameScores *scores = GameScores::instance();
    scores->setCell(0, GameScores::NameColumn, QStringLiteral("Zed"));
    scores->HighScores_CellTextChange(0, GameScores::NameColumn);
    window->close();

    QCOMPARE(identity(path), before);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("File: ") + path + u'\n'), qPrintable(boxes.texts.first()));
    // Generous bounds for a busy machine: reading such a file whole took
    // seconds and gigabytes, or never ended.
    QVERIFY2(startMilliseconds < 10000, qPrintable(QString::number(startMilliseconds)));
    const qint64 peak = TestSupport::processMemoryKilobytes("VmHWM");
    QVERIFY2(peak > 0 && peak < 300 * 1024, qPrintable(QString::number(peak)));
}

QTEST_MAIN(tst_DataFiles)
#include "tst_datafiles.moc"
