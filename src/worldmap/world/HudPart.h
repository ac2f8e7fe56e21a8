// The pieces the world's HUD is made of: a HudPart is one widget of the HUD
// package shown above an entity (icon, label, title, state icon, options),
// taken from the HUD root's pool and given back with Release; a HudProcess
// decides which parts an entity shows. The widgets and processes themselves
// live in world/hud/; the world components hold them through these bases.
//
//   hud.AddPart(root.GetLabel<CastleLabel>("CastleLabel"), worldmap::HudPartIndex::Label);
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace core {
class SinglePkgGUIPool;
}

namespace worldmap {

class ISlgWorld;

enum class HudPartIndex : std::uint8_t { Icon = 0, Label = 1, Title = 2, StateIcon = 3, Option = 4 };

class HudPart : public platform::GComponent {
 public:
  ISlgWorld* World = nullptr;

  // Taken from `pool`: "HudPart already inited" is logged when it still has one.
  void Init(ISlgWorld* world, core::SinglePkgGUIPool* pool);
  // Back to the pool it came from (cleared and hidden there); the holder uses it no more.
  virtual void Release();
  // Resets the widget's cached state; the pool calls it when it hands the widget out and takes it back.
  virtual void Clear() {}
  // The world point (x, y) in the parent container's space (the HUD panel stands on the world centre).
  void SetWorldPos(platform::Vector2 worldPos);
  platform::Vector2 Scale() const { return platform::Vector2(ScaleX(), ScaleY()); }
  virtual void SetScale(float x, float y) { GObject::SetScale(x, y); }
  bool IsReleased() const { return _released; }
  bool HasPool() const { return _pool != nullptr; }

 private:
  core::SinglePkgGUIPool* _pool = nullptr;
  bool _released = false;
};

class HudProcess;

}  // namespace worldmap
