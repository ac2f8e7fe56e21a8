// Castle and march-team models, the combat turn split, and the requests the
// models and helpers send to the local game server.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "core/EventManager.h"
#include "core/GameTime.h"
#include "data/ReadStream.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/chat.pb.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgorder.pb.h"
#include "platform/engine/Random.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgCombatUtil.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgTableHelper.h"

namespace {

// Turns table text into the byte stream the loaders take; the bytes are copied, so a temporary
// string is fine as the argument.
data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }

// Gives each test a logged-in player and a version with two castles: 11, three tiles wide and high
// at (10, 20), and 12, a single tile at (30, 40).
class SlgModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config::ParameterTable::SlgUnionSeason = 5;
    // Positions and sizes contain a comma themselves, so they are quoted to stay within one
    // column.
    version_.SlgCastlesMapTable()->LoadCsv(
        Csv("Id,TilePos,Size,District\n\n\n\n11,\"10,20\",\"3,3\",4\n12,\"30,40\",\"1,1\",5\n"));
    version_.SlgCastleTable()->LoadCsv(
        Csv("ID,Name,Level,Icon,Vfx,VfxShielded,VfxBurn,ProsperityMax,DefenseValue,CombatGroupIds\n\n\n\n"
            "11,North,3,ui://castle,fx,shield,burn,100,500,\"1,4,2,6\"\n12,South,1,ui://c2,fx2,sh2,bu2,50,50,\n"));
    worldmap::SlgTableHelper::SetVersion(&version_);
    bed_.LogIn("t-ann");
  }
  // The season parameter is static and shared by every test in the program, so it is set back to 0
  // along with the version.
  void TearDown() override {
    worldmap::SlgTableHelper::Reset();
    config::ParameterTable::SlgUnionSeason = 0;
  }
  worldmap::SlgData& slg() { return bed_.Slg(); }

  // Declared before bed_ and therefore destroyed after it, so the tables outlive the models in the
  // test bed.
  config::SlgVersion version_;
  worldmap::WorldMapTestBed bed_;
};

TEST_F(SlgModelsTest, CastleIsFoundByItsAnchorTileOnly) {
  bed_.Push("SlgCastleTinyInfoNotify",
            R"({"TileIndex": 1310740, "CastleId": 11, "OccupyClanUid": "clan-7", "OccupyClanName": "Seven",
                "DefenseValue": 100, "ProsperityValue": 100})");
  auto castle = slg().CastleStore.FindElement(11);
  ASSERT_TRUE(castle);
  // Tiles are packed as x << 16 | y. The notification's 1310740 is (20, 20), yet the castle is
  // found at (10, 20): the lookup goes by the anchor in the castles map table.
  EXPECT_EQ(slg().CastleStore.GetByTile((10 << 16) | 20), castle);
  // (11, 20) lies one tile from the anchor of a 3 by 3 castle, and the lookup still gives null.
  EXPECT_EQ(slg().CastleStore.GetByTile((11 << 16) | 20), nullptr);  // covered, not the anchor
  EXPECT_TRUE(castle->SameClan);
  EXPECT_TRUE(castle->IsProtecting());
  EXPECT_FALSE(castle->IsRepairing());
  // 10 is 4 + 6, the second and fourth numbers of the row's CombatGroupIds.
  EXPECT_EQ(castle->GetNpcDefendersMax(), 10);
  EXPECT_EQ(castle->GetModelRes(), std::optional<std::string>(""));  // the row has no Res
  EXPECT_EQ(castle->GetIconRes(), "ui://castle");
  EXPECT_EQ(castle->GetHudProcess(), pbproto::SlgHudProcess::Castle);
  EXPECT_EQ(castle->OverviewLabel().value_or(""), "SlgCastleOverviewLabel");  // no tip row: the key
  EXPECT_EQ(castle->GetCurrentModelVfx(), "fx");                              // unlocked (time 0), no combat
  // A get-or-create lookup makes record-less models only for castles the version knows.
  auto south = slg().CastleStore.GetElement(12);
  ASSERT_TRUE(south);
  // Castle 12 has had no notification, so this checks the answers of a model that knows its table
  // rows but has no server record.
  EXPECT_FALSE(south->IsProtecting());
  EXPECT_EQ(south->GetCurrentModelVfx(), "sh2");  // no record: locked
  EXPECT_EQ(slg().CastleStore.GetElement(13), nullptr);
}

