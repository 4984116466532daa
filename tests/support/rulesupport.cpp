#include "rulesupport.h"

#include "files.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace TestSupport {

FreshPreferences::FreshPreferences() : previous(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}

FreshPreferences::~FreshPreferences()
{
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
    if (kind == u"folder")
        return QDir().mkpath(path);
    if (kind == u"pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == u"link to /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == u"200 MB file")
        return file.resize(200 * 1024 * 1024);
    return kind == u"overlong line" && file.write("ok\n" + QByteArray(MaxLineBytes + 1, 'x') + "\nok\n") > 0;
}

qint64 processMemoryKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace TestSupport
