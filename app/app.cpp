/*
 * Runs the program's start-up Open event and answers seven menu commands by name. AddMenuHandlers
 * registers each handler with the MenuHandlerHost base under its command name. Each handler
 * reaches a shared window or the menu bar through an instance() accessor.
 */
#include "app.h"

#include "aboutbox.h"
#include "gamescores.h"
#include "help.h"
#include "helpprinting.h"
#include "maintenance.h"
#include "menubar1.h"
#include "module1.h"
#include "selftest.h"
#include "window1.h"

App::App() = default;

void App::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("HelpShow"), [this] { return _HelpShow_Action(); });
    AddMenuHandler(QStringLiteral("SoundOn"), [this] { return _SoundOn_Action(); });
    AddMenuHandler(QStringLiteral("SoundOff"), [this] { return _SoundOff_Action(); });
    AddMenuHandler(QStringLiteral("CheckForUpdateCheckNow"), [this] { return _CheckForUpdateCheckNow_Action(); });
    AddMenuHandler(QStringLiteral("HighScoresShow"), [this] { return _HighScoresShow_Action(); });
    AddMenuHandler(QStringLiteral("GlyphtrainHelpAbout"), [this] { return _GlyphtrainHelpAbout_Action(); });
    AddMenuHandler(QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
}

void App::Event_Open()
{
    // Assigning the new generator destroys any earlier one that Module1::R held.
    Module1::R = std::make_unique<Random>();
    // Maintenance is shown and then hidden straight away. It goes through its Show step but does
    // not stay on screen.
    Maintenance::instance()->Show();
    Maintenance::instance()->setVisible(false);
    Window1::instance()->getPlist();
}

bool App::_HelpShow_Action()
{
    Help::instance()->Show();
    return false;
}

bool App::_SoundOn_Action()
{
    // Sounds::PlayIfSoundOn checks this flag, so with sound off no sound is even loaded. The menu
    // mark is kept in step with the flag.
    Module1::SoundFlag = true;
    MenuBar1::instance()->markSound(true);
    return false;
}

bool App::_SoundOff_Action()
{
    Module1::SoundFlag = false;
    MenuBar1::instance()->markSound(false);
    return false;
}

bool App::_CheckForUpdateCheckNow_Action()
{
    // The check-for-update menu item opens the selfTest window.
    selfTest::instance()->Show();
    return false;
}

bool App::_HighScoresShow_Action()
{
    GameScores::instance()->Show();
    return false;
}

bool App::_GlyphtrainHelpAbout_Action()
{
    AboutBox::instance()->Show();
    return false;
}

bool App::_FilePrintHelp_Action()
{
    PrintHelpText();
    // Of the seven handlers, only this one returns true.
    return true;
}
