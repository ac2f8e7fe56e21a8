/*
 * Start sets trauma to strength, and each Shake call turns the current trauma into an offset
 * before lowering it by damping times the frame time.
 */
#include "view/model/ShakeCell.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/PerlinNoise.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace view {

void ShakeCell::Start() {
  if (trauma > 0.1f) return;
  seed = platform::Random::Value();
  trauma = strength;
}

platform::Vector3 ShakeCell::Shake() {
  const float k = std::pow(trauma, smoothness);
  const float at = platform::Time::CurrentTime() * frequency;
  // 2 * noise - 1 maps noise of 0..1 to -1..1, and the seed steps of 0, 1 and 2 keep the axes from
  // moving alike.
  const platform::Vector3 offset{k * maxTranslate.x * (2.0f * platform::PerlinNoise(seed, at) - 1.0f),
                                 k * maxTranslate.y * (2.0f * platform::PerlinNoise(seed + 1.0f, at) - 1.0f),
                                 k * maxTranslate.z * (2.0f * platform::PerlinNoise(seed + 2.0f, at) - 1.0f)};
  trauma = std::clamp(trauma - damping * platform::Time::DeltaTime(), 0.0f, 1.0f);
  return offset;
}

}  // namespace view
