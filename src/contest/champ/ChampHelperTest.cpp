/*
 * Checks ChampHelper against a test bed that logs a player in, pushes server messages into the
 * championship nodes and records what the client sends. Tests of plain rules push data and ask at
 * once; tests with requests step the bed's loop until the answer has arrived. Time is set by hand,
 * so the window edges can be checked to the second.
 */
#include "contest/champ/ChampHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/rules/Contest.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "net/messages/champ.pb.h"
#include "net/messages/rank.pb.h"
#include "social/rank/RankData.h"

namespace contest {
namespace detail_ChampHelperTest {

// The tests' times are offsets from this fixed second, so no result depends on the day the tests
// run.
constexpr std::int64_t kNow = 1798509600;

// Degrees 0, 100 and 300 in season 2; season 3 has other rows under the same ids.
constexpr const char* kDegrees =
    "1,\"1,2\",Bronze,ui://a/1,0,\"91,1\"\n"
    "1,\"3,9\",Bronze3,ui://a/1,50,\"91,1\"\n"
    "2,\"1,2\",Silver,ui://a/2,100,\"91,2\"\n"
    "3,\"1,2\",Gold,ui://a/3,300,\"91,3\"\n"
    "4,\"3,9\",Jade,ui://a/4,120,\"91,4\"\n";

// Returns the fields without braces, so that a caller can add more of them, as the window test
// does.
std::string Times(std::int64_t roundStart, std::int64_t finished) {
  return "\"RoundStartTime\": " + std::to_string(roundStart) + ", \"FinishedTime\": " + std::to_string(finished);
}

TEST(ChampHelperTest, DegreesFollowTheBestScoreAndTheClaimsInTheSeasonsRows) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  ChampTestBed::LoadDegrees(kDegrees);
  // Score is 40 and MaxScore 150 so that the two give different degrees: 40 would reach only id 1.
  bed.PushInfo(R"({"Season": 2, "MaxScore": 150, "Score": 40})");
  // 150 reaches the thresholds 0 and 100 but not 300, so the highest is id 2, while the first one
  // open to claim is id 1.
  EXPECT_EQ(ChampHelper::GetMaxRank(), 2);
  EXPECT_EQ(ChampHelper::GetRewardRank(), 1);
  bed.PushInfo(R"({"Season": 2, "MaxScore": 150, "ReceivedDegreeIds": [1]})");
  EXPECT_EQ(ChampHelper::GetRewardRank(), 2);
  bed.PushInfo(R"({"Season": 2, "MaxScore": 150, "ReceivedDegreeIds": [1, 2]})");
  // Id 3 is unclaimed as well, but its 300 is not reached, so nothing is left.
  EXPECT_EQ(ChampHelper::GetRewardRank(), 0);
  // Each threshold is tried at its own value and one below it; -1 shows the fallback to the lowest
  // row.
  const struct {
    std::int64_t score;
    const char* title;
  } byScore[] = {{-1, "Bronze"}, {0, "Bronze"}, {99, "Bronze"}, {100, "Silver"}, {299, "Silver"}, {300, "Gold"}};
  for (const auto& c : byScore) {
    const config::ChampDegreeReward* row = ChampHelper::GetRankByScore(c.score);
    // Stops the test before a null row is read below.
    ASSERT_NE(row, nullptr) << c.score;
    EXPECT_EQ(row->Title, c.title) << c.score;
  }
  // Another season reads its own rows only: the 50 of id 1 and the 120 of id 4.
  bed.PushInfo(R"({"Season": 3, "MaxScore": 110})");
  // 110 meets the 50 of id 1 but not the 120 of id 4. Read against season 2's rows it would have
  // given id 2.
  EXPECT_EQ(ChampHelper::GetMaxRank(), 1);
  // The score is passed in directly, so the pushed MaxScore of 110 plays no part: 130 is past 120.
  EXPECT_EQ(ChampHelper::GetRankByScore(130)->Title, "Jade");
  bed.PushInfo(R"({"Season": 3, "MaxScore": 20})");
  // 20 is under the season's lowest threshold of 50.
  EXPECT_EQ(ChampHelper::GetMaxRank(), 0);
  EXPECT_EQ(ChampHelper::GetRewardRank(), 0);
  bed.PushInfo(R"({"Season": 12, "MaxScore": 500})");
  EXPECT_EQ(ChampHelper::GetRankByScore(500), nullptr) << "a season without rows";
  EXPECT_EQ(ChampHelper::GetMaxRank(), 0);
}

// The rank is the championship score rank, not the last rank answer of another type.
TEST(ChampHelperTest, TheRankIsTheChampionshipScoreRank) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  EXPECT_EQ(ChampHelper::GetRank(), 0) << "no answer yet";
  // Counts the answers, so the loop can be stepped until a given one has come.
  int answers = 0;
  social::RankHelper::ReqSelfRank(bed.Agent(), pbproto::RankType::RankChampScore, [&](const pbproto::RankInfo*) { ++answers; });
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return answers == 1; }));
  // A second answer, of another rank type, comes in after the championship one; the check below
  // would show a mix-up of the two.
  social::RankHelper::ReqSelfRank(bed.Agent(), pbproto::RankType::RankForce, [&](const pbproto::RankInfo*) { ++answers; });
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return answers == 2; }));
  EXPECT_EQ(ChampHelper::GetRank(), 12);
  // A new request shows no rank until its answer.
  social::RankHelper::ReqList(bed.Agent(), pbproto::RankType::RankChampScore);
  // Asked before the loop is stepped, so the answer cannot have been handled yet.
  EXPECT_EQ(ChampHelper::GetRank(), 0);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return ChampHelper::GetRank() != 0; }));
  // 5 and not the earlier 12: the rank comes from the new answer.
  EXPECT_EQ(ChampHelper::GetRank(), 5);
}

