#include "game/CampWiring.h"

#include <gtest/gtest.h>

#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgCampSkinData.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/HomeServices.h"
#include "net/ServerTime.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campskin.pb.h"
#include "net/messages/slgcamp.pb.h"
#include "unlock/UnlockServices.h"
#include "worldmap/model/SlgBuildingHelper.h"

namespace game {
namespace {

class CampWiringTest : public BootedGameTest {};

// Through the real start-up: the opening and camp facts answer from the default agent's camp nodes.
TEST_F(CampWiringTest, TheOpeningAndCampSlotsReadTheCampNodes) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& map = home::HomeServices::Get().worldMap;
  ASSERT_TRUE(map.isSlgOpened);
  ASSERT_TRUE(map.isSlgWorldOpened);
  EXPECT_FALSE(map.isSlgOpened());  // no opening record yet
  EXPECT_EQ(unlock::UnlockServices::Get().SlgOpenTime(), 0);

  const std::int32_t savedSeason = config::ParameterTable::SlgSystemOpenSeason;
  config::ParameterTable::SlgSystemOpenSeason = 1;  // the season before any profile
  agent->Get<net::ServerTime>().SetServerTime(5000LL * 1000000000LL);
  pbproto::SlgOpenInfoNotify open;
  open.OpenTimestamp = 1000;
  agent->Get<camp::SlgBSumData>().OnSlgNotify(open);
  EXPECT_TRUE(unlock::UnlockServices::Get().SlgOpenInfoChanged());
  EXPECT_TRUE(map.isSlgOpened());
  EXPECT_TRUE(map.isSlgWorldOpened());
  EXPECT_EQ(unlock::UnlockServices::Get().SlgOpenTime(), 1000);
  config::ParameterTable::SlgSystemOpenSeason = savedSeason;

  EXPECT_EQ(worldmap::SlgBuildingHelper::GetCampInfoLevel(10101), std::nullopt);
  pbproto::CampNotify camps;
  camps.isInit = true;
  pbproto::CampInfo city;
  city.CampId = 10101;
  city.Level = 6;
  camps.infos.push_back(city);
  agent->Get<camp::SlgBLevelData>().OnCampNotify(camps);
  EXPECT_EQ(worldmap::SlgBuildingHelper::GetCampInfoLevel(10101), std::optional<std::int32_t>(6));
}

// Through the real start-up: the main screen's camp flag notice, camp skin dots and march-team
// camps read the camp nodes of the default agent.
TEST_F(CampWiringTest, TheFeatureEntrySlotsReadTheCampNodes) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  home::HomeServices& home = home::HomeServices::Get();
  ASSERT_TRUE(home.announcements.newFlagId);
  ASSERT_TRUE(home.companions.campSkinCanActive);
  ASSERT_TRUE(home.companions.campSkinChanged);
  ASSERT_TRUE(home.marchTeam.coachCamps);

  EXPECT_EQ(home.announcements.newFlagId(), 0);
  agent->Get<camp::SlgBTownGateData>().newFlagId = 303;
  EXPECT_EQ(home.announcements.newFlagId(), 303);
  agent->Get<camp::SlgBTownGateData>().newFlagId = 0;

  agent->Get<camp::SlgCampSkinData>().ClearDirty();
  EXPECT_FALSE(home.companions.campSkinChanged());
  pbproto::CampSkinNotify skins;
  skins.isInit = true;
  agent->Get<camp::SlgCampSkinData>().CampSkinNotify(skins);
  EXPECT_TRUE(home.companions.campSkinChanged());
  EXPECT_FALSE(home.companions.campSkinCanActive());  // no skin to activate

  EXPECT_TRUE(home.marchTeam.coachCamps().empty());  // no march-team building is built
}

}  // namespace
}  // namespace game
