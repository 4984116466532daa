#pragma once

#include "singlewindow.h"

#include <QWidget>

class DefaultButton;
class QLabel;
class QPushButton;

// The Self Test window: the running version and the button that starts the
// update check.
class selfTest : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    selfTest();
    static selfTest *instance() { return windowInstance<selfTest>(); }

    // Closes the open Self Test window, if there is one; makes none.
    static void closeIfOpen();

    QLabel *StaticText1;
    QLabel *StaticText2;
    QPushButton *PushButton1;

    void StaticText2_Open();
    void PushButton1_Action();

private:
    DefaultButton *defaultButtons;
};
