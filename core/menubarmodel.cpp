/*
 * Keeps a list of parentless QMenus that subclasses fill once, through appendMenu followed by the
 * append functions for items. Any number of QMenuBars show these same menus through attachTo.
 * Lookups go by objectName. Choosing an item sends control one of three ways: named commands go to
 * MenuDispatch::dispatch, Edit items go to StandardEdit, and the quit item closes every window.
 */
#include "menubarmodel.h"

#include "menudispatch.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

MenuBarModel::~MenuBarModel()
{
    // The menus were made with no parent, so the model deletes them itself.
    qDeleteAll(menus);
}

// The search is linear and runs in menu order. A menu's own name is tested before its items, and
// the first match wins. Only actions sitting directly in a menu are searched, separators included.
QAction *MenuBarModel::item(const QString &name) const
{
    for (QMenu *menu : menus) {
        if (menu->objectName() == name)
            return menu->menuAction();
        for (QAction *action : menu->actions()) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}

void MenuBarModel::attachTo(QMenuBar *bar) const
{
    for (QMenu *menu : menus)
        bar->addMenu(menu);
}

void MenuBarModel::offerShortcutsTo(QWidget *window) const
{
    for (QMenu *menu : menus) {
        // Only items that have a shortcut are added. For example, FilePrintHelp (Cmd+P) is
        // offered, while SoundOn, which has no shortcut, is not.
        for (QAction *action : menu->actions()) {
            if (!action->shortcut().isEmpty())
                window->addAction(action);
        }
    }
}

QMenu *MenuBarModel::appendMenu(const QString &name, const QString &text)
{
    auto *menu = new QMenu(text);
    menu->setObjectName(name);
    // The menu's action carries the same name, so item() can return the menu's own entry.
    menu->menuAction()->setObjectName(name);
    menus.append(menu);
    return menu;
}

QAction *MenuBarModel::appendItem(const QString &menuName, const QString &name, const QString &text,
                                  const QString &shortcut)
{
    QAction *action = menu(menuName)->addAction(text);
    action->setObjectName(name);
    // With NoRole, no item is moved by its text alone. appendCommand and appendQuit set the role
    // they need after this.
    action->setMenuRole(QAction::NoRole);
    // The shortcuts are written with Cmd, which is Ctrl on Linux and Windows.
    QString keys = shortcut;
    // replace edits the copy in place, so "Cmd+Q" becomes "Ctrl+Q". An empty shortcut yields an
    // empty sequence, which offerShortcutsTo skips.
    action->setShortcut(QKeySequence(keys.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"))));
    return action;
}

QAction *MenuBarModel::appendSeparator(const QString &menuName, const QString &name)
{
    QAction *separator = menu(menuName)->addSeparator();
    separator->setObjectName(name);
    return separator;
}

QAction *MenuBarModel::appendCommand(const QString &menuName, const QString &name, const QString &text,
                                     const QString &shortcut, QAction::MenuRole role)
{
    QAction *action = appendItem(menuName, name, text, shortcut);
    action->setMenuRole(role);
    // The name is captured by value and looked up only when the item is triggered, so handlers can
    // be bound after the bar is built.
    connect(action, &QAction::triggered, this, [name] { MenuDispatch::dispatch(name); });
    return action;
}

QAction *MenuBarModel::appendQuit(const QString &menuName, const QString &name, const QString &text,
                                  const QString &shortcut)
{
    QAction *action = appendItem(menuName, name, text, shortcut);
    action->setMenuRole(QAction::QuitRole);
    connect(action, &QAction::triggered, this, [] { QApplication::closeAllWindows(); });
    return action;
}

void MenuBarModel::appendEditMenu(const QString &firstSeparator, const QString &secondSeparator)
{
    appendMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    const QString edit = QStringLiteral("EditMenu");
    // Each edit item runs StandardEdit with its own name and does not go through MenuDispatch.
    auto editItem = [&](const char *name, const char *text, const char *shortcut) {
        const QString itemName = QLatin1String(name);
        QAction *action = appendItem(edit, itemName, QLatin1String(text), QLatin1String(shortcut));
        connect(action, &QAction::triggered, this, [itemName] { StandardEdit(itemName); });
    };
    editItem("EditUndo", "&Undo", "Cmd+Z");
    appendSeparator(edit, firstSeparator);
    editItem("EditCut", "Cu&t", "Cmd+X");
    editItem("EditCopy", "&Copy", "Cmd+C");
    editItem("EditPaste", "&Paste", "Cmd+V");
    // Clear has no shortcut.
    editItem("EditClear", "C&lear", "");
    appendSeparator(edit, secondSeparator);
    editItem("EditSelectAll", "Select &All", "Cmd+A");
}

QMenu *MenuBarModel::menu(const QString &name) const
{
    for (QMenu *menu : menus) {
        if (menu->objectName() == name)
            return menu;
    }
    Q_ASSERT_X(false, "MenuBarModel::menu", "no menu of that name");
    return nullptr;
}

void StandardEdit(const QString &itemName)
{
    // With no focus widget, or one that is not a text widget, no branch matches and nothing
    // happens.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        const bool editable = !line->isReadOnly();
        if (itemName == u"EditUndo" && editable)
            line->undo();
        else if (itemName == u"EditCut" && editable)
            line->cut();
        else if (itemName == u"EditCopy")
            line->copy();
        else if (itemName == u"EditPaste" && editable)
            line->paste();
        else if (itemName == u"EditClear" && editable && line->hasSelectedText())
            line->del();
        else if (itemName == u"EditSelectAll")
            line->selectAll();
        // The function returns even when no branch matched, because a line edit is never also a
        // text edit.
        return;
    }
    // The lambda is generic because QPlainTextEdit and QTextEdit share these member names.
    // Removing the selected text through the returned cursor edits the document, and does nothing
    // when there is no selection.
    auto editText = [&itemName](auto *text) {
        const bool editable = !text->isReadOnly();
        if (itemName == u"EditUndo" && editable)
            text->undo();
        else if (itemName == u"EditCut" && editable)
            text->cut();
        else if (itemName == u"EditCopy")
            text->copy();
        else if (itemName == u"EditPaste" && editable)
            text->paste();
        else if (itemName == u"EditClear" && editable)
            text->textCursor().removeSelectedText();
        else if (itemName == u"EditSelectAll")
            text->selectAll();
    };
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        editText(plain);
    else if (auto *rich = qobject_cast<QTextEdit *>(focus))
        editText(rich);
}
