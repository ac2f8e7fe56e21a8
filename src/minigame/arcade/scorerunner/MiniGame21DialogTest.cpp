// The score runner played through the launch path against the local server, on the manual
// clock: road strings and box contacts as case tables, whole plays by scripted roads (gates
// absorbed or deadly, traps, walls, the finish line's target), empty waves, the gate's number
// as its hit box, gate colours, the drag's range, refused rows, and every tween gone on close.
#include "minigame/arcade/scorerunner/MiniGame21Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame21LevelTable.h"
#include "core/SinglePkgGUIPool.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg21 {
namespace test_mg21 {

using namespace arcadetest;

TEST(MiniGame21RulesTest, RoadStringsExpandToOneValuePerWave) {
  struct Case {
    const char* road;
    bool ok;
    std::vector<std::int32_t> waves;
  };
  const Case cases[] = {
      {"0;2|3;1|-100;1|-2;1", true, {0, 0, 3, -100, -2}},
      {"0;5", true, {0, 0, 0, 0, 0}},
      {"4;0|2;-1|7;1", true, {7}},
      {"", false, {}},
      {"1;", false, {}},
      {";1", false, {}},
      {"1;2;3", false, {}},
      {"a;1", false, {}},
      {"1;2|", false, {}},
      {"1 ;2", false, {}},
      {"1,2", false, {}},
      // Counts are bounded before anything is allocated: at most 10,000 waves a road.
      {"0;10000", true, std::vector<std::int32_t>(10000, 0)},
      {"0;10001", false, {}},
      {"0;6000|1;4001", false, {}},
      {"1;2000000000", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> track{9};
    EXPECT_EQ(ParseStr(c.road, track), c.ok) << c.road;
    std::vector<std::int32_t> expected{9};
    expected.insert(expected.end(), c.waves.begin(), c.waves.end());
    EXPECT_EQ(track, expected) << c.road;
  }
}

TEST(MiniGame21RulesTest, BoxesOverlapStrictlyAroundTheirPivots) {
  struct Case {
    float x2, y2, ax2, ay2;
    bool hit;
  };
  const Case cases[] = {{9, 9, 0, 0, true},         {10, 0, 0, 0, false}, {0, 10, 0, 0, false}, {14, 5, 0.5f, 0.5f, true},
                        {15, 5, 0.5f, 0.5f, false}, {15, 5, 0, 0, false}, {-5, 0, 1, 0, false}, {-4, 0, 0, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckCollision(0, 0, 10, 10, 0, 0, c.x2, c.y2, 10, 10, c.ax2, c.ay2), c.hit) << c.x2 << "," << c.y2;
  }
}

class MiniGame21DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame21Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame21");
    platform::ObjectDesc player = Desc("p", "component", 0, 0, 100, 100);
    player.children = {Desc("score", "text")};
    player.transitions = {{"upp", 0.2}, {"die", 0.5}};
    items->AddComponentDesc("Unit_Player", player);
    platform::ObjectDesc gate = Desc("g", "component", 0, 0, 150, 60);
    gate.children = {Desc("score", "richtext", 0, 0, 40, 40)};
    items->AddComponentDesc("Unit_Score", gate);
    items->AddComponentDesc("Unit_Wall", Desc("w", "component", 0, 0, 150, 60));
    items->AddComponentDesc("Unit_Trap", Desc("t", "component", 0, 0, 150, 60));

    platform::ObjectDesc finish = Desc("finish", "component", 0, 0, 1080, 50);
    finish.children = {Desc("num", "text")};
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("level", "text"),
                       finish,
                       Desc("finishUp"),
                       Desc("finishDown", "component", 0, 1900),
                       Desc("left", "component", 100, 1500),
                       Desc("right", "component", 700, 1500)};
    for (int i = 0; i < 4; ++i) {
      const float x = 100.0f + 200.0f * static_cast<float>(i);
      widget.children.push_back(Desc("up" + std::to_string(i + 1), "component", x, 0));
      widget.children.push_back(Desc("down" + std::to_string(i + 1), "component", x, 2000));
    }
    widget.children.push_back(Typed("player", Player21::kUrl, 100, 1500));
    widget.children.push_back(Desc("top1"));
    widget.children.push_back(Desc("top2"));
    AddDialog<MiniGame21Dialog>(bed_, "MiniGame21Dialog", widget);
    bed_.Games("21,521,MiniGame21Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame21Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame21LevelTable::Instance().Unload();
  }
  // One level: the four roads, a wave each second, the target.
  void Level(const std::string& r1, const std::string& r2, const std::string& r3, const std::string& r4, int target) {
    player::LoadCsvText(config::MiniGame21LevelTable::Instance(),
                        "ID,Road1,Road2,Road3,Road4,ObjectNum,Time,TargetScore\n"
                        "int32,string,string,string,string,int32,float,int32\na,b,c,d,e,f,g,h\n,,,,,,,\n1," +
                            r1 + "," + r2 + "," + r3 + "," + r4 + ",0,1," + std::to_string(target) + "\n");
  }
  std::shared_ptr<MiniGame21Dialog> Open() { return Start<MiniGame21Dialog>(bed_, "MiniGame21Dialog", 21, 0); }
  void Seconds(double s) { Advance(bed_, s); }
  static void DragTo(MiniGame21Dialog& game, float x, float y = 1550) {
    platform::Stage::Inst().SetTouchPosition(0, x, y);
    game._player->StartDrag(0);
    game._player->DragTo(x, y);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame21DialogTest, PlaysOfScriptedRoadsEndAsTheirContactsSay) {
  struct Case {
    const char* road;
    int target;
    bool won;
    std::int32_t num;
  };
  const Case cases[] = {
      {"1;1|2;1", 4, true, 4},      // equal gates are absorbed: the number doubles, the target reached exactly
      {"2;1|0;1", 1, false, 1},     // a gate one higher kills
      {"1;1|-1;1", 1, true, 1},     // a trap to exactly 1 is survived
      {"1;1|-2;1", 1, false, 0},    // a trap to 0 kills
      {"-100;1|0;1", 0, false, 1},  // a wall kills
      {"1;1|0;1", 3, false, 2},     // below the target at the finish line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    Level(c.road, "0;2", "0;2", "0;2", c.target);
    auto game = Open();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->Started());
    EXPECT_EQ(game->_level->Text(), "Level 1");
    auto* num = dynamic_cast<platform::GTextField*>(game->_finish->GetChild("num"));
    ASSERT_TRUE(num);
    EXPECT_EQ(num->Text(), std::to_string(c.target));
    Seconds(12);
    ASSERT_TRUE(game->IsFinished());
    EXPECT_EQ(game->IsWon(), c.won);
    EXPECT_EQ(game->_player->CurNum(), c.num);
    EXPECT_EQ(game->_player->Dead(), !c.won && c.num != 2);
    EXPECT_TRUE(game->_resultPanel->visible());
    const auto sent = gamekit::SentRequests(bed_);
    ASSERT_EQ(sent.size(), c.won ? 1u : 0u);
    for (const auto& request : sent) EXPECT_EQ(request.Level, 1);
    Tap(game->_btnBack);
    gamekit::StepFrames(bed_, 2, 0.05);
    ASSERT_TRUE(game->IsClosed());
    bed_.Loop().Server().ClearReceived();
    config::MiniGame21LevelTable::Instance().Unload();
    // The next play must not find this win stored.
    bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 521, "Level": 0, "DrawLevel": 0}]})");
    bed_.Loop().Settle();
  }
}

