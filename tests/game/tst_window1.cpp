// The main window opens in the Idle state, shows the whole marquee, moves the
// focus in its Tab order, presses its default button on Return only while that
// button is enabled, and its support button only hands over the order page.
#include "defaultbutton.h"
#include "module1.h"
#include "platform.h"
#include "testsupport.h"
#include "window1.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_Window1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensIdle();
    void marqueeShowsAllItsCharacters();
    void labelsShowTheirLongestTexts_data();
    void labelsShowTheirLongestTexts();
    void tabOrder_data();
    void tabOrder();
    void arrowsMoveWithinAnOptionBox();
    void returnPressesTheEnabledDefaultButton();
    void supportButtonOnlyOpensTheOrderPage();

private:
    // openWindow shows the main window and returns nullptr if it never becomes active. Each caller
    // checks the pointer.
    Window1 *openWindow();
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
};

void tst_Window1::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    // The random generator gets a fixed seed, so the words drawn are the same on every run.
    Module1::R = std::make_unique<Random>(7);
}

void tst_Window1::cleanup()
{
    TestSupport::resetProgram();
    preferences.reset();
}

Window1 *tst_Window1::openWindow()
{
    Window1 *window = Window1::instance();
    window->Show();
    if (!TestSupport::waitForWindowActive(window))
        return nullptr;
    return window;
}

void tst_Window1::opensIdle()
{
    Window1 *w = Window1::instance();
    QCOMPARE(w->PlayString->text(), QString(94, u' '));
    QCOMPARE(w->ThisWord->text(), QString());
    QVERIFY(!w->ThisWord->isEnabled());
    QVERIFY(!w->Enter->isEnabled());
    QVERIFY(!w->NewTurn->isEnabled());
    QVERIFY(w->NewGame->isEnabled());
    // In Idle, NewGame is the default button and is enabled, while ThisWord, Enter and NewTurn are
    // not.
    QCOMPARE(w->defaultButton(), w->NewGame);
    for (QLabel *counter : {w->NWords, w->NPoints, w->TPoints})
        QCOMPARE(counter->text(), QStringLiteral("0"));
    for (QLabel *hidden : {w->TimeDisplay, w->TurnTag, w->TurnNo, w->Banner})
        QVERIFY(hidden->isHidden());
    QVERIFY(!w->TurnTimer->isActive());
    QVERIFY(!w->SpeedTimer->isActive());
    QVERIFY(w->Short->isChecked() && w->Slow->isChecked() && w->Thirty->isChecked());
}

void tst_Window1::marqueeShowsAllItsCharacters()
{
    Window1 *w = Window1::instance();
    // W is used as a wide character: if 94 of them fit inside the marquee, the 94-character
    // display fits as well.
    const QString widest(94, u'W');
    w->PlayString->setText(widest);
    const QRect inside = w->PlayString->contentsRect();
    QVERIFY(QFontMetricsF(w->PlayString->font()).horizontalAdvance(widest) < inside.width());
    QVERIFY(w->PlayString->font().pixelSize() >= 9);
}

void tst_Window1::labelsShowTheirLongestTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // Each row names a label by its object name and gives the longest text it must show in full.
    QTest::newRow("turn caption") << "TurnTag" << "Turn Number:";
    QTest::newRow("turn number") << "TurnNo" << "5";
    QTest::newRow("turn over") << "Banner" << "Turn Over";
    QTest::newRow("game over") << "Banner" << "Game Over";
    QTest::newRow("words caption") << "StaticText1" << "Words this turn:";
    QTest::newRow("points caption") << "StaticText2" << "Points this turn:";
    QTest::newRow("total caption") << "StaticText3" << "Total Points:";
    QTest::newRow("words") << "NWords" << "99";
    QTest::newRow("points") << "NPoints" << "1000";
    QTest::newRow("total") << "TPoints" << "10000";
    QTest::newRow("seconds") << "TimeDisplay" << "90";
}

void tst_Window1::labelsShowTheirLongestTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    auto *shown = Window1::instance()->findChild<QLabel *>(label);
    QVERIFY(shown);
    // On failure the message gives the text's width and the label's width.
    QVERIFY2(shown->fontMetrics().horizontalAdvance(text) <= shown->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px for %2 px").arg(shown->fontMetrics().horizontalAdvance(text))
                            .arg(shown->contentsRect().width())));
}

void tst_Window1::tabOrder_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("clicked");
    // The options are selected either by setChecked or by a mouse click, to show that Tab reaches
    // the selected button either way.
    QTest::newRow("first buttons") << QStringList{"Short", "Slow", "Thirty"} << false;
    QTest::newRow("as a settings file chose") << QStringList{"MediumLength", "Fast", "Sixty"} << false;
    QTest::newRow("chosen by the player") << QStringList{"Long", "MediumSpeed", "Ninety"} << true;
}