// The faction is optional, and a missing one differs from faction 0, so the first step from
// missing to 0 must be announced.
TEST_F(SlgModelsTest, CastleFactionChangeIsAnnouncedOnlyWhenItChanges) {
  int changes = 0;
  // The comparison adds 1 for castle 11 and 0 for any other, so events of other castles cannot
  // disturb the count.
  auto handler = core::EventHandler<worldmap::SlgCastleFactionChangeEvent>::Bind(
      [&](const worldmap::SlgCastleFactionChangeEvent& e) { changes += e.CastleId == 11; });
  core::EventManager::Subscribe(handler);
  // The closing brace is left off so that each push can append a faction or end the object as it
  // is.
  const char* base = R"({"TileIndex": 1, "CastleId": 11, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 1)";
  bed_.Push("SlgCastleTinyInfoNotify", std::string(base) + "}");
  EXPECT_EQ(changes, 0);  // absent to absent
  bed_.Push("SlgCastleTinyInfoNotify", std::string(base) + R"(, "FactionId": 0})");
  EXPECT_EQ(changes, 1);  // absent to 0
  bed_.Push("SlgCastleTinyInfoNotify", std::string(base) + R"(, "FactionId": 0})");
  EXPECT_EQ(changes, 1);
  // The handler refers to the local counter, so it must be removed before the test returns.
  core::EventManager::UnSubscribe(handler);
}

// The state depends on the clock as well as on the last message, so it is worked out when read.
// The read itself raises the data version if the result differs from the last one.
TEST_F(SlgModelsTest, MarchNotYetSetOffReadsBattingAndTheChangeIsAnnouncedOnRead) {
  auto team1 = slg().CoachStore.GetElement(1);
  // One hour ahead keeps the march from setting off while the test runs.
  const auto later = core::GameTime::UnixTimeSeconds() + 3600;
  bed_.Push("SlgCoachInfoNotify", R"({"Id": "m-1", "PlayerUid": "1001", "ClanUid": "", "PlayerName": "Ann", "ClanName": "",
      "StartTileIndex": 1, "TargetTileIndex": 2, "MoveStartTime": )" +
                                      std::to_string(later) +
                                      R"(, "MoveEndTime": 4000000000, "SoliderNum": 1, "SkinId": 0, "PlanId": 0, "Power": 1,
      "CoachIndex": 1, "SoliderNumMax": 1})");
  // Taken before the first call of State(), because that call is what raises the version.
  const std::int32_t before = team1->DataVersion();
  EXPECT_EQ(team1->State(), pbproto::SlgCoachState::SlgCoachStateBatting);
  EXPECT_GT(team1->DataVersion(), before);
  EXPECT_FALSE(team1->IsFree());
  const std::int32_t read = team1->DataVersion();
  EXPECT_EQ(team1->State(), pbproto::SlgCoachState::SlgCoachStateBatting);
  EXPECT_EQ(team1->DataVersion(), read);  // no change: nothing announced
}

