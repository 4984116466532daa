#pragma once

#include <QHash>
#include <QString>

#include <functional>

// Something that binds menu items by name to handlers: the application object
// and any window that answers an item itself. A handler returns True when it
// has dealt with the command.
class MenuHandlerHost
{
public:
    using MenuHandler = std::function<bool()>;

    virtual ~MenuHandlerHost() = default;

    void AddMenuHandler(const QString &itemName, MenuHandler handler);
    bool hasMenuHandler(const QString &itemName) const;
    // Runs the handler bound to the item and gives its result; False when the
    // item has none.
    bool runMenuHandler(const QString &itemName) const;

private:
    QHash<QString, MenuHandler> menuHandlers;
};

namespace MenuDispatch {

// The application object, whose handlers run when the front window has none.
void setApplication(MenuHandlerHost *application);

// A menu item was chosen: the front window's own handler runs first; the
// application's runs when the window has none or its handler returned False.
void dispatch(const QString &itemName);

} // namespace MenuDispatch
