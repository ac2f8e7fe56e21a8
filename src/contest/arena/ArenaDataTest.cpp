/*
 * Drives the arena node and its helper through a test bed with a settable clock and a game server
 * that answers requests. Some tests push messages or call the handlers directly and read the node;
 * others send a request, let the loop settle, and then compare what was sent with what came back.
 * Together they fix the time bounds, the dirty marks, the single waiting receiver, the rewards
 * that are handed out once, and the login reset.
 */
#include "contest/arena/ArenaData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "contest/arena/ArenaHelper.h"
#include "contest/testing/ArenaTestBed.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "net/messages/arena.pb.h"
#include "net/messages/combat.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/plan.pb.h"
#include "replay/CombatData.h"

namespace contest {
namespace {

// A fixed moment, so the bounds can be tested to the second whatever the machine's clock says.
constexpr std::int64_t kNow = 1798509600;

// Builds the JSON of an arena push. EndShowTime is set to 100 after the end, so Times(kNow, kNow +
// 100) puts it at kNow + 200; the target time test relies on that distance.
std::string Times(std::int64_t start, std::int64_t end, std::int32_t challenges = 0) {
  return "{\"TodayChallengeNum\": " + std::to_string(challenges) + ", \"StartTime\": " + std::to_string(start) +
         ", \"EndTime\": " + std::to_string(end) + ", \"EndShowTime\": " + std::to_string(end + 100) + "}";
}

// The unset times are 0 and the clock is far past them, so the state is End and the challenge
// state 3, not Ready as the enum's zero value might suggest.
TEST(ArenaDataTest, BeforeTheFirstPushTheArenaHasEnded) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  bed.SetNow(kNow);
  EXPECT_EQ(bed.Arena().CheckState(), ArenaState::End);
  EXPECT_EQ(bed.Arena().GetChallengeState(), 3);
}

// The state by the clock, at and around the bounds, and the challenge state it gives.
TEST(ArenaDataTest, TheStateFollowsTheClockWithInclusiveStartAndExclusiveEnd) {
  // The 2 is the number of free challenges a day, which the cases and the expected remainder below
  // build on.
  ArenaTestBed bed(2);
  bed.LogIn("t-ann");
  const struct {
    std::int64_t now;
    std::int32_t challenges;
    ArenaState state;
    std::int32_t challengeState;
  } cases[] = {
      {kNow - 1, 0, ArenaState::Ready, 0}, {kNow, 0, ArenaState::Challenge, 1},      {kNow, 1, ArenaState::Challenge, 1},
      {kNow, 2, ArenaState::Challenge, 2}, {kNow + 99, 5, ArenaState::Challenge, 2}, {kNow + 100, 0, ArenaState::End, 3},
  };
  // The cases hit both edges: one second before the start, the start itself, the last second at
  // kNow + 99 and the end at kNow + 100. Within the challenge time the counts 1 and 2 lie on
  // either side of the free limit.
  for (const auto& c : cases) {
    bed.PushArena(Times(kNow, kNow + 100, c.challenges));
    bed.SetNow(c.now);
    EXPECT_EQ(bed.Arena().CheckState(), c.state) << c.now;
    EXPECT_EQ(bed.Arena().GetChallengeState(), c.challengeState) << c.now << " " << c.challenges;
    // The free tries depend on the count alone, so they are expected in the Ready and End cases
    // too. A count of 5 gives 0, not -3.
    EXPECT_EQ(bed.Arena().FreeChallengeTimesLeft(), std::max(0, 2 - c.challenges));
  }
  // The server's count of today's challenges at the int's ends: no overflow in the free tries left.
  for (auto [challenges, left] : {std::pair{-2147483647 - 1, 2147483647}, std::pair{2147483647, 0}}) {
    // The lowest count gives 2 + 2147483648 = 2147483650, which is cut to the largest int; the
    // highest gives a negative difference, which becomes 0.
    bed.PushArena(Times(kNow, kNow + 100, challenges));
    EXPECT_EQ(bed.Arena().FreeChallengeTimesLeft(), left) << challenges;
  }
}

TEST(ArenaDataTest, AMoveOfTheStateMarksTheNodeDirtyAndEachStateHasItsTarget) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  bed.SetNow(kNow);
  bed.PushArena(Times(kNow + 10, kNow + 100));
  ArenaData& arena = bed.Arena();
  ASSERT_EQ(arena.CheckState(), ArenaState::Ready);
  // A step of the bed ends the frame and clears the marks left by the push and the first check, so
  // the marks seen below come from CheckState alone.
  bed.Step();
  EXPECT_FALSE(arena.IsDirty());
  arena.CheckState();
  EXPECT_FALSE(arena.IsDirty()) << "the same state again";
  // Exactly the start time, which already belongs to the Challenge state.
  bed.SetNow(kNow + 10);
  EXPECT_EQ(arena.CheckState(), ArenaState::Challenge);
  EXPECT_TRUE(arena.IsDirty());
  EXPECT_TRUE(arena.ArenaState.isDirty());
  // StateTargetTime takes the state as an argument and does not look at the current one, so all
  // three targets can be read while the arena is in Challenge.
  EXPECT_EQ(arena.StateTargetTime(ArenaState::Ready), kNow + 10);
  EXPECT_EQ(arena.StateTargetTime(ArenaState::Challenge), kNow + 100);
  EXPECT_EQ(arena.StateTargetTime(ArenaState::End), kNow + 200);
}

