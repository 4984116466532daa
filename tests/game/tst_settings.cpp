// The settings file at start and at close: a first run writes the defaults and
// starts with sound on and 60-second turns; what the file says selects the
// options and the Sound menu's mark; what the player chose is written when the
// main window closes and comes back at the next start.
#include "app.h"
#include "files.h"
#include "menubar1.h"
#include "savenotice.h"
#include "module1.h"
#include "options.h"
#include "startup.h"
#include "testsupport.h"
#include "window1.h"

#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

// Each test begins with a fresh preferences folder. start() builds a new App and runs StartUp on
// it, so every start reads the settings file in that folder again.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRunWritesTheDefaults();
    void fileChoosesSoundAndOptions_data();
    void fileChoosesSoundAndOptions();
    void choicesComeBackAtTheNextStart();
    void eachBoxSavedAndReadBackFromItsOwnButton_data();
    void eachBoxSavedAndReadBackFromItsOwnButton();
    void failedSaveAtCloseIsTold_data();
    void failedSaveAtCloseIsTold();

private:
    Window1 *start();
    void closeAndRestart();
    QStringList settingsLines() const;
    // Every test reads and writes the settings through this one file in the fresh preferences
    // folder.
    QString settingsPath() const { return preferences->file(QStringLiteral("glyphtrain.plist")); }

    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    std::unique_ptr<App> app;
};

void tst_Settings::init()
{
    // Each test gets its own preferences folder. Every start in the test then finds a dictionary
    // holding the single word "cat".
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    WriteTextLines(preferences->file(QStringLiteral("glyphtraindictionary.txt")), {QStringLiteral("cat")});
}

void tst_Settings::cleanup()
{
    // The program is reset first, and only then are the App and the folder freed, in the reverse
    // of the order they were made.
    TestSupport::resetProgram();
    app.reset();
    preferences.reset();
}

Window1 *tst_Settings::start()
{
    // Resetting before the new App is made lets closeAndRestart call start while the previous App
    // still exists. That old App is destroyed when the unique_ptr takes the new one.
    TestSupport::resetProgram();
    app = std::make_unique<App>();
    StartUp(*app);
    return Window1::instance();
}

void tst_Settings::closeAndRestart()
{
    // Closing the main window is what writes the settings file, so the close must come before the
    // start that reads the file back.
    Window1::instance()->close();
    start();
}

QStringList tst_Settings::settingsLines() const
{
    QStringList lines;
    ReadTextLines(settingsPath(), &lines);
    return lines;
}

void tst_Settings::firstRunWritesTheDefaults()
{
    Window1 *w = start();
    // The fresh folder holds no settings file, so the first start writes four default lines:
    // sound, word length, speed and turn length.
    QCOMPARE(settingsLines(), QStringList({"True", "Short", "Slow", "60"}));
    QVERIFY(Module1::SoundFlag);
    QVERIFY(MenuBar1::instance()->SoundOn()->isChecked());
    QVERIFY(!MenuBar1::instance()->SoundOff()->isChecked());
    // The first reset read the layout's 30 seconds; the file's 60 count from
    // the first Start Game.
    QCOMPARE(Module1::Seconds, 30);
    // Starting a game applies the chosen options. Sixty turns the 30 seconds taken from the layout
    // into 60, and Short and Slow set the word lengths and speed checked below.
    w->NewGame_Action();
    QCOMPARE(Module1::Seconds, 60);
    QCOMPARE(Module1::Low, 2);
    QCOMPARE(Module1::High, 4);
    QCOMPARE(Module1::Speed, 1600);
}

void tst_Settings::fileChoosesSoundAndOptions_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("soundOn");
    // The selected buttons are listed by object name, in the order findChildren returns them.
    QTest::addColumn<QString>("selected"); // the three selected buttons

    QTest::newRow("sound off") << QStringList{"False", "Long", "Fast", "90"} << false << "Long Fast Ninety";
    // Only an exact "True" turns sound on, so "yes" leaves it off. The exact option values on the
    // other lines still choose their buttons.
    QTest::newRow("other first line") << QStringList{"yes", "Medium Length", "Medium Speed", "30"} << false
                                      << "MediumLength MediumSpeed Thirty";
    // "Medium" is a caption, not a value, so the word length and speed keep the layout's Short and
    // Slow. The exact "60" still picks Sixty.
    QTest::newRow("captions change nothing") << QStringList{"True", "Medium", "Medium", "60"} << true
                                             << "Short Slow Sixty";
    // With a single line only the sound is read, and the layout's Thirty stays selected.
    QTest::newRow("one line keeps the layout") << QStringList{"True"} << true << "Short Slow Thirty";
    QTest::newRow("empty file") << QStringList{} << false << "Short Slow Thirty";
}

void tst_Settings::fileChoosesSoundAndOptions()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, soundOn);
    QFETCH(QString, selected);
    // The file is written before start, so the start reads these lines instead of writing the
    // defaults.
    QVERIFY(WriteTextLines(settingsPath(), lines));

    Window1 *w = start();
    QCOMPARE(Module1::SoundFlag, soundOn);
    QCOMPARE(MenuBar1::instance()->SoundOn()->isChecked(), soundOn);
    QCOMPARE(MenuBar1::instance()->SoundOff()->isChecked(), !soundOn);
    QStringList checked;
    for (QRadioButton *option : w->findChildren<QRadioButton *>()) {
        if (option->isChecked())
            checked << option->objectName();
    }
    QCOMPARE(checked.join(u' '), selected);
    // The start leaves a file it could read untouched, even when its lines chose nothing.
    QCOMPARE(settingsLines(), lines);
}

