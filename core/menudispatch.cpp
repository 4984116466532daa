/*
 * Each host maps item names to handlers. dispatch asks the active window first, if that window is
 * a host, and the application's host after it.
 */
#include "menudispatch.h"

#include <QApplication>
#include <QWidget>

void MenuHandlerHost::AddMenuHandler(const QString &itemName, MenuHandler handler)
{
    // A second handler for the same name replaces the first.
    menuHandlers.insert(itemName, std::move(handler));
}

bool MenuHandlerHost::hasMenuHandler(const QString &itemName) const
{
    return menuHandlers.contains(itemName);
}

bool MenuHandlerHost::runMenuHandler(const QString &itemName) const
{
    const auto handler = menuHandlers.constFind(itemName);
    // The check short-circuits, so a missing handler gives false without calling anything.
    return handler != menuHandlers.constEnd() && (*handler)();
}

namespace MenuDispatch {

namespace {
MenuHandlerHost *applicationHost = nullptr;
}

void setApplication(MenuHandlerHost *application)
{
    applicationHost = application;
}

void dispatch(const QString &itemName)
{
    // A null active window, or one that is not a host, casts to null and is skipped.
    if (auto *front = dynamic_cast<MenuHandlerHost *>(QApplication::activeWindow())) {
        if (front->runMenuHandler(itemName))
            return;
    }
    if (applicationHost)
        applicationHost->runMenuHandler(itemName);
}

} // namespace MenuDispatch
