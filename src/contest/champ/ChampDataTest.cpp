/*
 * Runs the championship nodes on a test bed and checks what each push leaves in them. A test logs
 * a player in, then hands over JSON pushes, or sends requests that a local server answers while
 * the loop is stepped, and reads the nodes back. The schedule tests also set the clock and the
 * finish time first, because both decide whether a betting round is announced. ResetDatas plays
 * the part of a new login, so state must be given again after it. Local variables count the
 * callbacks, which shows a receiver called too often as well as one not called.
 */
#include "contest/champ/ChampData.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/rules/Contest.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/champ.pb.h"
#include "ui/UIConfig.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace contest {
namespace detail_ChampDataTest {

// The clock reading of the schedule tests. Finish times are written relative to it, so the seconds
// left before the finish are exact.
constexpr std::int64_t kNow = 1798509600;

// The match screen as the qualifier result opens it: keeps the fight id it was given.
class RecordingMatchDialog : public ui::UIDialog {
 public:
  // The pointer form of any_cast gives null on another type instead of throwing, so a screen
  // opened with anything but a string keeps an empty id and fails the later comparison.
  void OnCreate(const Args& args) override {
    if (const std::string* id = std::any_cast<std::string>(&args)) combatUid = *id;
  }
  std::string combatUid;
};

// Builds the JSON of one pairing. The texts are inserted without escaping, so the arguments must
// not hold quotes or backslashes, and type must be spelled as the message's enum name, such as
// Round16.
std::string Round(int group, int id, const char* type, bool bet, const std::string& left = "2001",
                  const std::string& right = "2002") {
  return "{\"GroupId\": " + std::to_string(group) + ", \"Id\": " + std::to_string(id) + ", \"RoundType\": \"" + type +
         "\", \"IsBetRound\": " + (bet ? "true" : "false") + ", \"PlayerInfo1\": {\"Pid\": \"" + left +
         "\"}, \"PlayerInfo2\": {\"Pid\": \"" + right + "\"}}";
}

TEST(ChampDataTest, AnInfoPushCopiesEveryFieldAndKeepsTimesPastTwoToTheThirtyFirstPositive) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // The times are past 2147483647, the largest signed 32-bit value, and the last one is the
  // largest uint32, so a signed step on the way would show as a negative number. The values within
  // each group of fields differ, so two swapped fields fail as well.
  bed.PushInfo(R"({"StartTime": 3000000000, "QualifyStartTime": 3000000100, "PrepareStartTime": 3000000200,
                   "RoundStartTime": 3000000300, "RoundCombatTime": 3000000400, "FinishedTime": 4294967295,
                   "Score": 150, "MaxScore": 170, "IsSignUp": true, "ReceivedDegreeIds": [1, 2],
                   "TodayWorshipNum": 2, "TodayChallengeNum": 4, "RoundBetNum": 30, "RoundBetPid": "2001",
                   "Season": 5})");
  const ChampData& champ = bed.Champ();
  EXPECT_TRUE(champ.IsInited());
  EXPECT_EQ(champ.startTime, 3000000000LL);
  // The wire names the start of a phase where the node names the end of the phase before:
  // QualifyStartTime arrives as signUpEndTime, and PrepareStartTime as qualifierEndTime.
  EXPECT_EQ(champ.signUpEndTime, 3000000100LL);
  EXPECT_EQ(champ.qualifierEndTime, 3000000200LL);
  EXPECT_EQ(champ.roundStartTime, 3000000300LL);
  // RoundCombatTime closes the betting window, which is why it arrives under the name champEndTime
  // and not as the finish, which has its own field.
  EXPECT_EQ(champ.champEndTime, 3000000400LL);
  EXPECT_EQ(champ.champFinishedTime, 4294967295LL);
  EXPECT_EQ(champ.score, 150);
  EXPECT_EQ(champ.maxScore, 170);
  EXPECT_TRUE(champ.isSignUp);
  EXPECT_EQ(champ.receiveDegreeRewards, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(champ.todayWorshipNum, 2);
  EXPECT_EQ(champ.battleNum, 4);
  EXPECT_EQ(champ.RoundBetNum, 30);
  EXPECT_EQ(champ.RoundBetId, "2001");
  EXPECT_EQ(champ.SeasonId, 5);
}

