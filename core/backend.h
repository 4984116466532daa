#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// What the game needs only now and then (sounds, the network, printing) sits
// in back ends: modules of their own beside the program, each a Qt plugin
// whose root object gives one interface, loaded on first use and kept for the
// run, so that starting the game loads none of their libraries.

// Where the program's back ends lie: lib/glyphtrain beside the installed
// program's bin folder, then the executable's own folder (the build tree).
QStringList BackEndFolders();

// The root object of the module named `moduleName` in the first of `folders`
// that holds it; nullptr, with `error` saying in words what is wrong, when
// none holds it or it cannot be loaded.
QObject *LoadModule(const QStringList &folders, const QString &moduleName, QString *error);

// The module that gives Interface, loaded from `folders` on the first get()
// and kept; a module that cannot be loaded, or gives another interface, is
// tried no more. A stand-in set for Interface takes the module's place.
template <class Interface>
class BackEnd
{
public:
    explicit BackEnd(const char *moduleName, const QStringList &folders = BackEndFolders())
        : moduleName(QLatin1String(moduleName)), folders(folders)
    {
    }

    // What get() gives in place of the module (tests count or replace what it
    // does); nullptr brings the module back.
    static void setStandIn(Interface *replacement) { standIn = replacement; }

    // nullptr when the module cannot be loaded; error() then says why.
    Interface *get()
    {
        if (standIn)
            return standIn;
        if (tried)
            return loaded;
        tried = true;
        QObject *root = LoadModule(folders, moduleName, &why);
        loaded = qobject_cast<Interface *>(root);
        if (root && !loaded)
            why = QStringLiteral("%1 is not the module it should be: it does not give %2.")
                      .arg(moduleName, QLatin1String(qobject_interface_iid<Interface *>()));
        return loaded;
    }

    QString error() const { return why; }

private:
    static inline Interface *standIn = nullptr;

    QString moduleName;
    QStringList folders;
    bool tried = false;
    Interface *loaded = nullptr;
    QString why;
};

// Tells the player that `text` (what cannot be done, and which part of the
// game is missing), with `why` beneath it.
void TellMissingBackEnd(QWidget *parent, const QString &text, const QString &why);
