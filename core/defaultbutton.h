#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

// A window's default button: the button most recently made the default, which
// Return or keypad Enter presses, only while it is enabled. It shows the
// default look. (QPushButton's own default handling works only in dialogs.)
class DefaultButton : public QObject
{
public:
    explicit DefaultButton(QWidget *window);

    // PushButton.Default: True makes the button the default; False takes the
    // role away if the button holds it.
    void set(QPushButton *button, bool isDefault);
    QPushButton *current() const { return button; }

private:
    void press();

    QPointer<QPushButton> button;
};
