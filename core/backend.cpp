/*
 * Finds and loads back-end modules and tells the player when one is missing. BackEndFolders gives
 * the search order; LoadModule walks it and stops at the first folder that holds the module file,
 * whether or not it loads; TellMissingBackEnd shows the failure in a modal warning that the menu
 * bar can add its quit choice to.
 */
#include "backend.h"

#include "buildsettings.h"
#include "menubar1.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPluginLoader>

QStringList BackEndFolders()
{
    const QDir executableDir(QCoreApplication::applicationDirPath());
    // cleanPath resolves any ".." in BackEndFolder, and the installed folder comes before the
    // executable's own.
    return {QDir::cleanPath(executableDir.filePath(QLatin1String(BackEndFolder))), executableDir.path()};
}

QObject *LoadModule(const QStringList &folders, const QString &moduleName, QString *error)
{
    for (const QString &folder : folders) {
        // The loader adds the platform's file name suffix; no file name when
        // there is no such file.
        QPluginLoader module(QDir(folder).filePath(moduleName));
        if (module.fileName().isEmpty())
            continue;
        // A file that is found but fails to load ends the search: later folders are not tried.
        if (QObject *root = module.instance())
            return root;
        *error = QStringLiteral("%1 cannot be loaded: %2")
                     .arg(QDir::toNativeSeparators(module.fileName()), module.errorString());
        return nullptr;
    }
    *error = QStringLiteral("%1 is missing: it is in none of %2.")
                 .arg(moduleName, QDir::toNativeSeparators(folders.join(QStringLiteral(", "))));
    // Also reached with an empty folder list.
    return nullptr;
}

void TellMissingBackEnd(QWidget *parent, const QString &text, const QString &why)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    box.setInformativeText(why);
    // A path may hold anything: nothing in it is rendered.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    MenuBar1::instance()->offerQuit(&box);
    box.exec();
}
