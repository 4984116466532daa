#include "yieldpoint.h"

#include <QCoreApplication>

YieldPoint::YieldPoint()
{
    sinceYield.start();
}

void YieldPoint::pass()
{
    // Reading the clock costs more than a pass of a simple loop: look at it on
    // every 64th pass only.
    if (++passes % 64 != 0 || sinceYield.elapsed() < 10)
        return;
    QCoreApplication::processEvents();
    sinceYield.restart();
}
