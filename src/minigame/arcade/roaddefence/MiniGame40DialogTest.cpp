// The road defence played through the launch path against the local server, on the manual
// clock: one pair of people and enemies resolved a frame, a shot flying on past a dead target,
// the end of the road won or lost, building while the hero stands on a house, and the pools
// emptied on close.
#include "minigame/arcade/roaddefence/MiniGame40Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg40 {
namespace test_mg40 {

using namespace arcadetest;

class MiniGame40DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame40Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame40");
    platform::ObjectDesc people = Desc("u", "component", 0, 0, 50, 50);
    people.controllers = {{"state", {"0", "1", "2"}}};
    items->AddComponentDesc("Unit_People", people);
    items->AddComponentDesc("Unit_attack", Desc("a", "component", 0, 0, 20, 20));
    platform::ObjectDesc house = Desc("h", "component", 0, 0, 100, 100);
    house.controllers = {{"state", {"built", "unbuilt"}}};
    house.children = {Desc("fill", "image")};
    items->AddComponentDesc("Unit_House", house);

    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("bg"), Desc("levelLabel", "text"), Desc("top")};
    for (int i = 0; i < 6; ++i) {
      widget.children.push_back(Desc("road" + std::to_string(i + 1), "loader", 100.0f + 180.0f * static_cast<float>(i), 500));
    }
    for (int i = 0; i < 3; ++i) {
      widget.children.push_back(
          Typed("house" + std::to_string(i + 1), MiniGame40HouseUnit::kUrl, 100.0f + 300.0f * static_cast<float>(i), 1000));
    }
    widget.children.push_back(Desc("hero", "loader", 0, 1500, 80, 80));
    AddDialog<MiniGame40Dialog>(bed_, "MiniGame40Dialog", widget);
    bed_.Games("40,540,MiniGame40Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame40Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
  }
  std::shared_ptr<MiniGame40Dialog> Open() {
    auto game = Start<MiniGame40Dialog>(bed_, "MiniGame40Dialog", 40, 0);
    for (MiniGame40HouseUnit* h : game->Houses()) h->GetController("state")->SetSelectedIndex(1);
    return game;
  }
  // A unit of the pool standing at (x, y), not walking.
  static std::shared_ptr<MiniGame40Unit> Standing(MiniGame40Dialog& game, float x, float y) {
    std::shared_ptr<MiniGame40Unit> u = MiniGame40Dialog::UnitPool().Get();
    game._widget->AddChild(u);
    u->SetVisible(true);
    u->SetXY(x, y);
    return u;
  }
  static void DragHero(MiniGame40Dialog& game, float x, float y) {
    platform::Stage::Inst().SetTouchPosition(0, x, y);
    game._hero->StartDrag(0);
    game._hero->DragTo(x, y);
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame40DialogTest, OverlappingPeopleAndEnemiesDieInPairsOneAFrame) {
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_levelLabel->Text(), "Level 1");
  ASSERT_EQ(MiniGame40Dialog::RoadLst1.size(), 6u);
  EXPECT_EQ(MiniGame40Dialog::RoadLst2.front(), MiniGame40Dialog::RoadLst1.back());
  EXPECT_EQ(game->Houses().size(), 3u);
  for (int i = 0; i < 2; ++i) {
    MiniGame40Dialog::MyTeamList.push_back(Standing(*game, 600, 200));
    MiniGame40Dialog::EnemyList.push_back(Standing(*game, 620, 210));
  }
  MiniGame40Unit* lastPerson = MiniGame40Dialog::MyTeamList.back().get();
  game->CheckState();
  ASSERT_EQ(MiniGame40Dialog::MyTeamList.size(), 1u);
  ASSERT_EQ(MiniGame40Dialog::EnemyList.size(), 1u);
  EXPECT_FALSE(lastPerson->Visible());  // the last of each list went first, back to the pool
  EXPECT_EQ(MiniGame40Dialog::UnitPool().Count(), 2);
  game->CheckState();
  EXPECT_TRUE(MiniGame40Dialog::MyTeamList.empty());
  EXPECT_TRUE(MiniGame40Dialog::EnemyList.empty());
}

