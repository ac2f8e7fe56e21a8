// Rallies and assistance against the local game server: the pushes fill the
// nodes, the red dot follows the seen list kept per user, and the requests
// go out with their fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "net/messages/slgassist.pb.h"
#include "net/messages/slgmobilize.pb.h"
#include "net/messages/slgworld.pb.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldMapTestBed.h"

namespace {

using worldmap::SlgAssembleData;

// GoogleTest builds a new fixture object for each test, so bed_ and its login start afresh. The
// per-user storage is reached through static calls and is no member of the bed, so SetUp has to
// clear it on its own.
class SlgAssembleDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A seen list left behind by an earlier test would make its rallies count as seen here and
    // could keep the red dot off.
    player::UserLocalStorageHelper::Clear();
    bed_.LogIn("t-ann");
  }
  SlgAssembleData& Rallies() { return bed_.Agent().Get<SlgAssembleData>(); }
  // Read from the login at the time of the call: it needs SetUp's login, and would give another
  // uid after a test pushes a new profile.
  std::string Self() { return bed_.Agent().Get<player::PlayerData>().info.playerUid; }
  // JSON for a rally against a monster. The count is not derived from memberList, so a test can
  // send the two in disagreement (4 members, two names). The strings are pasted in unescaped, so
  // an id must hold no quote or backslash; attacker decides whether the rally counts as the
  // player's own.
  static std::string Rally(const std::string& id, const std::string& attacker, int members = 2,
                           const std::string& memberList = R"(["a", "b"])") {
    return R"({"Id": ")" + id + R"(", "IsAttacker": true, "Attacker": {"Id": ")" + attacker +
           R"(", "Name": "N", "Decoration": "", "ClanName": "", "ClanDecoration": "", "RegionId": 1, "TileIndex": 7},
           "Defender": {"Type": 3, "Monster": {"Id": 5, "TileIndex": 9}}, "StartTime": 0, "FinishTime": 100,
           "MemberCount": )" +
           std::to_string(members) + R"(, "MemberLimit": 5, "DepartWhenFull": false, "State": 1,
           "MemberList": )" +
           memberList + "}";
  }

  worldmap::WorldMapTestBed bed_;
};

// The pushes build on each other: later counts and indexes rest on what earlier steps left, so the
// steps can't be reordered on their own.
TEST_F(SlgAssembleDataTest, ListsDetailsAndOperatorsKeepTheRallyLists) {
  bed_.Push("SlgMobilizeListNotify", R"({"List": [)" + Rally("r1", "p9") + "," + Rally("r2", "p8") + R"(], "Ignore": false})");
  bed_.Push("SlgMobilizeListNotify", R"({"List": [)" + Rally("r3", "p7") + R"(], "Ignore": true})");
  // The sizes are asserted, not just expected, because the lines below index into both lists. They
  // also show that the push with Ignore true left the first list alone.
  ASSERT_EQ(Rallies().TeamList().size(), 2u);
  ASSERT_EQ(Rallies().IgnoreTeamList().size(), 1u);
  // A detail of a rally in neither list is kept by id only.
  bed_.Push("SlgMobilizeDetailNotify", R"({"Info": )" + Rally("r4", "p6") + "}");
  EXPECT_NE(Rallies().GetTeamInfoById("r4"), nullptr);
  EXPECT_EQ(Rallies().TeamList().size(), 2u);
  bed_.Push("SlgMobilizeDetailNotify", R"({"Info": )" + Rally("r1", "p9", 4) + "}");
  // The detail replaced the listed r1 in place: it is still at index 0, and its count went from 2
  // to 4.
  EXPECT_EQ(Rallies().TeamList()[0].MemberCount, 4);
  // The kicked player leaves the member list; the count drops even for one not listed.
  bed_.Push("SlgMobilizeOperatorNotify", R"({"MobilizationId": "r3", "Operator": 7, "PlayerId": "a"})");
  // One member off 2 leaves 1, and taking "a" out of ["a", "b"] leaves ["b"].
  EXPECT_EQ(Rallies().IgnoreTeamList()[0].MemberCount, 1);
  EXPECT_EQ(Rallies().IgnoreTeamList()[0].MemberList, std::vector<std::string>{"b"});
  EXPECT_EQ(Rallies().TeamList()[1].MemberCount, 2);
  // Operator 6 carries no PlayerId, so there is no name to take out, yet the count still goes from
  // 2 to 1.
  bed_.Push("SlgMobilizeOperatorNotify", R"({"MobilizationId": "r2", "Operator": 6})");
  EXPECT_EQ(Rallies().TeamList()[1].MemberCount, 1);
  // The rally looked up by id is the listed one: it lost the members too.
  ASSERT_NE(Rallies().GetTeamInfoById("r3"), nullptr);
  EXPECT_EQ(Rallies().GetTeamInfoById("r3")->MemberCount, 1);
  EXPECT_EQ(Rallies().GetTeamInfoById("r3")->MemberList, std::vector<std::string>{"b"});
  EXPECT_EQ(Rallies().GetTeamInfoById("r2")->MemberCount, 1);
  // Dismissed: gone from the lists and the dictionary.
  bed_.Push("SlgMobilizeOperatorNotify", R"({"MobilizationId": "r1", "Operator": 2})");
  EXPECT_EQ(Rallies().GetTeamInfoById("r1"), nullptr);
  // With r1 erased, r2 moves from index 1 to index 0.
  ASSERT_EQ(Rallies().TeamList().size(), 1u);
  EXPECT_EQ(Rallies().TeamList()[0].Id, "r2");
  bed_.Push("SlgMobilizeMemberDetailNotify",
            R"({"MobilizationId": "r2", "PlayerId": "p1", "Name": "M", "Decoration": "", "ArriveTime": 5, "Order": 1,
                "Heroes": [{"Soldiers": [{"Level": 1, "Num": 3}, {"Level": 2, "Num": 4}]}, {}]})");
  // The total runs over heroes and levels alike: 3 + 4 from the first hero, nothing from the
  // second, which has no soldiers.
  EXPECT_EQ(worldmap::SlgAssembleUtil::GetSoldierAmount(Rallies().GetRoleInfoById("r2", "p1")), 7);
  bed_.Push("SlgMobilizePlayerBaseNotify", R"({"BlockEnd": 1234})");
  EXPECT_EQ(Rallies().IgnoreEndTime(), 1234u);
}

