/*
 * Checks the idle reward wiring at two depths. The first test runs the real boot and looks at the
 * registry and the filled slots; the second installs the wiring by hand on a home test bed and
 * plays one claim from pushed data to closed screen. Both touch process-wide state, namely
 * parameters, service slots and the section id, so each puts back or clears what it changed at its
 * end.
 */
#include "game/IdleRewardsWiring.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/result/BattleResultServices.h"
#include "config/rules/Home.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "home/idle/TrainingDialog.h"
#include "home/idle/TrainingQuickDialog.h"
#include "home/idle/TrainingUpDialog.h"
#include "home/testing/HomeTestBed.h"
#include "modes/ModeServices.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

TEST(IdleRewardsWiringTest, TheStartUpRegistersTheScreensAndFillsTheChestAndSectionSlots) {
  // The capture is created before the bed, so that it is already listening when the boot writes
  // its final line.
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"TrainingDialog", "TrainingQuickDialog", "TrainingUpDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  const auto& panels = home::HomeServices::Get().panels;
  EXPECT_TRUE(panels.refreshChest && panels.openTraining && panels.trainingCheckup);
  ASSERT_TRUE(battle::BattleResultServices::Installed().RememberPassedSection);
  ASSERT_TRUE(modes::ModeServices::Get().rememberSkippedSection);
  // Writing through the mode slot and reading through the helper proves that the two are joined:
  // 104 goes in and 104 comes back. The reset then keeps that id from leaking into later tests.
  modes::ModeServices::Get().rememberSkippedSection(104);
  EXPECT_EQ(home::TrainingUpHelper::SectionId(), 104);
  home::TrainingUpHelper::Reset();
}

// The main screen on the local server: the chest follows the pushed accumulation, its tap opens
// the reward screen on the battle tab, and the claim reaches the server and closes the screen.
TEST(IdleRewardsWiringTest, TheChestOpensTheRewardScreenWhoseClaimReachesTheServer) {
  // These limits are static and shared by the whole process, so the old values are kept for the
  // end of the test.
  const std::int32_t saved[2] = {config::ParameterTable::TrainingMaxDrawTime, config::ParameterTable::TrainingMinDrawTime};
  config::ParameterTable::TrainingMaxDrawTime = 3600;
  config::ParameterTable::TrainingMinDrawTime = 60;
  home::HomeTestBed bed;
  // Order matters here: Install fills the registry, RegisterAllDialog then reads its types, and
  // the login comes last so the main screen starts with its slots and the dialog's template row in
  // place.
  IdleRewardsWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  ui::UITemplateRow row;
  row.Name = "TrainingDialog";
  row.Package = {"Training"};
  row.Component = "TrainingDialog";
  row.Layer = ui::DialogLayer::Popop;
  login::LoginTestBed::AddRow(row);
  auto main = bed.LogInToHome();
  ASSERT_TRUE(main && main->_chest);

  // Server time is the base, so the pushed start does not depend on the device clock. A start 1900
  // seconds back lies between the limits of 60 and 3600 set above, and 100 seconds beyond the 1800
  // mark awaited below.
  const std::int64_t now = net::ServerTimeHelper::GetUnixTime(&bed.Agent());
  bed.Push("TrainingNotify", "{\"startTime\": " + std::to_string(now - 1900) +
                                 ", \"dropList\": [{\"itemID\": 2, \"num\": 40}], \"curAdQuickTimes\": 0,"
                                 " \"curFreeQuickTimes\": 0, \"curPaidQuickTimes\": 0}");
  auto* chest = dynamic_cast<platform::GComponent*>(main->_chest);
  ASSERT_NE(chest, nullptr);
  platform::Controller* stage = chest->GetController("state");
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(bed.StepUntil([&] { return stage->SelectedIndex() == 1; }));  // past 1800 s

  EXPECT_TRUE(main->_chest->FireClick());
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Dialog<home::TrainingDialog>("TrainingDialog") != nullptr; }));
  auto dialog = bed.Dialog<home::TrainingDialog>("TrainingDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return ui::UIHelper::IsDialogVisible("TrainingDialog"); }));
  EXPECT_EQ(dialog->_showType, home::TrainingShowType::Battle);
  // The push carried one drop, item 2 with a count of 40, so the list shows one entry.
  EXPECT_EQ(dialog->_list->NumItems(), 1);
  EXPECT_TRUE(dialog->_getBtn->FireClick());
  EXPECT_TRUE(bed.StepUntil([&] { return bed.Received("TrainingRequest") == 1; }));
  EXPECT_TRUE(bed.StepUntil([] { return !ui::UIHelper::IsDialogVisible("TrainingDialog"); }));
  config::ParameterTable::TrainingMaxDrawTime = saved[0];
  config::ParameterTable::TrainingMinDrawTime = saved[1];
  // Emptied so that callbacks installed here do not answer in later tests.
  battle::BattleResultServices::Installed().RememberPassedSection = nullptr;
  modes::ModeServices::Get().rememberSkippedSection = nullptr;
}

}  // namespace
}  // namespace game
