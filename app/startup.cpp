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
#include <QTimer>

#include <functional>

namespace {

// Work that the main window's first picture need not wait for: it runs once
// that picture has been drawn.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget *window, std::function<void()> work) : QObject(window), work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> work;
};

} // namespace

void StartUp(App &app)
{
    MenuBar1::instance();
    MenuDispatch::setApplication(&app);
    app.AddMenuHandlers();
    const OffScreenWhileStarting onlyTheMainWindowShows(Window1::staticMetaObject.className());
    app.Event_Open();
    Window1::instance();
    // Reading the icon looks through every image format plug-in: a few
    // milliseconds that the first picture does not wait for.
    new AfterFirstFrame(Window1::instance(),
                        [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/glyphtrain-64.png"))); });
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
    QObject::connect(&oneGame, &OneGame::wanted, [] { Window1::instance()->Show(); });
    const int status = application.exec();
    ShutDown();
    return status;
}
