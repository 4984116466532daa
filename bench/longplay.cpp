// Memory over a long stretch of continuous play: whole games at Fast speed,
// driven through the timers' handlers (no waiting for real time) with about
// four entries typed per second of game time, as a quick player types. Prints
// the resident memory every few games; run it under heaptrack to see where any
// growth goes.
// Usage: bench_longplay [games] [sound: on|off]   (default 200 games, sound off)
// With sound on, give it a sound server (PulseAudio) or the sounds stay silent.
#include "app.h"
#include "congratulations.h"
#include "files.h"
#include "marquee.h"
#include "module1.h"
#include "startup.h"
#include "windowregistry.h"
#include "window1.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Types the first whole word the player can see, or something that misses.
void typeAWord(Window1 *window, int entry)
{
    const QStringList visible = Marquee::Visible(Module1::FullString).split(u' ', Qt::SkipEmptyParts);
    const QString word = visible.size() > 1 && entry % 5 ? visible.at(1) : QStringLiteral("zzz");
    window->ThisWord->setText(word.left(8));
    window->Enter_Action();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const bool soundOn = argc > 2 && qstrcmp(argv[2], "on") == 0;

    QTemporaryDir preferences;
    qputenv("XDG_CONFIG_HOME", preferences.path().toLocal8Bit());
    WriteTextLines(PreferencesFile(QStringLiteral("glyphtrain.plist")),
                   {soundOn ? QStringLiteral("True") : QStringLiteral("False"), QStringLiteral("Short"),
                    QStringLiteral("Fast"), QStringLiteral("30")});
    App app;
    StartUp(app);
    Window1 *window = Window1::instance();
    QApplication::processEvents();

    // Anonymous memory is the heap and the like; file memory is the pages of
    // the libraries and fonts in use, which grow as new code paths first run.
    std::printf("game   entries   VmRSS (kB)   RssAnon (kB)   RssFile (kB)   RssShmem (kB)\n");
    qint64 entries = 0;
    for (int game = 1; game <= games; ++game) {
        window->NewGame_Action();
        for (int turn = 1; turn <= 5; ++turn) {
            if (turn > 1)
                window->NewTurn_Action();
            while (window->TurnTimer->isActive()) {
                // One second of a turn at Fast speed: a step every 150 ms.
                for (int step = 0; step < 7; ++step) {
                    window->SpeedTimer_Action();
                    if (step % 2)
                        typeAWord(window, int(++entries));
                    QApplication::processEvents();
                }
                window->TurnTimer_Action();
            }
        }
        if (Congratulations *congratulations = qobject_cast<Congratulations *>(
                WindowRegistry::find(QStringLiteral("Congratulations")))) {
            congratulations->NameField->setText(QStringLiteral("Player%1").arg(game % 7));
            congratulations->Enter_Action();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (game == 1 || game % 10 == 0) {
            std::printf("%4d %9lld %12lld %14lld %14lld %15lld\n", game, entries, statusKilobytes("VmRSS:"),
                        statusKilobytes("RssAnon:"), statusKilobytes("RssFile:"), statusKilobytes("RssShmem:"));
            std::fflush(stdout);
        }
    }
    ShutDown();
    return 0;
}
