#pragma once

#include "gamestate.h"
#include "marquee.h"
#include "singlewindow.h"

#include <QMainWindow>

class DefaultButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class TypingPause;

// The main game window: the marquee, the entry field, the options, the
// counters and the buttons that run a game of five turns.
class Window1 : public SingleWindow<QMainWindow>
{
    Q_OBJECT

public:
    Window1();
    ~Window1() override;
    static Window1 *instance() { return windowInstance<Window1>(); }

    QLineEdit *PlayString;
    QLineEdit *ThisWord;
    QPushButton *Enter;
    OptionBox *GroupBox1;
    QRadioButton *Short;
    QRadioButton *MediumLength;
    QRadioButton *Long;
    OptionBox *GroupBox2;
    QRadioButton *Slow;
    QRadioButton *MediumSpeed;
    QRadioButton *Fast;
    OptionBox *GroupBox3;
    QRadioButton *Thirty;
    QRadioButton *Sixty;
    QRadioButton *Ninety;
    QPushButton *NewGame;
    QPushButton *NewTurn;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QLabel *StaticText3;
    QLabel *NWords;
    QLabel *NPoints;
    QLabel *TPoints;
    QLabel *TimeDisplay;
    QPushButton *EndGame;
    QLabel *TurnTag;
    QLabel *TurnNo;
    QTimer *TurnTimer;
    QTimer *SpeedTimer;
    QLabel *Banner;
    QPushButton *Kagi1;

    void ThisWord_TextChange();
    void Enter_Action();
    void NewGame_Action();
    void NewTurn_Action();
    void EndGame_Action();
    void TurnTimer_Action();
    void SpeedTimer_Action();
    void Kagi1_Action();

    void Event_Open() override;
    void Event_Close();

    void Initialize();
    void InitializeSome();
    void GetAWord();
    void ShowString();
    void HandleOptions();
    void CheckWord();
    void getPlist();
    void savePlist();

    // PushButton.Default for the buttons of this window.
    void setDefault(QPushButton *button, bool isDefault);
    QPushButton *defaultButton() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void bindHandlers();
    void beginTurn(qint32 turn);
    // Every control that the game states decide, as `state` begins.
    void showState(GameState newState);
    // Hands the keyboard to the button that takes the game on.
    void offerNextStep();
    void keepTypingFocus(QWidget *focused);
    void takeBackTheKeyboard();
    void dropFocus();

    QMetaObject::Connection focusWatch;

    GameState state = GameState::Idle;
    // A turn or a game has ended: the keys that were on their way must rest
    // before anything is offered.
    TypingPause *keysRest;

    DefaultButton *defaultButtons;
    WordDraw wordDraw;
    // False once a settings file was found that could not be read: it is kept.
    bool mayOverwritePlist = true;
};
