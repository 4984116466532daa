// The main window's marquee and typing check: a reset shows 94 blanks with ten
// words waiting beyond them; each tick moves the text one character; an entry
// that stands in the marquee as a whole word scores 12 points plus its letters
// to the turn and to the game, is cut out and plays the laser; any entry
// empties the field and disables Enter until the text changes again.
#include "module1.h"
#include "testsupport.h"
#include "window1.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_TypingCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resetShowsBlanksAndStepsBringTheWordsIn();
    void hitScoresCutsAndPlaysTheLaser();
    void missChangesNothingButTheField_data();
    void missChangesNothingButTheField();
    void enterWaitsForTheNextChangeOfText();
    void fieldTakesOnlyLettersAndDigits();

private:
    // playingWindow returns nullptr if the window never becomes active, and each test checks the
    // pointer with QVERIFY.
    Window1 *playingWindow(const QString &buffer);
    void enter(Window1 *window, const QString &typed);

    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    // This records the name of each sound played, so the tests can check the laser without any
    // audio.
    std::unique_ptr<TestSupport::RecordingSoundLoader> sounds;
};

void tst_TypingCheck::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    QFile dictionary(preferences->file(QStringLiteral("glyphtraindictionary.txt")));
    QVERIFY(dictionary.open(QIODevice::WriteOnly));
    // With only "cat" in the dictionary, the marquee text after a reset is " cat" repeated, which
    // the first test compares exactly.
    dictionary.write("cat\n");
    dictionary.close();
    sounds = std::make_unique<TestSupport::RecordingSoundLoader>();
    // The random generator gets a fixed seed, so its draws are the same on every run.
    Module1::R = std::make_unique<Random>(9);
    // Sound starts on, so a hit is expected to play the laser.
    Module1::SoundFlag = true;
}

void tst_TypingCheck::cleanup()
{
    TestSupport::resetProgram();
    sounds.reset();
    preferences.reset();
}

// The main window on screen in a turn, its marquee buffer `buffer`; the test
// moves the marquee itself.
Window1 *tst_TypingCheck::playingWindow(const QString &buffer)
{
    Window1 *window = Window1::instance();
    window->Show();
    if (!TestSupport::waitForWindowActive(window))
        return nullptr;
    window->NewGame_Action();
    // Both timers are stopped so that no tick moves the buffer set next and no turn ends during
    // the test.
    window->SpeedTimer->stop();
    window->TurnTimer->stop();
    // The buffer is set after NewGame_Action, which would otherwise replace it.
    Module1::FullString = buffer;
    return window;
}

void tst_TypingCheck::enter(Window1 *window, const QString &typed)
{
    // For an empty entry, typing x and then Backspace changes the text, which enables Enter, and
    // leaves the field empty before Return is pressed.
    if (typed.isEmpty()) {
        QTest::keyClick(window->ThisWord, Qt::Key_X);
        QTest::keyClick(window->ThisWord, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(window->ThisWord, typed);
    }
    QTest::keyClick(window->ThisWord, Qt::Key_Return);
}

void tst_TypingCheck::resetShowsBlanksAndStepsBringTheWordsIn()
{
    Window1 *window = Window1::instance();
    const QString blanks(94, u' ');
    QCOMPARE(window->PlayString->text(), blanks);
    // The buffer is the 94 blanks on screen followed by ten " cat", 134 characters in all.
    QCOMPARE(Module1::FullString, blanks + QStringLiteral(" cat").repeated(10));

    // After the first step the screen is still blank. The buffer has lost one leading blank and
    // gained an eleventh " cat": 93 + 44 = 137 characters.
    window->SpeedTimer_Action();
    QCOMPARE(window->PlayString->text(), blanks);
    QCOMPARE(Module1::FullString, QString(93, u' ') + QStringLiteral(" cat").repeated(11));
    window->SpeedTimer_Action();
    // After the second step the first letter shows as the 94th character on screen.
    QCOMPARE(window->PlayString->text(), QString(93, u' ') + u'c');

    // The timer drives the steps.
    window->SpeedTimer->setInterval(1);
    window->SpeedTimer->start();
    WAIT_VERIFY(!window->PlayString->text().startsWith(QString(85, u' ')));
    QVERIFY(window->PlayString->text().contains(QStringLiteral(" cat cat ")));
}

void tst_TypingCheck::hitScoresCutsAndPlaysTheLaser()
{
    const QString blanks80(80, u' ');
    Window1 *window = playingWindow(blanks80 + " emu cat dog gnu");
    QVERIFY(window);
    // The game total starts at 100 to show that a hit adds to it rather than replacing it.
    Module1::TotalPoints = 100;

    enter(window, QStringLiteral("cat"));
    // The entry is matched with a space on each side, " cat ", 5 characters, so a "cat" inside
    // another word does not count.
    QCOMPARE(Module1::MyWord, QStringLiteral(" cat "));
    QCOMPARE(Module1::MyWordLen, 5);
    QCOMPARE(window->NWords->text(), QStringLiteral("1"));
    // 12 points plus 3 letters gives 15 for the turn, and 100 + 15 gives 115 for the game.
    QCOMPARE(window->NPoints->text(), QStringLiteral("15"));
    QCOMPARE(window->TPoints->text(), QStringLiteral("115"));
    // " cat" is cut out, so one space is left between emu and dog.
    QCOMPARE(Module1::FullString, blanks80 + " emu dog gnu");
    QCOMPARE(window->PlayString->text(), blanks80 + " emu dog gnu");
    QCOMPARE(sounds->played, QStringList{"Laser.wav"});
    QCOMPARE(window->ThisWord->text(), QString());
    QVERIFY(!window->Enter->isEnabled());

    // A second hit adds to both counts; with sound off it plays nothing.
    Module1::SoundFlag = false;
    // Upper case "DOG" matches "dog". The turn rises to 15 + 15 = 30 and the game to 130.
    enter(window, QStringLiteral("DOG"));
    QCOMPARE(window->NWords->text(), QStringLiteral("2"));
    QCOMPARE(window->NPoints->text(), QStringLiteral("30"));
    QCOMPARE(window->TPoints->text(), QStringLiteral("130"));
    QCOMPARE(Module1::FullString, blanks80 + " emu gnu");
    // The list still holds only the first laser, so the second hit played nothing.
    QCOMPARE(sounds->played.size(), 1);
}

void tst_TypingCheck::missChangesNothingButTheField_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("typed");
    // "cat" stands only inside "scatter" and "cats", with no " cat " around it, so this entry
    // misses.
    QTest::newRow("only scatter and cats") << QString(80, u' ') + " scatter cats dog" << "cat";
    // Here "cat" opens the buffer with no blank before it, so it does not stand as a whole word.
    QTest::newRow("leading space scrolled off") << "cat dog emu" << "cat";
    // An empty entry made while the screen is all blanks must score nothing.
    QTest::newRow("nothing typed while blanks show") << QString(94, u' ') + " cat" << "";
}

