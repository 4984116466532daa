#pragma once

#include <QtGlobal>

#include <functional>

// A place in a long loop where the event loop may do pending work (redraws,
// queued events). Passing it yields at most once every 10 ms, so a loop over
// 80,000 rows does not spend its time yielding and short loops never do.
class YieldPoint
{
public:
    YieldPoint();
    // `now` gives the time in milliseconds on a clock that never goes back.
    explicit YieldPoint(std::function<qint64()> now);

    void pass();

private:
    std::function<qint64()> now;
    qint64 lastYield;
    qint64 lastRead;
    // Reading the clock costs as much as a row of the quickest loops: it is
    // read every `stride` passes, a stride that grows while passes are quick.
    int stride = 1;
    int passesLeft = 1;
};
