// The pieces the world's HUD is made of: a HudPart is one widget shown above an
// entity (icon, label, title, state icon, options) and goes back to the HUD
// pool with Release; a HudProcess decides which parts an entity shows. The
// widgets and processes themselves are the HUD system's; the world components
// hold them through these bases.
//
//   hud.AddPart(pool.Take<LabelPart>(), worldmap::HudPartIndex::Label);
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"

namespace worldmap {

enum class HudPartIndex : std::uint8_t { Icon = 0, Label = 1, Title = 2, StateIcon = 3, Option = 4 };

class HudPart {
 public:
  virtual ~HudPart() = default;
  // Back to the HUD pool; the part is not used by its holder afterwards.
  virtual void Release() { _released = true; }
  platform::Vector2 Scale() const { return _scale; }
  virtual void SetScale(float x, float y) { _scale = platform::Vector2(x, y); }
  bool IsReleased() const { return _released; }

 private:
  platform::Vector2 _scale{1.0f, 1.0f};
  bool _released = false;
};

class HudProcess {
 public:
  virtual ~HudProcess() = default;
};

}  // namespace worldmap
