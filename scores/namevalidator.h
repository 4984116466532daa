#pragma once

#include "scoretable.h"

#include <QValidator>

// Takes a player's name only, however the text arrives (keys, a paste, an
// input method): the name entry and an edit in the High Scores table keep to
// the same rule.
class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override { return IsPlayerName(input) ? Acceptable : Invalid; }
};
