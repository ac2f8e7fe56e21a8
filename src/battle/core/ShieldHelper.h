// Shields on a unit's HP: added and merged by id, flagged for removal when
// broken or removed, counted for lethality and the HUD, and announced once per
// frame to the unit's skill and buff processes that watch shields.
//
//   battle::ShieldHelper::AddShiled(actor.hp, buffId, 200, 200, 0);
//   double left = battle::ShieldHelper::GetShieldRemain(actor.hp, false, 0);
//   battle::ShieldHelper::ApplyShiledTags(wall.actor, true);   // the wall's HP-change step
#pragma once

#include <cstdint>

#include "battle/core/Actor.h"

namespace battle {

class ShieldHelper {
 public:
  // A value above a positive max is cut to it. A new id is appended with the
  // Add flag; an existing id raises its max to the larger one and its value up
  // to that max, without a new announcement.
  static void AddShiled(HP& hp, std::int32_t id, double value, double max, std::int32_t flag);
  // Flags the first shield of that id for removal.
  static void RemoveShield(HP& hp, std::int32_t id);
  // max - value of the first shield of that id that is not removed; 0 when none.
  static double GetShieldCost(const HP& hp, std::int32_t id);
  // The sum of max over shields not removed (id 0), or the first such shield's max.
  static double GetShieldMax(const HP& hp, std::int32_t id);
  // The sum of value over shields not removed, leaving out hidden ones unless
  // includeHide; with an id, only the first such shield of that id.
  static double GetShieldRemain(const HP& hp, bool includeHide, std::int32_t id);
  static bool CheckHasShield(const Actor& actor) { return !actor.hp.shields.empty(); }
  // The announcement: removed shields are dropped, added ones lose their Add
  // flag; with handleEvent, each is first copied into hp.postShield and the
  // skills (first to last) and, for a removal, the buffs (last to first) tagged
  // PostShield hear of it through their processes.
  static void ApplyShiledTags(Actor& actor, bool handleEvent);
};

class EnergyHelper {
 public:
  // Fills the gauge by speed x delta x (1 + speedPct), up to max; nothing
  // without a gauge or a speed.
  static void Update(Actor& actor, float delta);
  static void Add(Actor& actor, float value);
  // Takes value off the gauge (never below 0); when that would empty it and
  // `remain` is below the cost, the gauge is set to `remain` instead.
  static void Use(Actor& actor, float value);
  static bool IsFull(const Actor& actor) { return actor.energy.val >= actor.energy.max; }
};

}  // namespace battle
