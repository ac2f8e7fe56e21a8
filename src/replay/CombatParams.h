// The pooled parameter objects of buffs and bullets: a link buff's line effects
// and source, a link bullet's line effects and ends, and a swinging bullet's arc.
// The rules take them from the replay's class pool and the buff or bullet gives
// them back when it is cleared.
//
//   auto swing = replay::ClassPoolHelper::Get<replay::SwingBulletParams>();
//   swing->Init(now, 90, 400, 1);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Vector.h"
#include "replay/CombatComponents.h"

namespace battle {
class IModelObject;
}

namespace replay {

class LinkBuffParams : public IBuffParams {
 public:
  // The loaded link effect's views, whose line renderers draw the link; filled by the process
  // once the effect has loaded. Held weakly: the effect belongs to the buff's model, and a
  // pooled record keeps its list until the next load refills it.
  std::vector<std::weak_ptr<battle::IModelObject>> LineVfxList;
  // The effect's handle, held while the buff lasts: the display factory keeps its handles weakly,
  // and the effect's load reaches the process only through a live handle.
  std::shared_ptr<battle::IModelObject> Vfx;
  std::int32_t FromUid = 0;
  void Reset() {
    FromUid = 0;
    Vfx.reset();
  }
  void Clear() override {
    FromUid = 0;
    Vfx.reset();
  }
};

class LinkBulletParams : public IBulletParams {
 public:
  std::vector<std::weak_ptr<battle::IModelObject>> LineVfxList;  // as a link buff's
  platform::Vector2 FromPos{};
  platform::Vector2 ToPos{};
  void Clear() override {
    FromPos = {};
    ToPos = {};
    LineVfxList.clear();
  }
};

class SwingBulletParams : public IBulletParams {
 public:
  float StartTime = 0;
  float EndTime = 0;
  std::int32_t Direction = 0;
  float StartAngle = 0;
  float AngleSpeed = 0;
  // The swing from startTime for duration ms through angle degrees, turning by direction (1 or -1).
  void Init(float startTime, float angle, float duration, std::int32_t direction);
  void Reset() { Clear(); }
  void Clear() override { StartTime = EndTime = StartAngle = AngleSpeed = 0, Direction = 0; }
};

}  // namespace replay
