// The world-map model fed by the local game server: every notification's
// effect, the snapshot, march-team linking, alignments and the login reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/rules/WorldMap.h"
#include "config/rules/WorldMap2.h"
#include "core/EventManager.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/player.pb.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgworld.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/testing/WorldMapTestBed.h"

namespace {

using worldmap::EnumAlignment;
using worldmap::SlgData;

// Counts the events of one type for as long as the object lives. The handler captures this, so an
// instance must stay where it was built: a copy or a move would leave the handler pointing at the
// old object. The destructor unsubscribes, so an event raised after the test's scope ends does not
// reach a dead counter.
template <class E>
struct EventCount {
  int count = 0;
  std::function<void(const E&)> check;
  core::EventHandler<E> handler = core::EventHandler<E>::Bind([this](const E& e) {
    ++count;
    // The check is optional and runs after the count has gone up, so a test may leave it unset and
    // look at count alone.
    if (check) check(e);
  });
  EventCount() { core::EventManager::Subscribe(handler); }
  ~EventCount() { core::EventManager::UnSubscribe(handler); }
};

// Gives each test a freshly logged-in client on its own test bed. The season threshold is a static
// setting shared by the whole test program, so it is set before the login and put back to 0
// afterwards; otherwise a test's grouping rule would leak into the next one.
class SlgDataTest : public ::testing::Test {
 protected:
  // Seasons before 5 group players by clan.
  void SetUp() override {
    config::ParameterTable::SlgUnionSeason = 5;
    bed_.LogIn("t-ann");
  }
  void TearDown() override { config::ParameterTable::SlgUnionSeason = 0; }
  SlgData& slg() { return bed_.Slg(); }
  worldmap::WorldMapTestBed bed_;
};

// The test pushes nothing itself: the expected values are those the local server sends during
// login. The current stage is 2, so stage 0 counts as finished and stage 3 as not started.
TEST_F(SlgDataTest, LoginPushesFillInfoAndMarchTeams) {
  EXPECT_EQ(slg().Info.Version.Value(), 3);
  EXPECT_EQ(slg().Info.CurrentStage.Value(), 2);
  EXPECT_EQ(slg().Info.GetStageState(2), worldmap::SeasonStageState::Doing);
  EXPECT_EQ(slg().Info.GetStageState(0), worldmap::SeasonStageState::Finished);
  EXPECT_EQ(slg().Info.GetStageState(3), worldmap::SeasonStageState::NotStarted);
  auto team1 = slg().CoachStore.GetElement(1);
  ASSERT_TRUE(team1 && team1->Data());
  EXPECT_EQ(team1->Data()->CoachUid, "m-1");
  EXPECT_TRUE(team1->IsUnLock());
  EXPECT_EQ(team1->CampId(), 501);
  EXPECT_EQ(team1->GetSoldiersCount(), 34);
  // Two teams are unlocked, yet the store holds three models; the third exists in a locked state
  // until its data arrives. Index 4 lies beyond the store and gives null rather than a new model.
  EXPECT_EQ(slg().CoachStore.GetUnlockCount(), 2);
  EXPECT_EQ(slg().CoachStore.GetByCampId(502), slg().CoachStore.GetElement(2));
  EXPECT_EQ(slg().CoachStore.GetElement(4), nullptr);
  EXPECT_FALSE(slg().Info.IsDirty());  // the late step cleared it
}

// Runs one table of pushes against a single model. The rows depend on their order, because each
// starts from what the earlier ones left behind: tile 5 is added and then removed, and the event
// counters keep growing from row to row.
TEST_F(SlgDataTest, EachNotificationReachesItsPlace) {
  EventCount<worldmap::SlgCombatResultEvent> results;
  EventCount<worldmap::SlgUnitDetailNotifyEvent> details;
  // Two different messages raise this event, the monster detail and the invalid-detail notice, and
  // both rows use tile 44 so that one check fits both.
  details.check = [](const worldmap::SlgUnitDetailNotifyEvent& e) { EXPECT_EQ(e.Info->TileIndex(), 44); };
  EventCount<worldmap::SlgSearchedUnitNotifyEvent> searches;
  EventCount<worldmap::SlgCombatShowEvent> shows;
  // A row is a message name, its fields as JSON, and a predicate evaluated after the push. Event
  // rows look at the captured counters and ignore the model they are given.
  struct Case {
    const char* message;
    const char* fields;
    std::function<bool(SlgData&)> holds;
  };
  // Inserting a row can break later ones. The empty monster list expects exactly four units, tiles
  // 7, 8, 9 and 10 from the rows before it, which also shows that a list message adds to the store
  // and does not replace it. The second event of a kind likewise expects a count of 2. Near the
  // end, team data for index 3 unlocks the existing third model, while data for index 4 is ignored
  // and leaves the store at three.
  const std::vector<Case> cases = {
      {"SlgOwnerCampTinyInfoNotify", R"({"TileIndex": 5})", [](SlgData& s) { return s.OwnerCampUnitsStore.Contains(5); }},
      {"SlgRemoveCampTinyInfoNotify", R"({"TileIndex": 5})", [](SlgData& s) { return !s.OwnerCampUnitsStore.Contains(5); }},
      {"SlgAoiMonsterUnitInfoNotify", R"({"TileIndex": 7, "UnitId": 3})", [](SlgData& s) { return s.AoiUnitsStore.Contains(7); }},
      {"SlgAoiResourceUnitInfoListNotify",
       R"({"InfoList": [{"TileIndex": 8, "UnitId": 1, "IsCollecting": false, "IsProtecting": false},
                        {"TileIndex": 9, "UnitId": 1, "IsCollecting": true, "IsProtecting": false}]})",
       [](SlgData& s) { return s.AoiUnitsStore.Contains(8) && s.AoiUnitsStore.Contains(9); }},
      {"SlgAoiCampUnitInfoNotify",
       R"({"TileIndex": 10, "PlayerUid": "1002", "ClanUid": "", "PlayerName": "Bob", "ClanName": "", "SkinId": 0, "GateLevel": 1})",
       [](SlgData& s) { return s.AoiUnitsStore.Contains(10); }},
      {"SlgAoiMonsterUnitInfoListNotify", R"({"InfoList": []})", [](SlgData& s) { return s.AoiUnitsStore.Count() == 4; }},
      {"SlgDestroyAoiUnitNotify", R"({"TileIndex": 7})", [](SlgData& s) { return !s.AoiUnitsStore.Contains(7); }},
      {"SlgScoutInfoNotify",
       R"({"Id": "s-9", "PlayerUid": "1002", "ClanUid": "", "PlayerName": "Bob", "ClanName": "",
           "StartTileIndex": 1, "TargetTileIndex": 2, "MoveStartTime": 1, "MoveEndTime": 2})",
       [](SlgData& s) { return s.MovableUnitsStore.Contains("s-9"); }},
      {"SlgCoachDeleteNotify", R"({"Id": "s-9"})", [](SlgData& s) { return !s.MovableUnitsStore.Contains("s-9"); }},
      {"SlgCastleTinyInfoNotify",
       R"({"TileIndex": 3, "CastleId": 12, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 77})",
       [](SlgData& s) {
         // The castle is looked up by its CastleId, 12, and not by its tile, 3.
         auto c = s.CastleStore.FindElement(12);
         return c && c->DefenseValue() == 77 && !c->SameClan;
       }},
      {"SlgSelfCampInfoNotify", R"({"TileIndex": 99, "SkinId": 4})",
       [](SlgData& s) { return s.SelfCampInfo.Value() && s.SelfCampInfo.Value()->TileIndex() == 99; }},
      {"SlgSelfTempCampInfoNotify", R"({"TileIndex": 98, "BuildEndTime": 4000000000})",
       [](SlgData& s) {
         // The end time comes back through the reference argument. The value 4000000000 is beyond
         // the signed 32-bit limit of 2147483647, so a narrowing anywhere on the way would show
         // here; read as Unix seconds it lies in the year 2096, which keeps the camp in its
         // building state.
         std::int64_t end = 0;
         return s.GetTempCampState(end) == worldmap::TempCampState::Building && end == 4000000000;
       }},
      {"SlgDestroySelfTempCampInfoNotify", R"({"TileIndex": 98})", [](SlgData& s) { return !s.SelfTempCampInfo.Value(); }},
      {"SlgPlayerInfoNotify",
       R"({"RandomMigrateCampTimes": 1, "MobilizeMonsterTimes": 2, "OneTeamMonsterDailyTimes": 3,
           "TempCampCancelBuildTime": 0, "MigrateCampWithMainCastleTime": 0, "CentralCastleWorshipTimes": 4,
           "OneTeamDailyMonsterDefeatInfo": [{"Tag": 10001, "Times": 1}, {"Tag": 10001, "Times": 5}],
           "MobilizeDailyMonsterDefeatInfo": [{"Tag": 10002, "Times": 2}]})",
       [](SlgData& s) {
         // The pushed list names tag 10001 twice, with 1 and then 5 defeats. The later entry wins,
         // so the expected value is 5 and neither 1 nor the sum 6.
         std::int32_t times = 0;
         s.PlayerInfo.SlgOneTeamDailyMonsterDefeatInfo.TryGetValue(10001, times);
         return s.PlayerInfo.OneTeamMonsterDailyTimes.Value() == 3 && s.PlayerInfo.CentralCastleWorshipTimes.Value() == 4 &&
                times == 5 && s.PlayerInfo.SlgMobilizeDailyMonsterDefeatInfo.Count() == 1;
       }},
      {"SlgPlayerCampInvincibleInfoNotify", R"({"InvincibleEndTime": 4000000000, "BornInvincible": true})",
       [](SlgData& s) {
         // The end time is far in the future, so the camp counts as protected now, and the flag
         // sent with it marks this as the first protection.
         return s.InvincibleEndTime == 4000000000u && s.IsSelfCampFirstInvincible() && s.IsSelfCampInvincible();
       }},
      {"SlgCoachBehaviorCostNotify", R"({"Behavior": 1, "Stamina": 6})",
       [](SlgData& s) { return s.CoachBehaviorCost && s.CoachBehaviorCost->Stamina() == 6; }},
      {"SlgCoachCollectStateProgressNotify", R"({"CoachIndex": 2, "Start": 10, "End": 20})",
       [](SlgData& s) {
         // The progress names team 2, so it has to be found on that team's model.
         const auto& p = s.CoachStore.GetElement(2)->CollectStateProgressNotify();
         return p && p->End == 20;
       }},
      {"CampCoachNotify",
       R"({"info": {"CampId": 503, "Index": 3, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1,
                    "SoldierLimit": 1, "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1}})",
       [](SlgData& s) { return s.CoachStore.GetElement(3)->IsUnLock(); }},
      {"CampCoachNotify",
       R"({"info": {"CampId": 504, "Index": 4, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1,
                    "SoldierLimit": 1, "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1}})",
       [](SlgData& s) { return s.CoachStore.Count() == 3 && !s.CoachStore.GetByCampId(504); }},
      {"SlgInfoNotify", R"({"Version": 3, "StageStartTime": 1700000000, "CurrentStage": 2, "GameModeType": "SlgGameModePeace"})",
       [](SlgData& s) { return s.ModData.IsPeace(); }},
      {"SlgCombatResultNotify", R"({"CombatType": 0, "IsWin": false, "CoachIndex": 1})",
       [&](SlgData&) { return results.count == 1; }},
      {"SlgMonsterDetailNotify", R"({"TileIndex": 44, "UnitId": 1})", [&](SlgData&) { return details.count == 1; }},
      {"SlgDetailInvalidNotify", R"({"TileIndex": 44})", [&](SlgData&) { return details.count == 2; }},
      {"SlgSearchedUnitNotify", R"({"TileIndex": 12})", [&](SlgData&) { return searches.count == 1; }},
      {"SlgCombatTinyShowInfoNotify",
       R"({"TileIndex": 1, "CreateTime": 5, "AttackerWin": true, "AnimationId": 1,
           "Attacker": {"Decoration": "", "HpBefore": 10, "HpAfter": 5, "Name": "a"},
           "Defender": {"Decoration": "", "HpBefore": 10, "HpAfter": 0, "Name": "d"}})",
       [&](SlgData&) { return shows.count == 1; }},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message; without it, a failed predicate would not tell which push
    // it belonged to.
    SCOPED_TRACE(std::string(c.message) + " " + c.fields);
    bed_.Push(c.message, c.fields);
    // A failed row does not stop the loop, so several failures in a row may have one cause: look
    // at the first.
    EXPECT_TRUE(c.holds(slg()));
  }
}

