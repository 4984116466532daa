/*
 * Builds the game's single menu bar from within its constructor. Each Untitled method appends one
 * menu and then that menu's items. The menus reach the bar in the order they were appended, so the
 * call order in the constructor is the left-to-right order of the menus. Commands reach their
 * handlers by item name. The two Sound items share one exclusive check mark. offerQuit lends the
 * quit item to a modal box.
 */
#include "menubar1.h"

#include <QActionGroup>
#include <QWidget>

MenuBar1::MenuBar1()
{
    // The order matters: each call appends its menu to the end of the list that attachTo walks,
    // and its items need their menu to exist already.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

void MenuBar1::Untitled0()
{
    const QString file = QStringLiteral("FileMenu");
    appendMenu(file, QStringLiteral("&File"));
    appendCommand(file, QStringLiteral("FilePrintHelp"), QStringLiteral("&Print Help"), QStringLiteral("Cmd+P"));
    appendQuit(file, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"));
}

void MenuBar1::Untitled1()
{
    // The first separator (after Undo) takes the name UntitledMenu1 and the second (before Select
    // All) takes UntitledMenu0, so item() finds them by those names.
    appendEditMenu(QStringLiteral("UntitledMenu1"), QStringLiteral("UntitledMenu0"));
}

void MenuBar1::Untitled2()
{
    const QString sound = QStringLiteral("SoundMenu");
    appendMenu(sound, QStringLiteral("&Sound"));
    // Exclusive marks, but none until the settings file or the items set one.
    auto *marks = new QActionGroup(this);
    for (QAction *item : {appendCommand(sound, QStringLiteral("SoundOn"), QStringLiteral("&On"), QString()),
                          appendCommand(sound, QStringLiteral("SoundOff"), QStringLiteral("O&ff"), QString())}) {
        // Each item must be checkable for the group's exclusive marking to take effect; checking
        // one then unchecks the other.
        item->setCheckable(true);
        marks->addAction(item);
    }
}

void MenuBar1::Untitled3()
{
    const QString scores = QStringLiteral("HighScoresMenu");
    appendMenu(scores, QStringLiteral("High S&cores"));
    appendCommand(scores, QStringLiteral("HighScoresShow"), QStringLiteral("&Show Scores"), QString());
}

void MenuBar1::Untitled4()
{
    const QString update = QStringLiteral("CheckForUpdateMenu");
    appendMenu(update, QStringLiteral("Check For &Update"));
    appendCommand(update, QStringLiteral("CheckForUpdateCheckNow"), QStringLiteral("&Check Now"), QString(),
                  QAction::ApplicationSpecificRole);
}

void MenuBar1::Untitled5()
{
    const QString help = QStringLiteral("HelpMenu");
    appendMenu(help, QStringLiteral("Glyphtrain &Help"));
    appendCommand(help, QStringLiteral("HelpShow"), QStringLiteral("&Show Help"), QString());
    appendCommand(help, QStringLiteral("GlyphtrainHelpAbout"), QStringLiteral("&About..."), QString(),
                  QAction::AboutRole);
}

void MenuBar1::offerQuit(QWidget *box) const
{
    // The box gets the same QAction, so pressing its shortcut there runs
    // QApplication::closeAllWindows.
    box->addAction(item(QStringLiteral("FileQuit")));
}
