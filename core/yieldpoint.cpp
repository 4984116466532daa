#include "yieldpoint.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace {

constexpr qint64 YieldEveryMs = 10;
// The clock is read at least about this often, so a yield comes at most a
// stride's time late.
constexpr qint64 ReadClockEveryMs = 1;
constexpr int LongestStride = 1024;

std::function<qint64()> monotonicClock()
{
    QElapsedTimer clock;
    clock.start();
    return [clock] { return clock.elapsed(); };
}

} // namespace

YieldPoint::YieldPoint() : YieldPoint(monotonicClock()) {}

YieldPoint::YieldPoint(std::function<qint64()> clock) : now(std::move(clock)), lastYield(now()), lastRead(lastYield) {}

void YieldPoint::pass()
{
    if (--passesLeft > 0)
        return;
    const qint64 time = now();
    stride = time - lastRead < ReadClockEveryMs ? std::min(2 * stride, LongestStride) : std::max(stride / 2, 1);
    passesLeft = stride;
    if (time - lastYield < YieldEveryMs) {
        lastRead = time;
        return;
    }
    QCoreApplication::processEvents();
    // The time spent on the pending work is not the loop's: count from here.
    lastYield = lastRead = now();
}
