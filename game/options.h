#pragma once

#include <QtGlobal>

#include <array>

// The three option boxes of the main window. Each button's place in its box is
// its id everywhere: in the window's button group, in the settings file's
// choices and in the values read at a reset.
namespace Options {

inline constexpr int Choices = 3;

// One radio button: its name, its caption, the word that stands for it in the
// settings file, and the value it gives.
template <class Value>
struct Choice
{
    const char *button;
    const char *caption;
    const char *word;
    Value value;
};

template <class Value>
struct Box
{
    const char *name;
    const char *caption;
    std::array<Choice<Value>, Choices> choices;
};

struct WordLength
{
    qint32 low;  // shortest word drawn
    qint32 high; // longest word drawn
};

// The "Medium" buttons are written "Medium Length" and "Medium Speed".
inline constexpr Box<WordLength> WordLengths{"GroupBox1", "Word Length", {{
    {"Short", "Short", "Short", {2, 4}},
    {"MediumLength", "Medium", "Medium Length", {4, 6}},
    {"Long", "Long", "Long", {6, 8}},
}}};

// Milliseconds between two marquee steps.
inline constexpr Box<qint32> Speeds{"GroupBox2", "Speed", {{
    {"Slow", "Slow", "Slow", 1600},
    {"MediumSpeed", "Medium", "Medium Speed", 500},
    {"Fast", "Fast", "Fast", 150},
}}};

// Seconds in a turn.
inline constexpr Box<qint32> TurnLengths{"GroupBox3", "Turn", {{
    {"Thirty", "30 Seconds", "30", 30},
    {"Sixty", "60 Seconds", "60", 60},
    {"Ninety", "90 Seconds", "90", 90},
}}};

} // namespace Options
