/*
 * Checks the golden-carrot wiring from two sides. The first test boots the whole client and opens
 * the board and its reward preview from the registered rows. The second calls Install itself,
 * supplies small tables and server messages by hand, and follows one tap until the cell shows its
 * reward. Both wait by stepping the loop until a condition holds, because dialogs and server
 * answers arrive over several frames.
 */
#include "game/GoldenCarrotTrackingWiring.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingDialog.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingRewardPreviewDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityGoldenCarrotFloorTable.h"
#include "config/ActivityGoldenCarrotTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "item/UnitItem.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up and its dialog rows and packages: the search board opens by its row
// name with its nine cells made as their class, and its info button opens the reward preview.
TEST(GoldenCarrotTrackingWiringTest, TheBoardOpensByRowNameWithItsCellsAndItsPreview) {
  // The capture is created before the bed so that it is already listening when the boot messages
  // appear.
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("GoldenCarrotTrackingDialog"));
  EXPECT_TRUE(DialogRegistry::Has("GoldenCarrotTrackingRewardPreviewDialog"));
  // The cells become their own class only if this package item has an extension registered, which
  // is the second half of Install.
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1023_GoldenCarrotTracking/GoldenCarrot_Item"));
  auto task = ui::UIHelper::OpenDialog<activity::GoldenCarrotTrackingDialog>("GoldenCarrotTrackingDialog",
                                                                             std::any(activity::ActParam(23)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::GoldenCarrotTrackingDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->_list, nullptr);
  // A completed open task does not yet mean a visible page, so the state is awaited separately.
  ASSERT_TRUE(bed.StepUntil([&] { return page->state == ui::State::Visible; }));
  EXPECT_EQ(page->_list->NumItems(), 9);
  // Grid gives null for a cell that was not made as the expected class, so this checks the
  // registration for all nine cells.
  for (int cell = 0; cell < 9; ++cell) EXPECT_NE(page->Grid(cell), nullptr) << cell;
  ASSERT_NE(page->_autoBtn, nullptr);
  ASSERT_NE(page->_btnInfo, nullptr);
  ASSERT_TRUE(page->_btnInfo->FireClick());
  ASSERT_TRUE(bed.StepUntil([] {
    auto preview = ui::UIDialogManager::Instance().GetDialog("GoldenCarrotTrackingRewardPreviewDialog");
    return preview && preview->state == ui::State::Visible;
  }));
  // The preview lies on top of the board and is closed first.
  ui::UIHelper::CloseDialog("GoldenCarrotTrackingRewardPreviewDialog", true);
  ui::UIHelper::CloseDialog("GoldenCarrotTrackingDialog", true);
}

// The start-up's registrations over the local game server: a tap on a cell of the board the
// wiring registered sends the opening, and the server's push opens the cell.
TEST(GoldenCarrotTrackingWiringTest, ATapOnTheRegisteredBoardOpensTheCellTheServerReports) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/goldencarrot.json"});
  GoldenCarrotTrackingWiring::Install();
  std::vector<ui::DialogType> registered = DialogRegistry::Types();
  // rfind with position 0 matches only at the start of the name, so this drops every type whose
  // name lacks the prefix. The two left are the board and the preview.
  std::erase_if(registered, [](const ui::DialogType& t) { return t.name.rfind("GoldenCarrot", 0) != 0; });
  ASSERT_EQ(registered.size(), 2u);
  bed.Home().UseDialogs(registered);
  ui::UITemplateRow& row = bed.Home().Row("GoldenCarrotTrackingDialog");
  row.Package = {activity::kGoldenCarrotPackage};
  row.Component = "GoldenCarrotTrackingDialog";
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1023_GoldenCarrotTracking.json"));
  // The table text starts with four header lines, and data begins on the fifth. Here season 71
  // belongs to activity 1123, turn 1, and 71 is the id used by the nested tables, the notify and
  // the dialog parameter below.
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n71,1123,1\n");
  // Floor 1 has two rewards: row 2 gives item 3102 and is not gold, while row 5 gives item 2002
  // and is gold.
  bed.NestedShared(71, &config::ActivitySeason::ActivityGoldenCarrotTable,
                   "ID,Floor,Award,IsGold\nint32,int32,List<int32>,int32\na,b,c,d\n,,,\n2,1,\"3102,2\",0\n5,1,\"2002,50\",1\n");
  // Opening a cell on floor 1 costs 2 of item 3001. The player receives 5 below, so one tap is
  // affordable.
  bed.NestedShared(71, &config::ActivitySeason::ActivityGoldenCarrotFloorTable,
                   "ID,Cost\nint32,List<int32>\na,b\n,\n1,\"3001,2\"\n");
  // A short opening time keeps the wait after the tap brief.
  bed.NestedShared(71, &config::ActivitySeason::ActivityParameterTable,
                   "sName,sValue\nstring,string\na,b\n,\nGoldenCarrotTrackingOpenDuration,0.2\n");
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n3001,1\n3102,1\n");
  ASSERT_TRUE(bed.LogIn());
  bed.Agent().Get<activity::GoldenCarrotTrackingData>();
  ASSERT_TRUE(bed.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": 3001, "Num": 5,
                                           "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  // The empty InfoList means no cell is open at the start, so an open cell later can only come
  // from the tap.
  ASSERT_TRUE(bed.Deliver("ActivityGoldenCarrotNotify",
                          R"({"TplID": 71, "Floor": 1, "FinishFloor": 0, "IsInit": true, "InfoList": []})"));
  auto task = ui::UIHelper::OpenDialog<activity::GoldenCarrotTrackingDialog>("GoldenCarrotTrackingDialog",
                                                                             std::any(activity::ActParam(71)));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::GoldenCarrotTrackingDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return page->state == ui::State::Visible; }));
  ASSERT_NE(page->Grid(0), nullptr);
  ASSERT_TRUE(page->Grid(0)->FireClick());
  // The tap only sends the request; the state changes once the server's push has been handled.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return page->_infos[0].State == activity::GoldenCarrotGridType::Open; }));
  // The server reports reward row 2, whose Award begins with 3102, so the cell must show that
  // item.
  EXPECT_EQ(page->_infos[0].Id, 2);
  EXPECT_EQ(page->Grid(0)->_item->itemId, 3102);
  // The page must have released its lock once the cell is open, or it could not take another tap.
  EXPECT_FALSE(page->_mutex);
  ui::UIHelper::CloseDialog("GoldenCarrotTrackingDialog", true);
  bed.Loop().StepFrames(2);
  // The item table is a process-wide instance, so its rows are unloaded to keep them out of later
  // tests. The frames stepped before this let the closing dialog finish while the rows still
  // exist.
  config::ItemTable::Instance().Unload();
}

}  // namespace
}  // namespace game
