// Menu commands reach their handlers by item name: the front window's own
// handler first, then the application's. The main menu's shortcuts act from
// every window of the game but Help, whose own bar's act there. The Sound
// items keep exactly one check mark; the Edit items work on the focused text;
// Quit goes through the main window's close. Every menu title and item has an
// access letter of its own.
#include "aboutbox.h"
#include "app.h"
#include "congratulations.h"
#include "files.h"
#include "gamescores.h"
#include "help.h"
#include "maintenance.h"
#include "menubar1.h"
#include "menubar2.h"
#include "module1.h"
#include "platform.h"
#include "selftest.h"
#include "settingsfile.h"
#include "singlewindow.h"
#include "testsupport.h"
#include "window1.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

// A plain single-instance window for the tests below, made through windowInstance like the game's
// windows, so menu dispatch can find it in front; its one line edit gives the Edit items a focused
// text to work on.
class FrontWindow : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    static FrontWindow *instance() { return windowInstance<FrontWindow>(); }
    QLineEdit *edit = new QLineEdit(this);
};

class tst_Menus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, so each test starts from what
    // TestSupport::resetProgram leaves, not from the state the test before built up.
    void cleanup();
    void builtOnceWithItsMenus();
    void frontWindowHandlerFirst_data();
    void frontWindowHandlerFirst();
    void soundItemsKeepOneCheckMark();
    void editItemsActOnTheFocusedText();
    void shortcutsActFromEveryWindowButHelp_data();
    void shortcutsActFromEveryWindowButHelp();
    void minimisedWindowComesBack_data();
    void minimisedWindowComesBack();
    void quitFromHighScoresSavesTheSettings();
    void quitClosesTheMainWindow();
    void versionWindowsShowOnceWithTheVersion_data();
    void versionWindowsShowOnceWithTheVersion();
    void accessLetters_data();
    void accessLetters();
};

void tst_Menus::cleanup()
{
    TestSupport::resetProgram();
}

