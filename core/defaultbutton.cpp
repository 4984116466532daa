/*
 * Gives any window Return and Enter default-button handling through window-wide shortcuts that
 * click the remembered button; set keeps the default look on that button alone.
 */
#include "defaultbutton.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

DefaultButton::DefaultButton(QWidget *window) : QObject(window)
{
    // Keypad Enter is a key of its own.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), window);
        connect(shortcut, &QShortcut::activated, this, &DefaultButton::press);
    }
}

void DefaultButton::set(QPushButton *newButton, bool isDefault)
{
    if (isDefault) {
        if (button && button != newButton)
            button->setDefault(false);
        button = newButton;
        newButton->setDefault(true);
    } else {
        newButton->setDefault(false);
        if (button == newButton)
            button = nullptr;
    }
}

void DefaultButton::press()
{
    // QPointer is null once the button is deleted; a hidden or disabled button is not clicked.
    if (button && button->isEnabled() && button->isVisible())
        button->click();
}