TEST(ChampHelperTest, TheRoundWindowsIncludeTheirBounds) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // Set here so that the expected edge is fixed: 3600 - 600 puts the last second of the round
  // window at kNow + 3000.
  config::ParameterTable::ChampCombatDuration = 600;
  // PrepareStartTime is the message field behind qualifierEndTime, so the betting window opens 100
  // seconds before the rounds.
  bed.PushInfo("{" + Times(kNow, kNow + 3600) + ", \"PrepareStartTime\": " + std::to_string(kNow - 100) + "}");
  // The times stand in pairs around the four edges, the last second on one side and the first on
  // the other.
  const struct {
    std::int64_t now;
    bool inRound;
    bool inBet;
  } cases[] = {
      {kNow - 101, false, false}, {kNow - 100, false, true},  {kNow - 1, false, true},    {kNow, true, true},
      {kNow + 3000, true, true},  {kNow + 3001, false, true}, {kNow + 3600, false, true}, {kNow + 3601, false, false},
  };
  for (const auto& c : cases) {
    bed.SetNow(c.now);
    EXPECT_EQ(ChampHelper::InRoundDuration(), c.inRound) << c.now - kNow;
    EXPECT_EQ(ChampHelper::IsInBetRound(), c.inBet) << c.now - kNow;
  }
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(ChampHelper::InRoundDuration()) << "no season";
}

