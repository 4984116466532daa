#include "yieldpoint.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qint64 YieldEveryMs = 10;
// The clock is read at least about this often, so a yield comes at most a
// stride's time late.
constexpr qint64 ReadClockEveryMs = 1;
constexpr int LongestStride = 1024;

} // namespace

YieldPoint::YieldPoint()
{
    sinceYield.start();
}

void YieldPoint::pass()
{
    if (--passesLeft > 0)
        return;
    const qint64 elapsed = sinceYield.elapsed();
    stride = elapsed - lastRead < ReadClockEveryMs ? std::min(2 * stride, LongestStride) : std::max(stride / 2, 1);
    passesLeft = stride;
    lastRead = elapsed;
    if (elapsed < YieldEveryMs)
        return;
    QCoreApplication::processEvents();
    sinceYield.restart();
    lastRead = 0;
}
