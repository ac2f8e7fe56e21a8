// The cooking contest state on the activity test bed against the local game server: the match
// pushes and their shared bit, the seats, the grouped rounds, the appended battle list, the
// "record seen" marks, the entering dot, the requests and what a game login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMatchData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/rules/Activity.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNode.h"
#include "net/messages/cooking.pb.h"

namespace activity {
namespace cuisine_match_data_test {

// 2025-06-15 16:00:00 UTC. The cooking season pushed in the dot test ends at 1750010000, which is
// 6800 s later.
constexpr std::int64_t kStart = 1750003200;

// The helpers build the server's pushes as JSON and deliver them through the bed, so a test covers
// the parsing and the handler registration along with the node's own logic.
class CuisineMatchDataTest : public ::testing::Test {
 protected:
  CuisineMatchDataTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    ASSERT_TRUE(bed_.LogIn());
    Cooking();
    Data();
    bed_.SetNow(kStart);
    // CookingMaxPlayer is a static parameter shared by the whole process. It is set to 3 so the
    // seat counts are known, and TearDown puts the old value back.
    savedMax_ = config::ParameterTable::CookingMaxPlayer;
    config::ParameterTable::CookingMaxPlayer = 3;
  }
  void TearDown() override { config::ParameterTable::CookingMaxPlayer = savedMax_; }
  CuisineMatchData& Data() { return bed_.Agent().Get<CuisineMatchData>(); }
  CuisineData& Cooking() { return bed_.Agent().Get<CuisineData>(); }
  // CurIndex and MatchCount are compared with index and cookNum, while start and end are stored
  // without a comparison. Note that the message spells its start field StarTime.
  void Match(int index, int cookNum, std::int64_t start, std::int64_t end) {
    ASSERT_TRUE(bed_.Deliver("CookingBattleMatchSimpleNotify",
                             R"({"Index": )" + std::to_string(index) + R"(, "CookNum": )" + std::to_string(cookNum) +
                                 R"(, "EndTime": )" + std::to_string(end) + R"(, "StarTime": )" + std::to_string(start) + "}"));
  }
  // Seats of (pid, pos).
  void Seats(const std::vector<std::pair<std::string, int>>& seats) {
    std::string list;
    for (const auto& [pid, pos] : seats) {
      list += (list.empty() ? "" : ", ") + std::string(R"({"Pid": ")") + pid +
              R"(", "Name": "n", "Decoration": "", "ID": 1, "Uid": "u)" + std::to_string(pos) +
              R"(", "Score": 1, "LeftHp": 0, "Pos": )" + std::to_string(pos) + "}";
    }
    ASSERT_TRUE(bed_.Deliver("CookingBattleMatchNotify", R"({"infoList": [)" + list + "]}"));
  }
  // Turns a comma list into battles: "7,8" gives two entries with Index 7 and 8, and an empty
  // string skips the loop and pushes an empty list. After the last number `from` lands one past
  // the end, which stops the loop.
  void Battles(const std::string& indexes, bool isInit) {
    std::string list;
    std::size_t from = 0;
    while (from < indexes.size()) {
      std::size_t comma = indexes.find(',', from);
      if (comma == std::string::npos) comma = indexes.size();
      list += (list.empty() ? "" : ", ") + std::string(R"({"Uid": "b", "Rank": 1, "CookeID": 1, "Pos": 1, "Index": )") +
              indexes.substr(from, comma - from) + "}";
      from = comma + 1;
    }
    ASSERT_TRUE(bed_.Deliver("CookingBattleRecordNotify", R"({"TplID": 41, "isInit": )" + std::string(isInit ? "true" : "false") +
                                                              R"(, "infoList": [)" + list + "]}"));
  }
  // Clears the dirty bits by hand, so that a later check sees what the next push raises and not
  // what is left from the one before.
  void EndOfFrame() { Data().ClearDirty(); }

  ActivityTestBed bed_;
  std::int32_t savedMax_ = 0;
};

