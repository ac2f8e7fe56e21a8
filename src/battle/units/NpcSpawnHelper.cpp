/*
 * Turns the map's wave table into batches of enemies to spawn, without creating the units. On each
 * call EnemySpawnByTime works out how many batches every started row owes, and SpawnPos and
 * SpawnNpcId append positions and ids for them. They share NpcSpawnBuildData: spawnPos, spawnId
 * and waveId are read side by side by index, id2Time remembers when each row last fired, and
 * previousVec carries a place from one row to another. GenerateBuildData comes first, since
 * without its wave table there is nothing to spawn.
 */
#include "battle/units/NpcSpawnHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/StatsData.h"
#include "battle/units/UnitServices.h"
#include "core/Log.h"
#include "core/ServerNumber.h"

namespace battle {

namespace detail_NpcSpawnHelper {
constexpr double kPi = 3.14159265358979323846;
// No wave row spawns more batches in one frame: a count past it comes of a broken row.
constexpr std::int32_t kMostBatchesAFrame = 1000;

// Lets a row give fewer parameters than its shape reads; the missing ones count as 0.
float Param(const std::vector<float>& p, std::size_t i) { return i < p.size() ? p[i] : 0.0f; }

// The batch stands on its centre: each enemy keeps its own position entry, so
// ids and positions stay paired.
void AllAtCentre(NpcSpawnBuildData& data, platform::Vector2 c, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) data.spawnPos.push_back(c);
}

// One buffer kept between calls to save allocations. Its content lasts until the next grid batch,
// and two threads must not fill grids at the same time.
std::vector<platform::Vector2>& GridScratch() {
  static std::vector<platform::Vector2> cells;
  return cells;
}
}  // namespace detail_NpcSpawnHelper

// Never returns null. For an unknown map the wave table stays unset, which the other methods check
// for.
std::shared_ptr<NpcSpawnBuildData> NpcSpawnHelper::GenerateBuildData(const BattleWorld& world, std::int32_t mapId) {
  auto data = std::make_shared<NpcSpawnBuildData>();
  if (const config::Map* row = world.Tables().GetMap(mapId)) data->cacheWaveTable = row->LoadedWaveTable();
  return data;
}

