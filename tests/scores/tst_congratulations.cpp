// The name entry: no key the player was still typing for the game becomes a
// name, and no key typed as a name is lost: the field keeps every key, while
// the window says that nothing is entered until the keys have rested (a
// Return meanwhile only lets the next key start afresh); then it says it is
// ready and Return enters the name. Return enters the game only once there is
// a name, "Enter" places the game in the High Scores table and saves the new
// top ten, the name is offered again within the run, selected, and the close
// box enters nothing.
#include "congratulations.h"
#include "gamescores.h"
#include "module1.h"
#include "scorefiles.h"
#include "testsupport.h"
#include "typingpause.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class tst_Congratulations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyTimings_data();
    void keyTimings();
    void realWaitEndsByItself();
    void returnEntersOnlyWithAName();
    void enterPlacesTheGameAndSavesTheTopTen_data();
    void enterPlacesTheGameAndSavesTheTopTen();
    void shownAgainOffersTheLastName();
    void closeBoxEntersNothing();
    void nameFieldTakesTenLettersAndDigits_data();
    void nameFieldTakesTenLettersAndDigits();

private:
    Congratulations *openWindow(qint32 total = 65);
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
};

static QByteArray tableText(GameScores *scores)
{
    QByteArray text;
    for (int row = 0; row < scores->HighScores->rowCount(); ++row)
        text += (scores->Cell(row, 0) + '\t' + scores->Cell(row, 1) + '\n').toUtf8();
    return text;
}

void tst_Congratulations::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    // The window is ready as soon as the event loop runs.
    TypingPause::setDelayForTests(0);
}

void tst_Congratulations::cleanup()
{
    TestSupport::resetProgram();
    preferences.reset();
}

// The window as the end of a game with `total` shows it, once it is ready.
Congratulations *tst_Congratulations::openWindow(qint32 total)
{
    Congratulations *window = Congratulations::instance();
    window->offerEntry(total);
    if (!TestSupport::waitForWindowActive(window))
        return nullptr;
    return TestSupport::waitFor([window] { return window->ready(); }) ? window : nullptr;
}

namespace {

// The keys of `text` ("\n" is Return) as "<ms> <key>": the first `at` ms
// after the window showed, then one every `gap` ms.
QStringList keysAt(int at, const QString &text, int gap)
{
    QStringList keys;
    for (const QChar key : text) {
        keys << QStringLiteral("%1 %2").arg(at).arg(key == u'\n' ? QStringLiteral("Return") : QString(key));
        at += gap;
    }
    return keys;
}

// A key held down: its first press at `from` ms, then the keyboard's repeats
// every 33 ms until `to`.
QStringList heldDown(int from, int to, QChar key)
{
    QStringList keys;
    for (int at = from; at <= to; at += 33)
        keys << QStringLiteral("%1 %2%3").arg(at).arg(at == from ? QString() : QStringLiteral("repeat ")).arg(key);
    return keys;
}

// What the window says at `at` ms after it showed: whether it is ready, and
// whether its status line says the same.
QString said(bool ready, int at)
{
    return QStringLiteral("%1 at %2 ms").arg(QLatin1String(ready ? "ready" : "waiting")).arg(at);
}

QString said(const Congratulations *window, int at)
{
    const bool ready = window->ready();
    const QLatin1String status(ready ? Congratulations::ReadyText : Congratulations::WaitingText);
    return said(ready, at) + (window->Status->text() == status ? QString() : QStringLiteral(", status line otherwise"));
}

// A key to whatever has the focus, as the player presses it.
void press(const QString &key)
{
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (key == u"Return") {
        QTest::keyClick(focus, Qt::Key_Return);
    } else if (key.startsWith(u"repeat ")) {
        const QString letter = key.right(1);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A + (letter[0].toLower().unicode() - u'a'), Qt::NoModifier,
                         letter, true);
        QApplication::sendEvent(focus, &repeat);
    } else {
        QTest::keyClicks(focus, key);
    }
}

} // namespace

