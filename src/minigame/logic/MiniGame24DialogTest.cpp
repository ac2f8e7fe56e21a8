// Pig pen: the run and push rules on small pens as one table, the map and direction errors, and
// the screen against the local game server: a blocked pig runs 48 pixels and loses, a pig
// leaving through the door wins once, taps during a run are ignored, a bad map is logged by the
// launch task; the sample's first level holds every fence kind and a pig of each way, all of
// which get out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "config/MiniGame24LevelTable.h"
#include "config/MiniGame24PigTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/logic/MiniGame24Dialog.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/LogicTestKit.h"
#include "net/messages/minigame.pb.h"

namespace minigame {
namespace {

constexpr int N = static_cast<int>(TileType::None);
constexpr int F = static_cast<int>(TileType::Floor);
constexpr int D = static_cast<int>(TileType::Door);
constexpr int H = static_cast<int>(TileType::FenceHL);

struct PushCase {
  const char* name;
  int rows, columns, padding;
  std::vector<std::int32_t> level;
  PigTile pig;
  std::vector<PigTile> others;  // marked on the map before the push
  bool ok;
  int step;
  int headRow, headCol;  // after the push
};

TEST(PigstyTest, RunsAndPushesFollowTheFloorUnderTheTail) {
  const PushCase cases[] = {
      {"fence straight ahead: no run, fails",
       3,
       3,
       1,
       {H, H, H, F, F, F, F, F, F},
       {PigDirection::Up, 5, 2, 1, 1},
       {},
       false,
       0,
       2,
       1},
      {"door exit to the map's edge", 3, 3, 1, {H, D, H, F, F, F, F, F, F}, {PigDirection::Up, 5, 3, 2, 1}, {}, true, 3, 0, 2},
      {"tail on a door fails", 3, 3, 1, {H, D, H, F, F, F, F, F, F}, {PigDirection::Up, 5, 2, 2, 2}, {}, false, 2, 2, 2},
      {"a left cell passes before floor, stops after",
       1,
       5,
       0,
       {F, N, F, N, F},
       {PigDirection::Right, 5, 0, 0, 1},
       {},
       true,
       2,
       0,
       2},
      {"a run shorter than the pig fails", 1, 6, 0, {F, F, F, F, H, F}, {PigDirection::Right, 5, 0, 2, 3}, {}, false, 1, 0, 2},
      {"stopped by another pig on floor stays there",
       1,
       6,
       0,
       {F, F, F, F, F, F},
       {PigDirection::Left, 5, 0, 5, 1},
       {{PigDirection::Up, 6, 0, 1, 1}},
       true,
       3,
       0,
       2},
      {"down and left runs", 2, 2, 1, {F, F, F, F}, {PigDirection::Down, 5, 1, 1, 1}, {}, true, 2, 3, 1},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pigsty pen(c.rows, c.columns, c.padding, c.level);
    EXPECT_EQ(pen.rows, c.rows + 2 * c.padding);
    EXPECT_EQ(pen.columns, c.columns + 2 * c.padding);
    for (const PigTile& o : c.others) pen.MarkPigOnMap(o, o.row, o.col, o.dir, o.PigID);
    PigTile pig = c.pig;
    pen.MarkPigOnMap(pig, pig.row, pig.col, pig.dir, pig.PigID);
    const std::vector<std::vector<int>> before = pen.map;
    int step = -1;
    EXPECT_EQ(pen.Push(pig, step), c.ok);
    EXPECT_EQ(step, c.step);
    EXPECT_EQ(pig.row, c.headRow);
    EXPECT_EQ(pig.col, c.headCol);
    EXPECT_EQ(pen.Count, c.ok ? 1 : 0);
    if (!c.ok) {
      EXPECT_EQ(pen.map, before);  // a failed push changes nothing
    } else {
      EXPECT_EQ(pen.At(pig.row, pig.col), pig.PigID);
      EXPECT_EQ(pen.At(c.pig.row, c.pig.col) == pig.PigID, c.step < pig.length);
    }
  }
}

TEST(PigstyTest, ABadMapOrDirectionRaisesItsArgumentError) {
  try {
    Pigsty pen(10, 8, 3, std::vector<std::int32_t>(79, 0));
    FAIL() << "a map of 79 values was taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "The length of the input list does not match rows * columns.");
  }
  Pigsty pen(10, 8, 3, std::vector<std::int32_t>(80, 0));
  EXPECT_EQ(pen.At(3, 3), F);
  EXPECT_EQ(pen.At(0, 0), F);
  EXPECT_THROW(Pigsty::GetDirectionDelta(static_cast<PigDirection>(5)), std::out_of_range);
  EXPECT_THROW(Pigsty::GetDirectionDelta(static_cast<PigDirection>(0)), std::out_of_range);
  const PigDeltas d = Pigsty::GetDirectionDeltas(PigDirection::Right, 4, 6, 3, 2);
  EXPECT_EQ(d.colShift, 3);
  EXPECT_EQ(d.tailCol, 8);
  EXPECT_EQ(d.tailRow, 4);
}

// A level map of 80 values: fence along level row 0 with a door at column 2, floor elsewhere.
std::string PenMap(int size = 80) {
  std::string out = "\"";
  for (int i = 0; i < size; ++i) {
    if (i) out += ",";
    out += i < 8 ? (i == 2 ? "1" : "2") : "0";
  }
  return out + "\"";
}

class MiniGame24DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pig::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame24");
    pkg->AddComponent("unit_pig_up_1");
    pkg->AddComponent("unit_pig_dow_1");
    for (const char* image : {"img_Base", "img_5", "img_6", "img_7"}) pkg->AddComponent(image);
    using logictest::Node;
    logictest::AddGameDialog<MiniGame24Dialog>(
        bed_, "MiniGame24Dialog", {Node("level", "text"), Node("floorRoot", "component"), Node("resRoot", "component")});
    player::LoadCsvText(config::MiniGame24PigTable::Instance(),
                        "ID,Source,Size,Direction\nint32,string,int32,int32\nid,src,size,dir\n,,,\n"
                        "1,unit_pig_up_1,1,1\n2,unit_pig_up_1,1,1\n3,unit_pig_dow_1,2,2\n4,unit_pig_up_1,1,7\n");
    // 1: a pig under the fence (blocked) and one under the door; 2: the door pig alone;
    // 3: a map of 79 values; 4: a pig of direction 7; 5: pig 1 under the door and pig 2 below it.
    player::LoadCsvText(config::MiniGame24LevelTable::Instance(),
                        "ID,Pos,Map\nint32,list<int32>,list<int32>\nid,pos,map\n,,\n"
                        "1,\"2,8,0,2,18,0\"," +
                            PenMap() + "\n2,\"2,42,0\"," + PenMap() + "\n3,\"2,42,0\"," + PenMap(79) + "\n4,\"4,42,0\"," +
                            PenMap() + "\n5,\"1,42,0,2,50,0\"," + PenMap() + "\n");
    bed_.Games("24,524,MiniGame24Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override {
    config::MiniGame24PigTable::Instance().Unload();
    config::MiniGame24LevelTable::Instance().Unload();
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame24DialogTest, ABlockedPigRunsFortyEightPixelsAndLosesWithoutAReport) {
  auto game = logictest::Start<MiniGame24Dialog>(bed_, "MiniGame24Dialog", 24, 0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->level->Text(), "LevelNameDesc");  // no tip row: the key is the format
  ASSERT_EQ(game->Pigs().size(), 2u);
  Pig* blocked = game->Pigs()[0];
  Pig* door = game->Pigs()[1];
  EXPECT_EQ(blocked->row, 4);
  EXPECT_EQ(blocked->col, 3);
  EXPECT_FLOAT_EQ(blocked->X(), -336);
  EXPECT_FLOAT_EQ(blocked->Y(), -432 + 96 - 48);
  EXPECT_EQ(game->floorRoot->NumChildren(), 72);  // floor cells only
  // resRoot is sorted by y: the fences (y -432) before the pigs.
  EXPECT_EQ(game->resRoot->GetChildAt(game->resRoot->NumChildren() - 1), door);

  const float y0 = blocked->Y();
  blocked->FireClick();
  door->FireClick();  // ignored while the first pig runs
  EXPECT_FALSE(door->isMove);
  logictest::Run(bed_, 0.2);
  EXPECT_FLOAT_EQ(blocked->Y(), y0 - 48);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  blocked->FireClick();  // a pig runs once
  EXPECT_TRUE(logictest::Sent(bed_).empty());
}

TEST_F(MiniGame24DialogTest, APigLeavingThroughTheDoorWinsAfterItsRunAndReportsOnce) {
  auto game = logictest::Start<MiniGame24Dialog>(bed_, "MiniGame24Dialog", 24, 1);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->Pigs().size(), 1u);
  Pig* pig = game->Pigs()[0];
  const float y0 = pig->Y();
  pig->FireClick();
  EXPECT_EQ(game->pigsty->Count, 1);
  EXPECT_EQ(pig->row, 0);  // over the door and the border floor to the map's edge
  logictest::Run(bed_, 0.5);
  EXPECT_FALSE(game->isGameOver);  // still running: 8 cells, 748 px, 0.748 s
  logictest::Run(bed_, 0.4);
  EXPECT_FLOAT_EQ(pig->Y(), y0 - (96 * 8 - 20));
  EXPECT_TRUE(game->isGameOver);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  logictest::Run(bed_, 0.2);
  const auto sent = logictest::Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 524);
  EXPECT_EQ(sent[0].Level, 2);
}

