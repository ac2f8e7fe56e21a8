// The target searches of the shooting skills: each walks the world's enemy
// list from index 0 and answers an index into it (-1 for none), a set of
// indices, or a point on the field. Among equal candidates the lowest index
// wins. Random choices draw from the generator the caller passes (the
// world's general one).
//
//   int i = battle::AimHelper::FindEnemy(skill.aim, world.enemyList, muzzle, range, air, *world.random,
//                                        battle::AimHelper::kNoMinY);
//   if (i >= 0) battle::NpcEntity& enemy = world.enemyList.Ref(i);
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "battle/core/NpcEntity.h"
#include "config/AimMode.h"
#include "core/RefStructList.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
class IRandomSource;
struct Actor;

using AimMode = config::AimMode;

class AimHelper {
 public:
  using NpcList = core::RefStructList<NpcEntity>;
  using EnemyFilter = std::function<bool(Actor&)>;
  // The `minY` of a search without a lower bound.
  static constexpr float kNoMinY = -std::numeric_limits<float>::max();

  // Not dead, HP above 0, aimable, and on the ground unless `air`.
  static bool IsAimable(const Actor& actor, bool air);
  // ForbidSkill and ForbidMove both above 0.
  static bool IsUnderControl(Actor& actor);

  static bool HasEnemyInRange(std::int32_t aim, NpcList& npcList, platform::Vector3 pos, float range, bool air);
  // By mode; -1 for a mode this helper does not serve. Mode None needs a
  // filter: without one it logs and answers -1.
  static std::int32_t FindEnemy(std::int32_t aim, NpcList& npcList, platform::Vector3 pos, float range, bool air,
                                IRandomSource& random, float minY = kNoMinY, const EnemyFilter& filter = {});
  // The first aimable enemy the filter accepts; throws std::invalid_argument without a filter.
  static std::int32_t FindEnemy(NpcList& npcList, bool air, const EnemyFilter& filter);
  static std::int32_t FindNearestEnemy(NpcList& npcList, platform::Vector3 pos, float range, bool air, float minY = kNoMinY,
                                       const EnemyFilter& filter = {});
  static std::int32_t FindFarestEnemy(NpcList& npcList, platform::Vector3 pos, float range, bool air, float minY = kNoMinY,
                                      const EnemyFilter& filter = {});
  static std::int32_t FindRandomEnemy(NpcList& npcList, platform::Vector3 pos, float range, bool air, IRandomSource& random,
                                      float minY = kNoMinY, const EnemyFilter& filter = {});
  static std::int32_t FindMinYEnemy(NpcList& npcList, bool air, float maxY, float minY = kNoMinY, const EnemyFilter& filter = {});
  static std::int32_t FindHPMaxEnemy(NpcList& npcList, platform::Vector3 pos, float range, bool air, float minY = kNoMinY,
                                     const EnemyFilter& filter = {});
  static std::int32_t FindCircularSectorEnemy(NpcList& npcList, platform::Vector3 pos, platform::Vector3 playerDir, float range,
                                              float limitAngle, bool air);
  // Empties `result`, then every aimable enemy with minY <= y < maxY; whether any was found.
  static bool FindAllEnemy(std::vector<std::int32_t>* result, NpcList& npcList, bool air, float maxY, float minY = kNoMinY,
                           const EnemyFilter& filter = {});

  // Points on the battle map (the world's general generator; one angle from the engine's).
  static platform::Vector3 GetRandomPosYAxis(BattleWorld& world, platform::Vector3 pos, float range, float minY);
  static platform::Vector3 GetRandomPosAtkRange(BattleWorld& world, platform::Vector3 pos, float range, float minY);
  static platform::Vector3 GetRandomX(BattleWorld& world, platform::Vector3 pos, float range, float minY);
  // The integer grid point whose square window of half width `effectRange`
  // holds the most aimable enemies; (0, 0, 0) when none counts any.
  static platform::Vector3 GetMaxDensityPos(BattleWorld& world, NpcList& npcList, bool air, float effectRange, float maxY,
                                            float minY = kNoMinY, const EnemyFilter& filter = {});
};

}  // namespace battle