// The same message is handled twice with the marks cleared in between. The first pass has to write
// the values; the second may mark the node, but none of its values, because they are equal to the
// held ones.
TEST(ArenaDataTest, APushWritesEveryValueAndARepeatMarksOnlyTheNode) {
  ArenaTestBed bed;
  pbproto::ArenaInfoNotify msg;
  msg.ArenaInfo.emplace();
  // Nearly every field gets a number of its own, so a value written to the wrong member would show
  // up.
  msg.ArenaInfo->TodayChallengeNum = 3;
  msg.ArenaInfo->ReadyDrawID = 2;
  msg.ArenaInfo->StartTime = 10;
  msg.ArenaInfo->EndTime = 20;
  msg.ArenaInfo->EndShowTime = 30;
  msg.ArenaInfo->ChallengePoint = 4;
  msg.ArenaInfo->RegionList = {7, 8};
  msg.ArenaInfo->Turn = 5;
  msg.ArenaInfo->RegionInfoList.emplace_back().mergeID = 9;
  ArenaData& arena = bed.Arena();
  arena.HandleNotify(msg);
  EXPECT_EQ(arena.TodayChallengeNum.Value(), 3);
  EXPECT_EQ(arena.ReadyDrawID.Value(), 2);
  EXPECT_EQ(arena.StartTime.Value(), 10);
  EXPECT_EQ(arena.EndTime.Value(), 20);
  EXPECT_EQ(arena.EndShowTime.Value(), 30);
  EXPECT_EQ(arena.ChallengePoint.Value(), 4);
  EXPECT_EQ(arena.ServerList.Value(), (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(arena.Turn.Value(), 5);
  ASSERT_EQ(arena.regionInfos.size(), 1u);
  EXPECT_TRUE(arena.TodayChallengeNum.isDirty());
  // Clearing the node has to reach the values as well, through OnClearDirty; otherwise the second
  // half would see marks left over from the first push.
  arena.ClearDirty();
  EXPECT_FALSE(arena.TodayChallengeNum.isDirty() || arena.ServerList.isDirty() || arena.Turn.isDirty());
  arena.HandleNotify(msg);
  EXPECT_TRUE(arena.IsDirty());
  EXPECT_FALSE(arena.TodayChallengeNum.isDirty() || arena.ReadyDrawID.isDirty() || arena.StartTime.isDirty() ||
               arena.EndTime.isDirty() || arena.EndShowTime.isDirty() || arena.ChallengePoint.isDirty() ||
               arena.ServerList.isDirty() || arena.Turn.isDirty());
  arena.ClearDirty();
  // Capturing starts just before the refused push, so the one error counted below can only come
  // from it.
  core::LogCapture log;
  arena.HandleNotify(pbproto::ArenaInfoNotify());
  EXPECT_FALSE(arena.IsDirty()) << "a push without its payload is ignored";
  // Refused aloud, with its place.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Refused] src/contest/arena/ArenaData.cpp:"), 1u);
  EXPECT_TRUE(log.Contains("an arena push without its arena (!msg.ArenaInfo)"));
}

// A milestone equal to the claimed one counts as claimed, one equal to the points as reached.
TEST(ArenaDataTest, ADailyAwardWaitsForAReachedUnclaimedMilestone) {
  ArenaTestBed bed;
  // Two milestones, at 3 and 6 challenge points; the cases below move the claimed value and the
  // points around them.
  ArenaTestBed::LoadDailyChallenges("3,\"91,5\"\n6,\"91,10\"\n");
  const struct {
    std::int32_t claimed, points;
    bool waiting;
  } cases[] = {{0, 0, false}, {0, 2, false}, {0, 3, true}, {3, 3, false}, {3, 5, false}, {3, 6, true}, {6, 9, false}};
  ArenaData& arena = bed.Arena();
  for (const auto& c : cases) {
    // The values are set directly, without a push, since the check reads only these two and the
    // table.
    arena.ReadyDrawID.SetValue(c.claimed);
    arena.ChallengePoint.SetValue(c.points);
    // Claimed 3 with 5 points is the gap between the milestones: 3 is already taken and 6 not yet
    // reached, so nothing waits. Claimed 6 with 9 points has no milestone left.
    EXPECT_EQ(arena.HasDailyAwardToReceive(), c.waiting) << c.claimed << " " << c.points;
  }
}

TEST(ArenaDataTest, TheListRequestCarriesTheOwnUidFirstAndADisplacedReceiverGetsNoList) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  std::vector<std::string> calls;
  // Makes a receiver that records its name with the size of the list, or "none" for null. The name
  // is captured by value because the receiver outlives the call that made it.
  auto note = [&](std::string who) {
    return [&calls, who](const std::vector<pbproto::ArenaMatchedPlayerInfo>* list) {
      calls.push_back(who + ":" + (list ? std::to_string(list->size()) : std::string("none")));
    };
  };
  // Holding back the answers keeps the first request open while the second is made; otherwise the
  // first receiver could already have been served and there would be nobody to displace.
  bed.Items().Game().StallAnswers(true);
  ArenaHelper::RequestChallengeList({}, note("first"));
  ArenaHelper::RequestChallengeList({"2001", "2002"}, note("second"));
  // The displaced receiver hears of it during the second request itself, before any answer has
  // come.
  EXPECT_EQ(calls, (std::vector<std::string>{"first:none"}));
  // Both requests must have gone out before the answers are released, so that two answers meet the
  // one remaining receiver.
  ASSERT_TRUE(bed.WaitSent("ArenaUpdateCombatPlayerListRequest", 2));
  bed.Items().Game().StallAnswers(false);
  bed.Loop().Settle();
  // Both requests were answered; the second answer found no receiver and was dropped.
  EXPECT_EQ(calls, (std::vector<std::string>{"first:none", "second:2"}));
  const auto sent = bed.Sent<pbproto::ArenaUpdateCombatPlayerListRequest>("ArenaUpdateCombatPlayerListRequest");
  ASSERT_EQ(sent.size(), 2u);
  // The helper puts the player's own uid, 1001 here, in front of the uids it is given, even when
  // that list is empty.
  EXPECT_EQ(sent[0].PlayerUidList, (std::vector<std::string>{"1001"}));
  EXPECT_EQ(sent[1].PlayerUidList, (std::vector<std::string>{"1001", "2001", "2002"}));
  EXPECT_FALSE(bed.Arena().HasChallengeListEvent());
}

TEST(ArenaDataTest, AReceiverThatAsksAgainFromInsideTheCallStaysWaiting) {
  ArenaTestBed bed;
  ArenaData& arena = bed.Arena();
  int calls = 0;
  arena.ReplaceChallengeListEvent([&](const std::vector<pbproto::ArenaMatchedPlayerInfo>*) {
    ++calls;
    // The outer receiver has already left the slot when it runs, so this call displaces nobody and
    // the new receiver stays. It adds 10 instead of 1, so the total tells which of the two ran.
    arena.ReplaceChallengeListEvent([&](const std::vector<pbproto::ArenaMatchedPlayerInfo>*) { calls += 10; });
  });
  const std::vector<pbproto::ArenaMatchedPlayerInfo> list(1);
  arena.FireChallengeListEvent(&list);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(arena.HasChallengeListEvent());
  // A null list uses up the receiver just as a real one does: 1 + 10 = 11, and the next call finds
  // the slot empty.
  arena.FireChallengeListEvent(nullptr);
  EXPECT_EQ(calls, 11);
  arena.FireChallengeListEvent(&list);
  EXPECT_EQ(calls, 11) << "no receiver: dropped";
}

TEST(ArenaDataTest, AFightIsAnsweredWithItsResultRewardsAndCountersAndTheRewardsAreTakenOnce) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  std::vector<std::string> results;
  // Only the uid of the record is kept; it shows that the result arrived, and that it arrived
  // once.
  ArenaHelper::RequestChallenge("2001", 3, [&](const pbproto::CombatFrameInfo&, const pbproto::CombatRecordInfo& record) {
    results.push_back(record.CombatUid);
  });
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !results.empty(); }));
  // The result callback can run before the other pushes of the fight are handled, so the loop
  // settles before the counter and the rewards are read.
  bed.Loop().Settle();
  EXPECT_EQ(results, (std::vector<std::string>{"a1"}));
  const auto sent = bed.Sent<pbproto::ArenaCombatRequest>("ArenaCombatRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TargetPlayerUid, "2001");
  EXPECT_EQ(sent[0].TargetPlayerRegionId, 3);
  // The client does not count the fight itself in the node; the number comes with an arena push
  // from the server.
  EXPECT_EQ(bed.Arena().TodayChallengeNum.Value(), 1);
  const auto rewards = bed.Arena().TakeRewards();
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].ItemID, 91);
  // The first call has emptied the node, so a result screen that asks again gets nothing.
  EXPECT_TRUE(bed.Arena().TakeRewards().empty());
}