TEST_F(SlgAssembleDataTest, TheRedDotShowsUnseenRalliesOfOthersAndTheSeenListIsStored) {
  // Init true makes these ids the whole list of open rallies. Nothing is stored as seen yet, so
  // both are new and the dot shows.
  bed_.Push("SlgMobilizeBriefNotify", R"({"IdList": ["x", "y"], "Init": true, "Delete": false})");
  EXPECT_TRUE(Rallies().HaveRedDot);
  // A list of rallies is recorded as seen (the player's own is never recorded).
  bed_.Push("SlgMobilizeListNotify", R"({"List": [)" + Rally("x", "p9") + "," + Rally("own", Self()) + R"(], "Ignore": false})");
  // The list push replaces ["x", "y"] by the rallies it brings, less the one whose attacker is the
  // player. That leaves ["x"], which is recorded as seen at once, so the dot goes out.
  EXPECT_FALSE(Rallies().HaveRedDot);
  EXPECT_EQ(Rallies().NowTeamList(), std::vector<std::string>{"x"});
  // The stored text is compared character by character, so this also pins the form: a JSON array
  // without spaces.
  EXPECT_EQ(player::UserLocalStorageHelper::GetString(SlgAssembleData::SlgAssembleDataKey, ""), R"(["x"])");
  // Appended twice, deleted once: one left.
  bed_.Push("SlgMobilizeBriefNotify", R"({"IdList": ["z", "z"], "Init": false, "Delete": false})");
  EXPECT_TRUE(Rallies().HaveRedDot);
  bed_.Push("SlgMobilizeBriefNotify", R"({"IdList": ["z"], "Init": false, "Delete": true})");
  // ["x"] plus "z" twice is ["x", "z", "z"]; a delete takes out one match per id given, not every
  // equal one.
  EXPECT_EQ(Rallies().NowTeamList(), (std::vector<std::string>{"x", "z"}));
  // The "z" that is left is not in the seen list ["x"], so the dot stays.
  EXPECT_TRUE(Rallies().HaveRedDot);
}

