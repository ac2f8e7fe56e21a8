#include "game/ChickenFarmWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/ProfileServices.h"

namespace game {
namespace detail_ChickenFarmWiringTest {

// After the real start-up the season entry's farm dot and check are filled and the farm's page
// opens by its row name.
TEST(ChickenFarmWiringTest, TheStartUpFillsTheFarmsDotAndCheck) {
  BootTestBed bed;  // GameStartup::Install
  const activity::ActivityServices& services = activity::ActivityServices::Get();
  EXPECT_TRUE(services.dots.chickenRedPoint);
  EXPECT_TRUE(services.variants.chickenChecked);
  EXPECT_TRUE(player::ProfileServices::Get().clearChickenCheck);
  EXPECT_TRUE(DialogRegistry::Has("ChickenPlayDialog"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1006_Chicken/Unit_ChickenItem"));
}

// The farm's dot through the slots: two grown chickens and a free slot light it until the entry is
// tapped, and the profile push of the local game server lights it again.
TEST(ChickenFarmWiringTest, TheEntryTapSilencesTheFreeSlotUntilTheNextProfile) {
  activity::ActivityTestBed bed;
  ChickenFarmWiring::Install();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1006,1\n");
  bed.Nested(61, &config::ActivitySeason::ActivityParameterTable, "sName,sValue\nstring,string\na,b\n,\nMaxChickenCount,3\n");
  bed.Agent().Get<activity::ChickenPlayData>();
  ASSERT_TRUE(bed.LogIn());
  activity::ChickenPlayHelper::IsCheck = false;
  ASSERT_TRUE(bed.Push("ChickenNotify",
                       R"({"IsInit": true, "infoList": [{"Index": 0, "ID": 1, "StartTime": 1, "state": "ChickenStateMature"},
                                          {"Index": 1, "ID": 1, "StartTime": 1, "state": "ChickenStateMature"}]})"));
  const activity::ActivityServices& services = activity::ActivityServices::Get();
  EXPECT_TRUE(services.dots.chickenRedPoint(61));
  services.variants.chickenChecked();
  EXPECT_FALSE(services.dots.chickenRedPoint(61));
  ASSERT_TRUE(bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 3}})"));
  EXPECT_TRUE(services.dots.chickenRedPoint(61));
  activity::ChickenPlayHelper::IsCheck = false;
}

// The detail screen and its item rows are registered by the start-up, so the farm's tap on a
// chicken (by row name) finds its class.
TEST(ChickenFarmWiringTest, TheStartUpRegistersTheDetailScreen) {
  BootTestBed bed;  // GameStartup::Install
  EXPECT_TRUE(DialogRegistry::Has("ChickenDetailDialog"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1006_ChickenDetail/Unit_ChickenSpeedItem"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1006_ChickenDetail/Unit_Item"));
}

}  // namespace detail_ChickenFarmWiringTest
}  // namespace game
