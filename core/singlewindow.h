#pragma once

#include "controls.h"
#include "menudispatch.h"
#include "windowregistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QMainWindow>

#include <type_traits>

// Shows `window` and brings it to the front: out of the dock or the taskbar,
// raised, and active unless the keyboard is to stay where it is.
inline void BringToFront(QWidget *window, bool takeKeyboard = true)
{
    if (!takeKeyboard)
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    if (takeKeyboard)
        window->activateWindow();
    else
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// Base of every window class: one instance (see windowInstance), an Open
// handler, the window's own menu handlers, and Show, Hide and Close as the game
// uses them. Closing destroys the window and takes it out of the registry at
// once, so the next reference makes a fresh one.
template <class Base>
class SingleWindow : public Base, public MenuHandlerHost, public FixedLayout
{
public:
    SingleWindow() { this->setAttribute(Qt::WA_DeleteOnClose); }

    // Runs once, after the controls exist and the window is registered.
    virtual void Event_Open() {}
    virtual bool visibleWhenMade() const { return true; }

    // Shows the window and brings it to the front, out of the dock or the
    // taskbar if it was minimised.
    void Show() { BringToFront(this); }
    // Shows the window in front of the others, as Show does, but leaves the
    // keyboard where it is.
    void ShowWithoutTheKeyboard() { BringToFront(this, false); }
    void Hide() { this->hide(); }
    void Close() { this->close(); }

protected:
    enum TitleButton { NoButtons = 0, CloseBox = 1, MinimiseBox = 2 };

    // Title, size of the content area as drawn and the buttons of the title
    // bar. No window of the game can be resized or zoomed.
    void setWindowSettings(const QString &title, int width, int height, int titleButtons)
    {
        this->setWindowTitle(title);
        Qt::WindowFlags flags = (std::is_base_of_v<QDialog, Base> ? Qt::Dialog : Qt::Window)
                                | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (titleButtons & CloseBox)
            flags |= Qt::WindowCloseButtonHint;
        if (titleButtons & MinimiseBox)
            flags |= Qt::WindowMinimizeButtonHint;
        this->setWindowFlags(flags);
        // The palette is the desktop's; the layout and its text follow the
        // desktop's font.
        look = layoutLook(QApplication::font());
        contentArea()->setFixedSize(scaled(QSize(width, height)));
        contentArea()->setFont(look.font);
        if constexpr (std::is_base_of_v<QMainWindow, Base>)
            this->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    // The widget that holds the controls, placed in content-area pixels.
    QWidget *contentArea()
    {
        if constexpr (std::is_base_of_v<QMainWindow, Base>) {
            if (!this->centralWidget())
                this->setCentralWidget(new QWidget);
            return this->centralWidget();
        } else {
            return this;
        }
    }

    void closeEvent(QCloseEvent *event) override
    {
        Base::closeEvent(event);
        if (event->isAccepted())
            WindowRegistry::remove(this);
    }
};