// A server id that is no valid UTF-8 is kept as it came and stored with its bad bytes replaced.
TEST_F(SlgAssembleDataTest, ARallyIdOfInvalidUtf8IsKeptAndItsStoredFormReplaced) {
  // The message is built in C++ and handed straight to the handler, since JSON text is meant to be
  // UTF-8 and is no fit carrier for the bytes ff fe.
  pbproto::SlgMobilizeListNotify list;
  list.List.emplace_back();
  list.List.back().Id = "r\xff\xfe";
  EXPECT_NO_THROW(Rallies().OnSlgMobilizeListNotify(list));
  // Memory keeps the raw bytes, so the id still matches the one the server uses, as the lookup on
  // the next line needs.
  EXPECT_EQ(Rallies().NowTeamList(), std::vector<std::string>{"r\xff\xfe"});
  EXPECT_NE(Rallies().GetTeamInfoById("r\xff\xfe"), nullptr);
  // Every bad byte gets its own replacement character U+FFFD (ef bf bd), so two bad bytes become
  // six in the stored text.
  EXPECT_EQ(player::UserLocalStorageHelper::GetString(SlgAssembleData::SlgAssembleDataKey, ""),
            "[\"r\xef\xbf\xbd\xef\xbf\xbd\"]");
}

// A member leaving a rally whose count is the int minimum leaves it there.
TEST_F(SlgAssembleDataTest, AMemberCountAtTheIntMinimumStaysThereWhenAMemberLeaves) {
  // The minimum is written as a subtraction because 2147483648 by itself does not fit an int.
  bed_.Push("SlgMobilizeListNotify", R"({"List": [)" + Rally("r1", "p9", -2147483647 - 1) + R"(], "Ignore": false})");
  bed_.Push("SlgMobilizeOperatorNotify", R"({"MobilizationId": "r1", "Operator": 7, "PlayerId": "a"})");
  ASSERT_EQ(Rallies().TeamList().size(), 1u);
  // Counting down from here would overflow a signed int, which is undefined behaviour in C++; the
  // count has to be held instead.
  EXPECT_EQ(Rallies().TeamList()[0].MemberCount, std::numeric_limits<std::int32_t>::min());
}

TEST_F(SlgAssembleDataTest, TheSoldierTotalIsHeldAtTheRangeOfACount) {
  struct Case {
    const char* soldiers;
    std::int64_t total;
  };
  // The first sum would pass the maximum by 1 and the second the minimum by 8, so both are held at
  // the limit. The third mixes signs and stays in range, so it must come out exact.
  for (const Case& c :
       {Case{R"({"Level": 1, "Num": 9223372036854775807}, {"Level": 1, "Num": 1})", std::numeric_limits<std::int64_t>::max()},
        Case{R"({"Level": 1, "Num": -9223372036854775807}, {"Level": 1, "Num": -9})", std::numeric_limits<std::int64_t>::min()},
        Case{R"({"Level": 1, "Num": 9223372036854775807}, {"Level": 1, "Num": -7})",
             std::numeric_limits<std::int64_t>::max() - 7}}) {
    // Each round sends the same rally and player, so its detail takes the place of the one before.
    // Rally r2 was never listed here: member details are kept without it.
    bed_.Push("SlgMobilizeMemberDetailNotify",
              std::string(R"({"MobilizationId": "r2", "PlayerId": "p1", "Name": "M", "Decoration": "",)"
                          R"( "ArriveTime": 5, "Order": 1, "Heroes": [{"Soldiers": [)") +
                  c.soldiers + "]}]}");
    // The soldiers text is added to the failure message to tell which case broke.
    EXPECT_EQ(worldmap::SlgAssembleUtil::GetSoldierAmount(Rallies().GetRoleInfoById("r2", "p1")), c.total) << c.soldiers;
  }
}

TEST_F(SlgAssembleDataTest, ASeenListThatIsNoJsonArrayIsLoggedAndReadAsEmpty) {
  // The broken text has to be in place before the first push that needs the seen list, because
  // that is when it is read.
  player::UserLocalStorageHelper::SetString(SlgAssembleData::SlgAssembleDataKey, "{broken", core::DataValidityType::Permanent);
  // Capturing starts before the push, since the complaint is logged while the push is handled.
  core::LogCapture logs;
  bed_.Push("SlgMobilizeBriefNotify", R"({"IdList": ["x"], "Init": true, "Delete": false})");
  // Unreadable text counts as nothing seen, so "x" is new and the dot shows.
  EXPECT_TRUE(Rallies().HaveRedDot);
  EXPECT_TRUE(logs.Contains("SlgAssembleDataKey"));
}

