/*
 * Drives the battle screen's pause and revive panels through button taps and stepped frames,
 * against a section battle on 101 with at least one player. The fixture logs in, builds the world
 * and opens the battle dialog, and the tests then work on that dialog's own panels. The pause
 * tests follow the world's pause count and abandon flag. The revive tests raise reviveUIShow and
 * step a frame, which makes the dialog open the panel.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattlePanels.h"
#include "battleui/SkillBuildPanel.h"
#include "battleui/testing/BattleScreensBed.h"
#include "data/params/BattleUi.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace battle {
namespace {

namespace CP = config::ClientParameterTable;

class BattlePanelsTest : public ::testing::Test {
 protected:
  // Both parameters are shared by the whole process, so they are saved before anything that can
  // fail. TearDown runs even when an assertion stops SetUp early, and then still has the right
  // values to put back.
  void SetUp() override {
    savedGuide_ = CP::GuideMapId;
    savedRevive_ = CP::ReviveTime;
    bed_.LogIn();
    h_ = bed_.World(pbproto::BattleType::BattleSection, 101);
    if (world().playerList.Count() == 0) world().playerList.AddRef();
    dialog_ = bed_.OpenBattleDialog(world());
    ASSERT_NE(dialog_, nullptr);
    ASSERT_NE(dialog_->_gamePausePanel, nullptr);
    ASSERT_NE(dialog_->_revivePanel, nullptr);
  }
  void TearDown() override {
    // The dialog lets go of the world while the harness still owns it. dialog_ is null when SetUp
    // stopped before opening it.
    if (dialog_) dialog_->SetWorld(nullptr);
    platform::Time::SetTimeScale(1);
    CP::GuideMapId = savedGuide_;
    CP::ReviveTime = savedRevive_;
  }
  BattleWorld& world() { return *h_.world; }

  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
  std::int32_t savedGuide_ = 0;
  std::int64_t savedRevive_ = 0;
};

TEST_F(BattlePanelsTest, PausingListsTheCollectedItemsAndResumingRestoresThePauseCount) {
  world().player().collectItems = {{1001, 5}, {1002, 7}};
  const std::int32_t before = world().pauseCount;
  GamePausePanel& panel = *dialog_->_gamePausePanel;
  panel.DoOpen();
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(world().pauseCount, before + 1);
  ASSERT_EQ(panel._list->NumItems(), 2);
  // Index 1 is the second collected item, so this checks the order of the cells as well as their
  // id and count.
  auto* cell = BattleScreensBed::CellOf(panel._list->GetChildAt(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->id, 1002);
  EXPECT_EQ(cell->num, 7);
  BattleScreensBed::Tap(panel._okBtn);
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(world().pauseCount, before);
  // A touch on the hidden panel's back button: closing again lifts no second level.
  static_cast<void>(panel._backBtn->FireClick());
  EXPECT_EQ(world().pauseCount, before);
}

TEST_F(BattlePanelsTest, GivingUpSetsAbandonButNotInTheGuideBattle) {
  GamePausePanel& panel = *dialog_->_gamePausePanel;
  const std::int32_t before = world().pauseCount;
  // The guide battle is the one whose battleParam1 equals GuideMapId. With 101 on both sides
  // giving up is refused with a tip, yet the panel still closes and lifts its pause; with 9999
  // below it goes through.
  CP::GuideMapId = world().battleParam1 = 101;
  panel.DoOpen();
  bed_.Tips().clear();
  BattleScreensBed::Tap(panel._abandonBtn);
  EXPECT_FALSE(world().abandon);
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(world().pauseCount, before);
  ASSERT_EQ(bed_.Tips().size(), 1u);
  EXPECT_EQ(bed_.Tips()[0], "BattleNoReturn");

  CP::GuideMapId = 9999;
  panel.DoOpen();
  BattleScreensBed::Tap(panel._abandonBtn);
  EXPECT_TRUE(world().abandon);
  EXPECT_EQ(world().pauseCount, before);
}

TEST_F(BattlePanelsTest, TheReviveCountdownRunsInRealSecondsAndGivingUpEndsTheOffers) {
  CP::ReviveTime = 1;
  world().player().reviveAdNum = 1;
  // At scale 2 a one-second countdown in game time would end after about 0.5 real seconds, outside
  // the bounds of 0.8 and 1.5 checked below.
  platform::Time::SetTimeScale(2);
  world().Pause();  // the battle pauses itself at the wall's death
  world().reviveUIShow = true;
  RevivePanel& panel = *dialog_->_revivePanel;
  const float start = platform::Time::UnscaledTime();
  bed_.Step(1);
  EXPECT_FALSE(world().reviveUIShow);
  ASSERT_TRUE(panel.visible());
  EXPECT_EQ(panel.num->Text(), "1");
  ASSERT_TRUE(bed_.StepUntil([&] { return !panel.visible(); }));
  const float elapsed = platform::Time::UnscaledTime() - start;
  EXPECT_GT(elapsed, 0.8f);
  EXPECT_LT(elapsed, 1.5f);
  // Letting the countdown run out counts as giving up: the flag is set and the pause taken above
  // is lifted.
  EXPECT_TRUE(world().getReviveResult);
  EXPECT_EQ(world().pauseCount, 0);
}

TEST_F(BattlePanelsTest, AFreeReviveBringsTheWallBackWithoutAVideo) {
  world().player().reviveAdNum = 2;
  world().player().actor.hp.max = 100;
  world().Pause();
  world().reviveUIShow = true;
  RevivePanel& panel = *dialog_->_revivePanel;
  bed_.Step(1);
  ASSERT_TRUE(panel.visible());
  ASSERT_NE(panel.adComp, nullptr);
  // The flag is static, so it is raised for this one tap only; left up, it would reach the later
  // tests.
  SkillAdCom::OP_FREE_AD = true;
  BattleScreensBed::Tap(panel.adComp->_adBtn);
  SkillAdCom::OP_FREE_AD = false;
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(world().player().reviveAdNum, 1);
  EXPECT_FALSE(world().getReviveResult);
  // No revive left: only the tip.
  world().player().reviveAdNum = 0;
  world().reviveUIShow = true;
  bed_.Step(1);
  bed_.Tips().clear();
  BattleScreensBed::Tap(panel.adComp->_adBtn);
  EXPECT_TRUE(panel.visible());
  ASSERT_EQ(bed_.Tips().size(), 1u);
}

}  // namespace
}  // namespace battle
