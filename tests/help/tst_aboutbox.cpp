// "About..." shows one about box with the running version; each press of its
// buttons hands the author's mail address or the maker's web site to the
// system again, and neither button is pressed by Return or Escape.
#include "aboutbox.h"
#include "app.h"
#include "menudispatch.h"
#include "platform.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_AboutBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oneWindowShowingTheVersion();
    void buttonsHandOverTheirAddressEachTime_data();
    void buttonsHandOverTheirAddressEachTime();
    void returnAndEscapePressNeitherButton();
};

void tst_AboutBox::cleanup()
{
    TestSupport::resetProgram();
}

void tst_AboutBox::oneWindowShowingTheVersion()
{
    App app;
    app.AddMenuHandlers();
    MenuDispatch::setApplication(&app);
    for (int i = 0; i < 3; ++i)
        MenuDispatch::dispatch(QStringLiteral("GlyphtrainHelpAbout"));
    QCOMPARE(TestSupport::shownWindows<AboutBox>(), 1);

    AboutBox *box = AboutBox::instance();
    QCOMPARE(box->StaticText4->text(), AppVersion::LongVersion());
    QVERIFY(TestSupport::standsWholeAfter(box->StaticText3, box->StaticText4));

    box->Close();
    QTRY_COMPARE(TestSupport::shownWindows<AboutBox>(), 0);
    QCOMPARE(app._GlyphtrainHelpAbout_Action(), false);
    QCOMPARE(TestSupport::shownWindows<AboutBox>(), 1);
    QCOMPARE(AboutBox::instance()->StaticText4->text(), AppVersion::LongVersion());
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
    QVERIFY(QTest::qWaitForWindowActive(box));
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