// Tiles are packed as x << 16 | y: 65538 is (1, 2) and 196610 is (3, 2).
TEST_F(SlgModelsTest, NearestIdleTeamTiesToTheLowerIndex) {
  // Team 1 stands at (1, 2), team 2 at (3, 2): both one tile from (2, 2).
  bed_.Push("SlgPlayerCoachInfoNotify",
            R"({"Index": 2, "CoachUid": "m-2", "TileIndex": 196610, "State": "SlgCoachStateIdle", "SkinId": 0})");
  auto nearest = slg().CoachStore.GetNearestIdleCoach((2 << 16) | 2);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->Index, 1);
  // From (3, 0) team 2 is 2 tiles away and team 1 about 2.83, so distance comes first and the
  // index settles ties alone.
  EXPECT_EQ(slg().CoachStore.GetNearestIdleCoach((3 << 16) | 0)->Index, 2);
  bed_.Push("SlgPlayerCoachInfoListNotify", R"({"PlayerCoachList": [
      {"Index": 1, "CoachUid": "m-1", "TileIndex": 65538, "State": "SlgCoachStateMoving", "SkinId": 0},
      {"Index": 2, "CoachUid": "m-2", "TileIndex": 196610, "State": "SlgCoachStateCollecting", "SkinId": 0}]})");
  // One team is moving and the other collecting. With no idle team the result is null, so callers
  // must check it.
  EXPECT_EQ(slg().CoachStore.GetNearestIdleCoach(0), nullptr);
  EXPECT_TRUE(slg().CoachStore.AnyCoachOutCamp());
  // Own tile: no way to go; team 2 moves at speed 1 from (3, 2) to (6, 6), a distance of 5.
  EXPECT_EQ(slg().CoachStore.GetElement(1)->GetArriveDuration(pbproto::SlgCoachTaskType::CoachTaskTypeAttackMonster, 65538), 0.0);
  // From (3, 2) to (6, 6) is 3 across and 4 down, a straight line of 5, which takes 5.0 at speed
  // 1.
  EXPECT_DOUBLE_EQ(
      slg().CoachStore.GetElement(2)->GetArriveDuration(pbproto::SlgCoachTaskType::CoachTaskTypeAttackMonster, (6 << 16) | 6),
      5.0);
  // This test sends no record for team 3, and the duration is then 0 rather than an error.
  EXPECT_EQ(slg().CoachStore.GetElement(3)->GetArriveDuration(pbproto::SlgCoachTaskType::CoachTaskTypeAttackMonster, 0), 0.0);
}

// A sweep sends its first request at once and each further one when the team has been seen moving
// and then at rest. Both steps are needed: an idle notice that arrives before the team sets off
// must not count as a return.
TEST_F(SlgModelsTest, SweepOfThreeSendsEachAfterTheTeamMovedAndCameBack) {
  auto team1 = slg().CoachStore.GetElement(1);
  auto record = [](const char* state) {
    return std::string(R"({"Index": 1, "CoachUid": "m-1", "TileIndex": 65538, "State": ")") + state + R"(", "SkinId": 0})";
  };
  // The arguments are the number of rounds, the tile, the tag and the level, as the checks at the
  // end show.
  team1->StartSweep(3, 777, 10001, 4);
  ASSERT_TRUE(bed_.WaitFor("SlgSweepMonstersRequest", 1));
  EXPECT_TRUE(team1->IsSweep());
  bed_.Push("SlgPlayerCoachInfoNotify", record("SlgCoachStateIdle"));  // not seen moving yet: nothing
  bed_.Push("SlgPlayerCoachInfoNotify", record("SlgCoachStateMoving"));
  bed_.Push("SlgPlayerCoachInfoNotify", record("SlgCoachStateIdle"));
  ASSERT_TRUE(bed_.WaitFor("SlgSweepMonstersRequest", 2));
  bed_.Push("SlgPlayerCoachInfoNotify", record("SlgCoachStateMoving"));
  // Stationed ends a trip just as idle does, so the third request follows.
  bed_.Push("SlgPlayerCoachInfoNotify", record("SlgCoachStateStationed"));
  ASSERT_TRUE(bed_.WaitFor("SlgSweepMonstersRequest", 3));
  // The sweep is over once the last request is sent, not when the team comes back from it.
  EXPECT_FALSE(team1->IsSweep());
  // One more full trip after the last round; the count of three below shows that it triggers no
  // fourth request.
  bed_.Push("SlgPlayerCoachInfoNotify", record("SlgCoachStateMoving"));
  bed_.Push("SlgPlayerCoachInfoNotify", record("SlgCoachStateIdle"));
  const auto sent = bed_.Sent<pbproto::SlgSweepMonstersRequest>("SlgSweepMonstersRequest");
  ASSERT_EQ(sent.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Times carries the number of the current round, counted from 1, and not the rounds that
    // remain.
    EXPECT_EQ(sent[i].Times, i + 1);
    EXPECT_EQ(sent[i].CoachIndex, 1);
    EXPECT_EQ(sent[i].TileIndex(), 777);
    EXPECT_EQ(sent[i].Tag(), 10001);
    EXPECT_EQ(sent[i].Level(), 4);
  }
}

TEST_F(SlgModelsTest, LostFightStopsASweep) {
  auto team1 = slg().CoachStore.GetElement(1);
  team1->StartSweep(3, 777, 10001, 4);
  ASSERT_TRUE(bed_.WaitFor("SlgSweepMonstersRequest", 1));
  bed_.Push("SlgPlayerCoachInfoNotify",
            R"({"Index": 1, "CoachUid": "m-1", "TileIndex": 1, "State": "SlgCoachStateMoving", "SkinId": 0})");
  // The defeat arrives while the team is still out, so the return that follows would otherwise
  // send round two.
  bed_.Push("SlgCombatResultNotify", R"({"CombatType": 0, "IsWin": false, "CoachIndex": 1})");
  bed_.Push("SlgPlayerCoachInfoNotify",
            R"({"Index": 1, "CoachUid": "m-1", "TileIndex": 1, "State": "SlgCoachStateIdle", "SkinId": 0})");
  // A request that must not be sent cannot be waited for, so the loop runs until it is quiet
  // before the count is taken.
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Sent<pbproto::SlgSweepMonstersRequest>("SlgSweepMonstersRequest").size(), 1u);
  EXPECT_FALSE(team1->IsSweep());
}

