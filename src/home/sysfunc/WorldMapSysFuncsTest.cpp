/*
 * Tests the world-map and alliance entries on a test bed with a real game agent. Membership
 * arrives as a pushed message, the other answers come from lambdas in HomeServices, and the season
 * comes from a version set in SlgTableHelper. Parameters and the version are static and outlive a
 * test, so a test that changes them puts them back at its end.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "clan/UnionData.h"
#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "home/HomeServices.h"
#include "home/sysfunc/WorldMapSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace home {
namespace {

using config::SystemUnlockID;

class WorldMapEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.Agent().Get<clan::UnionData>(); }
  // Returns only after frames have been stepped until HaveUnion agrees, so the next check in a
  // test already sees the new membership.
  void Join(bool member) {
    bed_.Push("SlgUnionPlayerBriefNotify", member ? R"({"BriefInfo": {"UnionId": "u7"}})" : R"({"BriefInfo": {"UnionId": ""}})");
    ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Agent().Get<clan::UnionData>().HaveUnion() == member; }));
  }
  // gtest builds the fixture anew for each test, so handlers and player data start fresh.
  EntryTestBed bed_;
};

TEST_F(WorldMapEntryTest, FromTheAllianceSeasonTheStageEntryFollowsMembership) {
  const auto savedSeason = config::ParameterTable::SlgUnionSeason;
  config::ParameterTable::SlgUnionSeason = 3;
  // Drops any version set earlier, so the entry is first checked at season 0, below the alliance
  // season 3.
  worldmap::SlgTableHelper::Reset();
  auto stage = bed_.Loaded<SlgSeasonStageSysFunc>(SystemUnlockID::SlgSeasonStage);
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(stage->IsUnlock()) << "no world-map version: season 0, no alliance needed";
  EXPECT_FALSE(stage->_needRecheck);
  // A season that plays by alliance: the current world-map version's season.
  static config::SlgVersion version;
  // Season equals SlgUnionSeason, the first season that needs an alliance. The version is static
  // because the helper is handed its address.
  version.Season = config::ParameterTable::SlgUnionSeason;
  worldmap::SlgTableHelper::SetVersion(&version);
  // _needRecheck is still false from season 0, so the entry would not test itself again; trigger
  // asks for a new decision.
  stage->trigger = true;
  EXPECT_FALSE(bed_.UnlockedAfterFrame(*stage)) << "without an alliance";
  Join(true);
  stage->trigger = true;  // the next unlock decision
  EXPECT_TRUE(bed_.UnlockedAfterFrame(*stage));
  EXPECT_TRUE(stage->_needRecheck);
  Join(false);  // leaving locks it at the next update, by itself
  EXPECT_FALSE(stage->IsUnlock());
  // Takes the test's version out again before the parameter is restored.
  worldmap::SlgTableHelper::Reset();
  config::ParameterTable::SlgUnionSeason = savedSeason;
}

TEST_F(WorldMapEntryTest, TheRallyDotIsWrittenOnlyWhenItChanges) {
  bool rally = false;
  HomeServices::Get().worldMap.assembleRedDot = [&] { return rally; };
  auto assemble = bed_.Loaded(SystemUnlockID::SlgAssemble);
  ASSERT_NE(assemble, nullptr);
  struct Case {
    bool rally, written;
  };
  // The cases build on each other, starting from a dot that is off: no write for false, a write
  // for true, none for true again, a write for false.
  for (const Case& c : std::vector<Case>{{false, false}, {true, true}, {true, false}, {false, true}}) {
    rally = c.rally;
    // Cleared before each call, so bit 0 tells whether this very call wrote the own dot.
    assemble->RedPointDirtyMask = 0;
    assemble->UpdateRedPoint(false);
    EXPECT_EQ((assemble->RedPointDirtyMask & 1u) != 0, c.written) << c.rally;
    EXPECT_EQ(assemble->RDValueSelf, c.rally);
  }
}

TEST_F(WorldMapEntryTest, TheCommendationDotMovesOnlyOnSecondTicks) {
  bool reward = false;
  HomeServices::Get().worldMap.commendationUnlocked = [] { return true; };
  HomeServices::Get().worldMap.policyReward = [&] { return reward; };
  const auto saved = config::ParameterTable::CentralCastleWorshipTimes;
  config::ParameterTable::CentralCastleWorshipTimes = 3;
  auto& worships = bed_.Agent().Get<worldmap::SlgData>().PlayerInfo.CentralCastleWorshipTimes;
  // 1 is below the limit of 3, so the dot must come on although the policy reward is false.
  worships.SetValue(1);
  auto commendation = bed_.Loaded(SystemUnlockID::Commendation);
  ASSERT_NE(commendation, nullptr);
  ASSERT_TRUE(commendation->IsUnlock());
  ASSERT_TRUE(bed_.StepUntil([&] { return commendation->RDValueSelf; })) << "worships left";
  // 3 is no longer below the limit. The dot changes at the next second tick, hence StepUntil and
  // not a single frame.
  worships.SetValue(3);  // the last worship: the policy reward decides
  ASSERT_TRUE(bed_.StepUntil([&] { return !commendation->RDValueSelf; }));
  reward = true;
  ASSERT_TRUE(bed_.StepUntil([&] { return commendation->RDValueSelf; }));
  config::ParameterTable::CentralCastleWorshipTimes = saved;
}

TEST_F(WorldMapEntryTest, TheAllianceTapOpensTheClanScreenOnTheAllianceWithoutTheUnlockTest) {
  auto alliance = bed_.Loaded(SystemUnlockID::Union);
  ASSERT_NE(alliance, nullptr);
  EXPECT_FALSE(alliance->IsUnlock()) << "no alliance";
  EXPECT_TRUE(bed_.Tap(alliance));
  ASSERT_TRUE(bed_.StepUntil([] { return EntryTestScreen::Opened("ClanMainV2Dialog") == 1; }));
  const auto* opening = EntryTestScreen::Last("ClanMainV2Dialog");
  // The pointer form of any_cast gives null for another type, so a wrong argument fails here and
  // does not throw in the next line.
  ASSERT_NE(std::any_cast<bool>(&opening->args), nullptr);
  EXPECT_TRUE(std::any_cast<bool>(opening->args));
  Join(true);
  // A locked entry needs the trigger to open; the leave below needs none, as the open entry is
  // tested every frame.
  alliance->trigger = true;
  EXPECT_TRUE(bed_.UnlockedAfterFrame(*alliance));
  Join(false);
  EXPECT_FALSE(alliance->IsUnlock()) << "re-tested every frame";
}

}  // namespace
}  // namespace home
