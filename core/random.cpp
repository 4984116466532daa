/*
 * Wraps a Mersenne Twister seeded by the system or by a given seed.
 */
#include "random.h"

Random::Random() : engine(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : engine(seed) {}

qint32 Random::InRange(qint32 low, qint32 high)
{
    // InRange(5, 3) gives 5, which avoids building a distribution whose ends are reversed.
    if (high <= low)
        return low;
    return std::uniform_int_distribution<qint32>(low, high)(engine);
}
