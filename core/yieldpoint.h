#pragma once

#include <QElapsedTimer>

// A place in a long loop where the event loop may do pending work (redraws,
// queued events). Passing it yields at most once every 10 ms of work, so a loop
// over 80,000 rows does not spend its time yielding and short loops never do.
class YieldPoint
{
public:
    YieldPoint();
    void pass();

private:
    QElapsedTimer sinceYield;
    // Reading the clock costs as much as a row of the quickest loops: it is
    // read every `stride` passes, a stride that grows while passes are quick.
    int stride = 1;
    int passesLeft = 1;
    qint64 lastRead = 0;
};
