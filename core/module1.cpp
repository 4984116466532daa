/*
 * Clears the shared game state. release empties the texts and drops the random source, and reset
 * then returns every flag and counter to zero.
 */
#include "module1.h"

namespace Module1 {

void release()
{
    MyWord.clear();
    FullString.clear();
    Name.clear();
    R.reset();
    Spaces.clear();
}

void reset()
{
    release();
    SoundFlag = false;
    MyWordLen = 0;
    NoTurn = 0;
    Seconds = 0;
    TotalPoints = 0;
    WordCount = 0;
    NumberPoints = 0;
    Low = 0;
    High = 0;
    Speed = 0;
    NoWords = 0;
}

} // namespace Module1
