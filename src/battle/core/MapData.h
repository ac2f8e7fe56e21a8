// The description of the battle's map as the world holds it (from the Map and
// MapStyle rows and the start data), and the two "lord" records through which
// one unit can own the time or the only visible model.
//
//   float halfWidth = world.map.mapSize.x / 2;
//   if (!battle::TimeLordHelper::IsNull(world.timeLord)) ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/UID.h"
#include "platform/engine/Vector.h"

namespace config {
class MapParameterTable;
}  // namespace config

namespace battle {

class StateDigest;

struct MapData {
  std::int32_t mapId = 0;
  std::int32_t mapStyle = 0;
  // Width x, height y; (-1, -1) for a map without its rows.
  platform::Vector2 mapSize;
  // One entry per camera step.
  std::vector<float> cameraOffset;
  std::vector<float> cameraDist;
  // The heroes' places, by seat.
  std::vector<platform::Vector2> battlePos;
  platform::Vector2 wallPos;
  platform::Vector2 collectPos;
  float duration = 0;
  std::vector<std::int32_t> skillList;
  std::vector<std::int32_t> heroBuffList;
  std::vector<std::int32_t> enemyBuffList;
  std::vector<std::int32_t> enemyList;
  double enemyAttack = 0;
  double enemyHPMax = 0;
  float enemyAttackPct = 0;
  float enemyHPMaxPct = 0;
  double enemyAntiCrit = 0;
  double enemyDefense = 0;
  double enemyCritEffect = 0;
  std::vector<std::int64_t> enemyDropIDs;
  std::vector<std::int64_t> bossDropIDs;
  std::int32_t initBuildCount = 0;
  std::int32_t reviveCountAd = 0;
  std::int32_t reviveCountMoney = 0;
  std::string wallRes;
  std::string TileRes;
  std::string chestModel;
  std::vector<std::int32_t> mapNpcs;
  std::string bgm;
  // The map's parameter rows; none for a map without them.
  std::shared_ptr<const config::MapParameterTable> mapParameter;

  void Digest(StateDigest& digest) const;
};

// While `uid` is not 0 only that unit acts; the collect fields ask the enemy
// movement to gather enemies toward a unit.
struct TimeLord {
  UID uid;
  bool collectEnemy = false;
  std::int32_t collectTarget = 0;
  float collectSpeed = 0;

  void Reset() { *this = TimeLord(); }
};

struct TimeLordHelper {
  static bool IsNull(const TimeLord& lord) { return lord.uid == 0; }
};

// While `uid` is not 0 only that unit's model stays visible.
struct VfxLord {
  UID uid;

  void Reset() { uid = 0; }
};

struct VfxLordHelper {
  static bool IsNull(const VfxLord& lord) { return lord.uid == 0; }
};

}  // namespace battle
