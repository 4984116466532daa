// The name entry: Return enters the game only once a name is typed, "Enter"
// places the game in the High Scores table and saves the new top ten, the name
// is offered again within the run, and the close box enters nothing.
#include "congratulations.h"
#include "gamescores.h"
#include "module1.h"
#include "scorefiles.h"
#include "testsupport.h"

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
    void returnEntersOnlyWithAName();
    void enterPlacesTheGameAndSavesTheTopTen_data();
    void enterPlacesTheGameAndSavesTheTopTen();
    void shownAgainOffersTheLastName();
    void closeBoxEntersNothing();
    void nameFieldTakesTenLettersAndDigits_data();
    void nameFieldTakesTenLettersAndDigits();

private:
    Congratulations *openWindow();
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

Congratulations *tst_Congratulations::openWindow()
{
    Congratulations *window = Congratulations::instance();
    window->Show();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void tst_Congratulations::returnEntersOnlyWithAName()
{
    Module1::TotalPoints = 65;
    Congratulations *window = openWindow();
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
    QTest::newRow("a new game's 0 points") << 0 << SomeScores;
}

void tst_Congratulations::enterPlacesTheGameAndSavesTheTopTen()
{
    QFETCH(int, total);
    QFETCH(QByteArray, table);
    GameScores *scores = GameScores::instance();
    scores->Hide();
    Congratulations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(window->NameField, "New");
    // The score entered is the total when "Enter" is pressed.
    Module1::TotalPoints = total;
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
}

void tst_Congratulations::closeBoxEntersNothing()
{
    Module1::Name = QStringLiteral("Earlier");
    Module1::TotalPoints = 500;
    Congratulations *window = openWindow();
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
