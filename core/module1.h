#pragma once

#include "random.h"

#include <QString>
#include <memory>

// The game state that every window shares. Each variable starts empty or zero
// until a window sets it; the integers are signed 32-bit.
namespace Module1 {

inline std::unique_ptr<Random> R;   // the one random source, made at start
inline bool SoundFlag = false;      // sound effects on
inline QString MyWord;              // last entry, one space before and after
inline qint32 MyWordLen = 0;        // Len(MyWord): letters typed + 2
inline qint32 NoTurn = 0;           // turn 1 to 5; 0 when no game runs
inline qint32 Seconds = 0;          // seconds left in the turn
inline qint32 TotalPoints = 0;      // the game's points
inline QString Spaces;              // 94 spaces: the marquee's start
inline qint32 WordCount = 0;        // words hit this turn
inline qint32 NumberPoints = 0;     // points this turn
inline QString FullString;          // the marquee buffer
inline qint32 Low = 0;              // shortest word length drawn
inline qint32 High = 0;             // longest word length drawn
inline qint32 Speed = 0;            // milliseconds between marquee steps
inline QString Name;                // last name entered for a high score this run
inline qint32 NoWords = 0;          // words in the word list

// A turn runs: a game is on and the turn's seconds are not used up.
inline bool TurnRuns()
{
    return NoTurn > 0 && Seconds > 0;
}

// Releases the texts and the random source in the order the program ends with.
void release();

// Everything back to its start value, as at the start of a run.
void reset();

} // namespace Module1
