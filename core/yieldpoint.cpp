#include "yieldpoint.h"

#include <QCoreApplication>

YieldPoint::YieldPoint()
{
    sinceYield.start();
}

void YieldPoint::pass()
{
    if (sinceYield.elapsed() < 10)
        return;
    QCoreApplication::processEvents();
    sinceYield.restart();
}
