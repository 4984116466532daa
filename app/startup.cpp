#include "startup.h"

#include "app.h"
#include "dictionaryfile.h"
#include "files.h"
#include "platform.h"
#include "menubar1.h"
#include "menubar2.h"
#include "module1.h"
#include "onegame.h"
#include "scoresfile.h"
#include "settingsfile.h"
#include "sounds.h"
#include "window1.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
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

// Every size the icon is drawn for, so that title bars and task bars each take
// the one drawn for their size instead of shrinking a large one to a smudge.
// Each file is read when its size is first asked for.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    icon.addFile(QStringLiteral(":/glyphtrain.png"), QSize(256, 256));
    return icon;
}

// A game holds the folder but does not answer: it may be stopped or hung.
void TellTheOtherGameDoesNotAnswer()
{
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("Glyphtrain is already running with the files in\n%1\nbut it does not answer. "
                                   "Quit that game, or end it if it hangs, then start Glyphtrain again.")
                        .arg(QDir::toNativeSeparators(PreferencesFolder())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void StartUp(App &app)
{
    MenuBar1::instance();
    MenuDispatch::setApplication(&app);
    app.AddMenuHandlers();
    const OffScreenWhileStarting onlyTheMainWindowShows(Window1::staticMetaObject.className());
    app.Event_Open();
    Window1::instance();
    // Reading the icon looks through every image format plug-in, and its
    // sizes are decoded and handed to the window system: milliseconds that the
    // first picture does not wait for.
    new AfterFirstFrame(Window1::instance(), [] { QApplication::setWindowIcon(programIcon()); });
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
#ifdef SIGXFSZ
    // A file past the size limit (`ulimit -f`) fails its write, which the
    // saves tell, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication::setApplicationName(QStringLiteral("Glyphtrain"));
    QApplication::setApplicationVersion(AppVersion::ShortVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("glyphtrain"));
    // The program ends when the main window closes, not with its last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // A second start on the same Preferences folder hands over to the game
    // that runs and writes nothing.
    OneGame oneGame;
    if (oneGame.anotherIsRunning()) {
        if (oneGame.askForTheFront())
            return 0;
        TellTheOtherGameDoesNotAnswer();
        return 1;
    }
    // No other game saves on this folder now: what a killed save left goes.
    if (oneGame.holdsLock()) {
        for (const QString &file : {PreferencesFile(QLatin1String(SettingsFile::FileName)), ScoresFilePath(),
                                    DictionaryFile()})
            RemoveUnfinishedSaves(file);
    }
    // A request is answered from here on, also while a message of the
    // start-up waits for the player.
    oneGame.listen();
    QObject::connect(&oneGame, &OneGame::wanted, [] {
        if (Window1 *window = WindowRegistry::find<Window1>())
            BringToFront(window);
    });
    App app;
    StartUp(app);
    const int status = application.exec();
    ShutDown();
    return status;
}
