// A colour gradient: colour keys at times 0..1, blended linearly between them
// (before the first key its colour, after the last key its colour).
//
//   platform::Gradient g({{0.0f, platform::Color::White()}, {1.0f, platform::Color::Red()}});
//   platform::Color c = g.Evaluate(0.5f);
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Color.h"

namespace platform {

struct GradientColorKey {
  float time = 0.0f;
  Color color;
};

class Gradient {
 public:
  Gradient() = default;
  // Keys in ascending time.
  explicit Gradient(std::vector<GradientColorKey> keys) : keys_(std::move(keys)) {}
  Color Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    if (time <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
      if (time <= keys_[i].time) {
        const GradientColorKey& a = keys_[i - 1];
        const GradientColorKey& b = keys_[i];
        const float span = b.time - a.time;
        return Color::Lerp(a.color, b.color, span > 0.0f ? (time - a.time) / span : 1.0f);
      }
    }
    return keys_.back().color;
  }

 private:
  std::vector<GradientColorKey> keys_;
};

}  // namespace platform
