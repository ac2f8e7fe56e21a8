#include "game/BuildingBoardWiring.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/board/building/ActChoiSanDauDialog.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityWealthRoundTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// After the real start-up the board's node is preloaded with the game's nodes, so that its push
// handlers are attached before the first login, and the season entry's three questions are answered.
TEST(BuildingBoardWiringTest, TheStartUpPreloadsTheNodeAndFillsTheEntrySlots) {
  BootTestBed bed;  // GameStartup::Install
  EXPECT_TRUE(PreloadedGameNode(std::type_index(typeid(activity::ChoiSanDauData))));
  const activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_TRUE(s.play.wealthBoardWindow);
  EXPECT_TRUE(s.play.wealthBoardRedDot);
  EXPECT_TRUE(s.play.wealthBoardChanged);
}

// The board's screens open by their row names and its package items make the board's classes.
TEST(BuildingBoardWiringTest, TheStartUpRegistersTheBoardsScreensAndComponents) {
  BootTestBed bed;  // GameStartup::Install
  EXPECT_TRUE(DialogRegistry::Has("ActChoiSanDauDialog"));
  EXPECT_TRUE(DialogRegistry::Has("ActChoiSanRouteDialog"));
  for (const char* item : {"Unit_Floor", "Unit_Hero", "Unit_EventTip", "Unit_card", "Btn_Gift5", "Unit_Money"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(std::string("ui://Activity1017_ChoiSanDau/") + item)) << item;
  }
}

// The filled slots over the local game server: no base push, no window; the push brings the
// activity's window, marks the node changed, and a round of today past its hour lights the dot.
TEST(BuildingBoardWiringTest, TheBasePushOpensTheWindowAndTheDot) {
  constexpr std::int64_t kDayStart = 1749945600;
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/buildingboard.json"});
  BuildingBoardWiring::Install();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1017,3\n");
  bed.Nested(41, &config::ActivitySeason::ActivityWealthRoundTable,
             "Day,Round,RoundTime,Award\nint32,int32,int32,string\na,b,c,d\n,,,\n1,1,10,\"5001,2\"\n");
  bed.SetNow(kDayStart + 11 * 3600);
  ASSERT_TRUE(bed.LogIn());
  ASSERT_TRUE(bed.PushSeasons({{.ID = 41,
                                .ActivityID = 1017,
                                .Turn = 3,
                                .StartTime = static_cast<std::uint32_t>(kDayStart),
                                .EndTime = static_cast<std::uint32_t>(kDayStart + 86400),
                                .ClosedTime = static_cast<std::uint32_t>(kDayStart + 2 * 86400)}},
                              true));
  const activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_FALSE(s.play.wealthBoardWindow());
  ASSERT_TRUE(
      bed.Deliver("WealthNotify", R"({"Round": 1, "ActivityID": 1017, "Turn": 3, "Score": 0, "DrawList": [], "isInit": true,
                                             "StartTime": 1749945600, "EndTime": 1750032000})"));
  EXPECT_TRUE(s.play.wealthBoardChanged());
  const auto window = s.play.wealthBoardWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->startTime, 1749945600u);
  EXPECT_EQ(window->endTime, 1750032000u);
  EXPECT_TRUE(s.play.wealthBoardRedDot(41));
}

class BuildingBoardPageWiringTest : public BootedGameTest {};

// The board page opened by its row name after the real start-up, before anything read its season's
// nested tables (the building levels): it waits for them, so the finished hut's tap opens its
// details and the mill under construction opens quick build.
TEST_F(BuildingBoardPageWiringTest, TheBoardPageLoadsItsSeasonsTablesSoItsBuildingsOpenTheirScreens) {
  constexpr std::int32_t kSeason = 41;
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto building = [](std::int32_t pos, std::int32_t kind, std::uint32_t endTime) {
    pbproto::WealthBuildingInfo b;
    b.Pos = pos;
    b.ID = kind;
    b.Level = 1;
    b.EndTime = endTime;
    return b;
  };
  pbproto::WealthBuildingNotify board;
  board.isInit = true;
  board.infoList = {building(1, 7, 0), building(3, 8, 4000000000u)};  // the finished hut, the mill being built
  agent->Get<activity::ChoiSanDauData>().BuildEvent(board);
  player::UserLocalStorageHelper::SetInt(activity::ChoiSanDauHelper::RulesKey(kSeason), 1, core::DataValidityType::Permanent);

  auto task =
      ui::UIHelper::OpenDialog<activity::ActChoiSanDauDialog>("ActChoiSanDauDialog", std::any(activity::ActParam(kSeason, 2)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::ActChoiSanDauDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->walk.grids.size(), 4u);
  bed.StepUntil([] { return false; }, 2);
  struct Case {
    platform::GObject* control;
    const char* opens;
  };
  for (const Case& c : {Case{page->walk.grids[1]->_drag, "ActChoiSanDetailsDialog"},
                        Case{page->walk.grids[3]->_quick, "ActChoiSanQuickBuildDialog"}}) {
    ASSERT_NE(c.control, nullptr) << c.opens;
    c.control->FireClick();
    EXPECT_TRUE(bed.StepUntil([&] { return ui::UIHelper::ContainsDialog(c.opens); })) << c.opens;
    ui::UIHelper::CloseDialog(c.opens, true);
    bed.StepUntil([] { return false; }, 2);
  }
  ui::UIHelper::CloseDialog("ActChoiSanDauDialog", true);
  bed.StepUntil([] { return false; }, 2);
  player::UserLocalStorageHelper::DeleteKey(activity::ChoiSanDauHelper::RulesKey(kSeason));
}

}  // namespace
}  // namespace game