TEST_F(CuisineMatchDataTest, TheMatchPushRaisesCallMatchOnlyForANewMatch) {
  // The node starts with index 0 and count 0, so the first push already differs and counts as a
  // new match.
  Match(1, 8, kStart - 10, kStart + 100);
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::CallMatch));
  EXPECT_EQ(Data().BattleStartTime, kStart - 10);
  EXPECT_EQ(Data().EndTime, kStart + 100);
  EndOfFrame();
  // Only the end time moves here, from +100 to +200, so the match is the same one. The two pushes
  // after it change the dish count and then the index, and either is enough on its own.
  Match(1, 8, kStart - 10, kStart + 200);
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::Base));
  EXPECT_FALSE(Data().IsDirty(CuisineMatchFlag::CallMatch));
  EndOfFrame();
  Match(1, 9, kStart - 10, kStart + 200);
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::CallMatch));
  EndOfFrame();
  Match(2, 9, kStart - 10, kStart + 200);
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::CallMatch));
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::Base));
  EXPECT_EQ(Data().CurIndex, 2);
  EXPECT_EQ(Data().MatchCount, 9);
}

TEST_F(CuisineMatchDataTest, SetRecordRaisesTheBitCallMatchShares) {
  Battles("7,8", true);
  EXPECT_TRUE(CuisineMatchHelper::ShowRecordRed(41));
  EndOfFrame();
  CuisineMatchHelper::SetRecord(41, 7);
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::RefreshRed));
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::CallMatch));
  // Battle 8 is still unseen, so marking 7 alone does not put the dot out.
  EXPECT_TRUE(CuisineMatchHelper::ShowRecordRed(41));
  CuisineMatchHelper::SetRecord(41, 8);
  EXPECT_FALSE(CuisineMatchHelper::ShowRecordRed(41));
  // Marks are per season: another season starts unmarked.
  EXPECT_TRUE(CuisineMatchHelper::ShowRecordRed(42));
  EXPECT_EQ(CuisineMatchHelper::RecordKey(41, 7), "CuisineMatch_41_7");
}

TEST_F(CuisineMatchDataTest, BattlesAreAppendedAndRoundsGrouped) {
  // An empty list has nothing unseen in it, so there is no dot.
  Battles("", true);
  EXPECT_FALSE(CuisineMatchHelper::ShowRecordRed(41));
  Battles("3,4", true);
  // A repeated battle is listed again.
  Battles("4", false);
  ASSERT_EQ(Data().GetBattleRecord().size(), 3u);
  EXPECT_EQ(Data().GetBattleRecord()[2].Index, 4);
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::Record));
  Battles("5", true);
  ASSERT_EQ(Data().GetBattleRecord().size(), 1u);

  // The record asked for through the server: rounds by rank, in push order.
  EXPECT_FALSE(Data().GetBattleUid().has_value());
  ASSERT_TRUE(bed_.Deliver("CookingRecordSimpleNotify", R"({"BattleUid": "b-7", "Index": 7})"));
  EXPECT_TRUE(Data().IsDirty(CuisineMatchFlag::CallRecord));
  ASSERT_EQ(Data().GetBattleUid(), std::optional<std::string>("b-7"));
  CuisineMatchHelper::SendShowRecordRequest(1041, 1, *Data().GetBattleUid());
  EXPECT_EQ(CuisineMatchHelper::ShowBattleUID, "b-7");
  // The rounds arrive as the server's answer to the request, some frames later, so the test waits
  // until Record is filled.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Data().Record.empty(); }));
  auto record = Data().GetRecord();
  ASSERT_EQ(record.size(), 2u);
  // Two rounds share rank 1 and stay in the order they were pushed, d-1 before d-3; the third has
  // rank 2.
  ASSERT_EQ(record[1].size(), 2u);
  EXPECT_EQ(record[1][0].winnerUid, "d-1");
  EXPECT_EQ(record[1][1].winnerUid, "d-3");
  EXPECT_EQ(record[2].size(), 1u);
  // The copy is the screen's own.
  record[1].clear();
  EXPECT_EQ(Data().Record.at(1).size(), 2u);
  std::vector<pbproto::CookingRecordRequest> sent = bed_.Sent<pbproto::CookingRecordRequest>("CookingRecordRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ActivityID, 1041);
  EXPECT_EQ(sent[0].BattleUid, "b-7");
}

