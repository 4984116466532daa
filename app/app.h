#pragma once

#include "menudispatch.h"

#include <QObject>

// The application object: its Open event does the program's first work, and
// it answers seven menu items by name.
class App : public QObject, public MenuHandlerHost
{
    Q_OBJECT

public:
    App();

    // Binds the seven menu items to the handlers below.
    void AddMenuHandlers();

    void Event_Open();

    bool _HelpShow_Action();
    bool _SoundOn_Action();
    bool _SoundOff_Action();
    bool _CheckForUpdateCheckNow_Action();
    bool _HighScoresShow_Action();
    bool _GlyphtrainHelpAbout_Action();
    bool _FilePrintHelp_Action();
};
