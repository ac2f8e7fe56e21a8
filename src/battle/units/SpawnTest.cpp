/*
 * Checks how wave rows become spawn orders and how orders become enemies. Most tests build a world
 * from a few rows and ask At for the orders of one battle time; At skips the systems, so batch
 * counts, kinds and positions can be read before any enemy exists. What a row has already fired is
 * kept in the world between calls, so the times asked of one world must go forward, and a new
 * Build starts afresh. The later tests start the systems and step frames to see the enemies, the
 * reports and the wave clock, and the last one looks at what set-up alone prepares.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "battle/graph/FSMManager.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/units/EnemySystems.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "config/Skill.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

// With one enemy per batch, the number of spawn ids in a frame equals the number of batches, which
// many tests rely on. The World pivot keeps positions relative to the origin unless a test changes
// it.
config::MapWave SpawnRow(std::int32_t id, float start, float end, float interval) {
  config::MapWave row;
  row.ID = id;
  row.Wave = 1;
  row.StartTime = start;
  row.EndTime = end;
  row.Interval = interval;
  row.SpawnMin = 1;
  row.SpawnMax = 1;
  row.NpcList = {9001};
  row.Pivot = SpawnPivotType::World;
  return row;
}

class SpawnTest : public ::testing::Test {
 protected:
  SpawnTest() { builder_.Tables().Add(testkit::EnemyRow(9001, 100, 0)).Add(testkit::EnemyRow(9002, 100, 0)); }

  // Replaces the waves of map 1 and builds a new world, so it can be called in a loop. A scripted
  // engine stays in the builder's settings for later builds; a test that wants it gone has to
  // start from a new builder.
  void Build(std::vector<config::MapWave> rows, std::shared_ptr<IRandomSource> engine = nullptr) {
    builder_.Tables().SetWaves(1, std::move(rows));
    if (engine) builder_.Init([engine](BattleInitData& d) { d.sources.engineRandom = engine; });
    h_ = builder_.Build();
  }

  // The orders of a frame at battle time t.
  NpcSpawnBuildData& At(float t) {
    // Sets the clock directly, so a jump from 3 to 9.5 acts as one long frame. The wall is taken
    // to stand at (0, -15). The result holds the orders of this call only and belongs to the
    // current world.
    h_.world->time = t;
    NpcSpawnHelper::EnemySpawnByTime(*h_.world, {0, -15});
    return *h_.world->npcSpawnBuildData;
  }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  testkit::BattleHarness h_;
};

TEST_F(SpawnTest, RowFiresAtStartThenEveryIntervalUntilItsEnd) {
  Build({SpawnRow(1, 0, 10, 3)});
  // Batches fall due at 0, 3, 6 and 9. The frame at 9.5 owes both 6 and 9, while 12 lies past the
  // end at 10 and gives nothing.
  std::vector<std::pair<float, std::size_t>> frames = {{0, 1}, {2.9f, 0}, {3, 1}, {9.5f, 2}, {12, 0}, {40, 0}};
  for (auto [t, batches] : frames) EXPECT_EQ(At(t).spawnId.size(), batches) << "t = " << t;
  // The row remembers the due time of its last batch, 9, and not the frame time 9.5, so late
  // frames do not shift the rhythm.
  EXPECT_FLOAT_EQ(h_.world->npcSpawnBuildData->id2Time.at(1), 9);
}

// A row first seen at 7.5 fires for 0, 2, 4 and 6, although 6 is past its end at 5. The end counts
// from the next call on, so the batch due at 8 is dropped.
TEST_F(SpawnTest, FirstSightCatchesUpWithoutTheEndLimit) {
  Build({SpawnRow(1, 0, 5, 2)});
  EXPECT_EQ(At(7.5f).spawnId.size(), 4u);
  EXPECT_FLOAT_EQ(h_.world->npcSpawnBuildData->id2Time.at(1), 6);
  EXPECT_EQ(At(9).spawnId.size(), 0u);
}

TEST_F(SpawnTest, BatchSizesAndWeightedKinds) {
  // Batch size 4 (Next(4, 5)), then four kind draws in [0, 5): 0 and 1 take the
  // first entry (weight 1, plus the draw of 0), 2 and 4 the second (weight 3).
  auto script = std::make_shared<testkit::ScriptedRandom>(std::vector<double>{0.5, 0.0, 0.2, 0.4, 0.99});
  config::MapWave row = SpawnRow(1, 0, 10, 100);
  // Even with equal bounds the batch size takes one draw, which is why the script starts with a
  // value that has no effect on the kinds.
  row.SpawnMin = 4;
  row.SpawnMax = 4;
  row.NpcList = {9001, 9002};
  row.WeightList = {1, 3};
  Build({row}, script);
  EXPECT_EQ(At(0).spawnId, (std::vector<std::int32_t>{9001, 9001, 9002, 9002}));
  EXPECT_EQ(h_.world->npcSpawnBuildData->waveId, (std::vector<std::int32_t>{1, 1, 1, 1}));

  // SpawnMin 2, SpawnMax 4: each batch size lies in [2, 4].
  builder_ = testkit::UnitBuilder();
  // The new builder leaves the scripted numbers behind, and with them the fixture's enemy rows, so
  // these are added again.
  builder_.Tables().Add(testkit::EnemyRow(9001, 100, 0)).Add(testkit::EnemyRow(9002, 100, 0));
  row.SpawnMin = 2;
  row.WeightList.clear();
  row.Interval = 1;
  row.EndTime = 100;
  Build({row});
  At(0);
  // The call at 0 has used the first batch, so the jump to 50 owes the batches due from 1 to 50,
  // fifty in all. The end was moved to 100 so that it does not cut them short.
  std::size_t total = At(50).spawnId.size();
  EXPECT_GE(total, 2u * 50);
  EXPECT_LE(total, 4u * 50);
}

struct ShapeCase {
  const char* name;
  SpawnShapeType shape;
  SpawnMode mode;
  std::vector<float> param;
  std::int32_t count;
  std::vector<platform::Vector2> expected;
};

TEST_F(SpawnTest, UniformShapesLayOutTheirPoints) {
  // Uniform layouts are fixed, so exact points can be listed. The 4 by 2 border has a length of
  // 12, so six enemies stand 2 apart, starting at the lower left corner. The circle starts at the
  // top and goes anticlockwise, and an axis of length 4 includes both ends.
  const ShapeCase cases[] = {
      {"None", SpawnShapeType::None, SpawnMode::Random, {}, 2, {{0, 0}, {0, 0}}},
      {"SquareBorder",
       SpawnShapeType::SquareBorder,
       SpawnMode::Uniform,
       {4, 2},
       6,
       {{-2, -1}, {0, -1}, {2, -1}, {2, 1}, {0, 1}, {-2, 1}}},
      {"Square", SpawnShapeType::Square, SpawnMode::Uniform, {4, 2}, 2, {{-2, -1}, {0, -1}}},
      {"CircleBorder", SpawnShapeType::CircleBorder, SpawnMode::Uniform, {2}, 4, {{0, 2}, {-2, 0}, {0, -2}, {2, 0}}},
      {"Xaxis", SpawnShapeType::Xaxis, SpawnMode::Uniform, {4}, 3, {{-2, 0}, {0, 0}, {2, 0}}},
      {"Yaxis", SpawnShapeType::Yaxis, SpawnMode::Uniform, {4}, 3, {{0, -2}, {0, 0}, {0, 2}}},
      // One enemy on a uniform axis takes the centre.
      {"Xaxis one", SpawnShapeType::Xaxis, SpawnMode::Uniform, {4}, 1, {{0, 0}}},
      // Mended: a square cell that rounds to 0 would loop for ever; the batch takes the centre.
      {"Square cell 0", SpawnShapeType::Square, SpawnMode::Uniform, {0.01f, 0.01f}, 3, {{0, 0}, {0, 0}, {0, 0}}},
      // Mended: a grid without cells would take a modulo by 0.
      {"Grid cell 0", SpawnShapeType::Grid, SpawnMode::Random, {4, 4, 0}, 2, {{0, 0}, {0, 0}}},
      {"Grid no cell", SpawnShapeType::Grid, SpawnMode::Random, {-4, -4, 1}, 1, {{0, 0}}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    config::MapWave row = SpawnRow(1, 0, 10, 100);
    row.Shape = c.shape;
    row.Mode = c.mode;
    row.SpawnParam = c.param;
    row.SpawnMin = row.SpawnMax = c.count;
    Build({row});
    const auto& pos = At(0).spawnPos;
    // Must stop the test on a mismatch, since the loop below indexes the expected points by the
    // number of actual ones.
    ASSERT_EQ(pos.size(), c.expected.size());
    for (std::size_t i = 0; i < pos.size(); ++i) {
      EXPECT_NEAR(pos[i].x, c.expected[i].x, 1e-4) << i;
      EXPECT_NEAR(pos[i].y, c.expected[i].y, 1e-4) << i;
    }
  }
}

TEST_F(SpawnTest, RandomShapesStayInsideTheirArea) {
  struct Area {
    SpawnShapeType shape;
    std::vector<float> param;
    // The lambdas capture nothing, so they convert to plain function pointers; a check that needs
    // outside values would not compile here.
    bool (*inside)(platform::Vector2);
  };
  const Area areas[] = {
      {SpawnShapeType::Square, {4, 2}, [](platform::Vector2 p) { return std::fabs(p.x) <= 2 && std::fabs(p.y) <= 1; }},
      {SpawnShapeType::Circle, {2}, [](platform::Vector2 p) { return std::fabs(p.x) <= 2 && std::fabs(p.y) <= 2; }},
      {SpawnShapeType::SquareBorder,
       {4, 2},
       [](platform::Vector2 p) {
         // A border point lies on a vertical edge, x = 2 or -2 with y within 1, or on a horizontal
         // one, y = 1 or -1 with x within 2. The small tolerance absorbs float rounding.
         return (std::fabs(std::fabs(p.x) - 2) < 1e-4 && std::fabs(p.y) <= 1) ||
                (std::fabs(std::fabs(p.y) - 1) < 1e-4 && std::fabs(p.x) <= 2);
       }},
      {SpawnShapeType::CircleBorder, {2}, [](platform::Vector2 p) { return std::fabs(p.Magnitude() - 2) < 1e-4; }},
      {SpawnShapeType::Xaxis, {4}, [](platform::Vector2 p) { return std::fabs(p.x) <= 2 && p.y == 0; }},
      {SpawnShapeType::Yaxis, {4}, [](platform::Vector2 p) { return p.x == 0 && std::fabs(p.y) <= 2; }},
  };
  for (const Area& a : areas) {
    for (SpawnMode mode : {SpawnMode::Random, SpawnMode::Uniform}) {
      // Packs shape and mode into one number for the failure message: shape value 3 with mode
      // value 1 reads 31.
      SCOPED_TRACE(static_cast<int>(a.shape) * 10 + static_cast<int>(mode));
      config::MapWave row = SpawnRow(1, 0, 10, 100);
      row.Shape = a.shape;
      row.Mode = mode;
      row.SpawnParam = a.param;
      row.SpawnMin = row.SpawnMax = 20;
      if (a.shape == SpawnShapeType::Square && mode == SpawnMode::Uniform) row.SpawnMin = row.SpawnMax = 2;
      Build({row});
      const auto& pos = At(0).spawnPos;
      // Without this, a shape that gave no points would pass, because the loop after it would
      // check nothing.
      EXPECT_FALSE(pos.empty());
      for (platform::Vector2 p : pos) EXPECT_TRUE(a.inside(p)) << p.x << ", " << p.y;
    }
  }
}

// Three cells serve six enemies: the shuffled order is used once and then again from its start, so
// enemy 4 shares the cell of enemy 1.
TEST_F(SpawnTest, GridCellsAreShuffledAndReusedInTurn) {
  config::MapWave row = SpawnRow(1, 0, 10, 100);
  row.Shape = SpawnShapeType::Grid;
  row.SpawnParam = {2, 0, 1};  // x cells -1, 0, 1 on the line y = 0
  row.SpawnMin = row.SpawnMax = 6;
  Build({row});
  const auto& pos = At(0).spawnPos;
  ASSERT_EQ(pos.size(), 6u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(pos[k].x, pos[k + 3].x);
    EXPECT_EQ(pos[k].y, 0);
  }
  // The order is random but the sum is not: -1 + 0 + 1 is 0 however the cells are shuffled.
  EXPECT_FLOAT_EQ(pos[0].x + pos[1].x + pos[2].x, 0);
}

// The Player pivot is the wall position handed in by At, so an offset of (1, 2) from (0, -15)
// gives (1, -13). A Read row ignores its own pivot and takes the stored reference.
TEST_F(SpawnTest, PivotOffsetAndStoredReference) {
  config::MapWave player = SpawnRow(1, 0, 10, 100);
  player.Pivot = SpawnPivotType::Player;
  player.Offset = {1, 2};
  config::MapWave reader = SpawnRow(2, 0, 10, 100);
  reader.Pivot = SpawnPivotType::Player;
  reader.PositionType = SpawnPositionType::Read;
  Build({player, reader});
  const auto& pos = At(0).spawnPos;
  ASSERT_EQ(pos.size(), 2u);
  EXPECT_FLOAT_EQ(pos[0].x, 1);
  EXPECT_FLOAT_EQ(pos[0].y, -13);
  // Before any Write the stored reference is (0, 0).
  EXPECT_FLOAT_EQ(pos[1].y, 0);

  player.PositionType = SpawnPositionType::Write;
  Build({player, reader});
  // The writer comes first in the list, so the reader sees its value within the same frame. What
  // is stored is the pivot without the writer's offset: -15, not -13.
  EXPECT_FLOAT_EQ(At(0).spawnPos[1].y, -15);
}

// An interval of 0 means a single batch at the start time. Dividing the elapsed time by it would
// give no usable count, so later frames must stay empty.
TEST_F(SpawnTest, IntervalOfZeroFiresOneBatch) {
  Build({SpawnRow(1, 1, 10, 0)});
  EXPECT_EQ(At(0.5f).spawnId.size(), 0u);
  EXPECT_EQ(At(1).spawnId.size(), 1u);
  EXPECT_EQ(At(2).spawnId.size(), 0u);
  EXPECT_EQ(At(50).spawnId.size(), 0u);
}

// A row whose interval gives more batches than a frame spawns (or no count at all) is refused,
// logged, and finished, instead of spawning millions of batches in one frame.
TEST_F(SpawnTest, ARowWhoseTimesGiveNoSaneBatchCountIsRefusedOnceAndFinished) {
  struct Case {
    const char* what;
    config::MapWave row;
    float first, later;
    std::size_t firstBatches;
  };
  // An interval of a millionth of a second owes about ten million batches at time 10. In the other
  // two cases the batch at time 0 is still fired, and the refusal comes only when the next count
  // is worked out.
  for (const Case& c : {Case{"a tiny interval at first sight", SpawnRow(1, 0, 100, 1e-6f), 10, 20, 0},
                        Case{"a tiny interval after the first batch", SpawnRow(1, 0, 100, 1e-6f), 0, 20, 1},
                        Case{"an end time that is not a number", SpawnRow(1, 0, NAN, 1), 0, 20, 1}}) {
    core::LogCapture log;
    Build({c.row});
    EXPECT_EQ(At(c.first).spawnId.size(), c.firstBatches) << c.what;
    EXPECT_EQ(At(c.later).spawnId.size(), 0u) << c.what;
    // A third look shows that the row is finished and not just skipped for one frame: it neither
    // spawns nor logs a second time.
    EXPECT_EQ(At(c.later + 10).spawnId.size(), 0u) << c.what;
    EXPECT_LE(log.Count("MapWave batches"), 1u) << c.what;
  }
}

TEST_F(SpawnTest, NextWaveStartTimeFollowsTheHighestStartedWave) {
  std::vector<config::MapWave> rows;
  for (int w = 1; w <= 3; ++w) {
    // Wave w runs from 30 * (w - 1) to 30 * w, so the waves start at 0, 30 and 60 and the last one
    // ends at 90.
    config::MapWave row = SpawnRow(w, 30.0f * (w - 1), 30.0f * w, 100);
    row.Wave = w;
    rows.push_back(row);
  }
  Build(rows);
  h_.StartSystems();
  EXPECT_EQ(h_.world->maxWave, 3);
  h_.Step(0.5f);
  EXPECT_EQ(h_.world->currentMaxWave, 1);
  EXPECT_FLOAT_EQ(h_.world->nextWaveStartTime, 30);
  h_.world->time = 45;
  h_.Step(0.5f);
  EXPECT_FLOAT_EQ(h_.world->nextWaveStartTime, 60);
  h_.world->time = 70;
  h_.Step(0.5f);
  EXPECT_EQ(h_.world->currentMaxWave, 3);
  // Wave 3 is the last, so no start time is left and 0 stands for none. The final wave time is the
  // end of the last row, 90, and not its start.
  EXPECT_FLOAT_EQ(h_.world->nextWaveStartTime, 0);
  EXPECT_FLOAT_EQ(NpcSpawnHelper::GetFinalWaveTime(*h_.world), 90);
}

TEST_F(SpawnTest, SpawnSystemMakesEnemiesAndReportsTheirUidWithoutSlot) {
  ScopedUnitServices services;
  std::vector<WaveNpcReport> reports;
  std::vector<std::int32_t> waves;
  services->ReportWave = [&](BattleWorld&, const std::vector<WaveNpcReport>& list) {
    reports.insert(reports.end(), list.begin(), list.end());
  };
  services->ReportWaveID = [&](BattleWorld&, std::int32_t wave) { waves.push_back(wave); };
  config::MapWave row = SpawnRow(7, 0, 10, 100);
  row.SpawnMin = row.SpawnMax = 2;
  // A negative entry -n points at place n - 1 of the map's enemy list, so -2 picks 9001 and not
  // 9002.
  row.NpcList = {-2};  // the map's enemy list entry 1
  row.Dir = {0, -3};
  builder_.Tables().EditMap(1)->EnemyList = {9002, 9001};
  Build({row});
  h_.StartSystems();
  h_.Step(0.1f);
  ASSERT_EQ(h_.world->enemyList.Count(), 2);
  ASSERT_EQ(reports.size(), 2u);
  // The wave number 1 is reported once for the two enemies, whereas the report for each enemy
  // carries the row's ID, 7. The row is given different values for the two so that a mix-up shows.
  EXPECT_EQ(waves, std::vector<std::int32_t>{1});
  for (int i = 0; i < 2; ++i) {
    const NpcEntity& e = h_.world->enemyList.Ref(i);
    EXPECT_EQ(e.npcId, 9001);
    EXPECT_EQ(e.waveCfgID, 7);
    // The row's direction (0, -3) is brought to length 1, so its length has no effect on the
    // movement.
    EXPECT_FLOAT_EQ(e.moveDir.y, -1);
    EXPECT_EQ(reports[static_cast<std::size_t>(i)].npcUid, e.uid.RealUid());
    // The low 11 bits must be zero, so the slot does not reach the report; the check after the
    // loop makes sure the two ids still differ without it.
    EXPECT_EQ(reports[static_cast<std::size_t>(i)].npcUid & 0x7FF, 0);
    EXPECT_EQ(reports[static_cast<std::size_t>(i)].waveID, 7);
  }
  EXPECT_NE(reports[0].npcUid, reports[1].npcUid);
}

TEST_F(SpawnTest, UnknownNpcIdsAreSkippedAndNotReported) {
  ScopedUnitServices services;
  int reported = 0;
  // Adds up entries and not calls, so a report with an empty list would also be accepted.
  services->ReportWave = [&](BattleWorld&, const std::vector<WaveNpcReport>& list) { reported += static_cast<int>(list.size()); };
  config::MapWave row = SpawnRow(1, 0, 10, 100);
  row.NpcList = {-9};  // past the map's enemy list: 0, no row
  Build({row});
  h_.StartSystems();
  h_.Step(0.1f);
  EXPECT_EQ(h_.world->enemyList.Count(), 0);
  EXPECT_EQ(reported, 0);
}

// The world's set-up sizes the model pool of every NPC the waves name and asks for the graphs of
// their skills once, before the first enemy is made; an id without a row, a row without a model
// and a skill without a graph ask for nothing.
TEST_F(SpawnTest, TheWavePlansNpcsArePresetAtSetUp) {
  config::Npc slime = testkit::EnemyRow(9003, 100, 0);
  slime.Model = "slime";
  // The three skills cover the three outcomes: 7001 names a graph, 7002 has a row but no graph,
  // and 7999 has no row.
  slime.SkillList = {7001, 7002, 7999};
  config::Npc bare = testkit::EnemyRow(9004, 100, 0);
  // Shares skill 7001 with the slime, so asking for graphs per NPC would log the message twice.
  bare.SkillList = {7001};
  config::Skill spit;
  spit.ID = 7001;
  spit.Blueprint = "SpitNotPacked";
  config::Skill plain;
  plain.ID = 7002;
  builder_.Tables().Add(slime).Add(bare).Add(spit).Add(plain);
  builder_.Parameters([](BattleClientParameters& p) { p.ModelNpcMaxSize = 37; });
  // Graph requests reach the graph manager through these hooks, so they have to be in place before
  // Build or nothing would be asked for.
  builder_.Hooks([](BattleHooks& hooks) { InstallGraphHooks(hooks); });
  config::MapWave row = SpawnRow(1, 0, 10, 3);
  row.NpcList = {9003, 9004, 9099};
  // Has to exist before Build, since the message is written during set-up and no frame is stepped
  // here.
  core::LogCapture log;
  Build({row});
  EXPECT_EQ(h_.display->poolCapacities, (std::map<std::string, std::int32_t>{{"slime", 37}}));
  EXPECT_EQ(log.Count("[FSMManager] Skill 7001 names graph SpitNotPacked"), 1u);
  // Counting the bare prefix as well shows that the line about 7001 is the only one, so 7002 and
  // 7999 caused no message.
  EXPECT_EQ(log.Count("[FSMManager]"), 1u);
  EXPECT_EQ(h_.world->enemyList.Count(), 0);
}

}  // namespace
}  // namespace battle
