// The units of mini-game 77 headless on the manual clock, driven as the game's dialog drives them:
// the chain's groups, HP and labels, the delayed removal of a dead group, the board cells' states
// and towers, the bullets, and the pace of a chain stepped twice a frame. Also the shared
// nearest-unit search.
#include "minigame/shooters/MiniGame77Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "minigame/shooters/GetNearComp.h"
#include "minigame/testing/GameDialogKit.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {
namespace test_mg77 {

using gamekit::Desc;

// Nearly all game state is static in MiniGame77Helper and outlives a test, so the fixture resets
// it on the way in and closes it on the way out.
class MiniGame77UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame77Items();
    // The package is described by hand with just the children and controllers that the units look
    // up.
    auto pkg = platform::UIPackage::AddPackage("MiniGame77");
    // The path: "n1" at (0, 0), moved to (200, 0) by the start direction, then 1000 down.
    platform::ObjectDesc panel = Desc("EnemyMovePanel", "component", 0, 0, 886, 1320);
    panel.children = {Desc("n1", "object", 0, 0), Desc("n2", "object", 200, 1000)};
    // Described as hidden, so a test that finds the panel visible knows its own code showed it.
    panel.visible = false;
    pkg->AddComponentDesc("EnemyMovePanel", panel);
    pkg->AddComponentDesc("Unit_enemy", Desc("Unit_enemy"));
    platform::ObjectDesc hp = Desc("EnemyHp");
    hp.children = {Desc("blood", "text")};
    pkg->AddComponentDesc("EnemyHp", hp);
    platform::ObjectDesc cell = Desc("Unit_Hero", "component", 0, 0, 100, 100);
    cell.controllers = {{"state", {"0", "1", "2", "3", "4"}}};
    pkg->AddComponentDesc("Unit_Hero", cell);
    pkg->AddComponentDesc("Unit_Bullet", Desc("Unit_Bullet"));
    // Must be set before the panel is created, since the path is built during construction. With
    // 1, "n1" lands at x = 0 + 200, directly above "n2", so the path is a vertical line of length
    // 1000.
    MiniGame77Helper::nSnakeMoveInitDir = 1;
    MiniGame77Helper::Reset();
    root_ = std::make_shared<platform::GComponent>("root");
    MiniGame77Helper::dialogRoot = root_.get();
    panel_ = std::dynamic_pointer_cast<Enemy77MovePanel>(platform::UIPackage::CreateObject("MiniGame77", "EnemyMovePanel"));
    ASSERT_TRUE(panel_);
    MiniGame77Helper::enemyMovePanel = panel_;
    root_->AddChild(panel_);
    MiniGame77Helper::isGaming = true;
    panel_->Reset();
  }
  void TearDown() override {
    MiniGame77Helper::Close();
    // The static pointer would otherwise keep this test's panel alive into the next one.
    MiniGame77Helper::enemyMovePanel.reset();
  }

  // One frame as the dialog runs it: the panel's own step and UpdatePanel, then the towers, the
  // bullets and the enemies.
  void Step(double dt = 0.02) {
    // The clock moves first, so everything stepped below sees the same new time.
    player_.Step(dt);
    panel_->Frame();
    panel_->UpdatePanel();
    // A cell stays in towerList after it stops being a tower, hence the IsTower check.
    for (std::size_t i = 0; i < MiniGame77Helper::towerList.size(); ++i)
      if (MiniGame77Helper::towerList[i]->IsTower()) MiniGame77Helper::towerList[i]->Step();
    // A bullet may remove itself while stepping, and the next one then slides into its index.
    // Stepping back repeats that index; at 0 the unsigned value wraps round and ++i brings it back
    // to 0.
    for (std::size_t i = 0; i < MiniGame77Helper::bulletList.size(); ++i) {
      const std::size_t before = MiniGame77Helper::bulletList.size();
      MiniGame77Helper::bulletList[i]->Step();
      if (MiniGame77Helper::bulletList.size() < before) --i;
    }
    // Enemies come last, so their labels and death checks take in the hits of this same frame.
    for (std::size_t i = 0; i < MiniGame77Helper::monsterList.size(); ++i) MiniGame77Helper::monsterList[i]->Step();
  }
  std::shared_ptr<Hero77Unit> Cell(float x, float y) {
    auto cell = std::dynamic_pointer_cast<Hero77Unit>(platform::UIPackage::CreateObjectFromURL(Hero77Unit::kUrl));
    cell->SetXY(x, y);
    root_->AddChild(cell);
    return cell;
  }

  // Declared first, so it is destroyed after the panel and the root.
  platform::TestPlayer player_;
  std::shared_ptr<platform::GComponent> root_;
  std::shared_ptr<Enemy77MovePanel> panel_;
};

