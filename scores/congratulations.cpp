#include "congratulations.h"

#include "controls.h"
#include "defaultbutton.h"
#include "gamescores.h"
#include "module1.h"
#include "rulevalidator.h"
#include "textfunctions.h"
#include "typingpause.h"

#include <QKeyEvent>
#include <QLineEdit>

Congratulations::Congratulations()
{
    setObjectName(QStringLiteral("Congratulations"));
    // A line more below the designed controls: what the window takes yet.
    setWindowSettings(QStringLiteral("Congratulations!"), 358, 120, CloseBox | MinimiseBox);
    defaultButtons = new DefaultButton(this);
    keysRest = new TypingPause(this);
    const QFont bold = boldFont(this);

    StaticText1 = label(this, "StaticText1", {20, 20, 318, 20},
                        QStringLiteral("Congratulations!  Your score is in the top ten."), Qt::AlignLeft);
    StaticText1->setWordWrap(true);
    StaticText1->setFont(bold);
    StaticText2 = label(this, "StaticText2", {40, 55, 47, 20}, QStringLiteral("Name:"), Qt::AlignLeft);
    StaticText2->setFont(bold);
    NameField = place(new QLineEdit(this), "NameField", {86, 55, 100, 22});
    NameField->setValidator(new RuleValidator(IsPlayerName, NameField));
    Enter = button(this, "Enter", {234, 55, 80, 20}, QStringLiteral("Enter"));
    Status = label(this, "Status", {20, 85, 318, 20}, QString(), Qt::AlignLeft);

    connect(NameField, &QLineEdit::textChanged, this, &Congratulations::NameField_TextChange);
    connect(Enter, &QPushButton::clicked, this, &Congratulations::Enter_Action);
    connect(keysRest, &TypingPause::paused, this, &Congratulations::becomeReady);
    NameField->installEventFilter(this);
    connect(NameField, &QLineEdit::returnPressed, this, [this] {
        if (!ready())
            NameField->selectAll();
    });
}

// While the window waits, Return is the name field's own, not the default
// button's.
bool Congratulations::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NameField && event->type() == QEvent::ShortcutOverride && !ready()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
    }
    return SingleWindow::eventFilter(watched, event);
}

void Congratulations::offerEntry(qint32 total)
{
    gameTotal = total;
    // What arrives now may be the game's last keys: the field keeps them, in
    // sight, and "Enter" waits, so that Return enters nothing.
    Enter->setEnabled(false);
    Status->setText(QLatin1String(WaitingText));
    keysRest->start();
    Show();
    NameField->setFocus();
    NameField->selectAll();
}

bool Congratulations::ready() const
{
    return Enter->isEnabled();
}

void Congratulations::becomeReady()
{
    Enter->setEnabled(true);
    Status->setText(QLatin1String(ReadyText));
    NameField->selectAll();
}

QPushButton *Congratulations::defaultButton() const
{
    return defaultButtons->current();
}

void Congratulations::Event_Open()
{
    NameField->setText(Module1::Name);
}

// Return enters the game only once there is a name; the button itself always
// works once the window is ready.
void Congratulations::NameField_TextChange()
{
    defaultButtons->set(Enter, !NameField->text().isEmpty());
}

void Congratulations::Enter_Action()
{
    Module1::Name = NameField->text();
    Hide();
    GameScores *scores = GameScores::instance();
    const int row = scores->AddRow(Module1::Name);
    scores->setCell(row, GameScores::ScoreColumn, Str(gameTotal));
    scores->sortScores();
    // The keys of a turn that runs belong to its word field.
    if (Module1::TurnRuns())
        scores->ShowWithoutTheKeyboard();
    else
        scores->Show();
    scores->saveScoresPlist();
    scores->RemoveRow(ScoreTableRows);
    emit entered();
}
