#pragma once

#include "singlewindow.h"

class DefaultButton;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the player's name after a game whose total made the top ten, and
// enters the game into the High Scores table. Its close box enters nothing.
class Congratulations : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    Congratulations();
    static Congratulations *instance() { return windowInstance<Congratulations>(); }

    QLabel *StaticText1;
    QLabel *StaticText2;
    QLineEdit *NameField;
    QPushButton *Enter;

    void NameField_TextChange();
    void Enter_Action();
    void Event_Open() override;

    QPushButton *defaultButton() const;

private:
    DefaultButton *defaultButtons;
};
