// The card-flip model on the activity test bed against the local game server: the merges of the
// board pushes, the lines, the cost, the red dot, the grand prize and the requests, and what a game
// login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/draws/FlipCardData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityPainterFinalItemTable.h"
#include "config/ActivityPainterTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "net/messages/spring.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace flip_card_data_test {

// Start of season 51. The tests place the clock relative to it: 60 after it is inside the season,
// 86400 after it is exactly the end.
constexpr std::int64_t kStart = 1750003200;

class FlipCardDataTest : public ::testing::Test {
 protected:
  FlipCardDataTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  // The tables are filled before the login, and the node exists before the first push so that none
  // is missed. The clock is moved into the season before the season itself is pushed.
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n51,1051,1\n");
    // Level 1 names prize 99, which has no row, and has two row rewards but one column reward.
    // Level 2 has a cost item without an amount, which makes its cost invalid.
    bed_.Nested(51, &config::ActivitySeason::ActivityPainterTable,
                "ID,RareID,RowAward,ColumnAward,Cost,Bg\nint32,List<int32>,List<int32>,List<int32>,List<int32>,string\na,b,c,d,e,"
                "f\n,,,,,\n"
                "1,\"12,99,11\",\"900,1,900,2\",\"901,1\",\"3001,2\",bg1\n2,,,,\"3001\",bg2\n");
    // The prizes stand in the opposite order to level 1's RareID, so a test can tell which order a
    // list follows.
    bed_.Nested(51, &config::ActivitySeason::ActivityPainterFinalItemTable,
                "ID,NeedLevel,Num,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n11,0,1,\"2001,5\"\n12,1,2,\"2002,6\"\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n3001,1\n");
    ASSERT_TRUE(bed_.LogIn());
    Data();  // made as the start-up's preloading does, so that its handlers are attached
    bed_.SetNow(kStart + 60);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 51,
                                   .ActivityID = 1051,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kStart + 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kStart + 2 * 86400)}},
                                 true));
  }
  FlipCardData& Data() { return bed_.Agent().Get<FlipCardData>(); }
  // The extra text must be empty or begin with a comma, as it continues the JSON object. A merged
  // push has to repeat the current Round: left out, it reads 0 and starts a new round.
  void Board(const std::string& extra) {
    ASSERT_TRUE(bed_.Deliver("ActivitySpringPainterInfoNotify", R"({"ActivityID": 1051, "Turn": 1, "TplID": 51)" + extra + "}"));
  }
  // Gives the list entries without brackets, so that callers can place them in a larger push.
  // Cards(3, 33, 6) is column 3: 3, 9, 15, 21, 27, 33.
  static std::string Cards(int from, int to, int step = 1) {
    std::string out;
    for (int p = from; p <= to; p += step)
      out += (out.empty() ? "" : ", ") + std::string(R"({"Pos": )") + std::to_string(p) + "}";
    return out;
  }
  // Sets the held amount of the cost item. The same ItemUid is used each time, so a later call
  // replaces the amount instead of adding to it.
  void Hold(int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": 3001, "Num": )" +
                                               std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  // Dereferenced without a check: call it just after a full push for season 51.
  const pbproto::ActivitySpringPainterInfoNotify& State() { return *Data().State(51); }

  ActivityTestBed bed_;
};

// The push lacks isInit, so no board is made from it, and without a board the helper has no
// activity id or turn to send.
TEST_F(FlipCardDataTest, APushBeforeTheFullOneOnlyLogs) {
  Board(R"(, "ReceivedList": [{"Pos": 1}])");
  EXPECT_EQ(Data().State(51), nullptr);
  EXPECT_FALSE(FlipCardHelper::IsFlip(51, 1));
  FlipCardHelper::SendFlipCardRequest(51, 1);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(bed_.Sent<pbproto::ActivitySpringPainterDrawRequest>("ActivitySpringPainterDrawRequest").empty());
}

