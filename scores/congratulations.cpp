#include "congratulations.h"

#include "controls.h"
#include "defaultbutton.h"
#include "gamescores.h"
#include "module1.h"
#include "namevalidator.h"
#include "textfunctions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

Congratulations::Congratulations()
{
    setObjectName(QStringLiteral("Congratulations"));
    setWindowSettings(QStringLiteral("Congratulations!"), 358, 95, CloseBox | MinimiseBox);
    defaultButtons = new DefaultButton(this);
    const QFont bold = boldFont(this);

    StaticText1 = label(this, "StaticText1", {20, 20, 318, 20},
                        QStringLiteral("Congratulations!  Your score is in the top ten."), Qt::AlignLeft);
    StaticText1->setWordWrap(true);
    StaticText1->setFont(bold);
    StaticText2 = label(this, "StaticText2", {40, 55, 47, 20}, QStringLiteral("Name:"), Qt::AlignLeft);
    StaticText2->setFont(bold);
    NameField = place(new QLineEdit(this), "NameField", {86, 55, 100, 22});
    NameField->setValidator(new NameValidator(NameField));
    Enter = button(this, "Enter", {234, 55, 80, 20}, QStringLiteral("Enter"));

    typingPause = new QTimer(this);
    typingPause->setSingleShot(true);
    typingPause->setInterval(TypingPauseMs);

    connect(NameField, &QLineEdit::textChanged, this, &Congratulations::NameField_TextChange);
    connect(Enter, &QPushButton::clicked, this, &Congratulations::Enter_Action);
    connect(typingPause, &QTimer::timeout, this, &Congratulations::openNameField);
}

void Congratulations::offerEntry(qint32 total)
{
    gameTotal = total;
    // Greyed until the keys pause: what arrives meanwhile was meant for the game.
    NameField->setEnabled(false);
    Enter->setEnabled(false);
    typingPause->start();
    qApp->installEventFilter(this);
    Show();
}

bool Congratulations::waitsForTypingToPause() const
{
    return typingPause->isActive();
}

// The offered name is selected, so that typing replaces it.
void Congratulations::openNameField()
{
    qApp->removeEventFilter(this);
    NameField->setEnabled(true);
    Enter->setEnabled(true);
    NameField->setFocus();
    NameField->selectAll();
}

// Every key of the program, wherever it goes (the main window may still have
// the focus when this window shows), starts the wait again; those meant for
// this window are dropped. Its shortcuts still run, but its Return finds
// "Enter" disabled.
bool Congratulations::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        typingPause->start();
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::KeyPress && widget && widget->window() == this)
            return true;
    }
    return SingleWindow::eventFilter(watched, event);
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
    scores->setCell(row, GameScores::ScoreColumn, Str(gameTotal));
    scores->sortScores();
    scores->Show();
    scores->saveScoresPlist();
    scores->RemoveRow(ScoreTableRows);
}
