#pragma once

#include <functional>

// The one pseudo-random generator of the process.
// A uniform integer from 0 to n - 1; 0 when n is 0 or less.
int random(int n);
// Seeds the generator from the clock.
void randomize();

// Tests script the draws: the source receives n and returns the draw.
// An empty function restores the generator.
void setRandomSource(std::function<int(int)> source);
// A draw of the generator itself, for a source that falls back on it.
int generatorRandom(int n);
// Seeds the generator with a fixed value.
void setRandomSeed(unsigned seed);
