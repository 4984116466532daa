#pragma once

#include <QtGlobal>

#include <array>

// The values the option buttons give, indexed as the window and the settings
// file count the buttons of each group (Short, Medium, Long / Slow, Medium,
// Fast / 30, 60, 90 seconds).
namespace Options {

struct WordLength
{
    qint32 low;  // shortest word drawn
    qint32 high; // longest word drawn
};

inline constexpr int Choices = 3;

extern const std::array<WordLength, Choices> WordLengths;
extern const std::array<qint32, Choices> SpeedMilliseconds;
extern const std::array<qint32, Choices> TurnSeconds;

} // namespace Options
