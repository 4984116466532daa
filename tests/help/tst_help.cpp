// The Help window shows the built-in help text, exists once, forgets every
// change when it closes, and carries its own menu bar with File and Edit.
#include "app.h"
#include "help.h"
#include "menubar1.h"
#include "menubar2.h"
#include "module1.h"
#include "testsupport.h"
#include "window1.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// The open Help window, without making one.
Help *openHelp()
{
    // Unlike Help::instance(), used in the tests to make the window, this only looks the window
    // up, so a closed Help window reads as null.
    return WindowRegistry::find<Help>();
}

class tst_Help : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void helpTextIsStoredAsThreeParagraphs();
    void paragraphsShowWithOneEmptyLineBetween();
    void showHelpTwiceBringsTheOneWindowToFront();
    void changedTextIsGoneAfterClose();
    void menuBarOffersFileAndEditOnly();
    void selectAllAndCopyTakeTheWholeText();

private:
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    std::unique_ptr<App> app;
};

void tst_Help::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    Module1::R = std::make_unique<Random>(3);
    app = std::make_unique<App>();
    // The menus are dispatched to this App and its handlers are added, so HelpShow and the Edit
    // items act when triggered.
    MenuDispatch::setApplication(app.get());
    app->AddMenuHandlers();
}

void tst_Help::cleanup()
{
    TestSupport::resetProgram();
    app.reset();
    preferences.reset();
}

void tst_Help::helpTextIsStoredAsThreeParagraphs()
{
    // Paragraphs are separated by two carriage returns, so splitting on them gives the paragraphs
    // themselves.
    const QStringList paragraphs = HelpText().split(QStringLiteral("\r\r"));
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs[0],
             QStringLiteral("Glyphtrain is a game that helps you practice your typing skills.  Each game has five "
                            "turns and each turn is 30, 60 or 90 seconds long, selectable by the user.  Words are "
                            "chosen at random from a built-in dictionary; the player can choose short (2 - 4 "
                            "letters), medium (4 - 6 letters) or long (6 - 8 letters).  With the start of each game "
                            "or turn, the words start marching across the window in tickertape fashion; the player "
                            "can choose slow, medium or fast speeds.  The goal is to type as many of the words as "
                            "possible before the time runs out; a countdown is provided.  If you type a word "
                            "correctly before it starts to run off the window, the word disappears and you get ten "
                            "points plus one point for each letter.  The top ten scores are saved.  Sound is "
                            "supported; the player can turn sound on/off.  Settings for sound, word length, speed "
                            "and turn length are saved between sessions."));
    QCOMPARE(paragraphs[1], QStringLiteral("This game is suitable for both adults and kids from age six."));
    // The credit is one line, and no paragraph carries a line end of its own.
    QVERIFY(!paragraphs[2].trimmed().isEmpty());
    for (const QString &paragraph : paragraphs) {
        QVERIFY(!paragraph.contains(u'\r') && !paragraph.contains(u'\n'));
        QCOMPARE(paragraph, paragraph.trimmed());
    }
}

void tst_Help::paragraphsShowWithOneEmptyLineBetween()
{
    QPlainTextEdit *text = Help::instance()->TextArea1;
    const QStringList paragraphs = HelpText().split(QStringLiteral("\r\r"));
    QStringList shown;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        shown << block.text();
    // Each carriage return becomes a block break, so two paragraphs with two breaks between them
    // show as paragraph, empty block, paragraph.
    QCOMPARE(shown, QStringList({paragraphs[0], QString(), paragraphs[1], QString(), paragraphs[2]}));
    // The first paragraph wraps at the area's width and the rest is reached by scrolling.
    QVERIFY(text->document()->begin().layout()->lineCount() > 1);
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
    // The text can be edited, which changedTextIsGoneAfterClose relies on.
    QVERIFY(!text->isReadOnly());
}

void tst_Help::showHelpTwiceBringsTheOneWindowToFront()
{
    Window1 *main = Window1::instance();
    QAction *showHelp = MenuBar1::instance()->item(QStringLiteral("HelpShow"));
    // The first trigger opens the one Help window.
    showHelp->trigger();
    QPointer<Help> help = openHelp();
    QVERIFY(help);
    QVERIFY(TestSupport::waitForWindowActive(help));

    // The main window is brought to the front so that the second trigger must raise Help again.
    main->Show();
    QVERIFY(TestSupport::waitForWindowActive(main));
    showHelp->trigger();
    QVERIFY(TestSupport::waitForWindowActive(help));
    QCOMPARE(Help::instance(), help.data());
    int helpWindows = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<Help *>(window) != nullptr;
    QCOMPARE(helpWindows, 1);
}

void tst_Help::changedTextIsGoneAfterClose()
{
    QAction *showHelp = MenuBar1::instance()->item(QStringLiteral("HelpShow"));
    showHelp->trigger();
    QPointer<Help> first = openHelp();
    QVERIFY(first);
    first->TextArea1->setPlainText(QStringLiteral("scribbled over"));
    // Close removes the window from the registry at once. The object itself goes later, so the
    // test waits for the QPointer to become null.
    first->Close();
    QVERIFY(!openHelp());
    WAIT_VERIFY(first.isNull());

    showHelp->trigger();
    QVERIFY(openHelp());
    // The reopened window shows the built-in text again, with each carriage return as a line feed.
    QCOMPARE(openHelp()->TextArea1->toPlainText(), QString(HelpText()).replace(u'\r', u'\n'));
}

void tst_Help::menuBarOffersFileAndEditOnly()
{
    // This lambda turns a list of actions into their object names, so menus compare as plain
    // lists.
    auto names = [](const QList<QAction *> &actions) {
        QStringList result;
        for (QAction *action : actions)
            result << action->objectName();
        return result;
    };
    QMenuBar *bar = Help::instance()->menuBar();
    QCOMPARE(names(bar->actions()), QStringList({"FileMenu", "EditMenu"}));
    QCOMPARE(names(bar->actions()[0]->menu()->actions()), QStringList({"FileQuit", "FilePrintHelp"}));
    QCOMPARE(names(bar->actions()[1]->menu()->actions()),
             QStringList({"EditUndo", "EditSeparator1", "EditCut", "EditCopy", "EditPaste", "EditClear",
                          "EditSeparator2", "EditSelectAll"}));

    // Every Help window of a run carries the one menu bar.
    Help::instance()->Close();
    QCOMPARE(Help::instance()->menuBar()->actions()[0]->menu(), MenuBar2::instance()->item(QStringLiteral("FileMenu"))->menu());
}

void tst_Help::selectAllAndCopyTakeTheWholeText()
{
    Help *help = Help::instance();
    help->Show();
    QVERIFY(TestSupport::waitForWindowActive(help));
    // When shown, the text area takes the focus, so the Edit items act on it.
    QCOMPARE(QApplication::focusWidget(), help->TextArea1);
    MenuBar2::instance()->item(QStringLiteral("EditSelectAll"))->trigger();
    MenuBar2::instance()->item(QStringLiteral("EditCopy"))->trigger();
    // Select All followed by Copy must put the whole text on the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), help->TextArea1->toPlainText());
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
