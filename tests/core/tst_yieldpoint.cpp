// A yield point lets the event loop run about every 10 ms of a loop's work,
// whether the loop's passes are quick or slow, and never in a short loop.
#include "yieldpoint.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

class tst_YieldPoint : public QObject
{
    Q_OBJECT

private slots:
    void yieldsAboutEveryTenMilliseconds_data();
    void yieldsAboutEveryTenMilliseconds();
    void shortLoopNeverYields();
};

namespace {

// Counts the times the event loop ran while `loop` ran: a zero timer fires
// once per run of the loop's pending work.
class YieldCounter : public QObject
{
public:
    YieldCounter()
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this] { ++count; });
        timer.start();
    }
    int count = 0;

private:
    QTimer timer;
};

} // namespace

void tst_YieldPoint::yieldsAboutEveryTenMilliseconds_data()
{
    QTest::addColumn<int>("passMicroseconds");
    QTest::newRow("quick passes, as over the rows of a word list") << 0;
    QTest::newRow("slow passes, as over printed pages") << 3000;
}

void tst_YieldPoint::yieldsAboutEveryTenMilliseconds()
{
    QFETCH(int, passMicroseconds);
    YieldCounter yields;
    YieldPoint yieldPoint;
    QElapsedTimer loop;
    loop.start();
    int passes = 0;
    while (loop.elapsed() < 200) {
        if (passMicroseconds > 0)
            QThread::usleep(passMicroseconds);
        yieldPoint.pass();
        ++passes;
    }
    // Never more than one yield per 10 ms of work; and the clock is read often
    // enough that a 200-ms loop yields many times, even on a busy machine.
    QVERIFY2(yields.count <= 20, qPrintable(QString::number(yields.count)));
    QVERIFY2(yields.count >= 5, qPrintable(QStringLiteral("%1 yields in %2 passes").arg(yields.count).arg(passes)));
}

void tst_YieldPoint::shortLoopNeverYields()
{
    YieldCounter yields;
    YieldPoint yieldPoint;
    for (int i = 0; i < 100; ++i)
        yieldPoint.pass();
    QCOMPARE(yields.count, 0);
}

QTEST_GUILESS_MAIN(tst_YieldPoint)
#include "tst_yieldpoint.moc"