// Keys timed from the moment the window shows at the end of a game (the game
// keys come at 3 to 7 a second; a slow name typist presses one or two a
// second), on a clock of the test's own with the game's own rest of 1.5 s:
// when the window becomes ready, what its field then holds, what the keys
// entered, and what the player's next keys enter.
void tst_Congratulations::keyTimings_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("readyAt");
    QTest::addColumn<QString>("fieldWhenReady");
    QTest::addColumn<QString>("enteredByTheKeys");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("entered");

    QTest::newRow("a name one key every 0.6 s from 0.6 s after the end")
        << "" << keysAt(600, "Sam\n", 600) << 2400 + 1500 << "Sam" << "" << "\n" << "Sam";
    QTest::newRow("a name with 0.9 s between keys")
        << "Kim" << keysAt(900, "Sam\n", 900) << 3600 + 1500 << "Sam" << "" << "\n" << "Sam";
    QTest::newRow("game words typed 1 s apart after the end")
        << "Kim" << keysAt(0, "cat\n", 150) + keysAt(1450, "dog\n", 150) + keysAt(2900, "emu\n", 150)
        << 3350 + 1500 << "emu" << "" << "Ann\n" << "Ann";
    QTest::newRow("a key held down through the end")
        << "Kim" << heldDown(0, 2000, u'e') << 1980 + 1500 << "eeeeeeeeee" << "" << "Ann\n" << "Ann";
    QTest::newRow("a typist who never pauses")
        << "" << keysAt(0, QString("stone\n").repeated(10), 200) << 11800 + 1500 << "stone" << ""
        << "Ann\n" << "Ann";
    QTest::newRow("game keys on their way, then a name typed slowly")
        << "Kim" << keysAt(0, "cat\n", 100) + keysAt(600, "Sam\n", 600) << 2400 + 1500 << "Sam" << "" << "\n"
        << "Sam";
    QTest::newRow("a name typed at once")
        << "Kim" << keysAt(300, "Sam\n", 150) << 750 + 1500 << "Sam" << "" << "\n" << "Sam";
    QTest::newRow("the offered name, Return at once")
        << "Kim" << keysAt(100, "\n", 0) << 100 + 1500 << "Kim" << "" << "\n" << "Kim";
    QTest::newRow("a name typed once the window is ready")
        << "Kim" << keysAt(2000, "Sam\n", 500) << 1500 << "Kim" << "Sam" << "" << "Sam";
}

void tst_Congratulations::keyTimings()
{
    QFETCH(QString, offered);
    QFETCH(QStringList, keys);
    QFETCH(int, readyAt);
    QFETCH(QString, fieldWhenReady);
    QFETCH(QString, enteredByTheKeys);
    QFETCH(QString, then);
    QFETCH(QString, entered);
    TypingPause::setDelayForTests(-1);
    TestSupport::TypingClock clock;
    Module1::Name = offered;
    Congratulations *window = Congratulations::instance();
    window->offerEntry(65);
    QVERIFY(TestSupport::waitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->NameField);

    for (const QString &key : std::as_const(keys)) {
        const int at = key.section(u' ', 0, 0).toInt();
        clock.advanceTo(at);
        QCOMPARE(said(window, at), said(at >= readyAt, at));
        if (window->isHidden())
            break;
        press(key.section(u' ', 1));
    }
    QCOMPARE(Module1::Name, enteredByTheKeys.isEmpty() ? offered : enteredByTheKeys);
    if (!enteredByTheKeys.isEmpty()) {
        QVERIFY(window->isHidden());
        QVERIFY(fileContents(preferences->file(ScoresFileName)).contains(enteredByTheKeys.toUtf8() + "\t65\n"));
        return;
    }
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
    QVERIFY(window->isVisible());

    clock.advanceTo(readyAt - 1);
    QCOMPARE(said(window, readyAt - 1), said(false, readyAt - 1));
    clock.advanceTo(readyAt);
    QCOMPARE(said(window, readyAt), said(true, readyAt));
    // Every key typed into the window is there, selected, to be replaced or
    // entered.
    QCOMPARE(window->NameField->text(), fieldWhenReady);
    QCOMPARE(window->NameField->selectedText(), fieldWhenReady);

    for (const QString &key : keysAt(readyAt + 500, then, 300))
        press(key.section(u' ', 1));
    QVERIFY(window->isHidden());
    QCOMPARE(Module1::Name, entered);
    QVERIFY(fileContents(preferences->file(ScoresFileName)).contains(entered.toUtf8() + "\t65\n"));
}

// The game's own wait, on the real clock: the window says it waits, keeps
// what is typed at once, and becomes ready by itself once the keys rest.
void tst_Congratulations::realWaitEndsByItself()
{
    TypingPause::setDelayForTests(-1);
    Congratulations *window = Congratulations::instance();
    window->offerEntry(65);
    QVERIFY(!window->ready());
    QCOMPARE(window->Status->text(), QLatin1String(Congratulations::WaitingText));
    QTest::keyClicks(window->NameField, QStringLiteral("Sam"));
    QTest::keyClick(window->NameField, Qt::Key_Return);
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
    WAIT_VERIFY(window->ready());
    QCOMPARE(window->Status->text(), QLatin1String(Congratulations::ReadyText));
    QCOMPARE(window->NameField->selectedText(), QStringLiteral("Sam"));
    QTest::keyClick(window->NameField, Qt::Key_Return);
    QVERIFY(window->isHidden());
    QCOMPARE(GameScores::instance()->Cell(3, 0), QStringLiteral("Sam"));
}

