/*
 * Keeps one wait budget for each test function and one for the whole binary, so that waits which
 * end unmet soon cost only a moment each. waitBudget() starts the function's share again whenever
 * QTest names a different running function. waitAllowedMs() reads the smaller remainder,
 * budgetedWait() waits that long, and only when the wait fails does chargeUnmetWait() add the
 * elapsed time to both shares. The rest prepares test conditions: a throwaway preferences folder
 * through XDG_CONFIG_HOME, files the game cannot read, and memory figures from /proc.
 */
#include "rulesupport.h"

#include "files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>

namespace TestSupport {

namespace {

// The time that unmet waits took, in the test function that runs now and in
// the whole binary.
struct WaitBudget
{
    QByteArray function;
    qint64 functionSpentMs = 0;
    qint64 binarySpentMs = 0;
};

WaitBudget &waitBudget()
{
    static WaitBudget budget;
    const char *running = QTest::currentTestFunction();
    // Compares by content (QByteArray against const char *), so a new function, or none running,
    // starts its share at zero; the binary's share is never reset.
    if (!running || budget.function != running) {
        budget.function = running ? QByteArray(running) : QByteArray();
        budget.functionSpentMs = 0;
    }
    return budget;
}

} // namespace

int waitAllowedMs(int wanted)
{
    const WaitBudget &budget = waitBudget();
    // Example: 12000 ms spent in the function and 20000 in the binary give left = min(15000 -
    // 12000, 45000 - 20000) = 3000.
    const qint64 left = std::min(FunctionWaitBudgetMs - budget.functionSpentMs, BinaryWaitBudgetMs - budget.binarySpentMs);
    // Never below WaitOnceSpentMs, even when left is zero or negative, and never above wanted:
    // wanted 5000 with left -200 gives 250, and wanted 100 gives 100.
    return int(std::min<qint64>(wanted, std::max<qint64>(left, WaitOnceSpentMs)));
}

void chargeUnmetWait(qint64 milliseconds)
{
    WaitBudget &budget = waitBudget();
    budget.functionSpentMs += milliseconds;
    budget.binarySpentMs += milliseconds;
}

bool budgetedWait(const std::function<bool(int milliseconds)> &wait, int wanted)
{
    QElapsedTimer waited;
    waited.start();
    // A wait that is met costs nothing; only the time of an unmet wait is charged.
    if (wait(waitAllowedMs(wanted)))
        return true;
    chargeUnmetWait(waited.elapsed());
    return false;
}

bool waitFor(const std::function<bool()> &condition, int milliseconds)
{
    return budgetedWait([&](int allowed) { return QTest::qWaitFor(condition, allowed); }, milliseconds);
}

FreshPreferences::FreshPreferences() : previous(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}

FreshPreferences::~FreshPreferences()
{
    // An unset variable and one set to empty both read as empty here, so both end unset.
    if (previous.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}

QString FreshPreferences::file(const QString &name) const
{
    return QDir(folder.path()).filePath(name);
}

bool makeUnreadableFile(const QString &kind, const QString &path)
{
    // Kinds are tried in order; any other kind reaches the file branch, which creates an empty
    // file and still returns false.
    if (kind == u"folder")
        return QDir().mkpath(path);
    if (kind == u"pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == u"link to /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // resize() lengthens the file without writing to it, so it reads back as zeros.
    if (kind == u"200 MB file")
        return file.resize(200 * 1024 * 1024);
    // The middle line is MaxLineBytes + 1 bytes long, one more than allowed, between two short
    // lines.
    return kind == u"overlong line" && file.write("ok\n" + QByteArray(MaxLineBytes + 1, 'x') + "\nok\n") > 0;
}

qint64 processMemoryKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // Example: "VmRSS:    12345 kB" loses its prefix, is trimmed to "12345 kB", and its first
        // word gives 12345.
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // True only when the file opens and its single byte is written.
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace TestSupport