// The local server's schedule pairs the player (uid 1001) with 2001 in group 3, pairing 2 of Round8,
// and fills group 2's bracket with others (its Round32 and Round16 matches fought, its Round8 not
// yet); no final-bracket round has begun.
TEST(ChampHelperTest, TheBracketQuestionsOverTheServersSchedule) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  bed.SetNow(kNow);
  bed.PushInfo("{" + Times(kNow + 100, kNow + 10000) + "}");
  EXPECT_FALSE(ChampHelper::IsRoundTurn()) << "no schedule yet";
  EXPECT_EQ(ChampHelper::GetMyLastRoundInfo("1001"), nullptr);
  ChampHelper::ReqFetchScheduleInfo();
  // The schedule arrives as a push, so the node's list is the sign that it is there.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !bed.Bracket().GroupInfo().empty(); }));
  // One call must lead to exactly one request, carrying the own uid.
  const auto sent = bed.Sent<pbproto::ChampFetchScheduleInfoRequest>("ChampFetchScheduleInfoRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Pid, "1001");
  // Set again after the loop has run, so that the next question is asked exactly 100 seconds
  // before the rounds start.
  bed.SetNow(kNow);
  EXPECT_TRUE(ChampHelper::IsRoundTurn());
  EXPECT_NE(ChampHelper::GetGroupInfo(3, 2, pbproto::ChampCombatRoundType::Round8), nullptr);
  // Same group and id but another round, which shows that the round type is part of the key.
  EXPECT_EQ(ChampHelper::GetGroupInfo(3, 2, pbproto::ChampCombatRoundType::Round4), nullptr);
  EXPECT_TRUE(ChampHelper::HasMyRoundInfo("1001", 3));
  EXPECT_FALSE(ChampHelper::HasMyRoundInfo("1001", 2)) << "group 2's match is of two others";
  // Pairings count here whoever is in them and whether or not they have been fought.
  EXPECT_TRUE(ChampHelper::HadBattleData(pbproto::ChampCombatRoundType::Round8));
  EXPECT_TRUE(ChampHelper::HadBattleData(pbproto::ChampCombatRoundType::Round32));
  EXPECT_TRUE(ChampHelper::HadBattleData(pbproto::ChampCombatRoundType::Round16));
  EXPECT_FALSE(ChampHelper::HadBattleData(pbproto::ChampCombatRoundType::Round4));
  bed.SetNow(kNow + 100);
  EXPECT_FALSE(ChampHelper::IsRoundTurn()) << "from the second the rounds start";
}

// One-sided pairings hold nobody; the final is skipped by the group question; the furthest round
// wins, the earlier of a tie.
TEST(ChampHelperTest, PairingsCountOnlyWithBothSidesAndTheFurthestRoundWins) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // The pushed bracket holds one case per rule: 2009 has no opponent, 2001 has one Round32 and two
  // Round16 pairings, and 2005 appears only in the final.
  bed.Push("ChampScheduleNotify", R"({"ChampStage": "Finished", "GroupInfo": {
      "Round32": [{"GroupId": 1, "Id": 1, "RoundType": "Round32", "PlayerInfo1": {"Pid": "2009"}},
                  {"GroupId": 4, "Id": 1, "RoundType": "Round32", "PlayerInfo1": {"Pid": "2001"}, "PlayerInfo2": {"Pid": "2002"}}],
      "Round16": [{"GroupId": 4, "Id": 1, "RoundType": "Round16", "PlayerInfo1": {"Pid": "2001"}, "PlayerInfo2": {"Pid": "2003"}},
                  {"GroupId": 5, "Id": 2, "RoundType": "Round16", "PlayerInfo1": {"Pid": "2001"}, "PlayerInfo2": {"Pid": "2004"}}],
      "RoundChamp": {"GroupId": 0, "Id": 0, "RoundType": "Champ", "PlayerInfo1": {"Pid": "2005"}, "PlayerInfo2": {"Pid": "2006"}}}})");
  // The pairing exists, but with one side missing it counts neither as a last round nor as a
  // group.
  EXPECT_EQ(ChampHelper::GetMyLastRoundInfo("2009"), nullptr);
  EXPECT_FALSE(ChampHelper::HasMyRoundInfo("2009", 1));
  const pbproto::ChampRoundInfo* last = ChampHelper::GetMyLastRoundInfo("2001");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->RoundType(), pbproto::ChampCombatRoundType::Round16);
  // Both Round16 pairings of 2001 tie; group 4 comes before group 5 in the list and is kept.
  EXPECT_EQ(last->GroupId(), 4);
  // 0 is the final's own GroupId, so this would be true if the final were not skipped.
  EXPECT_FALSE(ChampHelper::HasMyRoundInfo("2005", 0)) << "the final's pairing is skipped";
  EXPECT_EQ(ChampHelper::GetMyLastRoundInfo("2005")->RoundType(), pbproto::ChampCombatRoundType::Champ);
  bed.Push("ChampPlayerHotDataNotify", R"({"HotDataList": [{"Pid": "2001", "BetNum": 50}, {"Pid": "2001", "BetNum": 7}]})");
  // Two entries for one uid: the first is taken, not the sum of 57.
  EXPECT_EQ(ChampHelper::GetBetNum("2001"), 50);
  // 2002 has no entry at all, which reads as no bets.
  EXPECT_EQ(ChampHelper::GetBetNum("2002"), 0);
}