// The bet round is the last bet-flagged pairing in the order Round32 .. Round2, then the final;
// the rounds are kept in that order.
TEST(ChampDataTest, TheScheduleKeepsTheRoundsInOrderAndTheLastBetFlaggedPairingIsTheBetRound) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  bed.SetNow(kNow);
  // The finish lies 10000 seconds ahead to keep the clock out of the final combat window, in which
  // the flag checked below would stay down.
  bed.PushInfo("{\"FinishedTime\": " + std::to_string(kNow + 10000) + "}");
  // Round16 stands before Round32 in the text, so the order found below comes from the stages and
  // not from the JSON. Two pairings carry the bet flag, Round16 and the final, which makes the
  // choice of the last one visible.
  bed.Push("ChampScheduleNotify", "{\"ChampStage\": \"RoundChampBetting\", \"GroupInfo\": {\"Round16\": [" +
                                      Round(1, 1, "Round16", true) + "], \"Round32\": [" + Round(1, 1, "Round32", false) +
                                      "], \"RoundChamp\": " + Round(0, 0, "Champ", true) + "}}");
  const ChampPlayerData& bracket = bed.Bracket();
  ASSERT_EQ(bracket.GroupInfo().size(), 3u);
  EXPECT_EQ(bracket.GroupInfo()[0].RoundType(), pbproto::ChampCombatRoundType::Round32);
  EXPECT_EQ(bracket.GroupInfo()[1].RoundType(), pbproto::ChampCombatRoundType::Round16);
  EXPECT_EQ(bracket.GroupInfo()[2].RoundType(), pbproto::ChampCombatRoundType::Champ);
  ASSERT_NE(bracket.BetRoundInfo(), nullptr);
  EXPECT_EQ(bracket.BetRoundInfo()->RoundType(), pbproto::ChampCombatRoundType::Champ);
  // Group and id are both 0, so the type alone makes the id: 0 + 10 x 0 + 100 x 6 = 600.
  EXPECT_EQ(bracket.BetRoundId(), 600);
  EXPECT_EQ(bracket.CurStageType(), pbproto::ChampStageType::RoundChampBetting);
  EXPECT_TRUE(bracket.HasNewBetFlag());

  // A schedule without GroupInfo replaces the bracket with an empty one; the rounds of the push
  // before must not linger.
  bed.Push("ChampScheduleNotify", R"({"ChampStage": "Finished"})");
  EXPECT_TRUE(bracket.GroupInfo().empty());
  EXPECT_EQ(bracket.BetRoundInfo(), nullptr);
  EXPECT_EQ(bracket.BetRoundId(), -1);
  EXPECT_FALSE(bracket.HasNewBetFlag()) << "no bet round, even with the flag still set";
}

// The schedule the local server sends pairs the player in group 3, pairing 2 of Round8: bet round
// 323, announced once; a relogin resets the announcement, so the next push announces it again.
TEST(ChampDataTest, ABetRoundIsAnnouncedOnceAndAgainAfterARelogin) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  bed.SetNow(kNow);
  bed.PushInfo("{\"FinishedTime\": " + std::to_string(kNow + 10000) + "}");
  pbproto::ChampFetchScheduleInfoRequest req;
  req.Pid = "1001";
  ChampPlayerData& bracket = bed.Bracket();
  bool betOpenMarked = false;
  // The mark is gathered over the whole watch, since it may be set and cleared again before the
  // wait below returns.
  bed.Items().Player().WatchFrames([&] { betOpenMarked = betOpenMarked || bracket.IsDirty(ChampRefreshType::BetOpen); });
  net::NetProtoBridge::Send(bed.Agent().Get<net::NetClientNode>().mainConn, req);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return bracket.BetRoundInfo() != nullptr; }));
  // 3 + 10 x 2 + 100 x 3 = 323, with Round8 as type 3.
  EXPECT_EQ(bracket.BetRoundId(), 323);
  EXPECT_TRUE(bracket.HasNewBetFlag());
  EXPECT_TRUE(bracket.isBetOpen);
  EXPECT_FALSE(betOpenMarked) << "a schedule push marks Player, which sets no bit";

  // The two acknowledgements are separate. ClearNewBetFlag just lowers the flag, while
  // ResetBetOpen closes isBetOpen and marks the node with BetOpen.
  bracket.ClearNewBetFlag();
  bracket.ResetBetOpen();
  EXPECT_TRUE(bracket.IsDirty(ChampRefreshType::BetOpen));
  // Bet is 1 and BetOpen is 2, two different bits, so a screen waiting for one is not woken by the
  // other.
  EXPECT_FALSE(bracket.IsDirty(ChampRefreshType::Bet));
  bed.Items().Player().StopWatching();

  net::NetProtoBridge::Send(bed.Agent().Get<net::NetClientNode>().mainConn, req);
  // The repeated answer changes nothing in the bracket that could be waited for. The test
  // therefore waits for the second request, the first one included in the count, and then lets the
  // loop settle so that the answer has been handled.
  ASSERT_TRUE(bed.WaitSent("ChampFetchScheduleInfoRequest", 2));
  bed.Loop().Settle();
  EXPECT_FALSE(bracket.HasNewBetFlag()) << "the same round again announces nothing";
  EXPECT_FALSE(bracket.isBetOpen);

  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(bracket.BetRoundInfo(), nullptr) << "the login reset empties the bracket";
  bed.SetNow(kNow);
  // The finish time went with the reset. It has to be back before the schedule arrives, because
  // the announcement is judged against it at that moment.
  bed.PushInfo("{\"FinishedTime\": " + std::to_string(kNow + 10000) + "}");
  net::NetProtoBridge::Send(bed.Agent().Get<net::NetClientNode>().mainConn, req);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return bracket.BetRoundInfo() != nullptr; }));
  EXPECT_TRUE(bracket.HasNewBetFlag());
  EXPECT_TRUE(bracket.isBetOpen);
}