void tst_Menus::builtOnceWithItsMenus()
{
    // Asked for twice, instance() must give the same bar, so the actions looked up here are the
    // ones every later test triggers.
    MenuBar1 *bar = MenuBar1::instance();
    QCOMPARE(MenuBar1::instance(), bar);
    QStringList menus;
    // Titles are looked up by object name through item(); the loop's order fixes the order of the
    // list compared below, and each text keeps its '&' so the access letter is part of what is
    // checked.
    for (const char *name : {"FileMenu", "EditMenu", "SoundMenu", "HighScoresMenu", "CheckForUpdateMenu", "HelpMenu"})
        menus << bar->item(QLatin1String(name))->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Sound", "High S&cores", "Check For &Update", "Glyphtrain &Help"}));
    QCOMPARE(bar->item(QStringLiteral("FilePrintHelp"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // QuitRole is the role Qt uses to place Quit where the platform expects it, such as the
    // application menu on macOS.
    QCOMPARE(bar->item(QStringLiteral("FileQuit"))->menuRole(), QAction::QuitRole);
    // Before any application handlers are added, neither Sound item is checked;
    // soundItemsKeepOneCheckMark shows that the first choice sets one.
    QVERIFY(!bar->SoundOn()->isChecked());
    QVERIFY(!bar->SoundOff()->isChecked());
}

void tst_Menus::frontWindowHandlerFirst_data()
{
    // Each row says whether the front window binds FilePrintHelp and what its handler returns,
    // then how often each handler must run: true stops the dispatch at the window, false passes it
    // on to the application, and with no window handler the application's runs alone.
    QTest::addColumn<bool>("windowBinds");
    QTest::addColumn<bool>("windowResult");
    QTest::addColumn<int>("windowRuns");
    QTest::addColumn<int>("applicationRuns");
    QTest::newRow("window handles it") << true << true << 1 << 0;
    QTest::newRow("window returns False") << true << false << 1 << 1;
    QTest::newRow("window has no handler") << false << false << 0 << 1;
}

void tst_Menus::frontWindowHandlerFirst()
{
    QFETCH(bool, windowBinds);
    QFETCH(bool, windowResult);
    QFETCH(int, windowRuns);
    QFETCH(int, applicationRuns);

    int windowRan = 0;
    int applicationRan = 0;
    // A bare MenuHandlerHost set as the application holds only this counting handler, so the two
    // counters show exactly which handlers the dispatch reached.
    MenuHandlerHost application;
    application.AddMenuHandler(QStringLiteral("FilePrintHelp"), [&] { ++applicationRan; return true; });
    MenuDispatch::setApplication(&application);

    FrontWindow *front = FrontWindow::instance();
    if (windowBinds)
        front->AddMenuHandler(QStringLiteral("FilePrintHelp"), [&] { ++windowRan; return windowResult; });
    // The trigger waits until this window is really active, since the front window is the one
    // whose handler is asked first.
    front->Show();
    QVERIFY(TestSupport::waitForWindowActive(front));

    // The action is triggered directly, not through its Ctrl+P shortcut, so only the dispatch
    // order is tested here; shortcutsActFromEveryWindowButHelp covers the key.
    MenuBar1::instance()->item(QStringLiteral("FilePrintHelp"))->trigger();
    QCOMPARE(windowRan, windowRuns);
    QCOMPARE(applicationRan, applicationRuns);
}

void tst_Menus::soundItemsKeepOneCheckMark()
{
    App app;
    MenuDispatch::setApplication(&app);
    // AddMenuHandlers installs the App's handlers for the menu items, and the Sound pair checked
    // below depends on them.
    app.AddMenuHandlers();
    QAction *on = MenuBar1::instance()->SoundOn();
    QAction *off = MenuBar1::instance()->SoundOff();

    // The sequence repeats each choice: triggering the item already checked must keep it checked
    // rather than toggle it off. Traced: On sets SoundFlag true and checks only On; On again
    // leaves both as they were; Off flips both; Off again changes nothing; the last On flips them
    // back.
    for (QAction *chosen : {on, on, off, off, on}) {
        chosen->trigger();
        QCOMPARE(Module1::SoundFlag, chosen == on);
        QCOMPARE(on->isChecked(), chosen == on);
        QCOMPARE(off->isChecked(), chosen == off);
    }
}

void tst_Menus::editItemsActOnTheFocusedText()
{
    FrontWindow *front = FrontWindow::instance();
    front->Show();
    QVERIFY(TestSupport::waitForWindowActive(front));
    front->edit->setFocus();
    // Typing through key clicks rather than setting the text gives the line edit an undo history
    // for the EditUndo step below.
    QTest::keyClicks(front->edit, QStringLiteral("marquee"));
    // Each item is triggered by object name, as choosing it from the menu would; the handlers act
    // on whichever widget has focus, here the line edit.
    auto choose = [](const char *name) { MenuBar1::instance()->item(QLatin1String(name))->trigger(); };

    // Select All then Cut empties the field and leaves all of it on the clipboard; two Pastes then
    // double it, and one Undo takes back only the last paste, leaving marquee again.
    choose("EditSelectAll");
    choose("EditCut");
    QCOMPARE(front->edit->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("marquee"));
    choose("EditPaste");
    choose("EditPaste");
    QCOMPARE(front->edit->text(), QStringLiteral("marqueemarquee"));
    choose("EditUndo");
    QCOMPARE(front->edit->text(), QStringLiteral("marquee"));
    // With the first three characters selected, Copy puts mar on the clipboard without changing
    // the text, and Clear deletes just the selection, so quee is left.
    front->edit->setSelection(0, 3);
    choose("EditCopy");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("mar"));
    choose("EditClear");
    QCOMPARE(front->edit->text(), QStringLiteral("quee"));

    // With the field read-only, Select All and Cut must leave the text as it was; the clipboard is
    // not checked here.
    front->edit->setReadOnly(true);
    choose("EditSelectAll");
    choose("EditCut");
    QCOMPARE(front->edit->text(), QStringLiteral("quee"));
}

void tst_Menus::shortcutsActFromEveryWindowButHelp_data()
{
    // For every window but Help no window handler is bound, so Ctrl+P must reach the application's
    // handler once; Help binds its own, and its bar's shortcut must keep the application's from
    // running.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("windowRuns");
    QTest::addColumn<int>("applicationRuns");
    QTest::newRow("main window") << "Window1" << 0 << 1;
    QTest::newRow("High Scores") << "GameScores" << 0 << 1;
    QTest::newRow("Congratulations") << "Congratulations" << 0 << 1;
    QTest::newRow("About box") << "AboutBox" << 0 << 1;
    QTest::newRow("Self Test") << "selfTest" << 0 << 1;
    QTest::newRow("word list") << "Maintenance" << 0 << 1;
    QTest::newRow("Help: its own bar") << "Help" << 1 << 0;
}

// Ctrl+P pressed in the window in front: the front window's handler, if any,
// then the application's; in Help only Help's bar answers.
void tst_Menus::shortcutsActFromEveryWindowButHelp()
{
    QFETCH(QString, window);
    QFETCH(int, windowRuns);
    QFETCH(int, applicationRuns);
    // Fresh preferences and a Random seeded with 1 are set before any game window below is made.
    TestSupport::FreshPreferences preferences;
    Module1::R = std::make_unique<Random>(1);
    int windowRan = 0;
    int applicationRan = 0;
    MenuHandlerHost application;
    application.AddMenuHandler(QStringLiteral("FilePrintHelp"), [&] { ++applicationRan; return true; });
    MenuDispatch::setApplication(&application);

    QWidget *front = nullptr;
    if (window == u"Help") {
        Help *help = Help::instance();
        help->AddMenuHandler(QStringLiteral("FilePrintHelp"), [&] { ++windowRan; return true; });
        front = help;
    } else if (window == u"Window1") {
        front = Window1::instance();
    } else if (window == u"GameScores") {
        front = GameScores::instance();
    } else if (window == u"Congratulations") {
        front = Congratulations::instance();
    } else if (window == u"AboutBox") {
        front = AboutBox::instance();
    } else if (window == u"selfTest") {
        front = selfTest::instance();
    } else {
        front = Maintenance::instance();
    }
    // Each window is shown and activated explicitly, since the key press below must land in the
    // window under test while it is the active one.
    front->show();
    front->activateWindow();
    QVERIFY(TestSupport::waitForWindowActive(front));
    // The shortcut is pressed as a key, not triggered, so this tests which menu bar's Ctrl+P is
    // live in that window.
    QTest::keyClick(front, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(windowRan, windowRuns);
    QCOMPARE(applicationRan, applicationRuns);
}

void tst_Menus::minimisedWindowComesBack_data()
{
    QTest::addColumn<QString>("window");
    // Each row names a window asked for a second time: by the Show Scores item, by the About item,
    // or by a second offer of a top-ten entry.
    QTest::newRow("Show Scores") << "GameScores";
    QTest::newRow("About...") << "AboutBox";
    QTest::newRow("a second top-ten game") << "Congratulations";
}

// A window the player minimised comes back restored, in front and active,
// when it is asked for again.
void tst_Menus::minimisedWindowComesBack()
{
    QFETCH(QString, window);
    TestSupport::FreshPreferences preferences;
    Module1::R = std::make_unique<Random>(1);
    App app;
    MenuDispatch::setApplication(&app);
    app.AddMenuHandlers();
    Window1 *main = Window1::instance();
    QWidget *asked = nullptr;
    // The same request is made twice; asked is set after each request to the instance the request
    // left, so the checks below look at the window that the second request brought back.
    const auto askForIt = [&] {
        if (window == u"GameScores") {
            MenuBar1::instance()->item(QStringLiteral("HighScoresShow"))->trigger();
            asked = GameScores::instance();
        } else if (window == u"AboutBox") {
            MenuBar1::instance()->item(QStringLiteral("GlyphtrainHelpAbout"))->trigger();
            asked = AboutBox::instance();
        } else {
            Congratulations::instance()->offerEntry(500);
            asked = Congratulations::instance();
        }
    };
    askForIt();
    QVERIFY(TestSupport::waitForWindowActive(asked));
    // Minimising the asked window and bringing the main window to the front means the second
    // request finds it neither normal nor active, so restoring, showing and activating are all
    // checked.
    asked->showMinimized();
    main->Show();
    QVERIFY(TestSupport::waitForWindowActive(main));

    askForIt();
    QVERIFY(!asked->isMinimized());
    QVERIFY(asked->isVisible());
    QVERIFY(TestSupport::waitForWindowActive(asked));
}

void tst_Menus::quitFromHighScoresSavesTheSettings()
{
    TestSupport::FreshPreferences preferences;
    Module1::R = std::make_unique<Random>(1);
    // QPointer clears itself when the window is deleted, so the test can wait for the deferred
    // delete without keeping a dangling pointer.
    QPointer<Window1> main = Window1::instance();
    // Checking Ninety on the main window is expected to be saved as a turn length of 2.
    main->Ninety->setChecked(true);
    GameScores *scores = GameScores::instance();
    scores->Show();
    QVERIFY(TestSupport::waitForWindowActive(scores));

    // Ctrl+Q is pressed in High Scores, not in the main window, so the main bar's Quit shortcut
    // must act there and still close the main window.
    QTest::keyClick(scores, Qt::Key_Q, Qt::ControlModifier);
    // The registry drops Window1 at once, while the object itself is only deleted later, which the
    // WAIT_VERIFY at the end waits for.
    QVERIFY(!WindowRegistry::find<Window1>());
    QStringList saved;
    // The settings file in the fresh preferences must have been written by the quit; ReadTextLines
    // reports whether it could read it and fills saved with its lines.
    QVERIFY(ReadTextLines(preferences.file(QLatin1String(SettingsFile::FileName)), &saved));
    QCOMPARE(SettingsFile::read(saved).turnLength, 2);
    WAIT_VERIFY(main.isNull());
}

void tst_Menus::quitClosesTheMainWindow()
{
    TestSupport::FreshPreferences preferences;
    Module1::R = std::make_unique<Random>(1);
    QPointer<Window1> main = Window1::instance();
    // Triggered directly, with no App handlers added in this test, FileQuit must still take the
    // main window out of the registry at once.
    MenuBar1::instance()->item(QStringLiteral("FileQuit"))->trigger();
    QVERIFY(!WindowRegistry::find<Window1>());
    WAIT_VERIFY(main.isNull());
}

void tst_Menus::versionWindowsShowOnceWithTheVersion_data()
{
    // Each row gives the item to choose, the class name of the window it opens, and the object
    // names of the caption label and the version label in that window.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption"); // "Version:"
    QTest::addColumn<QString>("version");
    QTest::newRow("About...") << "GlyphtrainHelpAbout" << "AboutBox" << "StaticText3" << "StaticText4";
    QTest::newRow("Check Now") << "CheckForUpdateCheckNow" << "selfTest" << "StaticText1" << "StaticText2";
}

// Chosen again and again, the item shows one window, with the running version
// whole after its caption; once that window is closed, the item makes a new one.
void tst_Menus::versionWindowsShowOnceWithTheVersion()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, version);
    // Counts visible top-level widgets whose meta-object class name equals the row's window;
    // className() names the most derived class that declares Q_OBJECT.
    const auto shown = [&window] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->isVisible() && QLatin1String(widget->metaObject()->className()) == window;
        return count;
    };
    App app;
    app.AddMenuHandlers();
    MenuDispatch::setApplication(&app);
    // Choosing the item three times in a row must still leave exactly one such window showing, not
    // three.
    for (int i = 0; i < 3; ++i)
        MenuDispatch::dispatch(item);
    QCOMPARE(shown(), 1);

    QWidget *opened = WindowRegistry::find(window);
    QVERIFY(opened);
    const auto *versionLabel = opened->findChild<QLabel *>(version);
    QVERIFY(versionLabel);
    QCOMPARE(versionLabel->text(), AppVersion::LongVersion());
    QVERIFY(TestSupport::standsWholeAfter(opened->findChild<QLabel *>(caption), versionLabel));

    // After the close has taken effect, the handler, run directly, returns false and yet makes a
    // new window.
    opened->close();
    WAIT_COMPARE(shown(), 0);
    QCOMPARE(app.runMenuHandler(item), false);
    QCOMPARE(shown(), 1);
    // The registry is asked again rather than reusing opened, which was closed above; the new
    // window must carry the version too.
    QCOMPARE(WindowRegistry::find(window)->findChild<QLabel *>(version)->text(), AppVersion::LongVersion());
}

