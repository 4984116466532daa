#pragma once

#include "singlewindow.h"

class DefaultButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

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

    // Shows the window for a game that made the top ten: "Enter" records
    // `total`, whatever the main window does meanwhile. The player may still
    // be typing words for the game, so the name field and "Enter" take nothing
    // until the keys have paused for a moment.
    void offerEntry(qint32 total);
    bool waitsForTypingToPause() const;

    QPushButton *defaultButton() const;

    // How long the keys must rest before the name field opens.
    static constexpr int TypingPauseMs = 750;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openNameField();

    DefaultButton *defaultButtons;
    QTimer *typingPause;
    qint32 gameTotal = 0;
};