// Inside the last ChampCombatDuration seconds before the finish no round is announced, but the bet
// round is still updated; one second earlier it is announced. The pushes are handled straight
// away, so that no frame moves the clock between setting it and the check.
TEST(ChampDataTest, NoBetIsAnnouncedInTheFinalCombatWindow) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // Fixes the window at 600 seconds so that the cases below sit exactly on its edge.
  config::ParameterTable::ChampCombatDuration = 600;
  pbproto::ChampScheduleNotify schedule;
  schedule.ChampStage = pbproto::ChampStageType::Round8Betting;
  pbproto::ChampRoundInfo& round = schedule.GroupInfo.emplace().Round8.emplace_back();
  round.SetGroupId(3);
  round.SetId(2);
  round.SetRoundType(pbproto::ChampCombatRoundType::Round8);
  round.SetIsBetRound(true);
  // An announcement needs more than 600 seconds left: with 601 left the round is announced, with
  // exactly 600 left the window has begun, and at the finish itself there is still none.
  const struct {
    std::int64_t now;
    bool announced;
  } cases[] = {{kNow - 601, true}, {kNow - 600, false}, {kNow - 1, false}, {kNow, false}};
  for (const auto& c : cases) {
    // Each case starts from empty nodes. Otherwise round 323, announced in the first case, would
    // leave its flag up for the next ones, and the same id would not count as new.
    core::GameAgentBase::ResetDatas();
    // Written straight into the node, after the reset that would have cleared it and before the
    // schedule that reads it.
    bed.Champ().champFinishedTime = kNow;
    bed.SetNow(c.now);
    bed.Bracket().OnChampScheduleNotify(schedule);
    EXPECT_EQ(bed.Bracket().BetRoundId(), 323) << c.now;
    EXPECT_EQ(bed.Bracket().HasNewBetFlag(), c.announced) << c.now;
    EXPECT_EQ(bed.Bracket().isBetOpen, c.announced) << c.now;
  }
}

// Two history requests before the answer: both receivers get it, and the second answer finds none.
TEST(ChampDataTest, TwoHistoryRequestsOneAnswerBothFireAndTheEventEmpties) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  ChampData& champ = bed.Champ();
  int first = 0;
  int second = 0;
  champ.ChampGuessHistoryInfosEvent.Add(
      [&](const std::vector<pbproto::ChampBetHistoryInfo>& list) { first += static_cast<int>(list.size()); });
  // Shares its counter with the receiver added next, so a removed receiver that was still called
  // would leave second at 2 instead of 1.
  const std::int32_t removed = champ.ChampGuessHistoryInfosEvent.Add([&](const auto&) { ++second; });
  champ.ChampGuessHistoryInfosEvent.Add(
      [&](const std::vector<pbproto::ChampBetHistoryInfo>& list) { second += static_cast<int>(list.size()); });
  EXPECT_TRUE(champ.ChampGuessHistoryInfosEvent.Remove(removed));
  // A handle that has already been removed is reported as not found and disturbs no other
  // receiver.
  EXPECT_FALSE(champ.ChampGuessHistoryInfosEvent.Remove(removed));
  pbproto::ChampFetchBetHistoryRequest req;
  req.Pid = "1001";
  // Both requests go out before the loop is stepped, so the receivers are all waiting when the
  // first answer comes.
  net::NetProtoBridge::Send(bed.Agent().Get<net::NetClientNode>().mainConn, req);
  net::NetProtoBridge::Send(bed.Agent().Get<net::NetClientNode>().mainConn, req);
  ASSERT_TRUE(bed.WaitSent("ChampFetchBetHistoryRequest", 2));
  // Lets the second answer arrive too. Had the receivers stayed after the first, both counters
  // would now be 2.
  bed.Loop().Settle();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(champ.ChampGuessHistoryInfosEvent.Empty());
}