TEST_F(FlipCardDataTest, FlipsLinesAndTheGrandPrize) {
  Board(R"(, "isInit": true, "Round": 1, "Level": 1, "ReceivedRowAwardList": [1])");
  Board(R"(, "ReceivedList": [{"Pos": 3}, {"Pos": 0}], "Round": 1, "Level": 1)");
  // Position 0 is kept on the board but is no card to animate, hence one new id against two stored
  // entries.
  EXPECT_EQ(Data().NewFlipCardIds, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(State().ReceivedList.size(), 2u);
  EXPECT_TRUE(Data().IsDirty(FlipCardDataFlag::FlipCard));
  // No row list: the claims stay; a list replaces them whole.
  EXPECT_TRUE(FlipCardHelper::IsRowOrColumnRewardClaimed(51, true, 1));
  Board(R"(, "ReceivedRowAwardList": [2, 3], "Round": 1, "Level": 1)");
  EXPECT_FALSE(FlipCardHelper::IsRowOrColumnRewardClaimed(51, true, 1));
  EXPECT_TRUE(FlipCardHelper::IsRowOrColumnRewardClaimed(51, true, 3));
  // The choice, then the last cards with the grand prize: the board ends empty, both flags raised.
  Board(R"(, "SelectId": 12, "Round": 1, "Level": 1)");
  EXPECT_EQ(FlipCardHelper::GetFinalRewardSelectId(51), 12);
  Board(R"(, "ReceivedList": [)" + Cards(4, 36) + R"(], "FinalAwardList": [{"ID": 12, "Num": 1}], "Round": 1, "Level": 1)");
  EXPECT_TRUE(Data().IsDirty(FlipCardDataFlag::FlipCard));
  EXPECT_TRUE(Data().IsDirty(FlipCardDataFlag::GetFinalReward));
  // Positions 4 to 36 are 33 cards. They outlive the board, which the grand prize in the same push
  // has emptied.
  EXPECT_EQ(Data().NewFlipCardIds.size(), 33u);
  EXPECT_TRUE(State().ReceivedList.empty());
  EXPECT_EQ(FlipCardHelper::GetFinalRewardSelectId(51), 0);
  // The claims were rows 2 and 3: the list keeps its two places, now 0.
  EXPECT_EQ(State().ReceivedRowAwardList, (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(FlipCardHelper::GetFinalRewardClaimedCount(51, 12), 1);
  // Prize 12 goes from 1 to 2 by replacement, not to 3 by adding, and the new prize 11 is
  // appended.
  Board(R"(, "FinalAwardList": [{"ID": 12, "Num": 2}, {"ID": 11, "Num": 1}], "Round": 1, "Level": 1)");
  EXPECT_EQ(FlipCardHelper::GetFinalRewardClaimedCount(51, 12), 2);
  EXPECT_EQ(FlipCardHelper::GetFinalRewardClaimedCount(51, 11), 1);
  // A new round empties the won prizes too.
  Board(R"(, "ReceivedList": [{"Pos": 5}], "Round": 2, "Level": 1)");
  EXPECT_TRUE(State().FinalAwardList.empty());
  // Card 5 came in the push that changed the round, so it was added and then cleared with the
  // rest.
  EXPECT_TRUE(State().ReceivedList.empty());
  EXPECT_EQ(State().Round(), 2);
  // A push without a round after round 3 is a new round (0) too.
  Board(R"(, "Round": 3, "Level": 1)");
  // The won prize goes first because it clears the board; the choice and the card that follow are
  // then there for the push without a round to remove.
  Board(R"(, "FinalAwardList": [{"ID": 12, "Num": 1}], "Round": 3, "Level": 1)");
  Board(R"(, "SelectId": 11, "ReceivedList": [{"Pos": 4}], "Round": 3, "Level": 1)");
  ASSERT_EQ(State().ReceivedList.size(), 1u);
  Board(R"(, "Level": 1)");
  EXPECT_EQ(State().Round(), 0);
  EXPECT_TRUE(State().ReceivedList.empty());
  EXPECT_TRUE(State().FinalAwardList.empty());
  EXPECT_EQ(State().SelectId(), 0);
}

// The flipped positions become card and line indexes: a position off the 6 x 6 board is
// dropped from the last flip (a line check of position 2147483647 ran past the int's end).
TEST_F(FlipCardDataTest, AFlipOffTheBoardIsNotAnimated) {
  Board(R"(, "isInit": true, "Round": 1, "Level": 1)");
  struct Case {
    const char* cards;
    std::vector<std::int32_t> animated;
  };
  // The cases share one board, whose cards pile up, but the ids of the last flip start afresh with
  // each push. The last case has no valid position and so must leave the list empty, not with the
  // 1 before it.
  for (const Case& c :
       {Case{R"({"Pos": 36}, {"Pos": 37})", {36}}, Case{R"({"Pos": 2147483647}, {"Pos": 1})", {1}}, Case{R"({"Pos": -5})", {}}}) {
    SCOPED_TRACE(c.cards);
    Board(std::string(R"(, "ReceivedList": [)") + c.cards + R"(], "Round": 1, "Level": 1)");
    EXPECT_EQ(Data().NewFlipCardIds, c.animated);
  }
}

TEST_F(FlipCardDataTest, LinesCostAndTheDot) {
  struct Case {
    std::string cards, rows, columns;
    int held;
    bool dot;
  };
  // Each case sends a full push, so no cards or claims carry over. A flip costs 2; the cases with
  // 0 held rule out the affordable flip and leave the dot to the lines alone.
  for (const Case& c : std::vector<Case>{
           {"", "", "", 2, true},  // one flip affordable
           {"", "", "", 1, false},
           {Cards(7, 12), "", "", 0, true},  // row 2 complete, not claimed
           {Cards(7, 12), R"(, "ReceivedRowAwardList": [2])", "", 0, false},
           {Cards(3, 33, 6), "", "", 0, true},  // column 3
           {Cards(3, 33, 6), "", R"(, "ReceivedColumnAwardList": [3])", 0, false},
       }) {
    Hold(c.held);
    Board(R"(, "isInit": true, "Level": 1, "ReceivedList": [)" + c.cards + "]" + c.rows + c.columns);
    EXPECT_EQ(FlipCardHelper::IsRedDot(51), c.dot) << c.cards << c.rows << c.columns << " held " << c.held;
  }
  Board(R"(, "isInit": true, "Level": 1, "ReceivedList": [)" + Cards(1, 36) + "]");
  EXPECT_TRUE(FlipCardHelper::IsFinalRewardClaimable(51));
  Board(R"(, "isInit": true, "Level": 0)");
  // Enough for a flip, so that just the missing level, and further down the ended season, can hide
  // the dot. The cost checks at the end rely on these 9 as well.
  Hold(9);
  EXPECT_FALSE(FlipCardHelper::IsRedDot(51)) << "no level";
  Board(R"(, "isInit": true, "Level": 1)");
  bed_.SetNow(kStart + 86400);
  EXPECT_FALSE(FlipCardHelper::IsRedDot(51)) << "ended";
  // False because the last full push had no cards; the season's end plays no part in this answer.
  EXPECT_FALSE(FlipCardHelper::IsFinalRewardClaimable(51));
  // The cost: a level without one is never affordable, without overflow.
  EXPECT_EQ(FlipCardHelper::GetFlipConsumption(51, 1), (std::pair<std::int32_t, std::int32_t>{3001, 2}));
  EXPECT_EQ(FlipCardHelper::GetFlipConsumption(51, 2).second, FlipCardHelper::kBadCost);
  // Ten times kBadCost does not fit 32 bits; the check would be unreliable if the product were
  // taken there.
  EXPECT_FALSE(FlipCardHelper::IsEnoughFlip(51, 2, 10));
  // With 9 held at 2 a flip, four cost 8 and five cost 10.
  EXPECT_TRUE(FlipCardHelper::IsEnoughFlip(51, 1, 4));
  EXPECT_FALSE(FlipCardHelper::IsEnoughFlip(51, 1, 5));
}

TEST_F(FlipCardDataTest, TablesOfTheLevel) {
  EXPECT_EQ(FlipCardHelper::GetLevelBg(51, 1), "bg1");
  std::vector<item::ItemWrapInfo> rows = FlipCardHelper::GetRowRewardList(51, 1);
  // Both pairs name item 900 and stay separate entries.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(FlipCardHelper::GetColumnRewardList(51, 1).size(), 1u);
  EXPECT_TRUE(FlipCardHelper::GetRowRewardList(51, 9).empty());
  std::vector<const config::ActivityPainterFinalItem*> prizes = FlipCardHelper::GetFinalRewardList(51, 1);
  ASSERT_EQ(prizes.size(), 2u) << "99 has no row";
  // The order is that of RareID, 12 before 11, and not that of the prize table.
  EXPECT_EQ(prizes[0]->ID, 12);
  EXPECT_EQ(prizes[1]->ID, 11);
}

TEST_F(FlipCardDataTest, AFlipThroughTheServerAndTheRequests) {
  Board(R"(, "isInit": true, "Round": 1, "Level": 1)");
  FlipCardHelper::SendFlipCardRequest(51, 1);
  // The test delivers no push after the request: card 3 and the reward of 4 come from the local
  // server's answer.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Data().Rewards.empty(); }));
  EXPECT_EQ(Data().NewFlipCardIds, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(FlipCardHelper::IsFlip(51, 3));
  EXPECT_EQ(Data().Rewards[0].Num, 4);
  FlipCardHelper::SendFlipCardRequest(51, 10);
  FlipCardHelper::SendRowColumnClaimRequest(51, false, 4);
  FlipCardHelper::SendSelectFinalReward(51, 12);
  bed_.Loop().StepFrames(3);
  std::vector<pbproto::ActivitySpringPainterDrawRequest> sent =
      bed_.Sent<pbproto::ActivitySpringPainterDrawRequest>("ActivitySpringPainterDrawRequest");
  // The single flip above is the first of the four, so the ten draw is at index 1.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[1].DrawType, pbproto::ActivitySpringPainterDrawType::SpringPainterTenDraw);
  EXPECT_EQ(sent[2].DrawType, pbproto::ActivitySpringPainterDrawType::SpringPainterReceiveRowColumnAward);
  EXPECT_FALSE(sent[2].IsRow());
  EXPECT_EQ(sent[2].RowColumnIdx(), 4);
  EXPECT_EQ(sent[3].FinalAwardIdx(), 12);
  // Taken from the board: the caller passed just the season id 51.
  EXPECT_EQ(sent[3].ActivityID, 1051);
}

TEST_F(FlipCardDataTest, AGameLoginResetClearsTheBoards) {
  Board(R"(, "isInit": true, "Level": 1, "ReceivedList": [{"Pos": 1}])");
  // Filled by hand, since a full push stores its cards without touching the last flip; otherwise
  // the check below would pass without a reset.
  Data().NewFlipCardIds = {1};
  Data().Rewards.emplace_back();
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Data().Map().empty());
  EXPECT_TRUE(Data().NewFlipCardIds.empty());
  EXPECT_TRUE(Data().Rewards.empty());
}

}  // namespace flip_card_data_test
}  // namespace activity
