// The engine's 2D Perlin noise: a smooth pseudo-random value in 0..1 for a
// point of the plane, the same for the same point in every run.
//
//   float n = platform::PerlinNoise(seed, platform::Time::CurrentTime() * frequency);
#pragma once

namespace platform {

float PerlinNoise(float x, float y);

}  // namespace platform