TEST_F(SlgAssembleDataTest, TheLoginResetEmptiesRalliesSeenListRedDotAndAssistance) {
  bed_.Push("SlgMobilizeListNotify", R"({"List": [)" + Rally("x", "p9") + R"(], "Ignore": false})");
  // "x" is already recorded as seen, so it takes a second, unseen id to light the dot before the
  // reset.
  bed_.Push("SlgMobilizeBriefNotify", R"({"IdList": ["y"], "Init": false, "Delete": false})");
  bed_.Push("SlgAssistanceDetailNotify",
            R"({"TargetInfo": {"Type": 1}, "AssistanceLimit": 3,
                "Members": [{"PlayerId": "p1", "CoachIndex": 1, "Name": "", "Decoration": "", "ArriveTime": 0}]})");
  // Without this the later check that the dot is off would pass even if the reset did nothing to
  // it.
  ASSERT_TRUE(Rallies().HaveRedDot);
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Rallies().TeamList().empty());
  EXPECT_TRUE(Rallies().NowTeamList().empty());
  EXPECT_FALSE(Rallies().HaveRedDot);
  auto& assist = bed_.Agent().Get<worldmap::SlgAssitantData>();
  EXPECT_TRUE(assist.assistanceMemberInfos.empty());
  EXPECT_EQ(assist.assistanceLimit, 0);
  EXPECT_FALSE(assist.currentTargetInfo);
  // The next account's profile binds its storage; its seen list is read again: "y" counts as seen.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "u-next", "playerName": "Next", "ClanUid": ""}})");
  // This has to come after the profile push, or the text would be stored for the previous user,
  // and before the next push, which reads it.
  player::UserLocalStorageHelper::SetString(SlgAssembleData::SlgAssembleDataKey, R"(["y"])", core::DataValidityType::Permanent);
  bed_.Push("SlgMobilizeBriefNotify", R"({"IdList": ["y"], "Init": true, "Delete": false})");
  // Had the reset kept the old seen list ["x"] in memory, "y" would be new and the dot would show.
  EXPECT_FALSE(Rallies().HaveRedDot);
}

TEST_F(SlgAssembleDataTest, ASnowMonsterRallysCostKeyIsExhaustedAtZeroLeft) {
  worldmap::SlgAssembleInfo launch;
  launch.TargetType = pbproto::SlgMobilizeDefenderType::Monster;
  // No daily record of the snow monster: nothing left.
  EXPECT_EQ(launch.GetCostParam().Type, pbproto::CoachBehaviorCostType::CoachBehaviorCostMobilizeMonsterExhausted);
  launch.TargetType = pbproto::SlgMobilizeDefenderType::Castle;
  EXPECT_EQ(launch.GetCostParam().Type, pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackCastle);
  launch.TargetType = pbproto::SlgMobilizeDefenderType::TempCamp;
  launch.Destination = 77;
  // For a camp the cost key is the destination tile itself, unlike the castle and monster cases
  // above, which are told apart by kind.
  EXPECT_EQ(launch.GetCostParam().DestTileIndex, 77);
  EXPECT_EQ(worldmap::SlgAssembleUtil::GetTargetType(nullptr), pbproto::SlgMobilizeDefenderType::Monster);
  pbproto::SlgCampDetailNotify camp;
  EXPECT_EQ(worldmap::SlgAssembleUtil::GetTargetType(&camp), pbproto::SlgMobilizeDefenderType::Camp);
}

