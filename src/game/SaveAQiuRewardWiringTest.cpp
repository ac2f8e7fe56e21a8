/*
 * Checks the reward screens at two levels: the real start-up registers them and opens the boss
 * preview, and a scripted server drives a tap on the rare-treasure screen. The second test builds
 * its own tables, dialog row and package, then logs in, delivers the opening state and taps. The
 * result is read from the cell's controllers, so the whole path from click through server push to
 * display has to work.
 */
#include "game/SaveAQiuRewardWiring.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/BeatBossRewardDialog.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuRareTreasureDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityAQiuChestTable.h"
#include "core/testing/LogCapture.h"
#include "devserver/GameScript.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up, its dialog rows and packages: the four screens are registered, the
// cells are made as their classes, and the boss preview opens by its row name.
TEST(SaveAQiuRewardWiringTest, TheScreensOpenByRowNameFromTheStartUpsPackage) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name :
       {"BeatBossRewardDialog", "SaveAQiuCongratulationsDialog", "SaveAQiuRareTreasureDialog", "SaveAQiuShopDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://Activity1023_SaveAQiu/Unit_Boss", "ui://Activity1023_SaveAQiu/Unit_BoxList",
                          "ui://Activity1023_SaveAQiu/Unit_Box", "ui://Activity1023_SaveAQiu/Unit_Item"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  auto task = ui::UIHelper::OpenDialog<activity::BeatBossRewardDialog>("BeatBossRewardDialog", std::any(activity::ActParam(23)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::BeatBossRewardDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  // A completed task only yields the page; becoming visible is a separate, possibly later, step,
  // so it gets its own wait.
  ASSERT_TRUE(bed.StepUntil([&] { return page->state == ui::State::Visible; }));
  EXPECT_NE(page->_list, nullptr);
  EXPECT_NE(page->_backBtn, nullptr);
  ui::UIHelper::CloseDialog("BeatBossRewardDialog", true);
}

// The start-up's registrations over the local game server: a tap on a free slot of the
// rare-treasure screen asks for it, and the server's push shows it taken by the player.
TEST(SaveAQiuRewardWiringTest, ATapOnAFreeSlotShowsItTakenWhenTheServerSaysSo) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/saveaqiu.json"});
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4a.json", &error);
  ASSERT_TRUE(script) << error;
  bed.Loop().Server().AddScript(*script);
  SaveAQiuRewardWiring::Install();
  // The list is a copy, so trimming it to one screen leaves the registry as it was. The size check
  // fails both when the screen is not registered and when its name occurs twice.
  std::vector<ui::DialogType> registered = DialogRegistry::Types();
  std::erase_if(registered, [](const ui::DialogType& t) { return t.name != "SaveAQiuRareTreasureDialog"; });
  ASSERT_EQ(registered.size(), 1u);
  bed.Home().UseDialogs(registered);
  ui::UITemplateRow& row = bed.Home().Row("SaveAQiuRareTreasureDialog");
  row.Package = {"Activity1023_SaveAQiu"};
  row.Component = "SaveAQiuRareTreasureDialog";
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1023_SaveAQiu.json"));
  // Four heading lines come before the data. The row makes season 23 of activity 1023, and 23 has
  // to agree with the nested chest table, the TplID of the push and the parameter the screen is
  // opened with.
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n23,1023,1\n");
  bed.Nested(23, &config::ActivitySeason::ActivityAQiuChestTable,
             "ID,GroupID,Num,Weight,Award\nint32,int32,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n1,1,1,1,\"2519,3\"\n");
  // The returned nodes are ignored; the calls are there so that both nodes exist before the login
  // and the pushes that follow.
  bed.Agent().Get<activity::SaveAQiuData>();
  bed.Agent().Get<activity::SaveAQiuRareTreasureData>();
  ASSERT_TRUE(bed.LogIn());
  // The boss stands ahead: a free slot asks for an ordinary chest.
  ASSERT_TRUE(bed.Deliver(
      "ActivityBossNotify",
      R"({"TotalDistance": 100, "BossID": 8, "NearAttackInfo": {"Pid": "", "Decoration": "", "RegionID": 1, "Name": ""}, "NearDistance": 0, "Stage": 1, "EndTime": 0})"));
  // Slot 9 of 10 is already taken by another player, which leaves slot 10 free for the tap.
  ASSERT_TRUE(bed.Deliver("AQiuChestNotify", R"({"TplID": 23, "Step": 4, "Col": 1, "TotalNum": 10, "IsInit": true, "GroupId": 0,
                                              "infoList": [{"Pid": "1002", "Slot": 9, "ChestID": 1, "Name": "Bob"}]})"));
  auto task = ui::UIHelper::OpenDialog<activity::SaveAQiuRareTreasureDialog>("SaveAQiuRareTreasureDialog",
                                                                             std::any(activity::ActParam(23)));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::SaveAQiuRareTreasureDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return page->state == ui::State::Visible; }));
  ASSERT_EQ(page->_list->NumItems(), 3);
  // The last line is scrolled to before it is fetched from the list.
  page->_list->SetFirstIndex(2);
  auto* line = dynamic_cast<activity::RareTreasureBoxList*>(page->_list->GetItemAt(2));
  ASSERT_NE(line, nullptr);
  // The box is looked up again on each call, so no box pointer is kept across frames in which the
  // push may refresh the list. The wait below tests for null before it reads the state.
  auto slot10 = [&] { return dynamic_cast<activity::RareTreasureBox*>(line->_boxList->GetItemAt(1)); };
  ASSERT_NE(slot10(), nullptr);
  ASSERT_TRUE(slot10()->FireClick());
  // The click itself only asks; the state turns to 1 once the server's push has arrived, hence the
  // wait.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return slot10() && slot10()->_state->SelectedIndex() == 1; }));
  EXPECT_EQ(slot10()->_player->SelectedIndex(), 1);
  ui::UIHelper::CloseDialog("SaveAQiuRareTreasureDialog", true);
  // The closed screen gets two frames to finish before its package is removed.
  bed.Loop().StepFrames(2);
  platform::UIPackage::RemovePackage("Activity1023_SaveAQiu");
}

}  // namespace
}  // namespace game
