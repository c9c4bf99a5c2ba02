#pragma once
// The program's one random generator: a 32-bit state used on the main thread
// only. Every user reseeds it from the clock just before drawing, so what a
// handler draws depends on the moment alone, never on who drew before it.

#include <cstdint>

namespace platform {

// Sets the state to the current UTC time of day in milliseconds.
void Randomize();

// A draw below range (range > 0): steps the state and returns a number from 0
// to range − 1.
std::int32_t Random(std::int32_t range);

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

}  // namespace platform