// The level table loaded again during a round with another target: the finish line judges by the
// target the round showed at its start (4, reached), not the new load's 9.
TEST_F(MiniGame21DialogTest, ARoundKeepsItsTargetThroughAReloadOfTheLevelTable) {
  Level("1;1|2;1", "0;2", "0;2", "0;2", 4);
  auto game = Open();
  ASSERT_TRUE(game && game->Started());
  Level("1;1|2;1", "0;2", "0;2", "0;2", 9);
  Seconds(12);
  ASSERT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsWon());
  EXPECT_EQ(game->_player->CurNum(), 4);
}

TEST_F(MiniGame21DialogTest, ADeathFreezesEveryItemAndTheLossShowsASecondLater) {
  Level("2;1", "0;1", "-100;1", "5;1", 1);
  auto game = Open();
  ASSERT_TRUE(game);
  Seconds(1.05);  // the first wave
  EXPECT_EQ(game->ItemTweens(), 3);
  platform::GObject* wall = nullptr;
  for (int i = 0; i < game->_widget->NumChildren(); ++i) {
    if (game->_widget->GetChildAt(i)->ResourceURL() == Wall::kUrl) wall = game->_widget->GetChildAt(i);
  }
  ASSERT_TRUE(wall);
  const int n = game->_widget->NumChildren();  // the items go in below the two top children
  EXPECT_LT(game->_widget->GetChildIndex(wall), n - 2);
  EXPECT_EQ(game->_widget->GetChildAt(n - 2)->Name(), "top1");
  EXPECT_EQ(game->_widget->GetChildAt(n - 1)->Name(), "top2");
  Seconds(3.7);
  ASSERT_TRUE(game->_player->Dead());
  EXPECT_TRUE(game->IsFinished());
  EXPECT_EQ(game->ItemTweens(), 0);
  const float y = wall->Y();
  EXPECT_FALSE(game->_resultPanel->visible());
  Seconds(1.05);
  EXPECT_FLOAT_EQ(wall->Y(), y);  // frozen
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_FALSE(game->IsWon());
}

