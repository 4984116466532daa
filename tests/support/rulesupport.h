#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// What the tests of the rules share: nothing here needs more than Qt Core.
namespace TestSupport {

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
