/*
 * Plain arrays of option values, each indexed by its button's place in the box.
 */
#include "options.h"

namespace Options {

const std::array<WordLength, Choices> WordLengths{{{2, 4}, {4, 6}, {6, 8}}};
const std::array<qint32, Choices> SpeedMilliseconds{1600, 500, 150};
const std::array<qint32, Choices> TurnSeconds{30, 60, 90};

} // namespace Options