TEST(ArenaDataTest, OnlyArenaRewardPushesAreKeptAndTheLastWins) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowArena", "infoList": [{"ItemID": 1, "Num": 1}]})");
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowArena", "infoList": [{"ItemID": 2, "Num": 1}]})");
  // A push of another show type comes last on purpose: it must neither replace the arena rewards
  // nor clear them.
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowBabelTower", "infoList": [{"ItemID": 3, "Num": 1}]})");
  const auto rewards = bed.Arena().TakeRewards();
  // One entry, not two: the second arena push replaced the first.
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].ItemID, 2);
}

// A replay asked for while a fight waits takes the one result receiver: the fight's result finds
// nobody and the replay gets its own.
TEST(ArenaDataTest, AReplaysResultWhileAFightWaitsGoesToTheReplay) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  std::vector<std::string> got;
  ArenaHelper::RequestChallenge("2001", 3, [&](const pbproto::CombatFrameInfo&, const pbproto::CombatRecordInfo& r) {
    got.push_back("fight:" + r.CombatUid);
  });
  // Asked for before the loop has run, so the fight has not been answered and its receiver is
  // still the one waiting.
  replay::CombatHelper::RequestReplay(
      pbproto::CombatType::Arena, "r7",
      [&](const pbproto::CombatFrameInfo&, const pbproto::CombatRecordInfo& r) { got.push_back("replay:" + r.CombatUid); });
  ASSERT_TRUE(bed.WaitSent("ArenaCombatRequest", 1));
  // Gives the fight's own result time to arrive before the replay's is pushed. It must reach
  // neither callback, which the single entry expected at the end confirms.
  bed.Loop().Settle();
  bed.Push("CombatResultNotify", R"({"FrameInfo": {"Type": "Arena", "MapId": 1, "CombatUid": "r7", "CostSecond": 1},
                                     "RecordInfo": {"CombatUid": "r7", "CombatType": "Arena", "CreatedTime": 2}})");
  EXPECT_EQ(got, (std::vector<std::string>{"replay:r7"}));
}

