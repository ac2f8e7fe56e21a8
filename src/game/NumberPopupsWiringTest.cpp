/*
 * Drives the number pop-ups in a fully booted game. The power test sends profile pushes through
 * the agent's dispatcher, as network messages would arrive, and watches which of them open the
 * power pop-up. The camp test opens its three pop-ups directly and checks that their labels are
 * bound.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootedGameTest.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/player.pb.h"
#include "player/FightTipDialog.h"
#include "player/PopulationPopups.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

class NumberPopupsWiringTest : public BootedGameTest {
 protected:
  // Sends a profile with the same player id each time, so successive calls read as changes of one
  // player's power. The default agent must exist, as it is used without a check.
  void PushForce(std::int64_t force, bool hide = false) {
    pbproto::PlayerInfoNotify push;
    pbproto::PlayerInfo info;
    info.playerUid = "1001";
    info.force = force;
    if (hide) info.SetIsHideForce(true);
    push.playerInfo = info;
    core::GameAgent::Default()->Get<net::ProtoDispatcherNode>().dispatcher->Dispatch(push);
  }
};

// Through the real start-up, its rows and packages: a profile push that changes the power opens
// the power pop-up, which rolls from the old power; the first profile (no power before) and a
// hidden power open nothing.
TEST_F(NumberPopupsWiringTest, APowerChangeOfTheProfileOpensThePowerPopup) {
  for (const char* name : {"FightTipDialog", "PopulationDialog", "PopulationGrowthTipDialog", "TownRatingTipDialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  ASSERT_NE(core::GameAgent::Default(), nullptr);
  PushForce(1000);
  // The predicate never holds, so the loop runs to its limit of 5 and gives an unwanted pop-up
  // time to appear.
  bed.StepUntil([] { return false; }, 5);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("FightTipDialog"), nullptr) << "the first profile";
  // The hidden 1500 opens nothing but still becomes the old power: the push of 2000 must then show
  // a start of 1500 and a gain of 2000 - 1500 = 500.
  PushForce(1500, true);
  bed.StepUntil([] { return false; }, 5);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("FightTipDialog"), nullptr) << "a hidden power";
  PushForce(2000);
  std::shared_ptr<player::FightTipDialog> tip;
  // Waits for the starting power as well as the dialog, since finding the dialog alone would not
  // show that its values are set.
  ASSERT_TRUE(bed.StepUntil([&] {
    tip = std::dynamic_pointer_cast<player::FightTipDialog>(ui::UIDialogManager::Instance().GetDialog("FightTipDialog"));
    return tip && tip->_fight == 1500;
  }));
  EXPECT_EQ(tip->_value, 500);
  ASSERT_NE(tip->_num1, nullptr) << "the row's component binds the labels inside its widget";
  EXPECT_EQ(tip->_num1->Text(), player::UITextHelper::GetTipFight(1500));
  EXPECT_NE(tip->_num2, nullptr);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "FightTipDialog"), 0u);
}

// The camp pop-ups open by their rows with their labels bound.
TEST_F(NumberPopupsWiringTest, TheCampPopupsOpenByTheirRows) {
  auto population = ui::UIHelper::OpenDialog<player::PopulationDialog>("PopulationDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return population.IsCompleted(); }));
  ASSERT_NE(population.Result(), nullptr);
  population.Result()->Assign(10, 12);
  EXPECT_NE(population.Result()->_finish, nullptr);
  auto growth = ui::UIHelper::OpenDialog<player::PopulationGrowthTipDialog>();
  ASSERT_TRUE(bed.StepUntil([&] { return growth.IsCompleted(); }));
  ASSERT_NE(growth.Result(), nullptr);
  EXPECT_NE(growth.Result()->_afterLabel, nullptr);
  auto rating = ui::UIHelper::OpenDialog<player::TownRatingTipDialog>();
  ASSERT_TRUE(bed.StepUntil([&] { return rating.IsCompleted(); }));
  ASSERT_NE(rating.Result(), nullptr);
  EXPECT_NE(rating.Result()->_beforeRating, nullptr);
  // The shorter text matches errors that name any of the three dialogs.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "Dialog"), 0u);
}

}  // namespace
}  // namespace game