TEST_F(SlgModelsTest, AreaReportSendsTheRectangleEdges) {
  // The rectangle is given as a corner and a size, the request wants two corners: 10 + 30 = 40 and
  // 20 + 40 = 60.
  worldmap::SlgDataHelper::ReportAoi(worldmap::SlgRect{10, 20, 30, 40});
  worldmap::SlgDataHelper::ReportEmptyAoi();
  worldmap::SlgDataHelper::Share(worldmap::SlgSareParameter{12, "look"}, pbproto::ChatChannelType::ChatChannelSystem);
  ASSERT_TRUE(bed_.WaitFor("SlgReportAOIRequest", 2));
  ASSERT_TRUE(bed_.WaitFor("SlgShareRequest", 1));
  const auto sent = bed_.Sent<pbproto::SlgReportAOIRequest>("SlgReportAOIRequest");
  EXPECT_EQ(sent[0].MinX, 10);
  EXPECT_EQ(sent[0].MinY, 20);
  EXPECT_EQ(sent[0].MaxX, 40);
  EXPECT_EQ(sent[0].MaxY, 60);
  // The empty report goes out as a normal request with zero edges, which is why two are expected.
  EXPECT_EQ(sent[1].MinX, 0);
  EXPECT_EQ(sent[1].MaxY, 0);
  // The number 12 in the share parameter travels as text.
  EXPECT_EQ(bed_.Sent<pbproto::SlgShareRequest>("SlgShareRequest")[0].extraMessage(), "12");
}