TEST_F(CuisineMatchDataTest, TheEnteringDotCountsTheOwnSeats) {
  // The dot needs several things at once: a running season, a started contest, a free seat and a
  // dish in hand. They are all set up here, and the steps below take away one at a time.
  ASSERT_TRUE(bed_.Deliver("ActivityCookingNotify",
                           R"({"TplID": 41, "ActivityID": 1041, "Turn": 1, "StartTime": 1, "EndTime": 1750010000})"));
  ASSERT_TRUE(
      bed_.Deliver("DishNotify", R"({"InfoList": [{"Uid": "d", "Id": 1, "Score": 5}], "Num": 1, "isInit": true, "Score": 0})"));
  Match(1, 4, kStart - 10, kStart + 100);
  // Player 1001 is the one logged in and holds seats 1, 2 and 4, which is the maximum of 3. Seat 3
  // belongs to someone else and does not count.
  Seats({{"1001", 1}, {"1001", 2}, {"1002", 3}, {"1001", 4}});
  EXPECT_EQ(Data().GetEntrant().size(), 4u);
  EXPECT_FALSE(CuisineMatchHelper::ShowRed());
  Seats({{"1001", 1}, {"1002", 2}, {"1001", 4}});
  EXPECT_TRUE(CuisineMatchHelper::ShowRed());
  // A later dish of the same seat replaces the earlier.
  Seats({{"1001", 1}, {"1001", 2}, {"1001", 2}});
  EXPECT_EQ(Data().GetEntrant().size(), 2u);
  EXPECT_TRUE(CuisineMatchHelper::ShowRed());
  // Before the contest's start and after the cooking's end: no dot.
  Match(1, 4, kStart + 10, kStart + 100);
  EXPECT_FALSE(CuisineMatchHelper::ShowRed());
  Match(1, 4, kStart - 10, kStart + 100);
  // One second past the season's end of 1750010000. The contest itself has started, so it is the
  // cooking season that turns the dot off.
  bed_.SetNow(1750010001);
  EXPECT_FALSE(CuisineMatchHelper::ShowRed());
  bed_.SetNow(kStart);
  // No dish in hand: no dot.
  ASSERT_TRUE(bed_.Deliver("DishNotify", R"({"InfoList": [], "Num": 1, "isInit": true, "Score": 0})"));
  EXPECT_FALSE(CuisineMatchHelper::ShowRed());
}

TEST_F(CuisineMatchDataTest, EnteringADishThroughTheServer) {
  pbproto::DishInfo dish;
  dish.Uid = "d-9";
  dish.Id = 2;
  dish.Score = 40;
  // The request does not change the node. The seat appears when the server's answering push
  // arrives, here at position 3.
  CuisineMatchHelper::SendUpDishRequest(1041, 1, {dish});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Data().GetEntrant().empty(); }));
  EXPECT_EQ(Data().GetEntrant().at(3).Uid, "d-9");
  std::vector<pbproto::CookingMatchRequest> sent = bed_.Sent<pbproto::CookingMatchRequest>("CookingMatchRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Turn, 1);
  ASSERT_EQ(sent[0].infoList.size(), 1u);
  EXPECT_EQ(sent[0].infoList[0].Uid, "d-9");
}

TEST_F(CuisineMatchDataTest, AGameLoginResetEmptiesTheContest) {
  Match(3, 4, kStart - 10, kStart + 100);
  Seats({{"1001", 1}});
  Battles("1", true);
  ASSERT_TRUE(bed_.Deliver("CookingRecordSimpleNotify", R"({"BattleUid": "b-7", "Index": 7})"));
  // Runs the reset through the agent, as a game login does, and not by calling OnReset on the
  // node. The match, a seat, a battle and a short record were filled in before, so the empty
  // values below come from the reset.
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Data().CurIndex, 0);
  EXPECT_EQ(Data().BattleStartTime, 0);
  EXPECT_EQ(Data().MatchCount, 0);
  EXPECT_TRUE(Data().GetEntrant().empty());
  EXPECT_TRUE(Data().GetBattleRecord().empty());
  EXPECT_FALSE(Data().GetBattleUid().has_value());
  EXPECT_EQ(Data()._State, CookingBattleStateType::CookingBattleStateClosed);
}

}  // namespace cuisine_match_data_test
}  // namespace activity