// Follows one model through three snapshots: the server's full one, an empty one, and one with a
// single scout. Units of the viewed area arrive by their own messages, so the monster at tile 7 is
// pushed first and must outlive the snapshots.
TEST_F(SlgDataTest, SnapshotReplacesCastlesCampsAndMarchesButNotAreaUnits) {
  bed_.Push("SlgAoiMonsterUnitInfoNotify", R"({"TileIndex": 7, "UnitId": 3})");
  worldmap::SlgDataHelper::EnterWorld();
  // The request returns nothing to wait on, so the test steps the loop until the march from the
  // reply appears, then settles so that the rest of the reply is handled before the checks.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return slg().MovableUnitsStore.Contains("m-1"); }));
  bed_.Loop().Settle();
  EXPECT_TRUE(slg().CastleStore.FindElement(11));
  EXPECT_TRUE(slg().OwnerCampUnitsStore.Contains(100) && slg().OwnerCampUnitsStore.Contains(200));
  EXPECT_TRUE(slg().MovableUnitsStore.Contains("s-1"));
  auto team1 = slg().CoachStore.GetElement(1);
  ASSERT_TRUE(team1->UnitInfo());
  // The snapshot also links the march to its team, not just to the store of moving units.
  EXPECT_EQ(team1->UnitInfo()->Id, "m-1");

  // Empty lists: every castle goes; owner camps, marches and scouts stay.
  bed_.Push("SlgWorldInfosNotify", "{}");
  EXPECT_EQ(slg().CastleStore.Count(), 0);
  EXPECT_EQ(slg().OwnerCampUnitsStore.Count(), 2);
  // The two that stay are the march m-1 and the scout s-1, which the next step expects to see
  // removed.
  EXPECT_EQ(slg().MovableUnitsStore.Count(), 2);
  EXPECT_TRUE(slg().AoiUnitsStore.Contains(7));

  // One scout: the march and the other scout go, after the addition; the
  // player's march leaves its team.
  std::vector<std::string> order;
  using C = core::CollectionChanged<std::shared_ptr<pbproto::ISlgMovableUnitInfo>>;
  // The handlers write into a local vector, so they are removed again right after the push, before
  // that vector can go out of scope.
  auto added = C::Bind([&](const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& u) { order.push_back("+" + u->Id()); });
  auto removed = C::Bind([&](const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& u) { order.push_back("-" + u->Id()); });
  slg().MovableUnitsStore.ElementAddedEvent().Add(added);
  slg().MovableUnitsStore.ElementRemovedEvent().Add(removed);
  bed_.Push("SlgWorldInfosNotify",
            R"({"ScoutInfoList": [{"Id": "s-2", "PlayerUid": "1002", "ClanUid": "", "PlayerName": "Bob", "ClanName": "",
                                   "StartTileIndex": 1, "TargetTileIndex": 2, "MoveStartTime": 1, "MoveEndTime": 2}]})");
  slg().MovableUnitsStore.ElementAddedEvent().Remove(added);
  slg().MovableUnitsStore.ElementRemovedEvent().Remove(removed);
  // Three events are expected, one addition and two removals. The addition must come first; the
  // order of the two removals is left open on purpose by checking only the first entry.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], "+s-2");
  EXPECT_EQ(slg().MovableUnitsStore.Count(), 1);
  // The march was removed from the store, so the team's link to it has to be cleared too and must
  // not keep the old unit alive on the team.
  EXPECT_EQ(team1->UnitInfo(), nullptr);
}