TEST(ArenaDataTest, TheDailyClaimNamesNoMilestoneAndTheServersAnswerRaisesTheClaimed) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  ArenaHelper::RequestDailyReward();
  // The request has to be out before the loop settles, so that the server's answer is handled
  // before the claimed milestone is read.
  ASSERT_TRUE(bed.WaitSent("ArenaDailyRewardOneKeyRequest", 1));
  bed.Loop().Settle();
  const auto sent = bed.Sent<pbproto::ArenaDailyRewardOneKeyRequest>("ArenaDailyRewardOneKeyRequest");
  EXPECT_EQ(sent[0].tempId, 1);
  // The new value is the server's; the request carries no milestone from which the client could
  // have set it.
  EXPECT_EQ(bed.Arena().ReadyDrawID.Value(), 3);
}

// The login reset empties the node: the next account sees none of the arena, the waiting
// receiver or the kept rewards of the one that left.
TEST(ArenaDataTest, TheLoginResetEmptiesTheNode) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  bed.SetNow(kNow);
  // The start lies 10 seconds back and the end ahead, so the state is Challenge, which differs
  // from the value the reset leaves behind.
  bed.PushArena(Times(kNow - 10, kNow + 100, 1));
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowArena", "infoList": [{"ItemID": 1, "Num": 1}]})");
  ArenaData& arena = bed.Arena();
  int calls = 0;
  // Counts its calls so that the end of the test can tell a dropped receiver from one that was
  // called with null.
  arena.ReplaceChallengeListEvent([&](const std::vector<pbproto::ArenaMatchedPlayerInfo>*) { ++calls; });
  // Also stores Challenge in the node, so the reset has a state to clear.
  ASSERT_EQ(arena.CheckState(), ArenaState::Challenge);
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(arena.StartTime.Value(), 0);
  EXPECT_EQ(arena.TodayChallengeNum.Value(), 0);
  EXPECT_EQ(arena.Turn.Value(), 0);
  EXPECT_TRUE(arena.ServerList.Value().empty());
  EXPECT_TRUE(arena.regionInfos.empty());
  // The bare value after the reset is the enum's zero, Ready. It is read before GetChallengeState,
  // which would work the state out anew and replace it.
  EXPECT_EQ(arena.ArenaState.Value(), ArenaState::Ready);
  EXPECT_FALSE(arena.HasChallengeListEvent());
  EXPECT_TRUE(arena.TakeRewards().empty());
  // The reset drops the waiting receiver without calling it, unlike a newer request, which calls
  // it with null.
  EXPECT_EQ(calls, 0);
  // With the times back at 0 the clock gives End, the same answer as before the first push.
  EXPECT_EQ(arena.GetChallengeState(), 3);
}

