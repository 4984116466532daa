#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>

class QMenu;
class QMenuBar;

// A menu bar built once in code: named menus and items whose commands reach
// their handlers by item name (MenuDispatch), the standard editing of the
// focused text, or the quit command. Each window that shows it gets its own
// QMenuBar holding the same menus, so a check mark set here shows everywhere.
class MenuBarModel : public QObject
{
public:
    ~MenuBarModel() override;

    // The menu or item of this name (menus are found by their Name too).
    QAction *item(const QString &name) const;
    void attachTo(QMenuBar *bar) const;
    // The items' shortcuts act in `window` too, which shows no bar of its own.
    void offerShortcutsTo(QWidget *window) const;

protected:
    QMenu *appendMenu(const QString &name, const QString &text);
    // An item whose command runs the handler bound to its name.
    QAction *appendCommand(const QString &menuName, const QString &name, const QString &text,
                           const QString &shortcut, QAction::MenuRole role = QAction::NoRole);
    // The quit command: every window is asked to close; closing the main window
    // saves the settings and ends the program.
    QAction *appendQuit(const QString &menuName, const QString &name, const QString &text,
                        const QString &shortcut);
    // The Edit menu: undo, cut, copy, paste, clear and select all on the focused
    // text, with its two separators named as the bar names them.
    void appendEditMenu(const QString &firstSeparator, const QString &secondSeparator);

private:
    QAction *appendItem(const QString &menuName, const QString &name, const QString &text,
                        const QString &shortcut);
    QAction *appendSeparator(const QString &menuName, const QString &name);
    QMenu *menu(const QString &name) const;

    QList<QMenu *> menus;
};

// A menu bar class with one instance, made on first use and kept until it is
// released at the end of the program.
template <class T>
class SingleMenuBar : public MenuBarModel
{
public:
    static T *instance()
    {
        if (!implicitInstance)
            implicitInstance = new T;
        return implicitInstance;
    }
    static void release()
    {
        delete implicitInstance;
        implicitInstance = nullptr;
    }

private:
    static inline T *implicitInstance = nullptr;
};

// Undo, cut, copy, paste, clear or select all, named by the Edit item, on the
// text widget that has the keyboard focus. Read-only text is only copied and
// selected.
void StandardEdit(const QString &itemName);
