#include "congratulations.h"

#include "controls.h"
#include "defaultbutton.h"
#include "gamescores.h"
#include "module1.h"
#include "textfunctions.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

Congratulations::Congratulations()
{
    setObjectName(QStringLiteral("Congratulations"));
    setWindowSettings(QStringLiteral("Congratulations!"), 358, 95, CloseBox | MinimiseBox);
    defaultButtons = new DefaultButton(this);
    QFont boldFont = font();
    boldFont.setBold(true);

    StaticText1 = label(this, "StaticText1", {20, 20, 318, 20},
                        QStringLiteral("Congratulations!  Your score is in the top ten."), Qt::AlignLeft);
    StaticText1->setWordWrap(true);
    StaticText1->setFont(boldFont);
    StaticText2 = label(this, "StaticText2", {40, 55, 47, 20}, QStringLiteral("Name:"), Qt::AlignLeft);
    StaticText2->setFont(boldFont);
    NameField = place(new QLineEdit(this), "NameField", {86, 55, 100, 22});
    // Up to ten letters or digits, however they arrive (keys, paste, input
    // methods): a name can never split its line of the scores file.
    NameField->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), NameField));
    Enter = button(this, "Enter", {234, 55, 80, 20}, QStringLiteral("Enter"));

    connect(NameField, &QLineEdit::textChanged, this, &Congratulations::NameField_TextChange);
    connect(Enter, &QPushButton::clicked, this, &Congratulations::Enter_Action);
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
// works.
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
    scores->setCell(row, GameScores::ScoreColumn, Str(Module1::TotalPoints));
    scores->sortScores();
    scores->Show();
    scores->saveScoresPlist();
    scores->RemoveRow(ScoreTableRows);
}
