// Each press of the about box's buttons hands the author's mail address or
// the maker's web site to the system again, and neither button is pressed by
// Return or Escape. (That "About..." shows one box with the running version:
// tst_menus.)
#include "aboutbox.h"
#include "platform.h"
#include "testsupport.h"

#include <QPushButton>
#include <QTest>

class tst_AboutBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void buttonsHandOverTheirAddressEachTime_data();
    void buttonsHandOverTheirAddressEachTime();
    void returnAndEscapePressNeitherButton();
};

void tst_AboutBox::cleanup()
{
    TestSupport::resetProgram();
}

void tst_AboutBox::buttonsHandOverTheirAddressEachTime_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("Email Author") << "PushButton1" << QUrl(MakerAddresses::AuthorMail());
    QTest::newRow("Visit Web Site") << "PushButton2" << QUrl(MakerAddresses::WebSite());
}

void tst_AboutBox::buttonsHandOverTheirAddressEachTime()
{
    QFETCH(QString, button);
    QFETCH(QUrl, address);
    TestSupport::UrlRecorder recorder;
    AboutBox *box = AboutBox::instance();
    auto *pressed = box->findChild<QPushButton *>(button);
    QVERIFY(pressed);

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(pressed, Qt::LeftButton);

    QCOMPARE(recorder.urls, QList<QUrl>({address, address, address}));
    QVERIFY(box->isVisible());
}

void tst_AboutBox::returnAndEscapePressNeitherButton()
{
    TestSupport::UrlRecorder recorder;
    AboutBox *box = AboutBox::instance();
    QVERIFY(TestSupport::waitForWindowActive(box));
    for (QPushButton *button : {box->PushButton1, box->PushButton2}) {
        button->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(button, key);
    }
    QVERIFY(recorder.urls.isEmpty());
    QVERIFY(box->isVisible());
}

QTEST_MAIN(tst_AboutBox)
#include "tst_aboutbox.moc"
