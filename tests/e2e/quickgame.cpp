// The game as its own entry starts it, with one change for the end-to-end
// tests: a turn's second is shorter, set on the turn timer after each Start
// Game and Start Turn as the widget tests set the timers: 100 ms in the first
// turn (3 s, time to hit a word), 20 ms in the others (0.6 s). Tells on
// standard output, one line each, when a game or a turn starts, when an entry
// hit a word, when a turn or the game is over, when the keys have rested after
// it, and when the name entry is ready.
// Usage: glyphtrain_quickgame [Qt options]
#include "congratulations.h"
#include "module1.h"
#include "startup.h"
#include "typingpause.h"
#include "window1.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

// A turn's second: the first turn's, then the others'.
constexpr int FirstTurnSecondMs = 100;
constexpr int SecondMs = 20;

void tell(const char *what)
{
    std::puts(what);
    std::fflush(stdout);
}

void quicken(Window1 *window)
{
    QObject::connect(window->NewGame, &QPushButton::clicked, window, [window] {
        window->TurnTimer->setInterval(FirstTurnSecondMs);
        tell("Start Game");
    });
    QObject::connect(window->NewTurn, &QPushButton::clicked, window, [window] {
        window->TurnTimer->setInterval(SecondMs);
        tell("Start Turn");
    });
    QObject::connect(window->Enter, &QPushButton::clicked, window, [] {
        static qint32 total = 0;
        if (Module1::TotalPoints > total)
            tell("Hit");
        total = Module1::TotalPoints;
    });
    QObject::connect(window->TurnTimer, &QTimer::timeout, window, [window] {
        if (window->TurnTimer->isActive())
            return;
        tell(Module1::NoTurn == 5 ? "Game Over" : "Turn Over");
        static QPointer<Congratulations> watched;
        Congratulations *entry = WindowRegistry::find<Congratulations>();
        if (entry && entry != watched) {
            watched = entry;
            QObject::connect(entry->findChild<TypingPause *>(), &TypingPause::paused, entry,
                             [] { tell("Name entry ready"); });
        }
    });
    QObject::connect(window->findChild<TypingPause *>(), &TypingPause::paused, window, [] { tell("Keys rested"); });
}

// Quickens the main window when it first shows.
class QuickTurns : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!quickened && event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<Window1 *>(watched)) {
                quickened = true;
                quicken(window);
            }
        }
        return false;
    }

private:
    bool quickened = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The game's own start-up runs unchanged; the shorter seconds and the
    // tells go on as its main window first shows, before a key can reach it.
    QuickTurns quickTurns;
    application.installEventFilter(&quickTurns);
    return RunProgram(application);
}
