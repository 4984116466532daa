// The Self Test window's default button, pressed by Return too, starts the
// update check, and no Self Test window is left once the update window has
// closed. (That "Check Now" shows one window with the running version:
// tst_menus.)
#include "app.h"
#include "checkrunner.h"
#include "pagefetcher.h"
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
    void returnStartsTheCheck();
};

void tst_SelfTest::cleanup()
{
    TestSupport::resetProgram();
}

void tst_SelfTest::returnStartsTheCheck()
{
    CannedServer server;
    server.answerWith(CannedServer::page(QByteArray()));
    PageFetching::setNetworkStandIn(TestSupport::linkedNetwork());
    updateWindow::setHostStandIn(server.address());
    App app;
    selfTest *first = selfTest::instance();
    QVERIFY(first->PushButton1->isDefault());
    QVERIFY(TestSupport::waitForWindowActive(first));

    // An empty answer closes the update window silently, so Return returns.
    TestSupport::ModalWatchdog watchdog;
    QTest::keyClick(first, Qt::Key_Return);

    QCOMPARE(server.requestLines.size(), 1);
    QVERIFY(!openUpdateWindow());
    QVERIFY(!WindowRegistry::find<selfTest>());
    WAIT_COMPARE(TestSupport::shownWindows<selfTest>(), 0);

    QCOMPARE(app._CheckForUpdateCheckNow_Action(), false);
    QCOMPARE(TestSupport::shownWindows<selfTest>(), 1);
    QCOMPARE(selfTest::instance()->StaticText2->text(), AppVersion::LongVersion());
}

QTEST_MAIN(tst_SelfTest)
#include "tst_selftest.moc"
