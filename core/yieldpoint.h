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
};
