// Start-up makes the random source before the main window, finds the main
// window that the application's Open event made instead of making a second,
// and shut-down releases every window and the game state. Only the main window
// reaches the screen at start; the High Scores window does when asked for.
#include "app.h"
#include "gamescores.h"
#include "maintenance.h"
#include "module1.h"
#include "startup.h"
#include "testsupport.h"
#include "window1.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

class tst_StartUp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oneMainWindowAfterTheRandomSource();
    void shutDownReleasesEverything();
    void onlyTheMainWindowReachesTheScreen();
    void iconFollowsTheFirstPicture();
};

void tst_StartUp::cleanup()
{
    TestSupport::resetProgram();
}

static int mainWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window1 *>(widget) != nullptr;
    return count;
}

void tst_StartUp::oneMainWindowAfterTheRandomSource()
{
    TestSupport::FreshPreferences preferences;
    App app;
    StartUp(app);
    QVERIFY(Module1::R);
    QCOMPARE(mainWindows(), 1);
    QVERIFY(Window1::instance()->isVisible());
    QVERIFY(app.hasMenuHandler(QStringLiteral("FilePrintHelp")));
}

void tst_StartUp::shutDownReleasesEverything()
{
    TestSupport::FreshPreferences preferences;
    App app;
    StartUp(app);
    ShutDown();
    QVERIFY(!Module1::R);
    QVERIFY(WindowRegistry::windows().isEmpty());
    QCOMPARE(mainWindows(), 0);
    QVERIFY(Module1::FullString.isEmpty());
    QVERIFY(Module1::Spaces.isEmpty());
}

namespace {

// Records, by object name, each top-level widget whose native window is asked
// to show: on X, each map request.
class ScreenLog : public QObject
{
public:
    ScreenLog() { qApp->installEventFilter(this); }
    ~ScreenLog() override { qApp->removeEventFilter(this); }

    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->windowHandle() == watched)
                    shown.append(widget->objectName());
            }
        }
        return false;
    }
};

} // namespace

void tst_StartUp::onlyTheMainWindowReachesTheScreen()
{
    TestSupport::FreshPreferences preferences;
    QFile scoresFile(preferences.file(QStringLiteral("glyphtrainscores.txt")));
    QVERIFY(scoresFile.open(QIODevice::WriteOnly));
    scoresFile.write("Ann\t90\nBob\t80\n");
    scoresFile.close();
    ScreenLog log;
    App app;
    StartUp(app);
    QCOMPARE(log.shown, QStringList{QStringLiteral("Window1")});
    // The two hidden windows are there all the same, with their state.
    QVERIFY(Module1::NoWords > 0);
    QCOMPARE(Maintenance::instance()->words().size(), qsizetype(Module1::NoWords));
    GameScores *scores = GameScores::instance();
    QVERIFY(!scores->isVisible());
    QCOMPARE(scores->Cell(0, GameScores::NameColumn), QStringLiteral("Ann"));

    // Shown at its parked place with its table, when the player asks.
    log.shown.clear();
    QVERIFY(app._HighScoresShow_Action() == false);
    QCOMPARE(log.shown, QStringList{QStringLiteral("GameScores")});
    QVERIFY(scores->isVisible());
    QVERIFY(scores->windowHandle()->isVisible());
    QCOMPARE(scores->geometry().topLeft(), QPoint(660, 70));
    QCOMPARE(scores->Cell(1, GameScores::NameColumn), QStringLiteral("Bob"));
    QCOMPARE(scores->Cell(1, GameScores::ScoreColumn), QStringLiteral("80"));
}


void tst_StartUp::iconFollowsTheFirstPicture()
{
    TestSupport::FreshPreferences preferences;
    QApplication::setWindowIcon(QIcon());
    App app;
    StartUp(app);
    Window1 *window = Window1::instance();
    QVERIFY(window->windowIcon().isNull());
    WAIT_VERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48},
                                                                  {64, 64}, {256, 256}}));
    QCOMPARE(GameScores::instance()->windowIcon().cacheKey(), window->windowIcon().cacheKey());
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
