#pragma once

#include "singlewindow.h"

class DefaultButton;
class QLabel;
class QLineEdit;
class QPushButton;
class TypingPause;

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
    // Says whether the window enters the name yet.
    QLabel *Status;

    void NameField_TextChange();
    void Enter_Action();
    void Event_Open() override;

    // Shows the window for a game that made the top ten: "Enter" records
    // `total`, whatever the main window does meanwhile. The player may still
    // be typing for the game when it shows: the field keeps every key, but
    // nothing is entered until the keys have rested and the window says it is
    // ready. Then the field's text is selected, to be replaced or entered.
    // Return meanwhile enters nothing; as in the game's own field, the next
    // key starts afresh.
    void offerEntry(qint32 total);
    bool ready() const;

    QPushButton *defaultButton() const;

    static constexpr const char *WaitingText = "Pause your typing: Return enters nothing yet.";
    static constexpr const char *ReadyText = "Ready: type your name and press Return.";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A game was entered and the High Scores window shows it.
    void entered();

private:
    void becomeReady();

    DefaultButton *defaultButtons;
    TypingPause *keysRest;
    qint32 gameTotal = 0;
};