// A negative id is an index into the map's enemyList, written as its complement: -1 is entry 0 and
// -3 is entry 2. An index past the end gives 0. SpawnNpcId stores ids as the row has them, so
// negative ones still need this call.
std::int32_t NpcSpawnHelper::ResolveNpcId(const BattleWorld& world, std::int32_t id) {
  if (id >= 0) return id;
  const std::int32_t index = ~id;
  const auto& list = world.map.enemyList;
  return index >= 0 && index < static_cast<std::int32_t>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

// Puts the map's own NPCs first and then each wave NPC not yet listed, in order of first
// appearance. Ids are resolved before the comparison, so -1 and the id it stands for do not both
// get in.
void NpcSpawnHelper::CollectMapNpcs(const BattleWorld& world, NpcSpawnBuildData& data) {
  data.allNpcsIDs.clear();
  data.allNpcsIDs.insert(data.allNpcsIDs.end(), world.map.mapNpcs.begin(), world.map.mapNpcs.end());
  if (!data.cacheWaveTable) return;
  for (const config::MapWave& row : data.cacheWaveTable->RawData()) {
    for (std::int32_t id : row.NpcList) {
      const std::int32_t npc = ResolveNpcId(world, id);
      if (std::find(data.allNpcsIDs.begin(), data.allNpcsIDs.end(), npc) == data.allNpcsIDs.end()) {
        data.allNpcsIDs.push_back(npc);
      }
    }
  }
}

// A row that comes due late catches up: all batches missed since its last one are spawned in this
// call. An entry in id2Time means that the row has already started.
void NpcSpawnHelper::EnemySpawnByTime(BattleWorld& world, platform::Vector2 playerPos) {
  if (!world.npcSpawnBuildData) return;
  NpcSpawnBuildData& data = *world.npcSpawnBuildData;
  // Emptied before the table check, so that a batch from the last call is never left to spawn
  // twice.
  data.spawnPos.clear();
  data.spawnId.clear();
  data.waveId.clear();
  if (!data.cacheWaveTable) return;
  const float t = world.time;
  platform::Vector2 reference = playerPos;
  for (const config::MapWave& row : data.cacheWaveTable->RawData()) {
    if (t < row.StartTime) continue;
    std::int32_t batches = 0;
    const auto it = data.id2Time.find(row.ID);
    if (row.Interval <= 0) {
      // Without a positive interval the row would fire without end (or divide
      // by zero): it fires one batch when it starts and is then finished.
      if (it != data.id2Time.end()) continue;
      core::Log::Warn("[Battle] MapWave " + std::to_string(row.ID) + " Interval " + std::to_string(row.Interval) +
                      " is not positive: one batch only");
      // For a row without a positive interval the presence of this entry marks it finished; the
      // time in it is not compared.
      data.id2Time[row.ID] = std::max(row.StartTime, row.EndTime);
      batches = 1;
    } else if (it != data.id2Time.end()) {
      const float last = it->second;
      // Written so that an end time that is not a number also ends the row.
      if (!(last < row.EndTime)) continue;
      // Time past EndTime does not count. With the last batch at 14, EndTime 15 and Interval 2,
      // the result at time 30 is floor(1 / 2) = 0.
      const auto n = core::ServerNumber::To<std::int32_t>(std::floor((std::min(t, row.EndTime) - last) / row.Interval),
                                                          "MapWave batches", 0, detail_NpcSpawnHelper::kMostBatchesAFrame);
      if (!n) {
        // The batches of a row whose times or interval give no count (or more than a frame spawns)
        // are refused once: the row is finished.
        it->second = std::numeric_limits<float>::infinity();
        continue;
      }
      // Moves on by whole intervals and not to the current time, so the remainder carries over and
      // the rhythm does not drift.
      it->second = last + static_cast<float>(*n) * row.Interval;
      batches = *n;
    } else {
      // The limit is one lower here because the batch at StartTime itself is added to the count
      // below.
      const auto n = core::ServerNumber::To<std::int32_t>(std::floor((t - row.StartTime) / row.Interval), "MapWave batches", 0,
                                                          detail_NpcSpawnHelper::kMostBatchesAFrame - 1);
      if (!n) {
        data.id2Time[row.ID] = std::numeric_limits<float>::infinity();
        continue;
      }
      // With StartTime 10 and Interval 2, a first look at time 15 gives n = 2: three batches, for
      // 10, 12 and 14, and 14 is stored. At 16.5 the branch above then adds one more and stores
      // 16.
      data.id2Time[row.ID] = row.StartTime + static_cast<float>(*n) * row.Interval;
      batches = *n + 1;
    }
    for (std::int32_t b = 0; b < batches; ++b) {
      // Next leaves out its upper bound, so the added 1 makes SpawnMax reachable: 2 and 4 give 2,
      // 3 or 4.
      const std::int32_t spawnNum = world.EngineRandom().Next(row.SpawnMin, core::ServerNumber::HeldSum(row.SpawnMax, 1));
      if (row.PositionType == SpawnPositionType::Read) {
        reference = platform::Vector2(data.previousVec.x, data.previousVec.y);
      }
      // Both calls get the same spawnNum so that positions and ids can pair up. They draw from the
      // same random source, so swapping them would change the outcome of a given sequence.
      SpawnPos(world, reference, spawnNum, row.ID);
      SpawnNpcId(world, spawnNum, row.ID);
    }
    // Keeps the reference point for Read rows that come later in the table or in a later call.
    if (batches > 0 && row.PositionType == SpawnPositionType::Write) {
      data.previousVec = platform::Vector3(reference.x, reference.y, 0);
    }
    // The wave number only rises, so each new highest wave is reported once, even while rows of
    // earlier waves go on firing.
    if (world.currentMaxWave < row.Wave) {
      world.currentMaxWave = row.Wave;
      if (world.stats) world.stats->wavesSpawned = row.Wave;
      if (const auto& report = UnitServices::Installed().ReportWaveID) report(world, row.Wave);
    }
  }
}

// Without weights the whole batch is the first NPC of the list; with weights each enemy is drawn
// on its own.
void NpcSpawnHelper::SpawnNpcId(BattleWorld& world, std::int32_t spawnNum, std::int32_t currentWaveId) {
  NpcSpawnBuildData& data = *world.npcSpawnBuildData;
  const config::MapWave* row = data.Row(currentWaveId);
  if (!row) return;
  const std::vector<std::int32_t>& cumulative = row->CalCulWeightList();
  if (cumulative.empty()) {
    if (row->NpcList.empty()) return;
    for (std::int32_t i = 0; i < spawnNum; ++i) {
      data.spawnId.push_back(row->NpcList[0]);
      data.waveId.push_back(currentWaveId);
    }
    return;
  }
  const std::int32_t total = cumulative.back();
  for (std::int32_t i = 0; i < spawnNum; ++i) {
    // Takes the first entry whose running total reaches r. With totals 10 and 40, r from 0 to 10
    // picks the first NPC and 11 to 40 the second.
    const std::int32_t r = world.EngineRandom().Next(0, total + 1);
    for (std::size_t j = 0; j < cumulative.size() && j < row->NpcList.size(); ++j) {
      if (cumulative[j] >= r) {
        data.spawnId.push_back(row->NpcList[j]);
        data.waveId.push_back(currentWaveId);
        break;
      }
    }
  }
}

// The centre is the pivot point plus the row's offset, and the meaning of SpawnParam depends on
// the shape. None and Grid are handled before Mode is looked at, because they do not use it.
void NpcSpawnHelper::SpawnPos(BattleWorld& world, platform::Vector2 playerPos, std::int32_t spawnNum,
                              std::int32_t currentWaveId) {
  using detail_NpcSpawnHelper::AllAtCentre;
  using detail_NpcSpawnHelper::kPi;
  using detail_NpcSpawnHelper::Param;
  NpcSpawnBuildData& data = *world.npcSpawnBuildData;
  const config::MapWave* row = data.Row(currentWaveId);
  if (!row) return;
  platform::Vector2 c = GetPosByPivotType(static_cast<SpawnPivotType>(row->Pivot), playerPos);
  if (!row->Offset.empty()) c.x += row->Offset[0];
  if (row->Offset.size() > 1) c.y += row->Offset[1];
  const std::vector<float>& p = row->SpawnParam;
  const std::int32_t n = spawnNum;
  IRandomSource& rnd = world.EngineRandom();
  auto rand = [&rnd](float a, float b) { return rnd.Range(a, b); };
  const bool uniform = row->Mode == SpawnMode::Uniform;
  const bool random = row->Mode == SpawnMode::Random;
  const auto shape = static_cast<SpawnShapeType>(row->Shape);
  const float p0 = Param(p, 0);
  // A single parameter makes height equal to width, so a square needs just one number.
  const float h = p.size() > 1 ? p[1] : p0;
  auto put = [&data](float x, float y) { data.spawnPos.emplace_back(x, y); };

  switch (shape) {
    case SpawnShapeType::None:
      AllAtCentre(data, c, n);
      return;
    case SpawnShapeType::Grid: {
      const float cell = Param(p, 2);
      auto& cells = detail_NpcSpawnHelper::GridScratch();
      cells.clear();
      if (cell > 0) {
        const float w = p0;
        const float gh = Param(p, 1);
        // Cells lie on multiples of the cell size and not around the centre. With centre x 3,
        // width 4 and cell 2 the columns run from floor(0.5) = 0 to floor(2.5) = 2, which is x 0,
        // 2 and 4.
        const auto i0 = static_cast<std::int32_t>(std::floor((c.y - gh / 2) / cell));
        const auto i1 = static_cast<std::int32_t>(std::floor((c.y + gh / 2) / cell));
        const auto j0 = static_cast<std::int32_t>(std::floor((c.x - w / 2) / cell));
        const auto j1 = static_cast<std::int32_t>(std::floor((c.x + w / 2) / cell));
        for (std::int32_t i = i0; i <= i1; ++i) {
          for (std::int32_t j = j0; j <= j1; ++j) cells.emplace_back(cell * static_cast<float>(j), cell * static_cast<float>(i));
        }
      }
      if (cells.empty()) {
        // No cell to take a modulo by: the batch stands on its centre.
        core::Log::Warn("[Battle] MapWave " + std::to_string(currentWaveId) + " grid covers no cell");
        AllAtCentre(data, c, n);
        return;
      }
      // Shuffles the cells so that a small batch is spread over the grid. It swaps from the end
      // down, with j drawn from 0 to i. Without world.random the cells keep their row order.
      if (world.random) {
        for (std::size_t i = cells.size() - 1; i > 0; --i) {
          const auto j = static_cast<std::size_t>(world.random->Next(0, static_cast<std::int32_t>(i) + 1));
          std::swap(cells[i], cells[j]);
        }
      }
      // A batch larger than the grid starts over: five enemies on three cells take 0, 1, 2, 0, 1.
      for (std::int32_t k = 0; k < n; ++k) data.spawnPos.push_back(cells[static_cast<std::size_t>(k) % cells.size()]);
      return;
    }
    default:
      break;
  }
  if (!uniform && !random) return;

  switch (shape) {
    case SpawnShapeType::Square:
      if (random) {
        for (std::int32_t i = 0; i < n; ++i) {
          // The draw from -1 to 1 is scaled by half the width, so a p0 of 10 reaches 5 to each
          // side.
          const float x = c.x + p0 / 2 * rand(-1, 1);
          const float y = c.y + h / 2 * rand(-1, 1);
          put(x, y);
        }
      } else {
        // Each enemy gets an equal share of the area: 10 by 10 for 4 enemies gives a cell of 5, so
        // x and y each take -5 and 0. The size is rounded to one decimal.
        const double raw = n > 0 ? std::sqrt(static_cast<double>(p0) * h / n) : 0.0;
        const auto cell = static_cast<float>(std::nearbyint(raw * 10) / 10);
        if (!(cell > 0)) {
          // A cell that rounds to 0 would never leave the first column.
          core::Log::Warn("[Battle] MapWave " + std::to_string(currentWaveId) + " square cell rounds to 0");
          AllAtCentre(data, c, n);
          return;
        }
        float jx = 0;
        float jy = 0;
        std::int32_t taken = 0;
        // Fills column by column from the low corner and stops at n, so the last column may stay
        // partly empty.
        for (float x = -p0 / 2; x < p0 / 2 && taken < n; x += cell) {
          for (float y = -h / 2; y < h / 2 && taken < n; y += cell) {
            // The third and fourth parameters are optional jitter in x and y; without them the
            // lattice is exact.
            if (p.size() > 2) jx = rand(-p[2], p[2]);
            if (p.size() > 3) jy = rand(-p[3], p[3]);
            put(c.x + x + jx, c.y + y + jy);
            ++taken;
          }
        }
      }
      return;
    case SpawnShapeType::Circle:
      for (std::int32_t i = 0; i < n; ++i) {
        if (random) {
          const double a = 2 * kPi * rand(0, 1);
          // x and y get separate radii, so the point is not on the ray at angle a, but it still
          // cannot leave the circle of radius p0.
          const double r1 = rand(0, p0);
          const double r2 = rand(0, p0);
          put(static_cast<float>(c.x + r1 * std::cos(a)), static_cast<float>(c.y + r2 * std::sin(a)));
        } else {
          const double a = rand(0, static_cast<float>(2 * kPi));
          // The square root spreads the points evenly over the area. Half the radius encloses a
          // quarter of the circle, and a draw of 0.25 with p0 8 lands at 4. Without it they would
          // crowd at the centre.
          const double r = std::sqrt(static_cast<double>(rand(0, 1))) * p0;
          put(static_cast<float>(c.x + r * std::cos(a)), static_cast<float>(c.y + r * std::sin(a)));
        }
      }
      return;
    case SpawnShapeType::SquareBorder: {
      const float w = p0;
      if (random) {
        for (std::int32_t i = 0; i < n; ++i) {
          // The side is drawn first, with equal chances whatever its length, and then a point
          // along it.
          switch (rnd.Next(0, 4)) {
            case 0:
              put(c.x + rand(-w / 2, w / 2), c.y + h / 2);
              break;
            case 1:
              put(c.x + w / 2, c.y + rand(-h / 2, h / 2));
              break;
            case 2:
              put(c.x + rand(-w / 2, w / 2), c.y - h / 2);
              break;
            default:
              put(c.x - w / 2, c.y + rand(-h / 2, h / 2));
              break;
          }
        }
      } else {
        const float perimeter = 2 * w + 2 * h;
        for (std::int32_t i = 0; i < n; ++i) {
          // Walks the border from the low left corner along the bottom, right, top and left sides.
          // With w 4, h 2 and n 4 the steps are 0, 3, 6 and 9 of 12: offsets (-2, -1), (1, -1),
          // (2, 1) and (-1, 1).
          const float g = perimeter / static_cast<float>(n) * static_cast<float>(i);
          if (g < w) {
            put(c.x - w / 2 + g, c.y - h / 2);
          } else if (g < w + h) {
            put(c.x + w / 2, c.y - h / 2 + (g - w));
          } else if (g < 2 * w + h) {
            put(c.x + w / 2 - (g - w - h), c.y + h / 2);
          } else {
            put(c.x - w / 2, c.y + h / 2 - (g - 2 * w - h));
          }
        }
      }
      return;
    }
    case SpawnShapeType::CircleBorder:
      for (std::int32_t i = 0; i < n; ++i) {
        // In uniform mode four enemies stand at 90, 180, 270 and 360 degrees.
        const double a = random ? 2 * kPi * rand(0, 1) : (i + 1) * 2 * kPi / n;
        put(static_cast<float>(c.x + p0 * std::cos(a)), static_cast<float>(c.y + p0 * std::sin(a)));
      }
      return;
    case SpawnShapeType::Xaxis:
    case SpawnShapeType::Yaxis: {
      const bool xAxis = shape == SpawnShapeType::Xaxis;
      for (std::int32_t i = 0; i < n; ++i) {
        float offset;
        if (random) {
          offset = p0 / 2 * rand(-1, 1);
        } else if (n == 1) {
          // One enemy has no spacing to divide: it takes the centre.
          offset = 0;
        } else {
          // n enemies have n - 1 gaps, so both ends are taken: p0 10 with three enemies gives -5,
          // 0 and 5.
          offset = p0 / static_cast<float>(n - 1) * static_cast<float>(i) - p0 / 2;
        }
        if (xAxis) {
          put(c.x + offset, c.y);
        } else {
          put(c.x, c.y + offset);
        }
      }
      return;
    }
    default:
      return;
  }
}

// PlayerX and PlayerY follow the player along one axis and stay at 0 on the other. An unlisted
// type falls back to the map's origin.
platform::Vector2 NpcSpawnHelper::GetPosByPivotType(SpawnPivotType type, platform::Vector2 playerPos) {
  switch (type) {
    case SpawnPivotType::Player:
      return playerPos;
    case SpawnPivotType::PlayerX:
      return {playerPos.x, 0};
    case SpawnPivotType::PlayerY:
      return {0, playerPos.y};
    default:
      return {0, 0};
  }
}

// Looks one wave past currentMaxWave, so it has to run after EnemySpawnByTime has raised that
// number. Without a wave table the time is 0.
void NpcSpawnHelper::SetNextWaveTime(BattleWorld& world) {
  const NpcSpawnBuildData* data = world.npcSpawnBuildData.get();
  world.nextWaveStartTime = data && data->cacheWaveTable ? data->cacheWaveTable->GetTimeByWave(world.currentMaxWave + 1) : 0.0f;
}

float NpcSpawnHelper::GetFinalWaveTime(const BattleWorld& world) {
  const NpcSpawnBuildData* data = world.npcSpawnBuildData.get();
  return data && data->cacheWaveTable ? data->cacheWaveTable->GetFinalWaveTime() : 0.0f;
}

// Gives a unit vector, so (3, 4) becomes (0.6, 0.8). A missing, incomplete or nearly zero Dir
// gives zero, which avoids a division by almost nothing and which CreateNpc takes as no starting
// movement.
platform::Vector3 NpcSpawnHelper::GetDir(const NpcSpawnBuildData& data, std::int32_t waveId) {
  const config::MapWave* row = data.Row(waveId);
  if (!row || row->Dir.size() < 2) return platform::Vector3::Zero();
  const platform::Vector2 d(row->Dir[0], row->Dir[1]);
  const float len = d.Magnitude();
  if (len <= 1e-5f) return platform::Vector3::Zero();
  return {d.x / len, d.y / len, 0};
}

// Moves each started row's last batch back by one interval, so that it owes one batch more. With
// Interval 2, a stored 14 becomes 12, and at time 14.5 the row fires again. Rows marked Unreset
// are left alone, and one ended with infinity stays ended, since infinity minus an interval is
// still infinity.
void NpcSpawnHelper::ResetWaveAll(const BattleWorld& world, NpcSpawnBuildData& data) {
  if (!world.Params().WaveReset) return;
  for (auto& [id, last] : data.id2Time) {
    const config::MapWave* row = data.Row(id);
    if (!row || row->Unreset) continue;
    last -= row->Interval;
  }
}

}  // namespace battle