TEST(ChampDataTest, AWorshipAnswerFiresItsReceiversOnceAndMarksTheNode) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  ChampData& champ = bed.Champ();
  // A frame passes before the watch starts, so that a mark left by the login is not taken for the
  // mark of the push.
  bed.Step();
  std::vector<std::string> names;
  champ.ChampFetchWorshipRankEvent.Add([&](const std::vector<pbproto::ChampPlayerInfo>& list) {
    for (const auto& p : list) names.push_back(p.Name());
  });
  bool marked = false;
  bed.Items().Player().WatchFrames([&] { marked = marked || champ.IsDirty(); });
  bed.Push("ChampWorshipRankNotify", R"({"MemberList": [{"Pid": "2001", "Name": "Cid"}]})");
  // The second push finds no receiver, so Dee is missing from the names although her list was
  // delivered.
  bed.Push("ChampWorshipRankNotify", R"({"MemberList": [{"Pid": "2002", "Name": "Dee"}]})");
  bed.Items().Player().StopWatching();
  EXPECT_EQ(names, (std::vector<std::string>{"Cid"}));
  EXPECT_TRUE(marked);
}

// Every region-list answer calls the kept receiver; the request carries an empty Pid.
TEST(ChampDataTest, TheRegionListReceiverStaysAndEveryAnswerCallsIt) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  ChampData& champ = bed.Champ();
  int calls = 0;
  // Unlike the one-shot events, this receiver is held in a single slot and is not dropped by an
  // answer.
  champ.ReqServerList([&] { ++calls; });
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return calls == 1; }));
  EXPECT_EQ(champ.ServerList.Value(), (std::vector<std::int32_t>{1, 2, 3}));
  ASSERT_EQ(champ.regionInfos.size(), 1u);
  EXPECT_EQ(champ.regionInfos[0].mergeID, 7);
  // This push was not asked for, yet it calls the receiver. It carries no infoList, and the region
  // infos are emptied rather than kept from the answer before.
  bed.Push("ChampRegionIdListNotify", R"({"RegionIdList": [4]})");
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(champ.regionInfos.empty());
  const auto sent = bed.Sent<pbproto::ChampRegionListRequest>("ChampRegionListRequest");
  // One request for two answers: the second call came from the push alone.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Pid, "");
}

// A qualifier fight on the local server: its reward is kept (show type 15 only) and taken once,
// and the result push opens the match screen with the fight's id.
TEST(ChampDataTest, AQualifierResultOpensTheMatchScreenAndItsRewardIsTakenOnce) {
  ChampTestBed bed;
  bed.Items().AddRow("ChampMatchDialog");
  std::shared_ptr<RecordingMatchDialog> match;
  // The factory keeps a shared pointer to the screen it makes, which gives the test a way to read
  // the fight id and to see that the screen was opened at all.
  bed.Items().AddDialogTypes({{"ChampMatchDialog", [&] {
                                 match = std::make_shared<RecordingMatchDialog>();
                                 return match;
                               }}});
  bed.LogIn("t-ann");
  pbproto::ChampMatchCombatRequest req;
  req.Pid = "0";
  net::NetProtoBridge::Send(bed.Agent().Get<net::NetClientNode>().mainConn, req);
  // The counter and the screen are two separate effects of the fight, so the wait covers both
  // before anything is checked.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return bed.Champ().battleNum == 1 && match; }));
  bed.Loop().Settle();
  EXPECT_EQ(match->combatUid, "q1");
  // Comes after the fight's own reward, item 91, and carries item 92 under another show type.
  // Finding 91 below shows that it neither replaced the kept reward nor was added to it.
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowChampBetRewards", "infoList": [{"ItemID": 92, "Num": 1}]})");
  auto rewards = bed.Champ().TakeRewards();
  ASSERT_TRUE(rewards.has_value());
  ASSERT_EQ(rewards->size(), 1u);
  EXPECT_EQ((*rewards)[0].ItemID, 91);
  EXPECT_FALSE(bed.Champ().TakeRewards().has_value());
}