// The account has saved no arena plan after this login, and CheckPlan answers false in that case.
TEST(ArenaDataTest, WithoutASavedArenaPlanTheLineUpNeedsAttention) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  EXPECT_FALSE(ArenaHelper::CheckPlan());
}

// The arena line-up screen's save: the arena plan (5) with the seats and wall skills given.
TEST(ArenaDataTest, SavingTheLineUpSendsTheArenaPlan) {
  ArenaTestBed bed;
  bed.LogIn("t-ann");
  ArenaHelper::SavePlan({"h1", "", "h2"}, {7, 8});
  // Sending is not immediate, so the test waits for the request before it reads what was sent.
  ASSERT_TRUE(bed.WaitSent("PlanSaveRequest", 1));
  const auto saves = bed.Sent<pbproto::PlanSaveRequest>("PlanSaveRequest");
  EXPECT_EQ(saves[0].PlanID, 5);
  // The seats have to arrive entry for entry in the order given, the middle one included, since
  // leaving it out would move the second hero to another seat.
  EXPECT_EQ(saves[0].HeroUidList, (std::vector<std::string>{"h1", "", "h2"}));
  EXPECT_EQ(saves[0].WallSkillList, (std::vector<std::int32_t>{7, 8}));
}

}  // namespace
}  // namespace contest
