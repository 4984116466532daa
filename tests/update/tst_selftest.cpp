// "Check Now" shows one Self Test window with the running version; its default
// button, pressed by Return too, starts the update check, and no Self Test
// window is left once the update window has closed.
#include "app.h"
#include "checkrunner.h"
#include "menudispatch.h"
#include "platform.h"
#include "selftest.h"
#include "testsupport.h"
#include "updatewindow.h"
#include "windowregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_SelfTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oneWindowShowingTheVersion();
    void returnStartsTheCheck();
};

void tst_SelfTest::cleanup()
{
    updateWindow::setHostForTests(QString());
    TestSupport::resetProgram();
}

void tst_SelfTest::oneWindowShowingTheVersion()
{
    App app;
    app.AddMenuHandlers();
    MenuDispatch::setApplication(&app);
    for (int i = 0; i < 3; ++i)
        MenuDispatch::dispatch(QStringLiteral("CheckForUpdateCheckNow"));

    QCOMPARE(TestSupport::shownWindows<selfTest>(), 1);
    selfTest *window = selfTest::instance();
    QCOMPARE(window->StaticText2->text(), AppVersion::LongVersion());
    QVERIFY(TestSupport::standsWholeAfter(window->StaticText1, window->StaticText2));
    QCOMPARE(window->PushButton1->isDefault(), true);
}

void tst_SelfTest::returnStartsTheCheck()
{
    CannedServer server;
    server.answerWith(CannedServer::page(QByteArray()));
    updateWindow::setHostForTests(server.address());
    App app;
    selfTest *first = selfTest::instance();
    QVERIFY(QTest::qWaitForWindowActive(first));

    // An empty answer closes the update window silently, so Return returns.
    TestSupport::ModalWatchdog watchdog;
    QTest::keyClick(first, Qt::Key_Return);

    QCOMPARE(server.requestLines.size(), 1);
    QVERIFY(!openUpdateWindow());
    QVERIFY(!WindowRegistry::find<selfTest>());
    QTRY_COMPARE(TestSupport::shownWindows<selfTest>(), 0);

    QCOMPARE(app._CheckForUpdateCheckNow_Action(), false);
    QCOMPARE(TestSupport::shownWindows<selfTest>(), 1);
    QCOMPARE(selfTest::instance()->StaticText2->text(), AppVersion::LongVersion());
}

QTEST_MAIN(tst_SelfTest)
#include "tst_selftest.moc"