void tst_Menus::accessLetters_data()
{
    // Both the main window and Help have a menu bar of their own, and each is checked in full.
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Window1";
    QTest::newRow("Help") << "Help";
}

// Every title and item has its own letter in its menu or bar, and Alt with a
// title's letter opens that menu in the window.
void tst_Menus::accessLetters()
{
    QFETCH(QString, window);
    TestSupport::FreshPreferences preferences;
    Module1::R = std::make_unique<Random>(1);
    // The static_cast gives both branches of the conditional the common type QMainWindow *.
    QMainWindow *shown = window == u"Help" ? static_cast<QMainWindow *>(Help::instance()) : Window1::instance();
    shown->activateWindow();
    QVERIFY(TestSupport::waitForWindowActive(shown));

    QStringList found;
    // QKeySequence::mnemonic turns the character after '&' into Alt plus that key, and gives an
    // empty sequence when there is none: High S&cores gives Alt+C. Separators are skipped; each
    // other action with no letter, or with one already seen in the same list, adds a line to
    // found. Empty sequences are stored too, but the no-letter message wins because the ternary
    // tests for emptiness first.
    const auto checkLetters = [&found](const QString &where, const QList<QAction *> &actions) {
        QList<QKeySequence> letters;
        for (const QAction *action : actions) {
            if (action->isSeparator())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            if (letter.isEmpty() || letters.contains(letter))
                found << QStringLiteral("%1: \"%2\" %3").arg(where, action->text(), letter.isEmpty() ? "has no letter" : "repeats one");
            letters << letter;
        }
    };
    // The bar's titles are checked among themselves, then each menu's items among themselves, so
    // the same letter may appear in two different menus.
    const QList<QAction *> titles = shown->menuBar()->actions();
    checkLetters(QStringLiteral("bar"), titles);
    for (const QAction *title : titles)
        checkLetters(title->text(), title->menu()->actions());
    // Every problem is gathered before this one check, so a failure lists them all at once.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));

    for (const QAction *title : titles) {
        QMenu *menu = title->menu();
        // Alt with the title's letter is sent to the window; its menu must open, and Escape closes
        // it before the next title, so each menu opens from a closed bar.
        QTest::keySequence(shown, QKeySequence::mnemonic(title->text()));
        QVERIFY2(TestSupport::waitFor([menu] { return menu->isVisible(); }), qPrintable(title->text()));
        QTest::keyClick(menu, Qt::Key_Escape);
        WAIT_VERIFY(!menu->isVisible());
    }
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
