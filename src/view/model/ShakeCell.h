// One authored camera shake: an offset from 2D Perlin noise scaled by a trauma
// value that decays by `damping` per second of frame time.
//
//   view::ShakeCell shake;            // the defaults: trauma 1 at start, over after one second
//   shake.Start();
//   while (!shake.IsEnd()) position += shake.Shake();   // once per frame
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Vector.h"

namespace view {

struct ShakeCell {
  std::int32_t id = 0;
  std::string desc;
  platform::Vector3 maxTranslate{0.1f, 0.1f, 0.1f};
  float frequency = 25.0f;
  float strength = 1.0f;
  float smoothness = 1.0f;
  float damping = 1.0f;
  float trauma = 0.0f;
  float seed = 0.0f;

  // Starts unless a shake above trauma 0.1 is running; draws a new seed.
  void Start();
  // The offset of this frame (with the trauma before its decay), then the decay.
  platform::Vector3 Shake();
  bool IsEnd() const { return trauma == 0.0f; }
};

}  // namespace view