// Tab passes over the labels, the marquee (where it would select the text)
// and End Game (where a Space would throw the game away), and enters each box
// of options at its selected button, however that button was selected. Shift+
// Tab goes the same way back.
void tst_Window1::tabOrder()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, clicked);
    Window1 *w = openWindow();
    QVERIFY(w);
    QList<QWidget *> options;
    for (const QString &name : selected) {
        auto *option = w->findChild<QRadioButton *>(name);
        if (clicked)
            QTest::mouseClick(option, Qt::LeftButton);
        else
            option->setChecked(true);
        options << option;
    }
    // These three are disabled in Idle, so they are enabled here for Tab to reach them.
    w->ThisWord->setEnabled(true);
    w->Enter->setEnabled(true);
    w->NewTurn->setEnabled(true);
    // The walk starts at the marquee, which Tab must leave and never return to.
    w->PlayString->setFocus();
    QList<QWidget *> visited{QApplication::focusWidget()};
    // Ten widgets are visited with nine Tabs. The ninth Tab wraps past the marquee straight back
    // to ThisWord.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    const QList<QWidget *> expected{w->PlayString, w->ThisWord, w->Enter,   options[0], options[1],
                                    options[2],    w->NewGame,  w->NewTurn, w->Kagi1,   w->ThisWord};
    QCOMPARE(visited, expected);
    QList<QWidget *> back;
    // Eight Shift+Tabs from ThisWord go back through Kagi1 to ThisWord. Prepending each one
    // restores forward order, which must equal the middle eight of expected.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        back.prepend(QApplication::focusWidget());
    }
    QCOMPARE(back, expected.mid(1, 8));
    // Passing through the marquee must not have selected its text.
    QVERIFY(!w->PlayString->hasSelectedText());
}

// Within a box the arrow keys move the choice; they stop at its ends.
void tst_Window1::arrowsMoveWithinAnOptionBox()
{
    Window1 *w = openWindow();
    QVERIFY(w);
    w->Sixty->setChecked(true);
    // The focus comes by Tab, as a player would reach the box, with Sixty as the selected button.
    w->Sixty->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->Sixty, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->Ninety);
    QVERIFY(w->Ninety->isChecked());
    // Ninety is the last button in the box, so Down leaves the focus on it.
    QTest::keyClick(w->Ninety, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->Ninety);
    QTest::keyClick(w->Ninety, Qt::Key_Up);
    // Two presses of Up reach Thirty, and the word length and speed boxes keep their choices.
    QTest::keyClick(w->Sixty, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w->Thirty);
    QVERIFY(w->Thirty->isChecked());
    QVERIFY(w->Short->isChecked() && w->Slow->isChecked());
    // Tab leaves the box from its selected button.
    QTest::keyClick(w->Thirty, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->NewGame);
}

void tst_Window1::returnPressesTheEnabledDefaultButton()
{
    Window1 *w = openWindow();
    QVERIFY(w);
    QSignalSpy pressed(w->NewGame, &QPushButton::clicked);
    // Return presses NewGame, which starts a game.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed.count(), 1);
    // While the game runs "Start Game" is closed: Return presses nothing.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed.count(), 1);

    // Ending the game makes NewGame the enabled default again, and the keypad Enter presses it
    // too.
    w->EndGame_Action();
    QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(pressed.count(), 2);

    // Taking the role away leaves Return with nothing to press.
    w->EndGame_Action();
    w->setDefault(w->NewGame, false);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed.count(), 2);
}

void tst_Window1::supportButtonOnlyOpensTheOrderPage()
{
    TestSupport::UrlRecorder recorder;
    Window1 *w = Window1::instance();
    // The speed timer is running, to show that pressing the button neither stops it nor moves the
    // marquee.
    w->SpeedTimer->start();
    const QString marquee = Module1::FullString;

    // Each of the two clicks hands the order page over once more.
    QTest::mouseClick(w->Kagi1, Qt::LeftButton);
    QTest::mouseClick(w->Kagi1, Qt::LeftButton);

    QCOMPARE(recorder.urls, QList<QUrl>({QUrl(MakerAddresses::OrderPage()), QUrl(MakerAddresses::OrderPage())}));
    // The order page's address ends its query with an English language choice.
    QVERIFY(recorder.urls.first().query().endsWith(QStringLiteral("&lang=en")));
    QVERIFY(w->SpeedTimer->isActive());
    QCOMPARE(Module1::FullString, marquee);
    QVERIFY(w->Kagi1->isEnabled());
}

QTEST_MAIN(tst_Window1)
#include "tst_window1.moc"
