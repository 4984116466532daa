#pragma once

#include <QStringList>

// The settings file "glyphtrain.plist": four lines (sound, word length, speed,
// turn seconds). Each option is the id of its radio button (options.h), or -1
// when the file names none of its box's words.
namespace SettingsFile {

inline constexpr char FileName[] = "glyphtrain.plist";
inline constexpr qsizetype LineCount = 4;

struct Choices
{
    bool soundOn = false;
    int wordLength = -1;
    int speed = -1;
    int turnLength = -1;

    bool operator==(const Choices &) const = default;
};

// What a new player starts with: sound on, short words, slow, 60 seconds.
QStringList defaultLines();

// Line 1 is "True" for sound on and anything else (a missing line too) for
// off; lines 2 to 4 must be one of their values exactly, else they choose
// nothing.
Choices read(const QStringList &lines);

// One line per setting; an option with nothing chosen writes no line.
QStringList write(const Choices &choices);

} // namespace SettingsFile
