#pragma once

#include <QtGlobal>
#include <cstdint>
#include <random>

// The program's random source. It sets no seed of its own: a new source is
// seeded by the system. InRange includes both ends.
class Random
{
public:
    Random();
    explicit Random(std::uint32_t seed);

    qint32 InRange(qint32 low, qint32 high);

private:
    std::mt19937 engine;
};