TEST_F(MiniGame21DialogTest, EmptyWavesLeaveTheirLaneEmpty) {
  Level("0;5|1;1", "0;6", "0;6", "0;6", 1);
  auto game = Open();
  ASSERT_TRUE(game);
  for (int wave = 1; wave <= 5; ++wave) {
    Seconds(1);
    EXPECT_EQ(game->ItemTweens(), 0) << wave;
  }
  Seconds(1.05);
  EXPECT_EQ(game->ItemTweens(), 1);
  EXPECT_EQ(game->Gates().size(), 1u);
}

TEST_F(MiniGame21DialogTest, AGateTouchesByItsNumberAndIsRecolouredOnlyAfterAnAbsorption) {
  Level("1;1|-1;1", "2;2", "0;2", "0;2", 1);
  auto game = Open();
  ASSERT_TRUE(game);
  Seconds(1.05);
  ASSERT_EQ(game->Gates().size(), 2u);
  Score* two = game->Gates()[1];
  EXPECT_EQ(two->_score->Text(), "[color=#000000]2[/color]");  // 1 < 2 when it spawned
  EXPECT_EQ(game->Gates()[0]->_score->Text(), "[color=#6d6d6d]1[/color]");
  Seconds(3.7);  // gate 1 absorbed: 2
  EXPECT_EQ(game->_player->CurNum(), 2);
  ASSERT_EQ(game->Gates().size(), 2u);  // gate 2 of lane 2 and the one of the second wave
  EXPECT_EQ(two->_score->Text(), "[color=#6d6d6d]2[/color]");
  Seconds(1);  // the trap: 1, and the gates keep their colours
  EXPECT_EQ(game->_player->CurNum(), 1);
  EXPECT_EQ(two->_score->Text(), "[color=#6d6d6d]2[/color]");
  EXPECT_FALSE(game->_player->Dead());

  // A runner beside the number but under the wide gate graphic is not touched.
  Level("0;1|1;1", "0;2", "0;2", "0;2", 1);
  Tap(game->_btnBack);
  Seconds(0.1);
  game = Open();
  ASSERT_TRUE(game);
  DragTo(*game, 210);  // 210 to 310: the gate's graphic spans 100 to 250, its number 100 to 140
  Seconds(2.05);
  ASSERT_EQ(game->Gates().size(), 1u);
  Seconds(5);
  EXPECT_EQ(game->_player->CurNum(), 1);
  EXPECT_TRUE(game->Gates().empty());  // passed by and back in the pool
  EXPECT_EQ(game->Pool().PackageName, "MiniGame21");
  EXPECT_EQ(game->Pool().Capacity(), 30);
}

TEST_F(MiniGame21DialogTest, TheDragKeepsTheHeightAndReachesHalfTheRunnerBeyondTheMarkers) {
  Level("0;1", "0;1", "0;1", "0;1", 1);
  auto game = Open();
  ASSERT_TRUE(game);
  struct Case {
    float to, x;
  };
  for (const Case& c : {Case{5000, 750}, Case{-500, 50}, Case{400, 400}}) {
    DragTo(*game, c.to, 300);
    EXPECT_FLOAT_EQ(game->_player->X(), c.x);
    EXPECT_FLOAT_EQ(game->_player->Y(), 1500);
  }
}

TEST_F(MiniGame21DialogTest, RoadsThatCannotBePlayedStartNothing) {
  struct Case {
    const char* r1;
    const char* r2;
  };
  for (const Case& c : {Case{"1;1", "0;2"}, Case{"1;x", "0;1"}}) {
    Level(c.r1, c.r2, "0;1", "0;1", 1);
    ExpectRefusedAndLeave<MiniGame21Dialog>(bed_, "MiniGame21Dialog", 21, 0, "cannot be played",
                                            [](MiniGame21Dialog& g) { EXPECT_EQ(g.ItemTweens(), 0); });
  }
  Level("1;1", "0;1", "0;1", "0;1", 1);
  ExpectRefusedAndLeave<MiniGame21Dialog>(bed_, "MiniGame21Dialog", 21, 4, "no MiniGame21Level row");
}

TEST_F(MiniGame21DialogTest, TheCloseKillsEveryItemTween) {
  Level("1;3", "-1;3", "-100;3", "4;3", 1);
  auto game = Open();
  ASSERT_TRUE(game);
  Seconds(2.05);
  EXPECT_EQ(game->ItemTweens(), 8);
  EXPECT_GT(game->RunningTweens(), 0);
  Tap(game->_btnBack);
  Seconds(0.1);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_EQ(game->ItemTweens(), 0);
  EXPECT_EQ(game->RunningTweens(), 0);
  Seconds(10);
  EXPECT_FALSE(game->IsFinished());
}

}  // namespace test_mg21
}  // namespace minigame::mg21
