// How exactly a turn keeps time: the real length of a 30-second turn at Fast
// speed, the mean and the worst interval between marquee steps against 150 ms,
// and the processor time the game uses during the turn as a share of one core.
// Runs the game's own main window (offscreen) through whole turns.
// Usage: bench_turnlength [turns]   (default 3)
#include "app.h"
#include "files.h"
#include "startup.h"
#include "window1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Adds user and system time, folding in both microsecond parts. For example, 1 s 500000 µs
    // plus 0 s 250000 µs gives 1.75 s.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // With an even count, such as four values, this is the mean of sorted elements 1 and 2.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int turns = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    QTemporaryDir preferences;
    // Pointing XDG_CONFIG_HOME at a temporary folder keeps the player's own settings and scores
    // untouched. The settings file is written before StartUp so the game starts with them.
    qputenv("XDG_CONFIG_HOME", preferences.path().toLocal8Bit());
    WriteTextLines(PreferencesFile(QStringLiteral("glyphtrain.plist")),
                   {QStringLiteral("False"), QStringLiteral("Short"), QStringLiteral("Fast"), QStringLiteral("30")});
    App app;
    StartUp(app);
    Window1 *window = Window1::instance();

    QList<double> lengths, means, worsts, shares;
    std::printf("turn   length (s)   mean step (ms)   worst step (ms)   processor (%% of a core)\n");
    for (int turn = 1; turn <= turns; ++turn) {
        QElapsedTimer clock;
        QList<qint64> steps;
        // Each marquee step records its time since the turn's clock started.
        const auto stepWatch = QObject::connect(window->SpeedTimer, &QTimer::timeout, window,
                                                [&] { steps.append(clock.nsecsElapsed()); });
        QEventLoop turnLoop;
        // The turn timer may fire while still active. The loop ends only on a timeout that leaves
        // it stopped.
        const auto endWatch = QObject::connect(window->TurnTimer, &QTimer::timeout, window, [&] {
            if (!window->TurnTimer->isActive())
                turnLoop.quit();
        });

        const double processorBefore = processorSeconds();
        clock.start();
        window->NewGame_Action();
        turnLoop.exec();
        const double length = clock.nsecsElapsed() / 1e9;
        const double processor = processorSeconds() - processorBefore;
        // The lambdas capture this iteration's locals by reference. Without disconnecting, the
        // next turn would write into variables that no longer exist.
        QObject::disconnect(stepWatch);
        QObject::disconnect(endWatch);

        double sum = 0, worst = 0;
        // Starting from zero makes the first interval include NewGame_Action itself.
        qint64 previous = 0;
        for (const qint64 step : steps) {
            const double interval = (step - previous) / 1e6;
            sum += interval;
            worst = std::max(worst, interval);
            previous = step;
        }
        // With no steps, the mean is 0 rather than a division by zero.
        const double mean = steps.isEmpty() ? 0 : sum / steps.size();
        lengths << length;
        means << mean;
        worsts << worst;
        // For example, 0.6 s of processor time over a 30 s turn is 2% of a core.
        shares << 100 * processor / length;
        std::printf("%4d   %10.3f   %14.2f   %15.2f   %22.2f\n", turn, length, mean, worst, shares.last());
        std::fflush(stdout);
        // Ends the game so the next iteration times a fresh one from NewGame_Action.
        window->EndGame_Action();
    }
    std::printf("median %10.3f   %14.2f   %15.2f   %22.2f\n", median(lengths), median(means), median(worsts),
                median(shares));
    std::printf("targets: length 30 s +- 50 ms, mean step within 1%% of 150 ms, processor under 3%% of a core\n");
    ShutDown();
    return 0;
}
