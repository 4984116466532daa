// The word list: made hidden at start, loaded from the dictionary file (or
// restored from the default word set, which is then written), and changed only
// by the window's commands, each of which writes the file whole. Bad files and
// an unwritable Preferences folder still leave a usable list and lose nothing.
#include "app.h"
#include "files.h"
#include "maintenance.h"
#include "marquee.h"
#include "module1.h"
#include "savenotice.h"
#include "startup.h"
#include "testsupport.h"
#include "window1.h"
#include "wordrows.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <random>

// Runs as a QtTest suite, one private slot per test. init gives each test a fresh preferences
// folder and a Random seeded with 5. cleanup calls TestSupport::resetProgram before dropping that
// folder, so the next test starts the program over. A test writes its dictionary file before its
// first Maintenance::instance() call, because that call loads the list.
class tst_Maintenance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsShowTheirCaptions_data();
    void controlsShowTheirCaptions();
    void madeHiddenWithItsControlsInside();
    void missingFileRestoresAndWritesTheDefaultSet();
    void existingFileLoadsAsItStands_data();
    void existingFileLoadsAsItStands();
    void unreadableFileLeavesItAndUsesTheDefaultSet();
    void unwritablePreferencesFolderStillGivesWords();
    void addWordAppendsSortsAndSaves();
    void addWordTurnsAwayWhatTheFileCannotHold_data();
    void addWordTurnsAwayWhatTheFileCannotHold();
    void deleteWordRemovesTheSelectedRowSortsAndSaves();
    void useDefaultWordSetRestoresAfterChanges();
    void hideKeepsTheWindowAndItsList();
    void startUpLoadsTheListBeforeTheMainWindowDraws();
    void binaryGarbageStillStartsTheGame();

private:
    void writeDictionary(const QByteArray &bytes);
    QByteArray dictionaryBytes() const;
    QStringList words() const;
    Maintenance *shownWindow();

    // Made in init and released in cleanup; every dictionary path in these tests comes from its
    // file().
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
};

void tst_Maintenance::initTestCase()
{
    // NumWords groups digits by the default locale, so English (US) is what makes the count read
    // "80,343"; under another locale those comparisons would fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_Maintenance::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    // Every test gets the same seed, so anything the program draws from the list repeats from run
    // to run.
    Module1::R = std::make_unique<Random>(5);
}

void tst_Maintenance::cleanup()
{
    TestSupport::resetProgram();
    preferences.reset();
}