void tst_Congratulations::returnEntersOnlyWithAName()
{
    Congratulations *window = openWindow(65);
    QVERIFY(window);
    QCOMPARE(window->NameField->text(), QString());
    QCOMPARE(window->defaultButton(), nullptr);
    QTest::keyClick(window->NameField, Qt::Key_Return);
    QVERIFY(window->isVisible());
    // A name typed and erased again takes the role away.
    QTest::keyClicks(window->NameField, "K");
    QTest::keyClick(window->NameField, Qt::Key_Backspace);
    QCOMPARE(window->defaultButton(), nullptr);
    QTest::keyClick(window->NameField, Qt::Key_Return);
    QVERIFY(window->isVisible());
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);

    QTest::keyClicks(window->NameField, "K");
    QCOMPARE(window->defaultButton(), window->Enter);
    QTest::keyClick(window->NameField, Qt::Key_Return);
    QVERIFY(window->isHidden());
    QCOMPARE(Module1::Name, QStringLiteral("K"));
    QCOMPARE(GameScores::instance()->Cell(3, 0), QStringLiteral("K"));
}

void tst_Congratulations::enterPlacesTheGameAndSavesTheTopTen_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("in the middle, the tenth drops out")
        << 55 << QByteArray("Ann\t90\nBob\t80\nCy\t70\nDee\t60\nNew\t55\nEd\t50\n"
                            "Flo\t40\nGus\t30\nHal\t20\nIda\t10\n");
    QTest::newRow("equal to an entry: below it")
        << 70 << QByteArray("Ann\t90\nBob\t80\nCy\t70\nNew\t70\nDee\t60\nEd\t50\n"
                            "Flo\t40\nGus\t30\nHal\t20\nIda\t10\n");
    QTest::newRow("not above the tenth: the entry itself drops out") << 5 << SomeScores;
    QTest::newRow("no points") << 0 << SomeScores;
}

void tst_Congratulations::enterPlacesTheGameAndSavesTheTopTen()
{
    QFETCH(int, total);
    QFETCH(QByteArray, table);
    GameScores *scores = GameScores::instance();
    scores->Hide();
    Congratulations *window = openWindow(total);
    QVERIFY(window);
    QTest::keyClicks(window->NameField, "New");
    QTest::mouseClick(window->Enter, Qt::LeftButton);

    QVERIFY(window->isHidden());
    QVERIFY(scores->isVisible());
    QCOMPARE(tableText(scores), table);
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), table);
}

void tst_Congratulations::shownAgainOffersTheLastName()
{
    Congratulations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(window->NameField, "Kim");
    QTest::mouseClick(window->Enter, Qt::LeftButton);

    QCOMPARE(openWindow(), window);
    QCOMPARE(window->NameField->text(), QStringLiteral("Kim"));
    QCOMPARE(window->defaultButton(), window->Enter);
    // Selected, so that typing the same name again does not double it.
    QTest::keyClicks(window->NameField, "Kim");
    QCOMPARE(window->NameField->text(), QStringLiteral("Kim"));
}

void tst_Congratulations::closeBoxEntersNothing()
{
    Module1::Name = QStringLiteral("Earlier");
    Congratulations *window = openWindow(500);
    QVERIFY(window);
    QCOMPARE(window->NameField->text(), QStringLiteral("Earlier"));
    QCOMPARE(window->defaultButton(), window->Enter);
    window->NameField->setText(QStringLiteral("Typed"));
    QVERIFY(window->close());

    QCOMPARE(Module1::Name, QStringLiteral("Earlier"));
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
    QCOMPARE(tableText(GameScores::instance()), SomeScores);
    Congratulations *next = openWindow();
    QVERIFY(next);
    QCOMPARE(next->NameField->text(), QStringLiteral("Earlier"));
}

void tst_Congratulations::nameFieldTakesTenLettersAndDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");
    QTest::newRow("letters and digits") << "Ann99" << "" << "Ann99";
    QTest::newRow("other keys are refused") << "An n-1!" << "" << "Ann1";
    QTest::newRow("at most ten") << "ABCDEFGHIJKL" << "" << "ABCDEFGHIJ";
    QTest::newRow("pasted TAB refused") << "" << "Bo\tb" << "";
    QTest::newRow("pasted line break refused") << "" << "Bo\r\nb" << "";
}

void tst_Congratulations::nameFieldTakesTenLettersAndDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    Congratulations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(window->NameField, typed);
    window->NameField->insert(pasted);
    QCOMPARE(window->NameField->text(), name);
}

QTEST_MAIN(tst_Congratulations)
#include "tst_congratulations.moc"
