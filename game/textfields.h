#pragma once

#include <QValidator>

class QLineEdit;

// What the main window's two text fields need beyond a plain line edit.

// Gives the marquee the system's fixed-pitch font, bold, at the largest size
// at which all 94 characters fit its field whatever the words. Every step then
// moves the text by exactly one cell.
void fitMarqueeFont(QLineEdit *marquee);

// Takes only what the entry field may hold, however it arrives (keys, paste,
// input methods).
class EntryValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override;
};
