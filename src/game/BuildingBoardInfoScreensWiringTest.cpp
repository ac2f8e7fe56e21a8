#include <gtest/gtest.h>

#include "activity/ActivityTemplateData.h"
#include "activity/board/building/ActChoiSanSettlementDialog.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauInfoScreens.h"
#include "activity/testing/ActivityTestBed.h"
#include "game/BuildingBoardWiring.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace game {
namespace detail_BuildingBoardInfoScreensWiringTest {

// After the real start-up the building board's pop-up screens open by their row names (the main
// screen opens them so) and the handbook's rows and the quick build's card build as their classes.
TEST(BuildingBoardInfoScreensWiringTest, TheStartUpRegistersTheBoardsPopUpScreens) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name :
       {"ActChoiSanDetailsDialog", "ActChoiSanHandbookDialog", "ActChoiSanQuickBuildDialog", "ActChoiSanSettlementDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://Activity1017_ChoiSanDau/Unit_jiangli", "ui://Activity1017_ChoiSanDauInfo/Unit_Item"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

// The settlement as the start-up wires it, over the local game server: the server's rounds show
// once, and a second opening with nothing new closes at once.
TEST(BuildingBoardInfoScreensWiringTest, TheSettlementShowsTheServersRoundsOnce) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/buildingboard.json"});
  BuildingBoardWiring::Install();
  bed.Home().UseDialogs(activity::ChoiSanDauInfoTypes());
  ui::UITemplateRow& row = bed.Home().Row("ActChoiSanSettlementDialog");
  row.Package = {"Activity1017_ChoiSanDauInfo"};
  row.Component = "ActChoiSanSettlementDialog";
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1017_ChoiSanDauInfo.json"));
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1017,3\n");
  bed.Agent().Get<activity::ChoiSanDauData>();
  ASSERT_TRUE(bed.LogIn());
  activity::ActivityTemplateData::ActivitySeasonId = 41;
  ASSERT_TRUE(bed.Deliver("WealthRoundNotify", R"({"activityID": 1017, "turn": 3, "isInit": true, "roundList": [
      {"DayRank": 1, "Day": 1, "Round": 1, "Score": 10, "TotalScore": 10, "TotalRank": 2}]})"));
  auto task = ui::UIHelper::OpenDialog<activity::ActChoiSanSettlementDialog>("ActChoiSanSettlementDialog",
                                                                             std::any(activity::ActParam(41)));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.Result());
  EXPECT_EQ(task.Result()->_list->NumItems(), 1);
  ui::UIHelper::CloseDialog("ActChoiSanSettlementDialog", true);
  bed.Loop().StepFrames(2);
  auto again = ui::UIHelper::OpenDialog<activity::ActChoiSanSettlementDialog>("ActChoiSanSettlementDialog",
                                                                              std::any(activity::ActParam(41)));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return again.IsCompleted(); }));
  bed.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ActChoiSanSettlementDialog"));
  activity::ActivityTemplateData::ActivitySeasonId = -1;
}

}  // namespace detail_BuildingBoardInfoScreensWiringTest
}  // namespace game