// Shows that a march is tied to a team by its march id and not by its team index, since players
// number their teams alike.
TEST_F(SlgDataTest, AnotherPlayersMarchAttachesOnlyByTheTeamsMarchId) {
  // This march belongs to player 1002 but carries CoachIndex 1, the same index as the own team
  // looked up below. Matching on the index alone would attach it wrongly.
  const char* other = R"({"Id": "x-1", "PlayerUid": "1002", "ClanUid": "", "PlayerName": "Bob", "ClanName": "",
      "StartTileIndex": 1, "TargetTileIndex": 2, "MoveStartTime": 1, "MoveEndTime": 2, "SoliderNum": 1, "SkinId": 0,
      "PlanId": 0, "Power": 1, "CoachIndex": 1, "SoliderNumMax": 1})";
  bed_.Push("SlgCoachInfoNotify", other);
  auto team1 = slg().CoachStore.GetElement(1);
  EXPECT_EQ(team1->UnitInfo(), nullptr);
  bed_.Push("SlgCoachInfoNotify", R"({"Id": "m-1", "PlayerUid": "1001", "ClanUid": "clan-7", "PlayerName": "Ann",
      "ClanName": "Seven", "StartTileIndex": 1, "TargetTileIndex": 2, "MoveStartTime": 1, "MoveEndTime": 2,
      "SoliderNum": 1, "SkinId": 0, "PlanId": 0, "Power": 1, "CoachIndex": 1, "SoliderNumMax": 1})");
  ASSERT_TRUE(team1->UnitInfo());
  // Deleting the foreign march must leave the own link in place; a delete that cleared by team
  // index would fail here.
  bed_.Push("SlgCoachDeleteNotify", R"({"Id": "x-1"})");
  ASSERT_TRUE(team1->UnitInfo());
  EXPECT_EQ(team1->UnitInfo()->Id, "m-1");
  EXPECT_FALSE(slg().HasMigrateCoach());
  bed_.Push("SlgCoachDeleteNotify", R"({"Id": "m-1"})");
  EXPECT_EQ(team1->UnitInfo(), nullptr);
}