TEST_F(MiniGame77UnitsTest, HitPointsByGroupAndTheLabelColours) {
  // The division is on integers: group 1 gives 5 / 3 = 1, so 6 HP; group 4 gives 20 / 3 = 6, so
  // 11.
  const std::int32_t hp[] = {5, 6, 8, 10, 11, 13, 15, 16, 18, 20};
  for (std::int32_t g = 0; g < 10; ++g) EXPECT_EQ(Enemy77Unit::GetRandomHp(g), hp[g]) << g;
  Enemy77Hp label;
  struct Case {
    std::int32_t blood;
    const char* color;
  };
  // The cases sit on both sides of each colour change, 0 | 1 and 10 | 11. The label is built
  // directly, so _blood is still null here.
  for (const Case c : {Case{-3, "#FF0000"}, Case{0, "#FF0000"}, Case{1, "#FFAA00"}, Case{10, "#FFAA00"}, Case{11, "#00FF00"}}) {
    label.ShowBlood(c.blood);
    EXPECT_EQ(label.Color(), c.color) << c.blood;
  }
  EXPECT_TRUE(panel_->Visible());
}

TEST_F(MiniGame77UnitsTest, ThirtyUnitsInTenGroupsWithALabelOnEachSecond) {
  // The cap on frames turns a chain that stops releasing into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 20000 && MiniGame77Helper::totalEnemiesSpawned < 30; ++i) Step(0.05);
  ASSERT_EQ(MiniGame77Helper::totalEnemiesSpawned, 30);
  for (const auto& unit : panel_->Units()) EXPECT_EQ(unit->_curHp, Enemy77Unit::GetRandomHp(unit->nGroup));
  const auto& units = panel_->Units();
  ASSERT_TRUE(panel_->Label(3));
  // Group 3 starts at index 3 × 3 = 9 and its label follows the unit with index 1 in the group, so
  // units[10].
  EXPECT_FLOAT_EQ(panel_->Label(3)->X(), units[10]->X());
  Step(0.05);
  EXPECT_EQ(panel_->CurrentGroup(), 10);
  // With the group number at MaxGroupCount, further frames must release nothing.
  for (int i = 0; i < 20; ++i) Step(0.05);
  EXPECT_EQ(MiniGame77Helper::totalEnemiesSpawned, 30);
  // Neighbours keep the path fraction Enemy77BuildData::Interval between them, here 15 of the 1000
  // length.
  EXPECT_NEAR(units[0]->value - units[1]->value, 0.015f, 1e-4f);
}

TEST_F(MiniGame77UnitsTest, SteppedTwiceAFrameAUnitCrossesThePathIn62AndAHalfSeconds) {
  Step(0.05);
  const auto first = panel_->Units().front();
  for (int i = 0; i < 199; ++i) Step(0.05);  // 10 s
  EXPECT_NEAR(first->value, 0.16f, 0.002f);
  double t = 10;
  while (!panel_->_gameOver && t < 100) {
    Step(0.05);
    t += 0.05;
  }
  EXPECT_NEAR(t, 62.5, 0.1);
  const float x = panel_->Units().back()->X();
  Step(0.05);
  EXPECT_EQ(panel_->Units().back()->X(), x);  // stopped for good
}

