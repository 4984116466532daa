#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// What the tests of the rules share: nothing here needs more than Qt Core.
namespace TestSupport {

// How long a test waits for what should follow at once: a window shown, an
// event delivered. A wait that ends unmet fails then, not after three times as
// long as Qt 6.4's QTRY_* macros do.
inline constexpr int WaitMs = 5000;

// Qt's watchdog ends the whole test binary once one test function, all the
// rows of its table together, has run for QTEST_FUNCTION_TIMEOUT (100 s, set
// in tests/CMakeLists.txt), and the checks still to come are then never named.
// So the waits that end unmet in one function share this much time; once it is
// spent, each wait takes only a moment: a table of 40 rows that all fail still
// ends well within the limit, naming each failed check.
inline constexpr int FunctionWaitBudgetMs = 15000;
// All functions of a test binary share this much, so that the binary too ends
// within its limit in CTest (TIMEOUT 120 s) when every check fails.
inline constexpr int BinaryWaitBudgetMs = 45000;
inline constexpr int WaitOnceSpentMs = 250;

// Of `wanted` milliseconds, how long the running test function may still wait.
int waitAllowedMs(int wanted);
// Counts a wait that ended unmet after `milliseconds` against the budget.
void chargeUnmetWait(qint64 milliseconds);

// Calls `wait` with how long of `wanted` milliseconds the running function may
// still wait, and charges the time it took when it ends unmet; what it gave.
bool budgetedWait(const std::function<bool(int milliseconds)> &wait, int wanted = WaitMs);

// Runs the event loop until `condition` holds, at most `milliseconds` and
// within the running function's budget; whether it holds.
bool waitFor(const std::function<bool()> &condition, int milliseconds = WaitMs);

// Points the Preferences folder at a new empty folder for as long as it lives.
class FreshPreferences
{
public:
    FreshPreferences();
    ~FreshPreferences();

    QString file(const QString &name) const;
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QByteArray previous;
};

// Puts under `path` one of the things a data file's name may hold that the
// game cannot read: "folder", "pipe", "link to /dev/zero", "200 MB file" (of
// zeros, taking no disk space) or "overlong line" (a short line, then one over
// the longest allowed). False when it could not be made.
bool makeUnreadableFile(const QString &kind, const QString &path);

// A memory figure of this process from /proc/self/status ("VmHWM", "VmRSS"),
// in kB; -1 when there is none.
qint64 processMemoryKilobytes(const char *field);

// Forgets this process's peak memory: VmHWM starts again from VmRSS.
bool resetPeakMemory();

} // namespace TestSupport

// QTRY_VERIFY and QTRY_COMPARE with the budget above.
#define WAIT_VERIFY(expr) QVERIFY2(TestSupport::waitFor([&] { return bool(expr); }), "not met within the wait: " #expr)
#define WAIT_COMPARE(actual, expected)                                                                             \
    do {                                                                                                           \
        TestSupport::waitFor([&] { return (actual) == (expected); });                                              \
        QCOMPARE(actual, expected);                                                                                \
    } while (false)
