// The developer's buff inspector of a real-time battle unit, seen from the battle HUD: the
// HUD opens the "DebugBuffDetailDialog" row by name and hands the dialog its unit through
// this view (the dialog itself lives with the replay, which reads both kinds of battle).
//
//   if (auto* view = dynamic_cast<battle::IBuffDetailView*>(dialog.get())) view->Assign(world, 2);
#pragma once

#include <cstdint>

#include "battle/core/UID.h"

namespace battle {

class BattleWorld;

class IBuffDetailView {
 public:
  virtual ~IBuffDetailView() = default;
  // The hero at `index` of the world's hero list.
  virtual void Assign(BattleWorld& world, std::int32_t index) = 0;
  // The enemy with the packed unit id `uid`.
  virtual void Assign(BattleWorld& world, UID uid) = 0;
};

}  // namespace battle