TEST_F(MiniGame77UnitsTest, AGroupWhoseFirstUnitDiesEarlyIsRemovedAloneAfter200Ms) {
  // Driven by hand with one panel step in place of two, and without the enemies' own step.
  player_.Step(0.02);
  panel_->UpdatePanel();
  ASSERT_EQ(MiniGame77Helper::monsterList.size(), 1u);
  const auto first = MiniGame77Helper::monsterList.front();
  first->value = -0.5f;  // still waiting behind the start: nothing more is released
  // 5 is the full HP of a group 0 unit, and no other unit of the group is listed yet, so the
  // group's sum drops to 0.
  first->TakeDamage(5);
  EXPECT_TRUE(first->isDead);
  // The two waits straddle the 200 ms delay: 100 ms after the hit the unit is still a child of the
  // panel, 250 ms after it is disposed.
  Step(0.1);
  EXPECT_EQ(first->Parent(), panel_.get());  // not yet
  Step(0.15);
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_EQ(MiniGame77Helper::totalEnemiesKilled, 1);
  // The later units of group 0 come, the second with a new label.
  for (int i = 0; i < 2000 && MiniGame77Helper::totalEnemiesSpawned < 3; ++i) Step(0.05);
  // Three were released and one removed, so two remain, and the removed unit's partCount of 0 is
  // not given out again.
  ASSERT_EQ(MiniGame77Helper::monsterList.size(), 2u);
  EXPECT_EQ(MiniGame77Helper::monsterList[0]->nGroup, 0);
  EXPECT_EQ(MiniGame77Helper::monsterList[0]->partCount, 1);
  ASSERT_TRUE(panel_->Label(0));
  Step();
  // Two living units of 5 HP each.
  EXPECT_EQ(panel_->Label(0)->_blood->Text(), "10");
}

TEST_F(MiniGame77UnitsTest, AClosedGameDropsAPendingRemoval) {
  Step();
  const auto first = MiniGame77Helper::monsterList.front();
  // The damage exceeds the unit's HP, so the removal is pending when the game closes; the shared
  // pointer keeps the unit readable afterwards.
  first->TakeDamage(99);
  MiniGame77Helper::Close();
  Step(0.3);
  EXPECT_FALSE(first->IsDisposed());
  EXPECT_EQ(MiniGame77Helper::totalEnemiesKilled, 0);
}

TEST_F(MiniGame77UnitsTest, CellStatesAndTowers) {
  auto cell = Cell(0, 0);
  struct Case {
    std::int32_t set, state;
    bool tower, gem, empty;
  };
  // 7 and -2 lie outside the range and clamp to 4 and 0. The first and last cases both make a
  // tower, with other states in between.
  const Case cases[] = {
      {7, 4, true, false, false}, {-2, 0, false, false, true}, {2, 2, false, true, false}, {4, 4, true, false, false}};
  for (const Case& c : cases) {
    cell->SetState(c.set);
    EXPECT_EQ(cell->GetState(), c.state);
    EXPECT_EQ(cell->_state->SelectedIndex(), c.state);
    EXPECT_EQ(cell->IsTower(), c.tower);
    EXPECT_EQ(cell->IsGem(), c.gem);
    EXPECT_EQ(cell->IsEmpty(), c.empty);
  }
  EXPECT_EQ(MiniGame77Helper::towerList.size(), 2u);  // listed each time it became a tower
  cell->ShowSelection(true);
  EXPECT_FLOAT_EQ(cell->Alpha(), 0.7f);
  cell->Dispose();
  // Disposing takes out one of the two entries.
  EXPECT_EQ(MiniGame77Helper::towerList.size(), 1u);
}

class RecordingDialog : public IMiniGame77Dialog {
 public:
  void OnUnitClicked(Hero77Unit& unit) override { clicked.push_back(&unit); }
  std::vector<Hero77Unit*> clicked;
};

TEST_F(MiniGame77UnitsTest, ACellTapReachesTheRegisteredDialogOnly) {
  auto cell = Cell(0, 0);
  gamekit::Tap(cell.get());  // no dialog yet: nothing
  RecordingDialog dialog;
  // The helper holds a plain pointer to this local object, which Close in TearDown clears.
  MiniGame77Helper::gameDialog = &dialog;
  gamekit::Tap(cell.get());
  // One click, not two: the tap made without a dialog is not kept for later.
  ASSERT_EQ(dialog.clicked.size(), 1u);
  EXPECT_EQ(dialog.clicked[0], cell.get());
}

