// The map fights' and castle repair's start-up wiring: the slots filled by the
// real start-up, and the alliance node's pushes from the local server reaching
// the castle repair of the logged-in agent.
#include "game/MapFightsWiring.h"

#include <gtest/gtest.h>

#include <vector>

#include "clan/ClanPowerHelper.h"
#include "clan/UnionData.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgunion.pb.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/hud/SlgHud.h"

namespace game {
namespace {

TEST(MapFightsWiringTest, TheStartUpFillsTheAllianceAndTitleSlots) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(clan::UnionServices::Get().initPartData);
  EXPECT_TRUE(clan::UnionServices::Get().initCastleList);
  EXPECT_TRUE(clan::UnionServices::Get().initDayBox);
  EXPECT_TRUE(worldmap::SlgHudServices::Get().assignCombatHead);
  EXPECT_TRUE(worldmap::SlgHudServices::Get().cardFrame);
}

std::vector<std::int32_t> CastleIds(const worldmap::SlgRepairData& repair) {
  std::vector<std::int32_t> ids;
  for (const auto& castle : repair.CastleInfoList()) ids.push_back(castle.CastleId);
  return ids;
}

TEST(MapFightsWiringTest, TheAlliancesDetailsAndBriefReachTheCastleRepair) {
  worldmap::WorldMapTestBed bed;
  InstallMapFights();
  bed.LogIn("t-ann");
  auto& repair = bed.Agent().Get<worldmap::SlgRepairData>();

  bed.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"SetMainCastleTimeCD": 1700000000, "GiveUpDaily": 2,
                                       "DayFaction": 350}})");
  EXPECT_EQ(repair.SetMainCastleTimeCd(), 1700000000);
  EXPECT_EQ(repair.GiveUpDaily(), 2);
  EXPECT_EQ(repair.ClanDayFaction(), 350);

  // The brief's castles in the repair's order: the main castle, then by faction, then by id.
  bed.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": "u-7", "CastleList": [
             {"CastleId": 11, "Faction": 5}, {"CastleId": 12, "Faction": 9}, {"CastleId": 13, "Faction": 5},
             {"CastleId": 14, "Faction": 1, "IsMainCastle": true}]}})");
  EXPECT_EQ(bed.Agent().Get<clan::UnionData>().UnionID, std::optional<std::string>("u-7"));
  EXPECT_EQ(CastleIds(repair), (std::vector<std::int32_t>{14, 12, 13, 11}));

  // The brief's day box and its grade become the territory's.
  bed.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": "u-7", "DayBoxId": 3, "DayBoxGrade": 2}})");
  EXPECT_EQ(repair.DayBoxId(), 3);
  EXPECT_EQ(repair.ClanGrade(), 2);

  // Out of the alliance: no castles left to repair.
  bed.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": ""}})");
  EXPECT_FALSE(bed.Agent().Get<clan::UnionData>().HaveUnion());
  EXPECT_TRUE(repair.CastleInfoList().empty());
  clan::UnionServices::Reset();
  worldmap::SlgHudServices::Get().assignCombatHead = nullptr;
}

// Whether a territory request goes out in its alliance form follows the season's rule the
// start-up hands the alliance node (SlgSeasonStageHelper::UseUnion).
TEST(MapFightsWiringTest, TerritoryRequestsFollowTheSeasonsAllianceMode) {
  worldmap::WorldMapTestBed bed;
  InstallMapFights();
  bed.LogIn("t-ann");
  const auto saved = config::ParameterTable::SlgUnionSeason;
  config::ParameterTable::SlgUnionSeason = 99;  // a clan season
  clan::ClanPowerHelper::RewardGetReq(bed.Agent());
  ASSERT_TRUE(bed.WaitFor("SlgTerritoryRequest", 1));
  EXPECT_EQ(bed.Sent<pbproto::SlgTerritoryRequest>("SlgTerritoryRequest")[0].OperationType,
            pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_DayBox);

  config::ParameterTable::SlgUnionSeason = 0;  // every season groups by alliance
  clan::ClanPowerHelper::RewardGetReq(bed.Agent());
  ASSERT_TRUE(bed.WaitFor("SlgUnionTerritoryRequest", 1));
  EXPECT_EQ(bed.Sent<pbproto::SlgUnionTerritoryRequest>("SlgUnionTerritoryRequest")[0].OperationType(),
            pbproto::SlgUnionOperationType::SlgUnionOperationType_DayBox);
  EXPECT_EQ(bed.Loop().Server().ReceivedOf("SlgTerritoryRequest").size(), 1u);
  config::ParameterTable::SlgUnionSeason = saved;
  clan::UnionServices::Reset();
  worldmap::SlgHudServices::Get().assignCombatHead = nullptr;
}

}  // namespace
}  // namespace game