void tst_Maintenance::writeDictionary(const QByteArray &bytes)
{
    // WriteOnly truncates, so the bytes replace any earlier file. A failing QVERIFY here returns
    // only from this helper, and the calling test goes on.
    QFile file(preferences->file(QStringLiteral("glyphtraindictionary.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray tst_Maintenance::dictionaryBytes() const
{
    QFile file(preferences->file(QStringLiteral("glyphtraindictionary.txt")));
    // A missing or unreadable file gives "(no file)", which differs from every expected content,
    // including the empty QByteArray the delete test expects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QStringList tst_Maintenance::words() const
{
    // When a test has not touched Maintenance yet, this call makes the window and loads the list;
    // the unreadable-file and unwritable-folder tests rely on that.
    const WordRows &rows = Maintenance::instance()->words();
    QStringList list;
    for (qsizetype row = 0; row < rows.size(); ++row)
        list << rows.word(row);
    return list;
}

Maintenance *tst_Maintenance::shownWindow()
{
    Maintenance *window = Maintenance::instance();
    window->Show();
    // Returns nullptr when the window never becomes active; callers QVERIFY the result before
    // sending clicks or keys to it.
    return TestSupport::waitForWindowActive(window) ? window : nullptr;
}

void tst_Maintenance::controlsShowTheirCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("StaticText1") << "StaticText1" << "Number of words:";
    // "3" matches the three-word file that the test body writes before the window is made.
    QTest::newRow("NumWords") << "NumWords" << "3";
    QTest::newRow("DeleteWord") << "DeleteWord" << "Delete Selected Word";
    QTest::newRow("AddWord") << "AddWord" << "Add Word";
    QTest::newRow("Default") << "Default" << "Use Default Word Set";
    QTest::newRow("HideWindow") << "HideWindow" << "Hide this window";
}

void tst_Maintenance::controlsShowTheirCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    writeDictionary("cat\ndog\nemu\n");
    auto *control = Maintenance::instance()->findChild<QWidget *>(name);
    QVERIFY(control);
    // A control that is neither a QLabel nor a QPushButton passes on being found alone.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(button->isEnabled());
        // No button is Return's default until the player types a word or selects a row, as the add
        // and delete tests go on to show.
        QVERIFY(!button->isDefault());
    }
}

// Made hidden; shown, every control it shows lies inside it and none covers
// another.
void tst_Maintenance::madeHiddenWithItsControlsInside()
{
    writeDictionary("cat\ndog\nemu\n");
    Maintenance *window = Maintenance::instance();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Maintenance"));
    QCOMPARE(window->size(), QSize(300, 431));
    // The close button hint must be absent while the minimize hint stays.
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    QVERIFY(shownWindow());
    QList<QWidget *> shown;
    // Only direct children have their geometry in the window's own coordinates, the same ones as
    // window->rect(); nested widgets would be measured against their parents.
    for (QWidget *control : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            shown << control;
    }
    // Hidden direct children are left out before counting.
    QCOMPARE(shown.size(), 9);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QVERIFY2(window->rect().contains(shown[i]->geometry()), qPrintable(shown[i]->objectName()));
        // j starts past i so each pair is tested once: nine controls give 36 pairs.
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                     qPrintable(shown[i]->objectName() + u' ' + shown[j]->objectName()));
    }
}

// No dictionary file is written, so the fresh folder has none when the window loads.
void tst_Maintenance::missingFileRestoresAndWritesTheDefaultSet()
{
    Maintenance *window = Maintenance::instance();
    const QStringList list = words();
    QCOMPARE(list.size(), 80343);
    QCOMPARE(list.first(), QStringLiteral("aa"));
    QCOMPARE(list.last(), QStringLiteral("zyzzyvas"));
    QCOMPARE(Module1::NoWords, 80343);
    QCOMPARE(window->NumWords->text(), QStringLiteral("80,343"));

    const QList<QByteArray> lines = dictionaryBytes().split('\n');
    QCOMPARE(lines.size(), 80343 + 1); // the last line ends with LF too
    QCOMPARE(lines.first(), QByteArray("aa"));
    // Splitting on LF yields 80,344 pieces, so index 80342 is the last word and the final piece is
    // the empty one after the closing LF.
    QCOMPARE(lines.at(80342), QByteArray("zyzzyvas"));
    QVERIFY(lines.last().isEmpty());
}

void tst_Maintenance::existingFileLoadsAsItStands_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    // Reading stops at the first empty line: "emu" after it is dropped, and an empty first line
    // gives no words at all.
    QTest::newRow("third line empty") << QByteArray("cat\ndog\n\nemu\n") << QStringList{"cat", "dog"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("first line empty") << QByteArray("\ncat\n") << QStringList();
    QTest::newRow("capitals, duplicates, any order") << QByteArray("Zebra\napple\nZebra\nemu\n")
                                                     << QStringList{"Zebra", "apple", "Zebra", "emu"};
    QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\n") << QStringList{"cat", "dog"};
    // Both CRLF and a lone CR count as one line end.
    QTest::newRow("CR") << QByteArray("cat\rdog\r") << QStringList{"cat", "dog"};
    // A line of exactly MaxLineBytes bytes is still taken whole.
    QTest::newRow("the longest line allowed") << QByteArray("cat\n" + QByteArray(MaxLineBytes, 'm') + "\ndog\n")
                                              << QStringList{"cat", QString(MaxLineBytes, u'm'), "dog"};
}