TEST_F(MiniGame40DialogTest, AShotAtADeadEnemyFliesOnAndKillsAnotherOnItsWay) {
  auto game = Open();
  ASSERT_TRUE(game);
  DragHero(*game, 100, 100);
  for (int i = 0; i < 40 && game->Shots().empty(); ++i) Frames(1);  // the first enemy at 1.25 s, the shot at 2 s
  ASSERT_EQ(game->Shots().size(), 1u);
  Minigame40Bullet* shot = game->Shots()[0].get();
  MiniGame40Unit* target = shot->Target();
  ASSERT_TRUE(target);
  EXPECT_EQ(target, MiniGame40Dialog::EnemyList.front().get());
  // The target dies elsewhere; another enemy stands half-way along the shot's line.
  const platform::Vector2 end = shot->EndPos();
  std::erase_if(MiniGame40Dialog::EnemyList, [target](const auto& e) { return e.get() == target; });
  target->Die();
  auto other = Standing(*game, (100 + end.x) / 2, (100 + end.y) / 2);
  MiniGame40Dialog::EnemyList.push_back(other);
  for (int i = 0; i < 40 && !game->Shots().empty(); ++i) Frames(1);
  EXPECT_TRUE(game->Shots().empty());
  EXPECT_FALSE(other->Visible());
  EXPECT_TRUE(std::none_of(MiniGame40Dialog::EnemyList.begin(), MiniGame40Dialog::EnemyList.end(),
                           [&](const auto& e) { return e == other; }));
  EXPECT_FALSE(shot->Visible());
  EXPECT_EQ(shot->Target(), nullptr);
}

TEST_F(MiniGame40DialogTest, TheFirstUnitPastItsRoadsEndDecides) {
  struct Case {
    bool clearEnemies;
    bool won;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.won);
    auto game = Open();
    ASSERT_TRUE(game);
    // Only one side walks: the other dies as it comes.
    for (int i = 0; i < 200 && !game->IsFinished(); ++i) {
      auto& gone = c.clearEnemies ? MiniGame40Dialog::EnemyList : MiniGame40Dialog::MyTeamList;
      for (const auto& u : gone) u->Die();
      gone.clear();
      Frames(1);
    }
    ASSERT_TRUE(game->IsFinished());
    EXPECT_EQ(game->IsWon(), c.won);
    EXPECT_FALSE(game->_resultPanel->visible());
    Frames(21);
    EXPECT_TRUE(game->_resultPanel->visible());
    EXPECT_EQ(gamekit::SentRequests(bed_).size(), c.won ? 1u : 0u);
    Tap(game->_btnBack);
    Frames(2);
    EXPECT_TRUE(game->IsClosed());
    bed_.Loop().Server().ClearReceived();
  }
}

TEST_F(MiniGame40DialogTest, AHouseBuildsOnlyUnderTheHeroAndKeepsItsProgress) {
  auto game = Open();
  ASSERT_TRUE(game);
  MiniGame40HouseUnit* house = game->Houses()[0];
  DragHero(*game, 120, 1020);
  Frames(20);
  EXPECT_NEAR(house->FillAmount(), 1.0 / 1.5, 1e-3);
  DragHero(*game, 700, 1500);
  Frames(20);
  EXPECT_NEAR(house->FillAmount(), 1.0 / 1.5, 1e-3);
  EXPECT_FALSE(house->IsBuild());
  DragHero(*game, 120, 1020);
  Frames(11);
  EXPECT_TRUE(house->IsBuild());
  EXPECT_EQ(game->Houses().size(), 2u);
  EXPECT_FLOAT_EQ(game->TeamSpawnTime(), 1.75f);
}

// Closed by its back button or by the dialog stack (a jump away, a screen closing it), the
// playfield leaves nothing walking: the units' walks read the road, which goes with the dialog.
TEST_F(MiniGame40DialogTest, TheCloseEmptiesTheListsAndThePools) {
  for (const bool byStack : {false, true}) {
    SCOPED_TRACE(byStack ? "closed by the stack" : "closed by its back button");
    auto game = Open();
    ASSERT_TRUE(game);
    Frames(60);
    EXPECT_FALSE(MiniGame40Dialog::EnemyList.empty());
    if (byStack) {
      ui::UIDialogManager::Instance().Close(game);
    } else {
      Tap(game->_btnBack);
    }
    Frames(2);
    EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("MiniGame40Dialog"), nullptr);
    EXPECT_TRUE(MiniGame40Dialog::MyTeamList.empty());
    EXPECT_TRUE(MiniGame40Dialog::EnemyList.empty());
    EXPECT_EQ(MiniGame40Dialog::UnitPool().Count(), 0);
    EXPECT_EQ(MiniGame40Dialog::BulletUnitPool().Count(), 0);
    EXPECT_EQ(MiniGame40Dialog::Field, nullptr);
    game.reset();
    Frames(100);  // the walks the units had started: none runs on over the freed road
  }
  auto next = Open();  // a new playfield takes fresh units
  ASSERT_TRUE(next);
  Frames(26);
  ASSERT_FALSE(MiniGame40Dialog::EnemyList.empty());
  EXPECT_EQ(MiniGame40Dialog::EnemyList.front()->Parent(), next->_widget);
}

}  // namespace test_mg40
}  // namespace minigame::mg40
