/*
 * Finds the resources folder, hands addresses to the desktop, and builds the version and maker
 * texts from constants in buildsettings.h.
 */
#include "platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSysInfo>
#include <QUrl>

QString ResourcesFolder()
{
    const QDir executableDir(QCoreApplication::applicationDirPath());
    // The installed layout is tried before the build tree. cleanPath resolves the "..", so the
    // check runs on a plain path.
    for (const QString &candidate : {QStringLiteral("../share/glyphtrain"), QStringLiteral("resources")}) {
        const QString path = QDir::cleanPath(executableDir.filePath(candidate));
        if (QDir(path).exists())
            return path;
    }
    return QString();
}

void ShowURL(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

namespace AppVersion {

QString ShortVersion()
{
    return QString::fromLatin1(ShortVersionText);
}

QString LongVersion()
{
    // The example in the header shows the form of the result.
    return ShortVersion() + u' ' + QSysInfo::currentCpuArchitecture();
}

} // namespace AppVersion

namespace MakerAddresses {

QString OrderPage()
{
    // Arguments fill in order: %1 is the store address and %2 is the code.
    return QStringLiteral("%1?%2&lang=en").arg(QLatin1String(OrderStore), QLatin1String(OrderCode));
}

QString WebSite()
{
    return QStringLiteral("http://%1").arg(QLatin1String(Host));
}

QString AuthorMail()
{
    return QStringLiteral("mailto:%1").arg(QLatin1String(AuthorEmail));
}

} // namespace MakerAddresses
