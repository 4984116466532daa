#include "typingpause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace {

int delayForTests = -1;
std::function<qint64()> clockForTests;

qint64 now()
{
    if (clockForTests)
        return clockForTests();
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// A key pressed, held or let go, a shortcut key, or text from an input method.
bool isKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride
           || type == QEvent::InputMethod;
}

} // namespace

TypingPause::TypingPause(QObject *parent) : QObject(parent)
{
    wake.setSingleShot(true);
    connect(&wake, &QTimer::timeout, this, &TypingPause::check);
}

TypingPause::~TypingPause()
{
    stop();
}

int TypingPause::delay()
{
    return delayForTests >= 0 ? delayForTests : RestMs;
}

void TypingPause::setDelayForTests(int milliseconds)
{
    delayForTests = milliseconds;
}

void TypingPause::setClockForTests(std::function<qint64()> clock)
{
    clockForTests = std::move(clock);
}

void TypingPause::start()
{
    // Every key of the program counts, wherever it goes: the window that
    // waits need not have the keyboard.
    if (!isWaiting)
        QCoreApplication::instance()->installEventFilter(this);
    isWaiting = true;
    lastKey = now();
    wake.start(delay());
}

void TypingPause::stop()
{
    if (isWaiting && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    isWaiting = false;
    wake.stop();
}

void TypingPause::check()
{
    if (!isWaiting)
        return;
    const qint64 rested = now() - lastKey;
    if (rested < delay()) {
        wake.start(int(delay() - rested));
        return;
    }
    stop();
    emit paused();
}

// A key only moves the time of the last key; the timer looks again when it
// was due, so a steady typist costs no timer restarts.
bool TypingPause::eventFilter(QObject *watched, QEvent *event)
{
    if (isKey(event->type()))
        lastKey = now();
    return QObject::eventFilter(watched, event);
}