// The requests as the server receives them: own uid in the Pid fields, "0" for a qualifier fight,
// and the list requests' receivers called with the answers.
TEST(ChampHelperTest, TheRequestsCarryTheOwnUidAndTheListAnswersReachTheirReceivers) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  ChampHelper::SendSignUpRequest();
  ChampHelper::SendWorshipRequest("2001");
  ChampHelper::SendChampBetRequest("2002", "Dee", 30);
  ChampHelper::ReqChampReceiveDegreeRewards(4);
  std::vector<std::string> worshipped;
  // The receivers write to locals of this test, so their answers have to arrive before it ends;
  // the waits below see to that.
  ChampHelper::SendGetWorshipInfoRequest([&](const std::vector<pbproto::ChampPlayerInfo>& list) {
    for (const auto& p : list) worshipped.push_back(p.Pid());
  });
  std::size_t history = 0;
  ChampHelper::RequestGuessRecordHistory([&](const std::vector<pbproto::ChampBetHistoryInfo>& list) { history = list.size(); });
  ChampHelper::ReqBattleStart();
  // This is the last request sent, so the ones before it on the same connection have gone out too.
  ASSERT_TRUE(bed.WaitSent("ChampMatchCombatRequest", 1));
  // A request reaching the server is not yet an answer handled. The loop runs on so that the nodes
  // and receivers are filled before the checks.
  bed.Loop().Settle();
  // SendSignUpRequest does not touch the node, so the flag can only come from the server's answer.
  EXPECT_TRUE(bed.Champ().isSignUp);
  EXPECT_EQ(bed.Sent<pbproto::ChampSignUpRequest>("ChampSignUpRequest")[0].Pid, "1001");
  EXPECT_EQ(bed.Sent<pbproto::ChampWorshipRequest>("ChampWorshipRequest")[0].TargetPid, "2001");
  const auto bet = bed.Sent<pbproto::ChampBetRequest>("ChampBetRequest");
  ASSERT_EQ(bet.size(), 1u);
  EXPECT_EQ(bet[0].TargetPid, "2002");
  EXPECT_EQ(bet[0].TargetName, "Dee");
  EXPECT_EQ(bet[0].Num, 30);
  EXPECT_EQ(bed.Sent<pbproto::ChampReceiveDegreeRewardsRequest>("ChampReceiveDegreeRewardsRequest")[0].ID, 4);
  EXPECT_EQ(bed.Sent<pbproto::ChampFetchWorshipRankRequest>("ChampFetchWorshipRankRequest")[0].Pid, "1001");
  EXPECT_EQ(bed.Sent<pbproto::ChampFetchBetHistoryRequest>("ChampFetchBetHistoryRequest")[0].Pid, "1001");
  EXPECT_EQ(bed.Sent<pbproto::ChampMatchCombatRequest>("ChampMatchCombatRequest")[0].Pid, "0");
  // Compares the order as well as the content of the list.
  EXPECT_EQ(worshipped, (std::vector<std::string>{"2001", "2002", "2003", "2004", "2005", "2006", "2007", "2008"}));
  EXPECT_EQ(history, 1u);
  EXPECT_EQ(ChampHelper::BattleNum(), 1);
  EXPECT_EQ(ChampHelper::SeasonId(), 2);
}

}  // namespace detail_ChampHelperTest
}  // namespace contest