// Covers the alignment rule for clan seasons, where the own player is 1001 and the own clan
// clan-7, and the answer for a tag that has no daily limit.
TEST_F(SlgDataTest, AlignmentsAndChallengeLimits) {
  struct Case {
    const char* player;
    const char* clan;
    EnumAlignment want;
  };
  // The own player id is enough for Self even with no clan given. The own clan makes an Ally with
  // or without a player id. Any other player is an Enemy, whether clanless or in clan-8, and with
  // neither id the owner is Neutral.
  for (const Case& c : {Case{"", "", EnumAlignment::Neutral}, Case{"1001", "", EnumAlignment::Self},
                        Case{"1002", "clan-7", EnumAlignment::Ally}, Case{"", "clan-7", EnumAlignment::Ally},
                        Case{"1002", "", EnumAlignment::Enemy}, Case{"1002", "clan-8", EnumAlignment::Enemy}}) {
    EXPECT_EQ(slg().GetAlignment(c.player, c.clan), c.want) << c.player << "/" << c.clan;
  }
  EXPECT_EQ(slg().GetSelfPlayerUid(), "1001");
  EXPECT_EQ(slg().GetSelfClanUid(), "clan-7");
  // For a tag with no configured limit both calls give -1, which keeps "no limit" apart from 0, a
  // limit that is used up.
  EXPECT_EQ(slg().GetSelfTeamDailyChallengeMaxTimesByTag(123), -1);
  EXPECT_EQ(slg().GetSelfTeamDailyChallengeRemindTimesByTag(123), -1);
}

