/*
 * Hands out uniform integers from one shared Mersenne Twister, or from a replacement source while
 * one is set.
 */
#include "platform/rng.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 &generator()
{
    static std::mt19937 gen(1);
    return gen;
}
std::function<int(int)> s_source;
} // namespace

int random(int n)
{
    if (n <= 0)
        return 0;
    if (s_source)
        return s_source(n);
    return generatorRandom(n);
}

int generatorRandom(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

void randomize()
{
    // With a source in place the seed stays put, so draws the source takes from generatorRandom
    // remain repeatable.
    if (s_source)
        return;
    generator().seed(static_cast<unsigned>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

void setRandomSource(std::function<int(int)> source)
{
    s_source = std::move(source);
}

void setRandomSeed(unsigned seed)
{
    generator().seed(seed);
}
