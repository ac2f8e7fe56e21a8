// Enemy waves: the map's wave rows turned into this frame's spawn orders (how
// many enemies of which kind, where) by the battle clock, with catch-up after
// a clock jump, kinds drawn by weight and positions laid out by shape around a
// pivot. NpcSpawnBuildData is the per-battle spawn state the world holds.
//
//   world.npcSpawnBuildData = battle::NpcSpawnHelper::GenerateBuildData(world, mapId);
//   battle::NpcSpawnHelper::EnemySpawnByTime(world, {wall.x, wall.y});
//   for (size_t i = 0; i < data.spawnId.size() && i < data.spawnPos.size(); ++i) ...
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/core/BattleRows.h"
#include "config/SpawnMode.h"
#include "config/SpawnPivotType.h"
#include "config/SpawnPositionType.h"
#include "config/SpawnShapeType.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;

using SpawnPivotType = config::SpawnPivotType;
using SpawnShapeType = config::SpawnShapeType;
using SpawnMode = config::SpawnMode;
using SpawnPositionType = config::SpawnPositionType;

class NpcSpawnBuildData {
 public:
  // This frame's orders, paired by index.
  std::vector<platform::Vector2> spawnPos;
  std::vector<std::int32_t> spawnId;
  std::vector<std::int32_t> waveId;
  // MapWave row id → time of its latest batch (absent until it first fires).
  std::map<std::int32_t, float> id2Time;
  std::shared_ptr<const config::MapWaveTable> cacheWaveTable;
  platform::Vector3 previousVec;
  std::vector<std::int32_t> allNpcsIDs;

  // None without a table or for an unknown id.
  const config::MapWave* Row(std::int32_t id) const { return cacheWaveTable ? cacheWaveTable->Get(id) : nullptr; }
};

class NpcSpawnHelper {
 public:
  static std::shared_ptr<NpcSpawnBuildData> GenerateBuildData(const BattleWorld& world, std::int32_t mapId);
  static void CollectMapNpcs(const BattleWorld& world, NpcSpawnBuildData& data);
  // Clears the frame lists and fills them with this frame's orders.
  static void EnemySpawnByTime(BattleWorld& world, platform::Vector2 playerPos);
  static void SpawnPos(BattleWorld& world, platform::Vector2 playerPos, std::int32_t spawnNum, std::int32_t currentWaveId);
  static void SpawnNpcId(BattleWorld& world, std::int32_t spawnNum, std::int32_t currentWaveId);
  static platform::Vector2 GetPosByPivotType(SpawnPivotType type, platform::Vector2 playerPos);
  static void SetNextWaveTime(BattleWorld& world);
  static float GetFinalWaveTime(const BattleWorld& world);
  static platform::Vector3 GetDir(const NpcSpawnBuildData& data, std::int32_t waveId);
  // One more batch from every resettable row at the next frame (with WaveReset).
  static void ResetWaveAll(const BattleWorld& world, NpcSpawnBuildData& data);
  // A negative id n names entry ~n of the map's enemy list (0 when out of range).
  static std::int32_t ResolveNpcId(const BattleWorld& world, std::int32_t id);
};

}  // namespace battle
