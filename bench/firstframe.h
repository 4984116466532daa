#pragma once

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

// Times a start from inside, offscreen, as bench_xfirstframe does on X: from
// the exec (the steady clock's nanoseconds that bench_exec puts in
// BENCH_EXEC_NS) to the first expose of the window titled `title`, which is its
// map, and to the end of that expose's delivery, by which its first frame is
// painted and flushed. Prints "<ms to map> <ms to first frame>" and quits, as
// any program quits; what follows the first frame is not timed.
class FirstFrameApplication : public QApplication
{
public:
    FirstFrameApplication(int &argc, char **argv, const QString &title) : QApplication(argc, argv), title(title) {}

    bool notify(QObject *receiver, QEvent *event) override
    {
        auto *window = event->type() == QEvent::Expose ? qobject_cast<QWindow *>(receiver) : nullptr;
        if (timed || !window || window->title() != title)
            return QApplication::notify(receiver, event);
        const double mapped = sinceExec();
        const bool handled = QApplication::notify(receiver, event);
        if (window->isExposed()) {
            timed = true;
            std::printf("%.2f %.2f\n", mapped, sinceExec());
            std::fflush(stdout);
            QTimer::singleShot(0, this, &QCoreApplication::quit);
        }
        return handled;
    }

private:
    static double sinceExec()
    {
        const qint64 exec = qEnvironmentVariable("BENCH_EXEC_NS").toLongLong();
        const qint64 now = std::chrono::steady_clock::now().time_since_epoch().count();
        return (now - exec) / 1e6;
    }

    QString title;
    bool timed = false;
};
