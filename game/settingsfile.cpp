/*
 * Converts between the settings file's lines and a Choices value, with the words in the Options
 * tables as the only link. read matches each option line exactly against its box's words and keeps
 * the button id, or -1; write turns each id back into its word. defaultLines takes its words from
 * the same tables, so reading it gives sound on and ids 0, 0 and 1.
 */
#include "settingsfile.h"

#include "files.h"
#include "options.h"

namespace SettingsFile {

namespace {

// The id of the button whose word the line is, exactly; -1 for none.
template <class Value>
int chosen(const Options::Box<Value> &box, const QString &line)
{
    // Ids run from 0 to Options::Choices - 1, the same range writeChoice accepts. The first exact,
    // case-sensitive match wins.
    for (int id = 0; id < Options::Choices; ++id) {
        if (line == QLatin1String(box.choices[id].word))
            return id;
    }
    return -1;
}

template <class Value>
void writeChoice(QStringList &lines, const Options::Box<Value> &box, int id)
{
    // An id of -1, or any id outside the table, adds no line.
    if (id >= 0 && id < Options::Choices)
        lines << QString::fromLatin1(box.choices[id].word);
}

} // namespace

QStringList defaultLines()
{
    return {QStringLiteral("True"), QString::fromLatin1(Options::WordLengths.choices[0].word),
            QString::fromLatin1(Options::Speeds.choices[0].word),
            QString::fromLatin1(Options::TurnLengths.choices[1].word)};
}

Choices read(const QStringList &lines)
{
    Choices choices;
    choices.soundOn = LineAt(lines, 0) == u"True";
    choices.wordLength = chosen(Options::WordLengths, LineAt(lines, 1));
    choices.speed = chosen(Options::Speeds, LineAt(lines, 2));
    choices.turnLength = chosen(Options::TurnLengths, LineAt(lines, 3));
    return choices;
}

QStringList write(const Choices &choices)
{
    QStringList lines{choices.soundOn ? QStringLiteral("True") : QStringLiteral("False")};
    writeChoice(lines, Options::WordLengths, choices.wordLength);
    writeChoice(lines, Options::Speeds, choices.speed);
    writeChoice(lines, Options::TurnLengths, choices.turnLength);
    return lines;
}

} // namespace SettingsFile