TEST_F(MiniGame24DialogTest, ABadMapOrDirectionIsLoggedByTheLaunchTaskWithoutACrash) {
  for (const auto& [level, text] :
       {std::pair{2, "The length of the input list does not match rows * columns."}, std::pair{3, "is no pig direction"}}) {
    core::LogCapture log;
    auto game = logictest::Start<MiniGame24Dialog>(bed_, "MiniGame24Dialog", 24, level);
    ASSERT_TRUE(game);
    bed_.Loop().StepFrames(2);
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.message.find(text) != std::string::npos;
    EXPECT_TRUE(logged) << text;
    EXPECT_FALSE(game->isGameOver);
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

// The pen's cells hold pig ids beside the tile types: pig 1 would read as a door, through which
// the pig behind it would run out. It is refused with a logged error and the other pig stays.
TEST_F(MiniGame24DialogTest, APigWhoseIdReadsAsADoorIsSkippedWithALoggedError) {
  core::LogCapture log;
  auto game = logictest::Start<MiniGame24Dialog>(bed_, "MiniGame24Dialog", 24, 4);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->Pigs().size(), 1u);
  EXPECT_EQ(game->Pigs()[0]->PigID, 2);
  EXPECT_EQ(game->pigsty->At(5 + 3, 2 + 3), static_cast<int>(TileType::Floor));  // cell 42 stays floor
  bool logged = false;
  for (const auto& line : log.Lines()) logged = logged || line.message.find("a pig id must be above 1") != std::string::npos;
  EXPECT_TRUE(logged);
}

// The sample's first level: a fence and a corner of every kind on the map, and one pig of each
// way, every one of which can be pushed out of the pen in some order.
TEST(PigstySampleTest, LevelOneHoldsEveryFenceAndAPigOfEachWayAllOfWhichGetOut) {
  arcadetest::LoadSampleRows(config::MiniGame24PigTable::Instance(), "MiniGame24Pig");
  arcadetest::LoadSampleRows(config::MiniGame24LevelTable::Instance(), "MiniGame24Level");
  const config::MiniGame24Level* row = config::MiniGame24LevelTable::Instance().Get(1);
  ASSERT_TRUE(row);
  for (int kind = static_cast<int>(TileType::FenceHL); kind <= static_cast<int>(TileType::CornerRD); ++kind)
    EXPECT_NE(std::find(row->Map.begin(), row->Map.end(), kind), row->Map.end()) << "tile kind " << kind;
  Pigsty pen(MiniGame24Dialog::ROW_COUNT, MiniGame24Dialog::PER_ROW_COUNT, MiniGame24Dialog::PADDING, row->Map);
  std::vector<PigTile> pigs;
  for (std::size_t k = 0; k + 2 < row->Pos.size(); k += 3) {
    const config::MiniGame24Pig* cfg = config::MiniGame24PigTable::Instance().Get(row->Pos[k]);
    ASSERT_TRUE(cfg);
    EXPECT_GT(cfg->ID, static_cast<int>(TileType::Door));  // a pig's cells never read as floor or a door
    ASSERT_EQ(row->Pos[k + 2], 0);                         // drawn on its cell, no offset
    PigTile pig{static_cast<PigDirection>(cfg->Direction), cfg->ID,
                row->Pos[k + 1] / MiniGame24Dialog::PER_ROW_COUNT + MiniGame24Dialog::PADDING,
                row->Pos[k + 1] % MiniGame24Dialog::PER_ROW_COUNT + MiniGame24Dialog::PADDING, cfg->Size};
    pen.MarkPigOnMap(pig, pig.row, pig.col, pig.dir, pig.PigID);
    pigs.push_back(pig);
  }
  std::set<PigDirection> ways;
  for (const PigTile& pig : pigs) ways.insert(pig.dir);
  EXPECT_EQ(ways.size(), 4u);
  std::vector<bool> out(pigs.size(), false);
  for (std::size_t round = 0; round < pigs.size(); ++round) {
    bool pushed = false;
    for (std::size_t i = 0; i < pigs.size() && !pushed; ++i) {
      if (out[i]) continue;
      Pigsty trial = pen;
      PigTile copy = pigs[i];
      int step = 0;
      if (!trial.Push(copy, step)) continue;
      ASSERT_TRUE(pen.Push(pigs[i], step));
      out[i] = pushed = true;
    }
    ASSERT_TRUE(pushed) << "no pig can get out in round " << round;
  }
  EXPECT_EQ(pen.Count, static_cast<int>(pigs.size()));
  config::MiniGame24PigTable::Instance().Unload();
  config::MiniGame24LevelTable::Instance().Unload();
}

}  // namespace
}  // namespace minigame