// While a tile is active the model asks for its plan, drops answers for other tiles and asks again
// after a fight there.
TEST_F(SlgModelsTest, CastlePlanKeepsOnlyTheWatchedCastlesAnswer) {
  slg().CastlePlanData.Activate(42);
  slg().CastlePlanData.Activate(42);  // the same tile: no second request
  ASSERT_TRUE(bed_.WaitFor("SlgCastlePlanShowInfoRequest", 1));
  bed_.Push("SlgCastlePlanShowInfoNotify", R"({"TileIndex": 41})");
  EXPECT_EQ(slg().CastlePlanData.Data, nullptr);
  bed_.Push("SlgCastlePlanShowInfoNotify", R"({"TileIndex": 42})");
  EXPECT_TRUE(slg().CastlePlanData.Data);
  // The fight is on the watched tile 42, so it triggers the second request.
  bed_.Push("SlgCombatTinyShowInfoNotify",
            R"({"TileIndex": 42, "CreateTime": 5, "AttackerWin": true, "AnimationId": 1,
                "Attacker": {"Decoration": "", "HpBefore": 1, "HpAfter": 1, "Name": "a"},
                "Defender": {"Decoration": "", "HpBefore": 1, "HpAfter": 0, "Name": "d"}})");
  ASSERT_TRUE(bed_.WaitFor("SlgCastlePlanShowInfoRequest", 2));
  // Exactly two, one from the first Activate and one from the fight, so the repeated Activate sent
  // nothing.
  EXPECT_EQ(bed_.Sent<pbproto::SlgCastlePlanShowInfoRequest>("SlgCastlePlanShowInfoRequest").size(), 2u);
  slg().CastlePlanData.Deactivate();
  EXPECT_EQ(slg().CastlePlanData.Data, nullptr);
}

// The turn split is tested on hit points alone, so the other fields keep their defaults.
pbproto::SlgCombatTinyShowPlayerInfo Side(std::int64_t before, std::int64_t after) {
  pbproto::SlgCombatTinyShowPlayerInfo side;
  side.HpBefore = before;
  side.HpAfter = after;
  return side;
}

// The arguments after the side are the number of turns, the creation time used as seed, the time
// step and a flag that moves the side's first turn from 0 to one step.
TEST(SlgCombatUtilTest, OneTurnTakesTheWholeLossAndOneSeedOneSplit) {
  std::vector<worldmap::SlgCombatTurnDamageInfo> turns;
  worldmap::SlgCombatUtil::CreateTurnList(turns, Side(1000, 400), 1, 77, 0.5, true);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].Dmg, 600);
  EXPECT_EQ(turns[0].CurDmgSum, 600);
  // 400 of 1000 hit points are left, which is 0.4.
  EXPECT_DOUBLE_EQ(turns[0].CurHpPercent, 0.4);
  EXPECT_DOUBLE_EQ(turns[0].ShowTime, 0.5);

  std::vector<worldmap::SlgCombatTurnDamageInfo> a, b, other;
  worldmap::SlgCombatUtil::CreateTurnList(a, Side(1000, 0), 4, 1234, 0.5, false);
  worldmap::SlgCombatUtil::CreateTurnList(b, Side(1000, 0), 4, 1234, 0.5, false);
  // A creation time just one higher must already give another split.
  worldmap::SlgCombatUtil::CreateTurnList(other, Side(1000, 0), 4, 1235, 0.5, false);
  ASSERT_EQ(a.size(), 4u);
  std::int64_t last = 0;
  bool differs = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Dmg, b[i].Dmg);
    EXPECT_EQ(a[i].Turn, static_cast<int>(i) + 1);
    // Turns of one side lie two steps apart: with a step of 0.5 they show at 0, 1, 2 and 3.
    EXPECT_DOUBLE_EQ(a[i].ShowTime, 2 * 0.5 * static_cast<double>(i));
    // Factors lie between 0.85 and 1.15, so the smallest share is 0.85 / (0.85 + 3 * 1.15), about
    // 0.198. That is at least 197 of 1000, well above the bound of 175.
    EXPECT_GT(a[i].Dmg, 1000 / 4 * 0.7);
    differs = differs || a[i].Dmg != other[i].Dmg;
    EXPECT_GE(a[i].CurDmgSum, last);
    last = a[i].CurDmgSum;
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.back().CurDmgSum, 1000);
  // The last turn takes what the others left, so fractions cut off earlier are not lost and the
  // sum is exactly the loss.
  EXPECT_EQ(a.back().Dmg, 1000 - a[2].CurDmgSum);
  // The list still holds four turns from the call above; zero turns must empty it, not leave the
  // old content.
  worldmap::SlgCombatUtil::CreateTurnList(a, Side(1000, 0), 0, 1, 0.5, false);
  EXPECT_TRUE(a.empty());

  // Hit points at the int64 ends: the loss is held at the int64 maximum, never wrapped.
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // The true difference is 2^64 - 1, about twice what an int64 can hold.
  worldmap::SlgCombatUtil::CreateTurnList(a, Side(most, std::numeric_limits<std::int64_t>::lowest()), 4, 1234, 0.5, true);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a.back().CurDmgSum, most);
  for (const auto& t : a) EXPECT_GE(t.Dmg, 0);
}

