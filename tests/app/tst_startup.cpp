// Start-up makes the random source before the main window, finds the main
// window that the application's Open event made instead of making a second,
// and shut-down releases every window and the game state.
#include "app.h"
#include "module1.h"
#include "startup.h"
#include "testsupport.h"
#include "window1.h"

#include <QApplication>
#include <QTest>

class tst_StartUp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oneMainWindowAfterTheRandomSource();
    void shutDownReleasesEverything();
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

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