void tst_Maintenance::existingFileLoadsAsItStands()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    writeDictionary(file);
    Maintenance *window = Maintenance::instance();
    QCOMPARE(words(), expected);
    QCOMPARE(Module1::NoWords, expected.size());
    // QString::number adds no group separator, which matches here because every expected count is
    // below 1000.
    QCOMPARE(window->NumWords->text(), QString::number(expected.size()));
    // Loading never rewrites an existing file, even one whose lines were dropped or that ends
    // lines with CR.
    QCOMPARE(dictionaryBytes(), file);
}

void tst_Maintenance::unreadableFileLeavesItAndUsesTheDefaultSet()
{
    // A folder named like the file exists but cannot be read as one.
    const QString path = preferences->file(QStringLiteral("glyphtraindictionary.txt"));
    // The child folder "kept" gives the path content that replacing it with a file would lose.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/kept")));
    QCOMPARE(words().size(), 80343);
    QVERIFY(QFileInfo(path + QStringLiteral("/kept")).isDir());

    // The commands still work on the list in memory; the player is told the
    // list is not saved, once.
    Maintenance *window = shownWindow();
    QVERIFY(window);
    // Made after the load, so it collects only the messages from the two Add Word clicks.
    TestSupport::MessageBoxes boxes;
    window->NewWord->setText(QStringLiteral("qwerty"));
    window->AddWord->click();
    window->NewWord->setText(QStringLiteral("asdfgh"));
    window->AddWord->click();
    // 80,343 default words plus the two added give 80,345.
    QCOMPARE(words().size(), 80345);
    QVERIFY(QFileInfo(path + QStringLiteral("/kept")).isDir());
    QCOMPARE(boxes.texts,
             QStringList{SaveNotice::message(QStringLiteral("The word list"), path, UnreadableFileKept())});
}

void tst_Maintenance::unwritablePreferencesFolderStillGivesWords()
{
    // A file where the Preferences folder should be.
    const QString notAFolder = preferences->file(QStringLiteral("config"));
    QFile file(notAFolder);
    // A plain file where a folder is needed means the Preferences folder cannot be created under
    // it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept\n");
    file.close();
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // On Unix-like systems QStandardPaths takes the config location from XDG_CONFIG_HOME.
    qputenv("XDG_CONFIG_HOME", notAFolder.toLocal8Bit());

    // Made before words() because here the load itself writes, fails and reports.
    TestSupport::MessageBoxes boxes;
    const QStringList list = words();
    // Restored right after the load and before any QCOMPARE, which returns early on failure and
    // would otherwise leave the variable changed for later tests.
    qputenv("XDG_CONFIG_HOME", previous);
    QCOMPARE(list.size(), 80343);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept\n"));
    // The restored set could not be saved: the player is told.
    QCOMPARE(boxes.texts.size(), 1);
    // The message must name the full dictionary path under the non-folder.
    QVERIFY2(boxes.texts.first().contains(notAFolder + QStringLiteral("/glyphtraindictionary.txt")),
             qPrintable(boxes.texts.first()));
}

void tst_Maintenance::addWordAppendsSortsAndSaves()
{
    // A capital letter, a duplicate and an unsorted order, so that the add shows both sorting and
    // duplicates being kept.
    writeDictionary("pear\nApple\npear\n");
    Maintenance *window = shownWindow();
    QVERIFY(window);

    // An empty field adds nothing and writes nothing.
    window->AddWord->click();
    // With nothing added, the list keeps its file order and the file is not touched.
    QCOMPARE(words(), (QStringList{"pear", "Apple", "pear"}));
    QCOMPARE(dictionaryBytes(), QByteArray("pear\nApple\npear\n"));

    // Typing makes "Add Word" the button that Return presses.
    QTest::keyClicks(window->NewWord, QStringLiteral("banana"));
    QCOMPARE(window->defaultButton(), window->AddWord);
    QTest::keyClick(window->NewWord, Qt::Key_Return);
    // After an add, the whole list comes out sorted and both "pear" entries stay.
    QCOMPARE(words(), (QStringList{"Apple", "banana", "pear", "pear"}));
    QCOMPARE(dictionaryBytes(), QByteArray("Apple\nbanana\npear\npear\n"));
    QCOMPARE(window->NewWord->text(), QString());
    // Once the word is added, the field is empty and Add Word is no longer the default button.
    QVERIFY(window->defaultButton() != window->AddWord);
    QCOMPARE(window->NumWords->text(), QStringLiteral("4"));

    // A word already there is added again.
    window->NewWord->setText(QStringLiteral("Apple"));
    window->AddWord->click();
    // A second "Apple" is kept, raising the count from 4 to 5.
    QCOMPARE(dictionaryBytes(), QByteArray("Apple\nApple\nbanana\npear\npear\n"));
    QCOMPARE(Module1::NoWords, 5);
}