TEST(ChampDataTest, HotAndBetPushesReplaceTheirValues) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  bed.Push("ChampPlayerHotDataNotify", R"({"HotDataList": [{"Pid": "2001", "BetNum": 50}, {"Pid": "2002", "BetNum": 9}]})");
  // One entry after a list of two: the second push replaces the list, and players 2001 and 2002
  // are gone.
  bed.Push("ChampPlayerHotDataNotify", R"({"HotDataList": [{"Pid": "2003", "BetNum": 1, "BeenWorshipNum": 4}]})");
  ASSERT_EQ(bed.Hot().playerHoteDataList.size(), 1u);
  EXPECT_EQ(bed.Hot().playerHoteDataList[0].BeenWorshipNum(), 4);
  // A won bet with a negative delta is deliberately inconsistent: the values are taken as sent,
  // and neither is derived from the other.
  bed.Push("ChampBetResultNotify", R"({"BetSuccess": true, "WinnerPid": "2001", "ValueDelta": -5,
                                       "PlayerInfoList": [{"Pid": "2001"}, {"Pid": "2002"}]})");
  EXPECT_TRUE(bed.Bet().betSuccess);
  EXPECT_EQ(bed.Bet().winnerPid, "2001");
  EXPECT_EQ(bed.Bet().valueDelta, -5);
  ASSERT_EQ(bed.Bet().playerInfos.size(), 2u);
  EXPECT_EQ(bed.Bet().playerInfos[1].Pid(), "2002");
}

// The login reset empties the four nodes, the waiting receivers (dropped, not called) and the kept
// rewards; what follows the login is the new account's.
TEST(ChampDataTest, TheLoginResetEmptiesEveryNode) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // Gives the nodes values other than their defaults first, since an untouched node would pass the
  // checks below without any reset.
  bed.PushInfo(R"({"StartTime": 100, "Score": 50, "IsSignUp": true, "RoundBetPid": "2001", "ReceivedDegreeIds": [1]})");
  bed.Push("ChampRegionIdListNotify", R"({"RegionIdList": [4], "infoList": [{"mergeID": 1}]})");
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowChamp", "infoList": [{"ItemID": 91, "Num": 1}]})");
  bed.Push("ChampPlayerHotDataNotify", R"({"HotDataList": [{"Pid": "2001", "BetNum": 50}]})");
  bed.Push("ChampBetResultNotify", R"({"BetSuccess": true, "WinnerPid": "2001", "ValueDelta": 5})");
  int called = 0;
  bed.Champ().ChampGuessHistoryInfosEvent.Add([&](const auto&) { ++called; });
  bed.Champ().ChampFetchWorshipRankEvent.Add([&](const auto&) { ++called; });

  core::GameAgentBase::ResetDatas();
  const ChampData& champ = bed.Champ();
  EXPECT_FALSE(champ.IsInited());
  EXPECT_EQ(champ.startTime, 0);
  EXPECT_EQ(champ.score, 0);
  EXPECT_FALSE(champ.isSignUp);
  EXPECT_TRUE(champ.RoundBetId.empty());
  EXPECT_TRUE(champ.receiveDegreeRewards.empty());
  EXPECT_TRUE(champ.ServerList.Value().empty());
  EXPECT_TRUE(champ.regionInfos.empty());
  EXPECT_TRUE(champ.ChampGuessHistoryInfosEvent.Empty());
  EXPECT_TRUE(champ.ChampFetchWorshipRankEvent.Empty());
  // A reward kept for the old account must not appear on the first result screen of the next one.
  EXPECT_FALSE(bed.Champ().TakeRewards().has_value());
  EXPECT_TRUE(bed.Hot().playerHoteDataList.empty());
  EXPECT_FALSE(bed.Bet().betSuccess);
  EXPECT_EQ(bed.Bet().valueDelta, 0);
  EXPECT_EQ(called, 0);
}

// A round's id is group + 10 x id + 100 x type; the server's numbers past the int range give no
// round (-1), refused, not an overflow.
TEST(ChampDataTest, ARoundIdPastTheIntRangeIsRefused) {
  pbproto::ChampRoundInfo round;
  round.SetGroupId(3);
  round.SetId(2);
  // The type is left at its default and read back from the round, so the expected id holds
  // whatever number that default has.
  EXPECT_EQ(ChampPlayerData::RoundIdOf(round), 3 + 20 + 100 * static_cast<int>(round.RoundType()));
  // Ten times this id is 10000006960, far past 2147483647. Cut to 32 bits it would become
  // 1410072368, a positive number that could pass for a real round id.
  round.SetId(1000000696);
  EXPECT_EQ(ChampPlayerData::RoundIdOf(round), -1);
  // The lowest int, written as a difference because 2147483648 does not fit an int before the
  // minus is applied. It tests the lower end of the range.
  round.SetId(-2147483647 - 1);
  EXPECT_EQ(ChampPlayerData::RoundIdOf(round), -1);
}

}  // namespace detail_ChampDataTest
}  // namespace contest
