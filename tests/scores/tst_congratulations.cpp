// The name entry: keys the player was still typing for the game never become a
// name, Return enters the game only once a name is typed, "Enter" places the
// game in the High Scores table and saves the new top ten, the name is offered
// again within the run, selected, and the close box enters nothing.
#include "congratulations.h"
#include "gamescores.h"
#include "module1.h"
#include "scorefiles.h"
#include "testsupport.h"

#include <QApplication>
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
    void keysOfTheGameNeverBecomeAName();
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
}

void tst_Congratulations::cleanup()
{
    TestSupport::resetProgram();
    preferences.reset();
}

// The window as the end of a game with `total` shows it, once the keys have
// paused and its name field is open.
Congratulations *tst_Congratulations::openWindow(qint32 total)
{
    Congratulations *window = Congratulations::instance();
    window->offerEntry(total);
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    const bool opened = QTest::qWaitFor([window] { return window->NameField->isEnabled(); }, 5000);
    return opened && !window->waitsForTypingToPause() ? window : nullptr;
}

void tst_Congratulations::keysOfTheGameNeverBecomeAName()
{
    Module1::Name = QStringLiteral("Kim");
    Module1::TotalPoints = 80;
    Congratulations *window = Congratulations::instance();
    window->offerEntry(80);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The last word of the game and its Return, arriving as the window shows.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClicks(focus, QStringLiteral("stone"));
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(window->isVisible());
    QVERIFY(window->waitsForTypingToPause());
    QVERIFY(!window->NameField->isEnabled());
    QCOMPARE(window->NameField->text(), QStringLiteral("Kim"));
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);

    // Once the keys rest, the field opens with the offered name selected, and
    // what the player types replaces it. Meanwhile the main window started a
    // new game: the entry is still the game that made the top ten.
    QTRY_VERIFY_WITH_TIMEOUT(window->NameField->isEnabled(), 5000);
    Module1::TotalPoints = 0;
    QCOMPARE(QApplication::focusWidget(), window->NameField);
    QCOMPARE(window->NameField->selectedText(), QStringLiteral("Kim"));
    QTest::keyClicks(window->NameField, QStringLiteral("Ann"));
    QCOMPARE(window->NameField->text(), QStringLiteral("Ann"));
    QTest::keyClick(window->NameField, Qt::Key_Return);
    QVERIFY(window->isHidden());
    QCOMPARE(GameScores::instance()->Cell(2, 0), QStringLiteral("Ann"));
    QCOMPARE(GameScores::instance()->Cell(2, 1), QStringLiteral("80"));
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
