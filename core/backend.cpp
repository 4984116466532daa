#include "backend.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer ResolveBackEnd(const char *moduleName, const char *entryPoint)
{
    const QDir executableDir(QCoreApplication::applicationDirPath());
    for (const QString &folder : {executableDir.filePath(QLatin1String(BackEndFolder)), executableDir.path()}) {
        QLibrary module(QDir(folder).filePath(QLatin1String(moduleName)));
        if (QFunctionPointer resolved = module.resolve(entryPoint))
            return resolved;
    }
    return nullptr;
}