TEST(SlgCombatUtilTest, TheFactorsAreTheEnginesDrawsFromTheCreationTimeAndLeaveTheSharedSequence) {
  // The factors a client with the engine's generator seeded with the creation time draws.
  platform::RandomState engine(1234);
  std::vector<double> factors;
  double sum = 0;
  // emplace_back returns the new element, so each factor is stored and summed in one step.
  for (int i = 0; i < 4; ++i) sum += factors.emplace_back(engine.Range(0.85f, 1.15f));
  // Puts the shared generator in a known state, so the last check can tell whether the split drew
  // from it.
  platform::Random::InitState(5);
  std::vector<worldmap::SlgCombatTurnDamageInfo> turns;
  worldmap::SlgCombatUtil::CreateTurnList(turns, Side(100000, 0), 4, 1234, 0.5, false);
  ASSERT_EQ(turns.size(), 4u);
  double running = 0;
  // The fourth turn is left out because it takes the remainder instead of its own share.
  for (int i = 0; i < 3; ++i) {
    const double damage = factors[static_cast<std::size_t>(i)] / sum * 100000.0;
    running += damage;
    EXPECT_EQ(turns[static_cast<std::size_t>(i)].Dmg, static_cast<std::int64_t>(damage));
    // The running sum is cut to an integer from the exact value, not added up from the cut
    // damages: two turns of 10.6 give 10 each but a sum of 21.
    EXPECT_EQ(turns[static_cast<std::size_t>(i)].CurDmgSum, static_cast<std::int64_t>(running));
  }
  // The shared sequence runs on as if the split had not been made.
  EXPECT_EQ(platform::Random::Value(), platform::RandomState(5).Value());
}

TEST(SlgCombatUtilTest, NoHitPointsBeforeGivesFractionsOfZero) {
  std::vector<worldmap::SlgCombatTurnDamageInfo> turns;
  worldmap::SlgCombatUtil::CreateTurnList(turns, Side(0, 0), 3, 9, 1.0, false);
  ASSERT_EQ(turns.size(), 3u);
  for (const auto& t : turns) {
    // Dividing by zero hit points would give NaN, which would fail this comparison.
    EXPECT_EQ(t.CurHpPercent, 0.0);
    EXPECT_EQ(t.Dmg, 0);
  }
}

// The sum is held at the int64 limits instead of wrapping, since signed overflow is undefined in
// C++.
TEST(SlgBuildingHelperTest, ACoachsSoldierCountHoldsAtTheInt64sEnds) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::lowest();
  struct Case {
    std::int64_t a, b, sum;
  };
  // The third case mixes both ends: 2^63 - 1 minus 2^63 is exactly -1, so a sum that fits must not
  // be clamped.
  for (const Case& c : {Case{kTop, kTop, kTop}, Case{kBottom, -1, kBottom}, Case{kTop, kBottom, -1}, Case{3, 4, 7}}) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    pbproto::CampCoachInfo coach;
    // The two counts sit in different slots, so the addition across slots is what is tested.
    coach.CampCoachSlots.resize(2);
    coach.CampCoachSlots[0].Soldiers.resize(1);
    coach.CampCoachSlots[0].Soldiers[0].Count = c.a;
    coach.CampCoachSlots[1].Soldiers.resize(1);
    coach.CampCoachSlots[1].Soldiers[0].Count = c.b;
    EXPECT_EQ(worldmap::SlgBuildingHelper::GetSoldierNum(coach), c.sum);
  }
}

}  // namespace
