/*
 * Keeps one window per class name in a file-level hash, along with the start-up class name that
 * OffScreenWhileStarting sets and clears. add hooks each window's destroyed signal to remove, so a
 * deleted window leaves the hash by itself. destroyAll empties the hash before deleting, and its
 * QPointer list skips windows already deleted by an earlier delete, such as a child of another
 * listed window.
 */
#include "windowregistry.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {
QHash<QString, QWidget *> openWindows;
// The class whose windows reach the screen while the program starts; empty
// when no start is under way.
QString startingMainWindowClass;
}

QWidget *WindowRegistry::find(const QString &className)
{
    return openWindows.value(className, nullptr);
}

void WindowRegistry::add(const QString &className, QWidget *window)
{
    // insert replaces any window already under the name, keeping at most one per class.
    openWindows.insert(className, window);
    QObject::connect(window, &QObject::destroyed, [window] { remove(window); });
}

void WindowRegistry::remove(QWidget *window)
{
    // Matches by value, so a window registered under several names leaves under each.
    for (auto it = openWindows.begin(); it != openWindows.end();) {
        if (it.value() == window)
            it = openWindows.erase(it);
        else
            ++it;
    }
}

QList<QWidget *> WindowRegistry::windows()
{
    return openWindows.values();
}

void WindowRegistry::destroyAll()
{
    QList<QPointer<QWidget>> open;
    for (QWidget *window : std::as_const(openWindows))
        open.append(window);
    // Cleared first, so the remove run from each destroyed signal finds nothing to erase.
    openWindows.clear();
    for (const QPointer<QWidget> &window : open)
        delete window.data();
}

OffScreenWhileStarting::OffScreenWhileStarting(const char *mainWindowClass)
{
    startingMainWindowClass = QString::fromLatin1(mainWindowClass);
}

OffScreenWhileStarting::~OffScreenWhileStarting()
{
    startingMainWindowClass.clear();
    for (QWidget *window : WindowRegistry::windows()) {
        if (!window->testAttribute(Qt::WA_DontShowOnScreen))
            continue;
        // A shown window is hidden before the attribute is cleared and shown again after, so it
        // reaches the screen only once the attribute is off.
        const bool shown = window->isVisible();
        if (shown)
            window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
        if (shown)
            window->show();
    }
}

bool OffScreenWhileStarting::holds(const QString &className)
{
    // An empty name means no start is under way and holds nothing.
    return !startingMainWindowClass.isEmpty() && className != startingMainWindowClass;
}
