// A yield point lets the event loop run once about every 10 ms of a loop,
// whether the loop's passes are quick or slow, and never in a short loop. The
// loops run on a clock of the test's own, so the machine's load cannot change
// what they see.
#include "yieldpoint.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class tst_YieldPoint : public QObject
{
    Q_OBJECT

private slots:
    void yieldsAboutEveryTenMilliseconds_data();
    void yieldsAboutEveryTenMilliseconds();
    void shortLoopNeverYields();
    void realClockWaitsTenMilliseconds();
};

namespace {

// The times at which the event loop ran: a zero timer fires once per run of
// the pending work.
class YieldRecorder : public QObject
{
public:
    explicit YieldRecorder(std::function<qint64()> now)
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this, now] { times.append(now()); });
        timer.start();
    }
    QList<qint64> times;

private:
    QTimer timer;
};

// A loop's own time: each pass takes the microseconds the test gives it.
struct LoopClock
{
    qint64 microseconds = 0;
    qint64 milliseconds() const { return microseconds / 1000; }
};

} // namespace

void tst_YieldPoint::yieldsAboutEveryTenMilliseconds_data()
{
    QTest::addColumn<int>("passMicroseconds");
    QTest::addColumn<int>("stalledPass"); // a pass that takes 50 ms, as when the thread waits for a core
    QTest::addColumn<int>("latestMs");    // how late after 10 ms a yield may come

    QTest::newRow("quick passes, as over the rows of a word list") << 1 << -1 << 2;
    QTest::newRow("slow passes, as over printed pages") << 3000 << -1 << 3;
    QTest::newRow("quick passes, one stalled") << 1 << 70000 << 50;
}

void tst_YieldPoint::yieldsAboutEveryTenMilliseconds()
{
    QFETCH(int, passMicroseconds);
    QFETCH(int, stalledPass);
    QFETCH(int, latestMs);

    LoopClock clock;
    const auto now = [&clock] { return clock.milliseconds(); };
    YieldRecorder yields(now);
    YieldPoint yieldPoint(now);
    for (int pass = 0; clock.milliseconds() < 200; ++pass) {
        clock.microseconds += pass == stalledPass ? 50000 : passMicroseconds;
        yieldPoint.pass();
    }

    QVERIFY2(yields.times.size() >= 200 / (10 + latestMs), qPrintable(QString::number(yields.times.size())));
    qint64 previous = 0;
    for (const qint64 time : std::as_const(yields.times)) {
        const QString when = QStringLiteral("a yield at %1 ms, the one before at %2 ms").arg(time).arg(previous);
        QVERIFY2(time - previous >= 10, qPrintable(when));
        QVERIFY2(time - previous <= 10 + latestMs, qPrintable(when));
        previous = time;
    }
}

void tst_YieldPoint::shortLoopNeverYields()
{
    LoopClock clock;
    const auto now = [&clock] { return clock.milliseconds(); };
    YieldRecorder yields(now);
    YieldPoint yieldPoint(now);
    for (int i = 0; i < 100; ++i) {
        clock.microseconds += 50;
        yieldPoint.pass();
    }
    QCOMPARE(yields.times.size(), 0);
}

// The yield point's own clock: the first yield comes once 10 ms have passed.
void tst_YieldPoint::realClockWaitsTenMilliseconds()
{
    QElapsedTimer loop;
    loop.start();
    YieldRecorder yields([&loop] { return loop.elapsed(); });
    YieldPoint yieldPoint;
    while (yields.times.isEmpty() && loop.elapsed() < 10000)
        yieldPoint.pass();
    QVERIFY2(!yields.times.isEmpty(), "no yield in 10 s");
    QVERIFY2(yields.times.first() >= 10, qPrintable(QString::number(yields.times.first())));
}

QTEST_GUILESS_MAIN(tst_YieldPoint)
#include "tst_yieldpoint.moc"