void tst_Maintenance::addWordTurnsAwayWhatTheFileCannotHold_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("added");

    QTest::newRow("LF first") << "\ndog" << false;
    QTest::newRow("LF inside") << "cat\ndog" << false;
    QTest::newRow("CR inside") << "cat\rdog" << false;
    QTest::newRow("CR LF last") << "emu\r\n" << false;
    // A CR or LF anywhere in the word is refused, since the saved file is split on those bytes; a
    // lone "\r" is refused too.
    QTest::newRow("a line end alone") << "\r" << false;
    // The longest line the reader takes, in a script of three bytes a letter.
    QTest::newRow("at the longest line") << QString(MaxLineBytes / 3, u'\u5b57') << true;
    // One letter more always overshoots: with MaxLineBytes of 10, three letters take 9 bytes and
    // four take 12.
    QTest::newRow("past the longest line") << QString(MaxLineBytes / 3 + 1, u'\u5b57') << false;
}

void tst_Maintenance::addWordTurnsAwayWhatTheFileCannotHold()
{
    QFETCH(QString, word);
    QFETCH(bool, added);
    writeDictionary("cat\ndog\n");
    Maintenance *window = shownWindow();
    QVERIFY(window);
    TestSupport::MessageBoxes boxes;

    window->NewWord->setText(word);
    window->AddWord->click();
    const QStringList expected = added ? QStringList{"cat", "dog", word} : QStringList{"cat", "dog"};
    QCOMPARE(words(), expected);
    // Saved format: words joined by LF with a closing LF. A refused word leaves "cat\ndog\n" as
    // written.
    QCOMPARE(dictionaryBytes(), expected.join(u'\n').toUtf8() + '\n');

    // Later words are saved as before.
    window->NewWord->setText(QStringLiteral("ant"));
    window->AddWord->click();
    QCOMPARE(words(), QStringList{"ant"} + expected);
    // "ant" sorts ahead of the others, and the file keeps matching the list after a refused word.
    QCOMPARE(dictionaryBytes(), (QStringList{"ant"} + expected).join(u'\n').toUtf8() + '\n');
    // Neither the refusal nor the saves show a message.
    QCOMPARE(boxes.texts, QStringList());
}

