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

// While the program starts, the windows it makes and at once hides must not
// flash on screen. While one of these lives, every window made, except those
// of the class named, is shown and hidden for its own handlers only: nothing is
// asked of the window system. When it ends, any of them still shown comes on
// screen.
class OffScreenWhileStarting
{
public:
    explicit OffScreenWhileStarting(const char *mainWindowClass);
    ~OffScreenWhileStarting();
    OffScreenWhileStarting(const OffScreenWhileStarting &) = delete;
    OffScreenWhileStarting &operator=(const OffScreenWhileStarting &) = delete;

    // Whether a window of this class, made now, is kept off screen.
    static bool holds(const QString &className);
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
    const QString className = QString::fromLatin1(T::staticMetaObject.className());
    if (OffScreenWhileStarting::holds(className))
        window->setAttribute(Qt::WA_DontShowOnScreen);
    WindowRegistry::add(className, window);
    if (!window->template findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        MenuBar1::instance()->offerShortcutsTo(window);
    window->Event_Open();
    if (window->visibleWhenMade())
        window->show();
    return window;
}