TEST_F(SlgAssembleDataTest, AssistanceMembersLeaveByPlayerAndTeamAndRequestsGoOut) {
  bed_.Push("SlgAssistanceDetailNotify",
            R"({"TargetInfo": {"Type": 1}, "AssistanceLimit": 3,
                "Members": [{"PlayerId": ")" +
                Self() + R"(", "CoachIndex": 1, "Name": "", "Decoration": "", "ArriveTime": 0},
                            {"PlayerId": ")" +
                Self() + R"(", "CoachIndex": 2, "Name": "", "Decoration": "", "ArriveTime": 0},
                            {"PlayerId": "p2", "CoachIndex": 1, "Name": "", "Decoration": "", "ArriveTime": 0}]})");
  EXPECT_EQ(worldmap::SlgAssitantHelper::GetAssistantOnlyMyInfo().size(), 2u);
  // Both the player and the team number must match: team 2 leaves, while the same player's team 1
  // stays.
  bed_.Push("SlgAssistOperatorNotify", R"({"TileIndex": 1, "Operator": 2, "TargetId": ")" + Self() + R"(", "CoachIndex": 2})");
  EXPECT_EQ(worldmap::SlgAssitantHelper::GetAssistantOnlyMyInfo().size(), 1u);
  // Operator 1 takes nobody out, even though p2's team 1 is in the list: the player's team 1 and
  // p2's team 1 remain, so the size is still 2.
  bed_.Push("SlgAssistOperatorNotify", R"({"TileIndex": 1, "Operator": 1, "TargetId": "p2", "CoachIndex": 1})");
  EXPECT_EQ(bed_.Agent().Get<worldmap::SlgAssitantData>().assistanceMemberInfos.size(), 2u);

  worldmap::SlgAssembleInfo launch;
  launch.CoachId = 2;
  // 65538 is 65536 + 2, so a tile index cut to 16 bits on the way would arrive as 2 and fail the
  // check below.
  launch.Destination = 65538;
  launch.WaitSeconds = 600;
  launch.FullAutoGo = true;
  worldmap::SlgAssembleHelper::RequestAssembleToTarget(launch);
  // Despite its name, this call sends the kick-out request, for the given player's team.
  worldmap::SlgAssitantHelper::RequestSlgAssistanceDetailo(9, "p2", 1);
  // Waiting for the later of the two requests covers the earlier one too, as long as they arrive
  // in the order they were sent.
  ASSERT_TRUE(bed_.WaitFor("SlgAssistanceKickOutRequest", 1));
  const auto sent = bed_.Sent<pbproto::SlgMobilizeLaunchRequest>("SlgMobilizeLaunchRequest");
  // Exactly one launch must have gone out; the assertion also guards the sent[0] reads that
  // follow.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].CoachIndex, 2);
  EXPECT_EQ(sent[0].TileIndex, 65538);
  EXPECT_EQ(sent[0].WaitSecond, 600);
  EXPECT_TRUE(sent[0].DepartWhenFull);
  EXPECT_EQ(bed_.Sent<pbproto::SlgAssistanceKickOutRequest>("SlgAssistanceKickOutRequest")[0].TargetPlayer, "p2");
}

// A rally's target and a join name players differently: a temporary camp is a player's to join,
// not as a rally's target.
TEST_F(SlgAssembleDataTest, TargetKindsOfARallyAndOfAJoin) {
  using T = pbproto::SlgMobilizeDefenderType;
  struct Case {
    T type;
    bool monster, campPlayer, joinPlayer, castle;
  };
  // A temporary camp is the only row where the two player columns differ; as a rally's target it
  // answers no to all three kinds.
  const Case cases[] = {{T::Camp, false, true, true, false},
                        {T::Castle, false, false, false, true},
                        {T::Monster, true, false, false, false},
                        {T::TempCamp, false, false, true, false}};
  for (const Case& c : cases) {
    pbproto::SlgMobilizeDefender defender;
    defender.Type = c.type;
    // The camp record is filled in for all four kinds, so the PlayerInfo check at the end of the
    // loop shows that it is taken over whatever the type says.
    defender.Camp = pbproto::SlgMobilizePlayerInfo();
    defender.Camp->TileIndex = 7;
    const worldmap::SlgAssembleTeamCamp camp(defender);
    const worldmap::SlgJoinAssembleInfo join("r-1", pbproto::SlgMobilizePlayerInfo(), defender);
    // The questions are asked through the shared interface, so the overrides of both classes are
    // what gets tested.
    const pbproto::ISlgAssembleTeamCamp* views[] = {&camp, &join};
    EXPECT_EQ(views[0]->IsMonster(), c.monster);
    EXPECT_EQ(views[0]->IsPlayer(), c.campPlayer);
    EXPECT_EQ(views[1]->IsPlayer(), c.joinPlayer);
    EXPECT_EQ(views[1]->IsCastle(), c.castle);
    EXPECT_EQ(camp.PlayerInfo->TileIndex, 7);
  }
  pbproto::SlgMobilizePlayerInfo player;
  player.Id = "p-2";
  // Built from a player alone, the target takes the camp kind by itself and leaves the castle
  // record empty.
  const worldmap::SlgAssembleTeamCamp camp(player);
  EXPECT_TRUE(camp.IsPlayer());
  EXPECT_EQ(camp.PlayerInfo->Id, "p-2");
  EXPECT_FALSE(camp.CastLeInfo);
}

}  // namespace