void tst_TypingCheck::missChangesNothingButTheField()
{
    QFETCH(QString, buffer);
    QFETCH(QString, typed);
    Window1 *window = playingWindow(buffer);
    QVERIFY(window);

    enter(window, typed);
    // The buffer is compared whole: a miss must cut nothing.
    QCOMPARE(Module1::FullString, buffer);
    for (QLabel *counter : {window->NWords, window->NPoints, window->TPoints})
        QCOMPARE(counter->text(), QStringLiteral("0"));
    QVERIFY(sounds->played.isEmpty());
    QCOMPARE(window->ThisWord->text(), QString());
    QVERIFY(!window->Enter->isEnabled());
}

void tst_TypingCheck::enterWaitsForTheNextChangeOfText()
{
    Window1 *window = playingWindow(QString(80, u' ') + " cat cat dog");
    QVERIFY(window);
    QSignalSpy pressed(window->Enter, &QPushButton::clicked);

    // With the field empty, Enter is disabled, so Return clicks nothing.
    QTest::keyClick(window->ThisWord, Qt::Key_Return);
    QCOMPARE(pressed.count(), 0);
    enter(window, QStringLiteral("cat"));
    QCOMPARE(pressed.count(), 1);
    // After an entry Enter is disabled again, until the text changes.
    QTest::keyClick(window->ThisWord, Qt::Key_Return);
    QCOMPARE(pressed.count(), 1);

    // One typed letter enables Enter and makes it the default button again. The second " cat " is
    // still in the buffer, so this entry is a second hit.
    QTest::keyClick(window->ThisWord, Qt::Key_C);
    QVERIFY(window->Enter->isEnabled());
    QCOMPARE(window->defaultButton(), window->Enter);
    QTest::keyClicks(window->ThisWord, QStringLiteral("at"));
    QTest::keyClick(window->ThisWord, Qt::Key_Return);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(window->NWords->text(), QStringLiteral("2"));
}

void tst_TypingCheck::fieldTakesOnlyLettersAndDigits()
{
    Window1 *window = playingWindow(QString(94, u' '));
    QVERIFY(window);
    QTest::keyClicks(window->ThisWord, QStringLiteral("ab!9 -cdefghij"));
    // Only letters and digits are kept, and the field stops at 8 characters: a, b, 9, c, d, e, f,
    // g.
    QCOMPARE(window->ThisWord->text(), QStringLiteral("ab9cdefg"));
    window->ThisWord->clear();
    // An inserted text holding any other character, a blank here, is refused whole, and the field
    // stays empty.
    window->ThisWord->insert(QStringLiteral("ca t"));
    QCOMPARE(window->ThisWord->text(), QString());
    // The accented letter is refused as well, so the whole insert is dropped.
    window->ThisWord->insert(QStringLiteral("caf\u00e9"));
    QCOMPARE(window->ThisWord->text(), QString());
    window->ThisWord->insert(QStringLiteral("Cat2"));
    QCOMPARE(window->ThisWord->text(), QStringLiteral("Cat2"));
}

QTEST_MAIN(tst_TypingCheck)
#include "tst_typingcheck.moc"
