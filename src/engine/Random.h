#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace engine {

// The one seeded random source of the engine. Every draw of the game goes through
// it, so a seed reproduces a whole ride.
namespace Random {
void InitState(uint32_t seed);
uint32_t NextUInt();
int Range(int minInclusive, int maxExclusive); // min when the range is empty
float Range(float minInclusive, float maxInclusive);
float value(); // [0, 1]
Vector3 insideUnitSphere();
Vector2 insideUnitCircle();
} // namespace Random

} // namespace engine
