#include "startup.h"

#include "app.h"
#include "platform.h"
#include "menubar1.h"
#include "menubar2.h"
#include "module1.h"
#include "onegame.h"
#include "sounds.h"
#include "window1.h"
#include "windowregistry.h"

#include <QApplication>
#include <QIcon>

void StartUp(App &app)
{
    MenuBar1::instance();
    MenuDispatch::setApplication(&app);
    app.AddMenuHandlers();
    const OffScreenWhileStarting onlyTheMainWindowShows(Window1::staticMetaObject.className());
    app.Event_Open();
    Window1::instance();
}

void ShutDown()
{
    Sounds::release();
    WindowRegistry::destroyAll();
    MenuBar1::release();
    Module1::release();
    MenuBar2::release();
    MenuDispatch::setApplication(nullptr);
}

int RunProgram(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Glyphtrain"));
    QApplication::setApplicationVersion(AppVersion::ShortVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("glyphtrain"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/glyphtrain-64.png")));
    // The program ends when the main window closes, not with its last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // A second start on the same Preferences folder hands over to the game
    // that runs and writes nothing.
    OneGame oneGame;
    if (oneGame.anotherIsRunning()) {
        oneGame.askForTheFront();
        return 0;
    }
    App app;
    StartUp(app);
    oneGame.listen();
    QObject::connect(&oneGame, &OneGame::wanted, [] { BringToFront(Window1::instance()); });
    const int status = application.exec();
    ShutDown();
    return status;
}