// Changes the grouping rule after login and expects the next query to follow it, so the own group
// has to be worked out on demand and not stored at login.
TEST_F(SlgDataTest, AllianceSeasonsTakeTheAllianceAsTheOwnGroup) {
  config::ParameterTable::SlgUnionSeason = 0;  // every season groups by alliance
  EXPECT_EQ(slg().GetSelfClanUid(), "");       // no alliance brief yet
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": "u-3"}})");
  EXPECT_EQ(slg().GetSelfClanUid(), "u-3");
  EXPECT_EQ(slg().GetAlignment("1002", "u-3"), EnumAlignment::Ally);
  // clan-7 is still the player's clan and was an ally under the clan rule, but it no longer counts
  // once the alliance decides.
  EXPECT_EQ(slg().GetAlignment("1002", "clan-7"), EnumAlignment::Enemy);
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": ""}})");
  EXPECT_EQ(slg().GetSelfClanUid(), "");
}

// Covers two linked rules: a pushed value equal to the held one raises no change, and a reset
// clears the held value so that the same push counts as a change again.
TEST_F(SlgDataTest, LoginResetEmptiesWhatTheAccountSawAndEqualValuesNotifyAgain) {
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": 99})");
  bed_.Push("SlgPlayerCampInvincibleInfoNotify", R"({"InvincibleEndTime": 4000000000})");
  bed_.Push("SlgAoiMonsterUnitInfoNotify", R"({"TileIndex": 7, "UnitId": 3})");
  // This value is set locally and not by a push; the reset has to clear it as well.
  slg().PreviewCampSkinId.SetValue(5);
  auto team1 = slg().CoachStore.GetElement(1);
  // The data version goes up when the value changes, so comparing it before and after a push shows
  // whether observers were told.
  const std::int32_t version = slg().Info.Version.DataVersion();
  bed_.Push("SlgInfoNotify", R"({"Version": 3, "StageStartTime": 1700000000, "CurrentStage": 2})");
  EXPECT_EQ(slg().Info.Version.DataVersion(), version);  // the same value tells nobody

  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(slg().Info.Version.Value(), 0);
  EXPECT_EQ(slg().AoiUnitsStore.Count(), 0);
  EXPECT_EQ(slg().SelfCampInfo.Value(), nullptr);
  EXPECT_EQ(slg().InvincibleEndTime, 0u);
  EXPECT_EQ(slg().PreviewCampSkinId.Value(), 0);
  // Compares the pointer, not the content: code that kept the team model across the reset still
  // holds the live one and sees it empty.
  EXPECT_EQ(slg().CoachStore.GetElement(1), team1);  // the model stays, emptied
  EXPECT_EQ(team1->Data(), nullptr);
  EXPECT_FALSE(team1->IsUnLock());

  // Taken after the reset so that a step made by the reset itself cannot satisfy the comparison
  // below. The held value is now 0, so the pushed 3 is a real change.
  const std::int32_t afterReset = slg().Info.Version.DataVersion();
  bed_.Push("SlgInfoNotify", R"({"Version": 3, "StageStartTime": 1700000000, "CurrentStage": 2})");
  EXPECT_GT(slg().Info.Version.DataVersion(), afterReset);
  EXPECT_EQ(slg().Info.Version.Value(), 3);
}

