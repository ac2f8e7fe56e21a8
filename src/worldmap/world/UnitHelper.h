// Small rules the world's unit systems share: whether two unit records are of
// one kind, which way a moving unit faces, the world's HUD process for a
// record's kind, and the wandering target of the skin-preview march team.
//
//   if (!worldmap::UnitHelper::IsSameType(entity->Unit().Info.get(), info.get())) Replace(entity);
//   entity->Hud().Process = worldmap::UnitHelper::GetHudProcess(world, info->GetHudProcess());
#pragma once

#include <cstdint>

#include "net/messages/SlgUnitViews.h"
#include "worldmap/world/TilePosHelper.h"

namespace worldmap {

class HudProcess;
class ISlgWorld;

class UnitHelper {
 public:
  // The same object, or two records of the same concrete class.
  static bool IsSameType(const pbproto::ISlgUnitInfo* a, const pbproto::ISlgUnitInfo* b);
  // 1 moving right, -1 moving left, 0 (keep the facing) for no horizontal move.
  static std::int32_t GetFacing(float dx);
  // The world's shared process of the kind; none for None.
  static HudProcess* GetHudProcess(ISlgWorld& world, pbproto::SlgHudProcess kind);
  // A random tile inside the map bounds (x from element 0 to 1, y from 2 to 3, upper bounds
  // excluded) and the seconds a preview team takes to get there from `startTile`.
  static SlgTilePos RandomPreviewSkinCoachTargetPos(SlgTilePos startTile, float& duration);
};

}  // namespace worldmap