TEST_F(MiniGame77UnitsTest, ATowerShootsUpOnceASecondPastDeadUnitsIntoTheLivingOne) {
  // Two units of group 0 on the path; the first dead, the tower below them both.
  for (int i = 0; i < 2000 && MiniGame77Helper::monsterList.size() < 2; ++i) Step(0.05);
  // Freezes the chain so that the tower stays lined up with the unit. The speed is static, so the
  // last line of the test puts it back for later tests.
  MiniGame77Helper::snakeMoveSpeed = 0;
  const auto dead = MiniGame77Helper::monsterList[0];
  const auto living = MiniGame77Helper::monsterList[1];
  // Marked dead by hand and not through TakeDamage, so hurtDamage stays 0. The living unit keeps
  // the group's sum above 0, so the group is not removed.
  dead->_curHp = 0;
  dead->isDead = true;
  auto cell = Cell(living->X() - 50, 1200);  // centre at the unit's x, below the panel's path
  cell->SetState(Hero77Unit::STATE_HERO);
  // Puts the last shot far enough back for the tower to fire on the very next step.
  cell->_lastAttackTime = -10;
  Step();
  ASSERT_EQ(MiniGame77Helper::bulletList.size(), 1u);
  EXPECT_FLOAT_EQ(MiniGame77Helper::bulletList[0]->X(), living->X());
  EXPECT_EQ(MiniGame77Helper::bulletList[0]->SortingOrder(), 1000);
  Step(0.5);
  EXPECT_EQ(MiniGame77Helper::bulletList.size(), 1u);  // no second shot within the second
  const float y = MiniGame77Helper::bulletList[0]->Y();
  Step(0.1);
  // Up is towards smaller y: 200 per second × 0.1 s = 20.
  EXPECT_NEAR(MiniGame77Helper::bulletList[0]->Y(), y - 20, 0.01f);
  const std::int32_t hp = living->_curHp;
  // The dead unit leads by 15, so the rising bullet comes within reach of it first and has to
  // ignore it. The loop ends at the first hit, which costs the default damage of 1.
  for (int i = 0; i < 200 && living->_curHp == hp; ++i) Step(0.05);
  EXPECT_EQ(living->_curHp, hp - 1);
  EXPECT_EQ(living->hurtDamage, 1);
  EXPECT_EQ(dead->hurtDamage, 0);
  MiniGame77Helper::snakeMoveSpeed = 0.008f;
}

TEST(GetNearCompTest, TheNearestItemEarliestOnTies) {
  const auto at = [](float x, float y) {
    auto c = std::make_shared<platform::GComponent>();
    c->SetXY(x, y);
    return c;
  };
  platform::GComponent asker;
  const std::vector<std::shared_ptr<platform::GComponent>> none;
  EXPECT_FALSE(GetNearComp(asker, none));
  // A very distant item still counts: the search has no maximum range.
  const auto far = at(1e6f, 1e6f);
  EXPECT_EQ(GetNearComp(asker, std::vector{far}), far);
  // The distances are 5, 3 and 3, and the earlier of the two equal items wins.
  const std::vector list = {at(5, 0), at(0, 3), at(3, 0)};
  EXPECT_EQ(GetNearComp(asker, list), list[1]);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Every comparison with NaN is false, so a search that took the first item as its starting best
  // would never let go of it. The item must be passed over, and the tie behind it still goes to
  // the earlier one.
  const std::vector withNan = {at(nan, 0), at(0, 0), at(0, 0)};
  EXPECT_EQ(GetNearComp(asker, withNan), withNan[1]);
  const std::vector<std::shared_ptr<platform::GComponent>> missing = {nullptr};
  // A null entry is an error, unlike an empty list, which gives a null result.
  EXPECT_THROW(GetNearComp(asker, missing), std::invalid_argument);
}

}  // namespace test_mg77
}  // namespace minigame
