#include "startup.h"

#include "app.h"
#include "platform.h"
#include "menubar1.h"
#include "menubar2.h"
#include "module1.h"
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

    App app;
    StartUp(app);
    const int status = application.exec();
    ShutDown();
    return status;
}
