#pragma once

#include <QStringView>
#include <QValidator>

// Takes a text only while `holds` says it may, however it arrives (keys, a
// paste, an input method): a field's rule is kept by the field itself.
class RuleValidator : public QValidator
{
public:
    using Rule = bool (*)(QStringView);

    RuleValidator(Rule holds, QObject *parent) : QValidator(parent), holds(holds) {}

    State validate(QString &input, int &) const override { return holds(input) ? Acceptable : Invalid; }

private:
    Rule holds;
};
