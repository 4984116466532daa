#pragma once

#include "menubar1.h"

#include <QList>
#include <QMenuBar>
#include <QString>

class QWidget;

// Every window class has at most one open instance, registered under the class
// name from the moment it is made until it is closed or destroyed.
class WindowRegistry
{
public:
    static QWidget *find(const QString &className);
    static void add(const QString &className, QWidget *window);
    static void remove(QWidget *window);
    static QList<QWidget *> windows();

    // Destroys every open window (at shut-down, and between tests).
    static void destroyAll();

    // The open instance of T, or null; never makes one.
    template <class T>
    static T *find()
    {
        return static_cast<T *>(find(QString::fromLatin1(T::staticMetaObject.className())));
    }
};

// The single-instance rule: the open instance of T, or a new one. A new window
// builds its controls, is registered, runs its Open handler (which already
// finds the window through this accessor) and is shown unless its layout makes
// it invisible. A window without a menu bar of its own answers the main menu's
// shortcuts.
template <class T>
T *windowInstance()
{
    if (T *open = WindowRegistry::find<T>())
        return open;
    T *window = new T;
    WindowRegistry::add(QString::fromLatin1(T::staticMetaObject.className()), window);
    if (!window->template findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        MenuBar1::instance()->offerShortcutsTo(window);
    window->Event_Open();
    if (window->visibleWhenMade())
        window->show();
    return window;
}