void tst_Settings::choicesComeBackAtTheNextStart()
{
    Window1 *w = start();
    // A game is started and ended before the choices are made, so they are made in the state a
    // game leaves behind.
    w->NewGame_Action();
    w->EndGame_Action();
    w->Long->setChecked(true);
    w->Fast->setChecked(true);
    w->Ninety->setChecked(true);
    MenuBar1::instance()->SoundOff()->trigger();
    // The close writes the four lines, and the restart reads them back into the buttons and the
    // Sound menu.
    closeAndRestart();

    QCOMPARE(settingsLines(), QStringList({"False", "Long", "Fast", "90"}));
    w = Window1::instance();
    QVERIFY(w->Long->isChecked() && w->Fast->isChecked() && w->Ninety->isChecked());
    QVERIFY(!Module1::SoundFlag);
    QVERIFY(MenuBar1::instance()->SoundOff()->isChecked());

    MenuBar1::instance()->SoundOn()->trigger();
    closeAndRestart();
    // If the file were empty, value(0) would give an empty string and this comparison would fail
    // rather than index out of range.
    QCOMPARE(settingsLines().value(0), QStringLiteral("True"));
    QVERIFY(Module1::SoundFlag);
}

// Each row chooses a different button in each box, so that a box saved or
// read from another box's button shows.
void tst_Settings::eachBoxSavedAndReadBackFromItsOwnButton_data()
{
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("turnLength");
    QTest::addColumn<QStringList>("lines");
    // The indices in each row are a permutation of 0, 1 and 2, so no two boxes use the same
    // position in any row.
    QTest::newRow("medium, fast, 30") << 1 << 2 << 0 << QStringList{"True", "Medium Length", "Fast", "30"};
    QTest::newRow("long, slow, 60") << 2 << 0 << 1 << QStringList{"True", "Long", "Slow", "60"};
    QTest::newRow("short, medium, 90") << 0 << 1 << 2 << QStringList{"True", "Short", "Medium Speed", "90"};
}

void tst_Settings::eachBoxSavedAndReadBackFromItsOwnButton()
{
    QFETCH(int, wordLength);
    QFETCH(int, speed);
    QFETCH(int, turnLength);
    QFETCH(QStringList, lines);
    // The button names are taken from the Options tables, so the test follows whatever names those
    // tables give.
    const QStringList chosen{QLatin1String(Options::WordLengths.choices[wordLength].button),
                             QLatin1String(Options::Speeds.choices[speed].button),
                             QLatin1String(Options::TurnLengths.choices[turnLength].button)};
    Window1 *w = start();
    for (const QString &name : chosen) {
        auto *option = w->findChild<QRadioButton *>(name);
        QVERIFY(option);
        // A mouse click selects the button the way a player does, rather than through setChecked.
        QTest::mouseClick(option, Qt::LeftButton);
    }
    closeAndRestart();

    QCOMPARE(settingsLines(), lines);
    QStringList checked;
    for (QRadioButton *option : Window1::instance()->findChildren<QRadioButton *>()) {
        if (option->isChecked())
            checked << option->objectName();
    }
    // The comparison is in order, so it also requires the checked buttons to be found word length
    // first, then speed, then turn length.
    QCOMPARE(checked, chosen);
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"

void tst_Settings::failedSaveAtCloseIsTold_data()
{
    QTest::addColumn<QString>("why");
    // This is the system's text for EFBIG, the error a write gets once it passes the file size
    // limit set below.
    QTest::newRow("a full disk") << QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("a file kept because it could not be read") << UnreadableFileKept();
}

// The settings are saved as the main window closes, and the game then ends:
// a save that fails is told first, and the file keeps what it held.
void tst_Settings::failedSaveAtCloseIsTold()
{
    QFETCH(QString, why);
    // Which row is running is told by comparing its reason text.
    const bool unreadable = why == UnreadableFileKept();
    if (unreadable)
        QVERIFY(TestSupport::makeUnreadableFile(QStringLiteral("overlong line"), settingsPath()));
    else
        QVERIFY(WriteTextLines(settingsPath(), {"False", "Short", "Slow", "30"}));
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are taken before the start, so the final check compares the exact content
    // whatever the start and close try to do.
    const QByteArray before = file.readAll();
    file.close();

    Window1 *w = start();
    // Choosing Long gives the close a different set of choices to write.
    w->findChild<QRadioButton *>(QStringLiteral("Long"))->click();
    TestSupport::MessageBoxes boxes;
    // No file may grow past 8 bytes: the disk is full.
    struct rlimit limit;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The old limit is kept so that it can be restored right after the close.
    const struct rlimit unlimited = limit;
    limit.rlim_cur = 8;
    // When a write passes the size limit, SIGXFSZ would end the process by default. Ignoring it
    // makes the write fail with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The 8-byte limit is set only in the full-disk row. In the unreadable row the save must fail
    // without it.
    if (!unreadable)
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    w->close();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);

    // Exactly one message is expected, and it is built from the settings' name, the file's path
    // and the reason.
    QCOMPARE(boxes.texts, QStringList{SaveNotice::message(QStringLiteral("The settings"), settingsPath(), why)});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}