void tst_Maintenance::deleteWordRemovesTheSelectedRowSortsAndSaves()
{
    writeDictionary("pear\ncat\nApple\n");
    Maintenance *window = shownWindow();
    QVERIFY(window);

    // Nothing selected: nothing changes.
    window->DeleteWord->click();
    QCOMPARE(dictionaryBytes(), QByteArray("pear\ncat\nApple\n"));

    const QModelIndex first = window->Wordwell->model()->index(0, 0);
    // The view's row 0 is "pear", because the list is shown in file order until a command sorts
    // it.
    QTest::mouseClick(window->Wordwell->viewport(), Qt::LeftButton, {},
                      window->Wordwell->visualRect(first).center());
    QCOMPARE(window->defaultButton(), window->DeleteWord);
    // Return sent to the window presses the default button, which the selection made Delete
    // Selected Word.
    QTest::keyClick(window, Qt::Key_Return);
    // Deleting "pear" from "pear, cat, Apple" and then sorting leaves Apple, cat.
    QCOMPARE(words(), (QStringList{"Apple", "cat"}));
    QCOMPARE(dictionaryBytes(), QByteArray("Apple\ncat\n"));
    QCOMPARE(window->NumWords->text(), QStringLiteral("2"));
    QVERIFY(window->defaultButton() != window->DeleteWord);

    // Deleting every word leaves an empty file, which the next start keeps.
    for (int i = 0; i < 2; ++i) {
        // setCurrentIndex selects row 0 without a mouse click; two passes delete the two words
        // left.
        window->Wordwell->setCurrentIndex(window->Wordwell->model()->index(0, 0));
        window->DeleteWord->click();
    }
    QCOMPARE(dictionaryBytes(), QByteArray());
    TestSupport::resetProgram();
    // resetProgram followed by reseeding, as init does, plays the part of the next start.
    Module1::R = std::make_unique<Random>(5);
    // An empty file loads as an empty list and is kept; only a missing file brings back the
    // default set.
    QCOMPARE(words(), QStringList());
    QCOMPARE(dictionaryBytes(), QByteArray());
}

void tst_Maintenance::useDefaultWordSetRestoresAfterChanges()
{
    writeDictionary("cat\ndog\n");
    Maintenance *window = shownWindow();
    QVERIFY(window);
    // Replaces the two-word list with the full default set and writes it.
    window->Default->click();
    const QStringList list = words();
    QCOMPARE(list.size(), 80343);
    QCOMPARE(list.first(), QStringLiteral("aa"));
    QCOMPARE(list.last(), QStringLiteral("zyzzyvas"));
    QCOMPARE(window->NumWords->text(), QStringLiteral("80,343"));
    // One LF per word, the last one included.
    QCOMPARE(dictionaryBytes().count('\n'), 80343);

    // The restored set can be changed like any list.
    window->NewWord->setText(QStringLiteral("zzz"));
    window->AddWord->click();
    QCOMPARE(words().last(), QStringLiteral("zzz"));
    // "zzz" sorts after "zyzzyvas", so it lands last in both the list and the file.
    QVERIFY(dictionaryBytes().endsWith("zyzzyvas\nzzz\n"));
}

void tst_Maintenance::hideKeepsTheWindowAndItsList()
{
    writeDictionary("cat\ndog\n");
    Maintenance *window = shownWindow();
    QVERIFY(window);
    window->HideWindow->click();
    QVERIFY(!window->isVisible());
    // Hiding keeps the same instance, so the list is not loaded again.
    QCOMPARE(Maintenance::instance(), window);
    QCOMPARE(words(), (QStringList{"cat", "dog"}));
}

void tst_Maintenance::startUpLoadsTheListBeforeTheMainWindowDraws()
{
    writeDictionary("cat\n");
    App app;
    StartUp(app);
    // StartUp leaves the maintenance window hidden.
    QVERIFY(!Maintenance::instance()->isVisible());
    QCOMPARE(Module1::NoWords, 1);
    // The main window's first reset drew its ten words from the loaded list.
    QCOMPARE(Module1::FullString, QString(94, u' ') + QStringLiteral(" cat").repeated(10));
}

void tst_Maintenance::binaryGarbageStillStartsTheGame()
{
    // A fixed seed gives the same 65,536 bytes on each run; random() % 256 can yield any byte
    // value.
    std::mt19937 random(11);
    QByteArray garbage;
    for (int i = 0; i < 65536; ++i)
        garbage += char(random() % 256);
    writeDictionary(garbage);
    App app;
    StartUp(app);
    QVERIFY(Module1::NoWords > 0);
    // Words of the garbage list stand behind the marquee's blanks.
    QVERIFY(Module1::FullString.size() > Marquee::VisibleCharacters);
    // Drawing the marquee from these words is part of what the test runs through.
    Window1::instance()->ShowString();
    // Starting up with garbage leaves the file byte for byte as written.
    QCOMPARE(dictionaryBytes(), garbage);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_Maintenance)
#include "tst_maintenance.moc"
