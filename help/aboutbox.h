#pragma once

#include "singlewindow.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The about box: the product name, the running version, the credits, and two
// buttons that hand the author's mail address and the maker's web site to the
// system.
class AboutBox : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    AboutBox();
    static AboutBox *instance() { return windowInstance<AboutBox>(); }

    QPushButton *PushButton1;
    QPushButton *PushButton2;
    QLabel *StaticText2;
    QLabel *StaticText1;
    QLabel *StaticText3;
    QLabel *StaticText4;

    void PushButton1_Action();
    void PushButton2_Action();
    void StaticText4_Open();
};