// Drops the connection and logs in again on the same client, without the data reset a fresh login
// would make. What was pushed earlier must still be there.
TEST_F(SlgDataTest, SilentReloginResetsNothing) {
  bed_.Push("SlgAoiMonsterUnitInfoNotify", R"({"TileIndex": 7, "UnitId": 3})");
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": 99})");
  auto& net = bed_.Agent().Get<net::NetClientNode>();
  net.mainConn.Close();
  // Lets the close be processed before the same connection object is used to connect again.
  bed_.Loop().Settle();
  auto task = net::NetProtoBridge::ConnectAsync(net.mainConn, bed_.Loop().Server().Address("t-ann"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  net::NetProtoBridge::Send(net.mainConn, pbproto::GameLoginRequest());
  // Success here means that nothing is lost, which gives no event to wait for, so the loop gets a
  // fixed time in which a wrong reset would show.
  bed_.Loop().Settle(std::chrono::milliseconds(60));
  EXPECT_TRUE(slg().AoiUnitsStore.Contains(7));
  EXPECT_TRUE(slg().SelfCampInfo.Value());
  EXPECT_EQ(slg().Info.Version.Value(), 3);
}

// Sends a frame whose message type is known but whose body cannot be decoded, after a good one of
// the same type, so that any damage to the held data would be visible.
TEST_F(SlgDataTest, MalformedPushIsDroppedAndTheModelKeepsWhatItHeld) {
  bed_.Push("SlgAoiMonsterUnitInfoNotify", R"({"TileIndex": 7, "UnitId": 3})");
  // The numeric id is looked up by name, so the test keeps working when ids are renumbered, and
  // the frame fails on its body and not on an unknown type.
  const auto* descriptor = pbproto::MessageRegistry::Schema().FindByName("SlgAoiMonsterUnitInfoNotify");
  ASSERT_NE(descriptor, nullptr);
  ASSERT_TRUE(bed_.Loop().Server().SendBadFrame(bed_.Loop().LastSession(), devserver::BadFrame::UndecodableBody, descriptor->id));
  bed_.Loop().Settle();
  EXPECT_TRUE(slg().AoiUnitsStore.Contains(7));
  // Contains alone would miss a half-read unit added from the bad frame; the count of 1 rules that
  // out.
  EXPECT_EQ(slg().AoiUnitsStore.Count(), 1);
}

// The daily limits are read from the rule settings when the node is made; the
// remaining count is the limit less the pushed defeats, never below 0, and a
// pushed count far out of range neither wraps nor stops the client.
TEST(SlgDataDailyLimitsTest, RemainingChallengesFollowThePushedDefeats) {
  // The text is tag, then limit: tag 10001 may be fought 5 times with one team and 3 times as a
  // rally. It has to be set before the test bed exists, which is why this test does not use the
  // fixture that logs in during setup.
  config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes = "10001;5";
  config::ParameterTable::SlgMonsterMobilizeDailyChallengeTimes = "10001;3";
  config::ParameterTable::SlgUnionSeason = 5;
  struct Case {
    std::int64_t defeats;
    std::int32_t team, rally;
  };
  {
    // The inner block ends the client's life before the static settings are cleared below.
    worldmap::WorldMapTestBed bed;
    bed.LogIn("t-ann");
    EXPECT_EQ(bed.Slg().GetSelfTeamDailyChallengeMaxTimesByTag(10001), 5);
    EXPECT_EQ(bed.Slg().GetAssembleMonsterMaxTimesByTag(10001), 3);
    EXPECT_EQ(bed.Slg().GetSelfTeamDailyChallengeRemindTimesByTag(10001), 5);  // nothing pushed yet
    // With limits of 5 and 3, 2 defeats leave 3 and 1, and 3 defeats leave 2 and 0. With 9 defeats
    // both differences are negative and become 0. The last case gives 5 + 2147483648 = 2147483653,
    // above the 32-bit maximum, so the result is held at 2147483647; 32-bit arithmetic would wrap
    // instead.
    for (const Case& c : {Case{2, 3, 1}, Case{3, 2, 0}, Case{9, 0, 0}, Case{-2147483648LL, 2147483647, 2147483647}}) {
      const std::string times = std::to_string(c.defeats);
      bed.Push("SlgPlayerInfoNotify", R"({"OneTeamDailyMonsterDefeatInfo": [{"Tag": 10001, "Times": )" + times +
                                          R"(}], "MobilizeDailyMonsterDefeatInfo": [{"Tag": 10001, "Times": )" + times + "}]}");
      EXPECT_EQ(bed.Slg().GetSelfTeamDailyChallengeRemindTimesByTag(10001), c.team) << c.defeats;
      EXPECT_EQ(bed.Slg().GetAssembleMonsterDailyChallengeRemindTimesByTag(10001), c.rally) << c.defeats;
      // The push never mentions tag 10002 and no limit is set for it, so the answer stays -1
      // whatever the defeats of the other tag are.
      EXPECT_EQ(bed.Slg().GetAssembleMonsterDailyChallengeRemindTimesByTag(10002), -1) << "no limit for the tag";
    }
  }
  // There is no fixture to restore these static settings, so the test clears them itself for the
  // tests that run after it.
  config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes.clear();
  config::ParameterTable::SlgMonsterMobilizeDailyChallengeTimes.clear();
  config::ParameterTable::SlgUnionSeason = 0;
}

}  // namespace
