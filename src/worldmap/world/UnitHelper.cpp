/*
 * Holds stateless rules for world units: comparing record classes, turning a horizontal move into
 * a facing, mapping a record's HUD kind to a process from the world's factory, and choosing a
 * random march target with its travel time. The map bounds and the speed are read at each call,
 * with fallbacks when they are missing or unusable.
 */
#include "worldmap/world/UnitHelper.h"

#include <cmath>
#include <typeinfo>

#include "config/SlgMapParameterTable.h"
#include "config/SlgVersion.h"
#include "data/params/WorldmapWorld.h"
#include "platform/engine/Random.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/hud/HudProcess.h"

namespace worldmap {

bool UnitHelper::IsSameType(const pbproto::ISlgUnitInfo* a, const pbproto::ISlgUnitInfo* b) {
  // Handles two nulls as equal too, so the next test rejects exactly the case where one side is
  // null.
  if (a == b) return true;
  if (!a || !b) return false;
  // Compares the dynamic classes exactly: a record of a derived class does not match one of its
  // base class.
  return typeid(*a) == typeid(*b);
}

std::int32_t UnitHelper::GetFacing(float dx) {
  if (dx > 0) return 1;
  if (dx < 0) return -1;
  return 0;
}

HudProcess* UnitHelper::GetHudProcess(ISlgWorld& world, pbproto::SlgHudProcess kind) {
  ProcessFactory& p = world.Processes();
  switch (kind) {
    case pbproto::SlgHudProcess::None:
      return nullptr;
    case pbproto::SlgHudProcess::OwnerCampUnit:
      return p.Get<OwnerCampUnitHudProcess>();
    case pbproto::SlgHudProcess::ResUnit:
      return p.Get<ResUnitHudProcess>();
    case pbproto::SlgHudProcess::MonsterUnit:
      return p.Get<MonsterUnitHudProcess>();
    case pbproto::SlgHudProcess::CampUnit:
      return p.Get<CampUnitHudProcess>();
    case pbproto::SlgHudProcess::StrongholdUnit:
      return p.Get<StrongholdUnitHudProcess>();
    case pbproto::SlgHudProcess::TempCampUnit:
      return p.Get<TempCampUnitHudProcess>();
    case pbproto::SlgHudProcess::CoachUnit:
      return p.Get<CoachUnitHudProcess>();
    case pbproto::SlgHudProcess::ScoutUnit:
      return p.Get<ScoutUnitHudProcess>();
    case pbproto::SlgHudProcess::Castle:
      return p.Get<CastleHudProcess>();
  }
  // Reached for a kind value outside the listed cases, so callers must accept null here as they do
  // for None.
  return nullptr;
}

SlgTilePos UnitHelper::RandomPreviewSkinCoachTargetPos(SlgTilePos startTile, float& duration) {
  // These bounds stand when the version, its table or a full set of four values is absent; the
  // target is then tile (0, 0).
  std::int32_t xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgMapParameterTable* params = version ? version->SlgMapParameterTable() : nullptr;
  if (params && params->MapBounds.size() >= 4) {
    xMin = params->MapBounds[0];
    xMax = params->MapBounds[1];
    yMin = params->MapBounds[2];
    yMax = params->MapBounds[3];
  }
  // Keeps the half-open range at least one tile wide. Bounds of 5 and 5 become 5 and 6, which can
  // yield just 5.
  if (xMax <= xMin) xMax = xMin + 1;
  if (yMax <= yMin) yMax = yMin + 1;
  SlgTilePos target;
  target.x = platform::Random::Range(xMin, xMax);
  target.y = platform::Random::Range(yMin, yMax);
  const float dx = static_cast<float>(target.x - startTile.x);
  const float dy = static_cast<float>(target.y - startTile.y);
  const float speed = data::ClientParameterFields::PreviewSkinCoachSpeed;
  // The distance is measured in tiles, not in world units: from (0, 0) to (3, 4) it is 5, so a
  // speed of 2 gives 2.5 seconds. A speed of zero or less is replaced by 1 to avoid a division by
  // zero or a negative duration.
  duration = std::sqrt(dx * dx + dy * dy) / (speed > 0 ? speed : 1.0f);
  return target;
}

}  // namespace worldmap
