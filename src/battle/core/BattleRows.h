// The rows of the data tables that the battle core reads, with the columns it
// uses (named as the tables name them), and the map's parameter table. Rows
// keep the process configuration parsed from their CanvasParam in ConfigIns,
// so that every record made from a row shares one config object for as long
// as the row lives. Skills, buffs and bullets are the tables' own records (config::Skill,
// config::Buff, config::Bullet), whose ConfigIns slot holds the same parsed config.
//
//   const battle::MapRow* map = world.Tables().GetMap(world.battleParam1);
//   if (map && map->ParameterTable) float t = map->ParameterTable->BattleStartActTime;
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/Attribute.h"
#include "config/Buff.h"
#include "config/Bullet.h"
#include "config/LootType.h"
#include "config/Skill.h"

namespace battle {

class IProcessConfig;

// Combines a row's tag list into one bit set.
std::int32_t CombineTags(const std::vector<std::int32_t>& tagList);

// One spawner of a map's wave table.
struct MapWaveRow {
  std::int32_t ID = 0;
  std::int32_t Wave = 0;
  float StartTime = 0;
  float EndTime = 0;
  float Interval = 0;
  std::int32_t SpawnMin = 0;
  std::int32_t SpawnMax = 0;
  float AttackPct = 0;
  float HPMaxPct = 0;
  float DropExp = 0;
  std::vector<std::int32_t> LootList;
  std::vector<std::int32_t> BuffList;
  std::int32_t Pivot = 0;
  std::int32_t Shape = 0;
  std::int32_t Mode = 0;
  std::vector<float> SpawnParam;
  std::vector<float> Offset;
  std::vector<std::int32_t> NpcList;
  std::vector<std::int32_t> WeightList;
  std::int32_t PositionType = 0;
  bool Unreset = false;
  std::vector<float> Dir;
  // Running sums of WeightList, built once per row.
  const std::vector<std::int32_t>& CalCulWeightList() const;

 private:
  mutable std::vector<std::int32_t> calculWeight_;
  mutable bool calculWeightBuilt_ = false;
};

// A map's wave rows in table order, with the per-wave start times.
class MapWaveTable {
 public:
  MapWaveTable() = default;
  explicit MapWaveTable(std::vector<MapWaveRow> rows);

  const std::vector<MapWaveRow>& Rows() const { return rows_; }
  // None for an id the table does not hold.
  const MapWaveRow* Get(std::int32_t id) const;
  // The earliest StartTime of the rows of wave `wave`; 0 when there is none.
  float GetTimeByWave(std::int32_t wave) const;
  // The latest EndTime over the rows with Wave > 0.
  float GetFinalWaveTime() const;

 private:
  std::vector<MapWaveRow> rows_;
  std::map<std::int32_t, std::size_t> byId_;
  std::map<std::int32_t, float> waveStart_;
};

// The parameter rows of one map (name → value text) with the typed values the battle reads.
class MapParameterTable {
 public:
  MapParameterTable() = default;
  explicit MapParameterTable(std::map<std::string, std::string, std::less<>> values);

  // The text of the row `name`, or none.
  std::optional<std::string_view> Get(std::string_view name) const;

  // Seconds of the opening act, during which models keep animating under a pause.
  // A parameter without its row keeps the value the map parameter table has built in.
  float BattleStartActTime = 5.0f;
  float WallEnergySpeed = 10.0f;
  float WallEnergyInitValue = 10.0f;
  float WallEnergyMaxValue = 100.0f;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

struct MapRow {
  std::int32_t ID = 0;
  std::string Name;
  std::vector<std::int32_t> EnemyList;
  std::string TileRes;
  float Duration = 0;
  std::int32_t MapStyle = 0;
  std::vector<std::int32_t> PlayerBuffList;
  std::vector<std::int32_t> EnemyBuffList;
  double EnemyAttack = 0;
  double EnemyHPMax = 0;
  std::string EnemyDrop;
  std::string BossDrop;
  std::string WallRes;
  float Ratio = 0;
  // The map's wave spawners; none for a map without waves.
  std::shared_ptr<const MapWaveTable> WaveTable;
  // The map's own parameter table; none when the map has no parameter rows.
  std::shared_ptr<const MapParameterTable> ParameterTable;
};

}  // namespace battle
