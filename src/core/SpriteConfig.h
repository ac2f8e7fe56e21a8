// The content of the engine asset "SpriteConfig": the frame-by-frame sprite
// animations from which the scene's sprite animation service builds its players.
// Plain data, filled from the asset; field names are the asset's.
//
//   for (const core::SpriteSeqAction& a : config.actions) byUnit[a.unit].push_back(&a);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct SpriteSeqFrame {
  std::string sprite;
  std::string atlas;  // atlas holding the sprite
  std::int32_t index = 0;
};

struct SpriteSeqAction {
  std::string unit;                        // name of the animated unit
  std::string action;                      // for example "idle", "walk"
  std::vector<SpriteSeqFrame> frameCells;  // in play order
};

struct SpriteActionGlobalValue {
  std::string action;
  // Duration of one play, used when the animation gives neither a duration above 0
  // nor frame intervals.
  float duraTime = 0;
  bool isLoop = false;
};

struct SpriteConfig {
  using Rgba = std::array<float, 4>;

  std::string defaultActionName = "idle";
  std::string default2ActionName = "walk";
  std::optional<std::vector<Rgba>> colors;  // none when the asset does not set it
  std::vector<SpriteActionGlobalValue> globalValues;
  std::vector<SpriteSeqAction> actions;
};

}  // namespace core
