#include "settingsfile.h"

#include "files.h"

namespace SettingsFile {

namespace {

const QStringList wordLengths{QStringLiteral("Short"), QStringLiteral("Medium Length"), QStringLiteral("Long")};
const QStringList speeds{QStringLiteral("Slow"), QStringLiteral("Medium Speed"), QStringLiteral("Fast")};
const QStringList turnLengths{QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("90")};

} // namespace

QStringList defaultLines()
{
    return {QStringLiteral("True"), QStringLiteral("Short"), QStringLiteral("Slow"), QStringLiteral("60")};
}

Choices read(const QStringList &lines)
{
    Choices choices;
    choices.soundOn = LineAt(lines, 0) == u"True";
    choices.wordLength = int(wordLengths.indexOf(LineAt(lines, 1)));
    choices.speed = int(speeds.indexOf(LineAt(lines, 2)));
    choices.turnLength = int(turnLengths.indexOf(LineAt(lines, 3)));
    return choices;
}

QStringList write(const Choices &choices)
{
    QStringList lines{choices.soundOn ? QStringLiteral("True") : QStringLiteral("False")};
    for (const auto &[values, chosen] : {std::pair{&wordLengths, choices.wordLength},
                                         std::pair{&speeds, choices.speed},
                                         std::pair{&turnLengths, choices.turnLength}}) {
        if (chosen >= 0 && chosen < values->size())
            lines << values->at(chosen);
    }
    return lines;
}

} // namespace SettingsFile
