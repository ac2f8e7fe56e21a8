#include "game/BuildingBoardWiring.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityWealthRoundTable.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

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
  ASSERT_TRUE(bed.PushSeasons({{.ID = 41, .ActivityID = 1017, .Turn = 3, .StartTime = static_cast<std::uint32_t>(kDayStart),
                                .EndTime = static_cast<std::uint32_t>(kDayStart + 86400), .ClosedTime = static_cast<std::uint32_t>(kDayStart + 2 * 86400)}},
                              true));
  const activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_FALSE(s.play.wealthBoardWindow());
  ASSERT_TRUE(bed.Deliver("WealthNotify", R"({"Round": 1, "ActivityID": 1017, "Turn": 3, "Score": 0, "DrawList": [], "isInit": true,
                                             "StartTime": 1749945600, "EndTime": 1750032000})"));
  EXPECT_TRUE(s.play.wealthBoardChanged());
  const auto window = s.play.wealthBoardWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->startTime, 1749945600u);
  EXPECT_EQ(window->endTime, 1750032000u);
  EXPECT_TRUE(s.play.wealthBoardRedDot(41));
}

}  // namespace
}  // namespace game
