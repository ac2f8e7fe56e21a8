// The building board's state and rules on the activity test bed against the local game server
// (testdata/server/buildingboard.json): the board geometry, drop targets, route shapes and income
// as tables of cases, the pushes as the node keeps them, the request a player's action sends, the
// rounds of the day with the entry's red dot, and what a game login clears.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "activity/board/building/ChoiSanDauData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityWealthBuildingTable.h"
#include "config/ActivityWealthRoundTable.h"
#include "net/TimeHelper.h"
#include "net/messages/wealth.pb.h"

namespace activity {
namespace detail_ChoiSanDauDataTest {

constexpr std::int64_t kDayStart = 1749945600;  // a midnight of the server zone (UTC here)

class ChoiSanDauDataTest : public ::testing::Test {
 protected:
  ChoiSanDauDataTest() : bed_({"testdata/server/activity.json", "testdata/server/buildingboard.json"}) {}
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1017,3\n");
    // Kind 7 has two levels; kind 8 one; kind 9 one level with neighbour factors.
    bed_.Nested(41, &config::ActivitySeason::ActivityWealthBuildingTable,
                "ID,BuildingID,Level,Produce,Add,Add2,WealthScore,TurnRate\n"
                "int32,int32,int32,int32,float,float,float,float\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                "1,7,1,100,0,0,0.5,0.1\n2,7,2,200,0,0,0,0\n3,8,1,50,0.2,0.1,0,0\n4,9,1,60,0.3,0.1,0,0\n");
    bed_.Nested(41, &config::ActivitySeason::ActivityWealthRoundTable,
                "Day,Round,RoundTime,Award,BuildingRate\nint32,int32,int32,string,float\na,b,c,d,e\n,,,,\n"
                "1,1,10,\"5001,2\",1\n1,2,15,,1\n1,3,21,\"5001,5\",2\n2,1,10,\"5001,2\",1\n");
    bed_.SetNow(kDayStart + 3600);
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 41,
                                   .ActivityID = 1017,
                                   .Turn = 3,
                                   .StartTime = static_cast<std::uint32_t>(kDayStart),
                                   .EndTime = static_cast<std::uint32_t>(kDayStart + 5 * 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kDayStart + 6 * 86400)}},
                                 true));
    Data();
  }
  void TearDown() override {
    ChoiSanDauHelper::MainCells = nullptr;
    ChoiSanDauHelper::RouteCells = nullptr;
  }
  ChoiSanDauData& Data() { return bed_.Agent().Get<ChoiSanDauData>(); }
  const config::ActivityWealthBuilding* Row(std::int32_t kind, std::int32_t level) {
    std::int32_t max = 0;
    return ChoiSanDauHelper::GetBuildTable(ActParam(41), kind, level, max);
  }
  void AtHour(int hour) { bed_.SetNow(kDayStart + hour * 3600LL + 60); }

  ActivityTestBed bed_;
};

TEST_F(ChoiSanDauDataTest, CellsConvertBetweenIndexPositionAndVector) {
  EXPECT_EQ(ChoiSanDauHelper::IndexToPosId(5), 10001);
  EXPECT_EQ(ChoiSanDauHelper::PosIdToIndex(30002), 14);
  for (std::int32_t index = 0; index < 16; ++index) {
    const std::int32_t pos = ChoiSanDauHelper::IndexToPosId(index);
    EXPECT_EQ(ChoiSanDauHelper::PosIdToIndex(pos), index);
    EXPECT_EQ(ChoiSanDauHelper::Vector2ToPosId(ChoiSanDauHelper::PosIdToVector2(pos)), pos);
  }
  EXPECT_EQ(ChoiSanDauHelper::PosIdToVector2(30002), ChoiSanDauVec(2, 3));
  const struct {
    ChoiSanDauVec v;
    bool inside;
  } cases[] = {{{4, 0}, false}, {{0, 4}, false}, {{-1, 0}, false}, {{0, -1}, false}, {{-1, 2}, false},
               {{3, 3}, true},  {{0, 0}, true},  {{3, 0}, true},   {{0, 3}, true}};
  for (const auto& c : cases) EXPECT_EQ(ChoiSanDauHelper::inGrids(c.v), c.inside) << c.v.x << "," << c.v.y;
}

TEST_F(ChoiSanDauDataTest, RouteShapesNameTheBendAndTheSideTowardsTheNextCell) {
  const struct {
    ChoiSanDauVec a, b, c;
    std::int32_t shape, entrance;
  } cases[] = {
      {{0, 0}, {1, 0}, {1, 1}, 4, 2}, {{0, 1}, {1, 1}, {2, 1}, 1, 3}, {{2, 1}, {1, 1}, {0, 1}, 1, 4},
      {{1, 0}, {1, 1}, {1, 2}, 2, 2}, {{1, 2}, {1, 1}, {1, 0}, 2, 1}, {{1, 1}, {1, 0}, {0, 0}, 4, 4},
      {{2, 0}, {1, 0}, {1, 1}, 5, 2}, {{1, 1}, {1, 0}, {2, 0}, 5, 3}, {{0, 1}, {1, 1}, {1, 0}, 3, 1},
      {{1, 0}, {1, 1}, {0, 1}, 3, 4}, {{2, 1}, {1, 1}, {1, 0}, 6, 1}, {{1, 0}, {1, 1}, {2, 1}, 6, 3},
      {{0, 0}, {3, 3}, {1, 2}, 0, 0},  // no unit bend
  };
  for (const auto& c : cases) {
    std::int32_t entrance = -1;
    EXPECT_EQ(ChoiSanDauHelper::DetectShape(c.a, c.b, c.c, entrance), c.shape)
        << c.b.x << "," << c.b.y << " to " << c.c.x << "," << c.c.y;
    EXPECT_EQ(entrance, c.entrance) << c.b.x << "," << c.b.y << " to " << c.c.x << "," << c.c.y;
  }
  EXPECT_EQ(ChoiSanDauHelper::GetLeastCommonValue({2, 2, 3}), 3);
  EXPECT_EQ(ChoiSanDauHelper::GetLeastCommonValue({3, 1, 2}), 1);
  EXPECT_EQ(ChoiSanDauHelper::GetLeastCommonValue({5, 5, 4, 4}), 4);
  const std::vector<ChoiSanDauVec>& n = ChoiSanDauHelper::GetNeighBors();
  ASSERT_EQ(n.size(), 8u);
  EXPECT_EQ(n[0], ChoiSanDauVec(0, -1));
  EXPECT_EQ(n[3], ChoiSanDauVec(-1, 0));
  EXPECT_EQ(n[7], ChoiSanDauVec(-1, 1));
}

TEST_F(ChoiSanDauDataTest, ADropLandsOnTheNearestDiamondThatHoldsIt) {
  // Two diamonds 100 × 50 overlapping in x between 50 and 100.
  const std::vector<ChoiSanDauDropArea> grids = {{0, 50, 25, 100, 50}, {1, 100, 25, 100, 50}, {2, 100, 25, 100, 50}};
  const struct {
    std::int32_t but;
    float x, y;
    std::int32_t hit;
  } cases[] = {
      {-1, 50, 25, 0},    // centre of the first
      {-1, 90, 25, 1},    // both hold it, the second is nearer
      {-1, 75, 25, 0},    // equally near: the first in list order
      {0, 60, 25, 1},     // the dragged-from cell is skipped
      {-1, 95, 48, -1},   // outside every diamond though inside their boxes
      {-1, 300, 25, -1},  // off every cell
  };
  for (const auto& c : cases) EXPECT_EQ(ChoiSanDauHelper::TestCollide(c.but, c.x, c.y, grids), c.hit) << c.x << "," << c.y;
  EXPECT_TRUE(ChoiSanDauHelper::Contains(0, 0, 10, 10, 5, 0));
  EXPECT_FALSE(ChoiSanDauHelper::Contains(0, 0, 0, 10, 0, 0));
}

TEST_F(ChoiSanDauDataTest, BuildingRowsAreFoundByKindAndLevel) {
  std::int32_t max = -1;
  const config::ActivityWealthBuilding* row = ChoiSanDauHelper::GetBuildTable(ActParam(41), 7, 2, max);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ID, 2);
  EXPECT_EQ(max, 2);
  EXPECT_EQ(ChoiSanDauHelper::GetBuildTable(ActParam(41), 7, 3, max), nullptr);
  EXPECT_EQ(max, 2);
  EXPECT_EQ(ChoiSanDauHelper::GetBuildTable(ActParam(41), 99, 1, max), nullptr);
  EXPECT_EQ(max, 0);
}

// Produce 100 with growth 0.1 over 2 rounds, an orthogonal neighbour (0.2 + 0.1) and a diagonal one
// (0.1): 100 + 20 + 30 + 10; the god (0.5, his round's rate 2) makes it (160 + 50) × 2.
TEST_F(ChoiSanDauDataTest, IncomeCountsGrowthNeighboursAndTheGod) {
  std::map<std::int32_t, const config::ActivityWealthBuilding*> board = {{10002, Row(8, 1)}, {2, Row(8, 1)}};
  ChoiSanDauHelper::MainCells = [&](std::int32_t pos) {
    auto it = board.find(pos);
    return it == board.end() ? nullptr : it->second;
  };
  const config::ActivityWealthBuilding* building = Row(7, 1);
  const config::ActivityWealthRound* godRound = ChoiSanDauHelper::GetDayRounds(41, 1).back();
  EXPECT_EQ(ChoiSanDauHelper::CountPriceNum(building, 10001, 2, false, nullptr, false), 160);
  EXPECT_EQ(ChoiSanDauHelper::CountPriceNum(building, 10001, 2, true, godRound, false), 420);
  EXPECT_EQ(ChoiSanDauHelper::CountPriceNum(building, 10001, 2, false, nullptr, true), 120) << "the replay's board is empty";

  board[2] = nullptr;  // the diagonal neighbour is under construction
  EXPECT_EQ(ChoiSanDauHelper::CountPriceNum(building, 10001, 2, false, nullptr, false), 150);
  // At a corner only the neighbours on the board count: (1, 0) orthogonal with 9's factors.
  board = {{1, Row(9, 1)}, {40000, Row(9, 1)}};
  EXPECT_EQ(ChoiSanDauHelper::CountPriceNum(Row(8, 1), 0, 0, false, nullptr, false), 70);
  EXPECT_EQ(ChoiSanDauHelper::CountPriceNum(nullptr, 0, 0, false, nullptr, false), 0);
  // The rounds stood are the server's number: at the end of its range the growth is counted in 64
  // bits, not wrapped.
  board.clear();
  EXPECT_GT(ChoiSanDauHelper::CountPriceNum(building, 10001, std::numeric_limits<std::int32_t>::max(), false, nullptr, false),
            20'000'000'000LL);
}

// The pushes as a player's board sees them: offers merged by slot, buildings by cell with the
// removed cells dropped, rounds appended, each day's route kept by day; the announced route raises
// the flag a walk polls.
TEST_F(ChoiSanDauDataTest, PushesMergeAsTheBoardKeepsThem) {
  ASSERT_TRUE(
      bed_.Deliver("WealthBuildBuyNotify",
                   R"({"isInit": true, "infoList": [{"ID": 1, "Count": 0, "Index": 1}, {"ID": 3, "Count": 0, "Index": 2}]})"));
  EXPECT_TRUE(Data().IsDirty(ChoiSanDauFlag::Shop));
  EXPECT_FALSE(Data().IsDirty(ChoiSanDauFlag::Build));
  ASSERT_TRUE(
      bed_.Push("WealthBuildBuyNotify",
                R"({"isInit": false, "infoList": [{"ID": 3, "Count": 1, "Index": 2}, {"ID": 4, "Count": 0, "Index": 3}]})"));
  ASSERT_EQ(Data().GetShopInfo().size(), 3u);
  EXPECT_EQ(Data().GetShopInfo()[1].Count, 1);
  EXPECT_EQ(Data().GetShopInfo()[2].ID, 4);

  ASSERT_TRUE(bed_.Push("WealthBuildingNotify", R"({"isInit": true, "delList": [], "infoList": [
      {"Pos": 10001, "ID": 7, "Level": 1, "EndTime": 0, "Round": 2}, {"Pos": 2, "ID": 8, "Level": 1, "EndTime": 0, "Round": 0}]})"));
  ASSERT_TRUE(bed_.Push("WealthBuildingNotify", R"({"isInit": false, "delList": [2], "infoList": [
      {"Pos": 10001, "ID": 7, "Level": 2, "EndTime": 0, "Round": 0}]})"));
  ASSERT_NE(Data().GetBuildInfo(10001), nullptr);
  EXPECT_EQ(Data().GetBuildInfo(10001)->Level, 2);
  EXPECT_EQ(Data().GetBuildInfo(2), nullptr);

  ASSERT_TRUE(bed_.Push("WealthRoundNotify", R"({"activityID": 1017, "turn": 3, "isInit": true, "roundList": [
      {"DayRank": 3, "Day": 1, "Round": 1, "Score": 10, "TotalScore": 10, "TotalRank": 4}]})"));
  ASSERT_TRUE(bed_.Push("WealthRoundNotify", R"({"activityID": 1017, "turn": 3, "isInit": false, "roundList": [
      {"DayRank": 1, "Day": 1, "Round": 1, "Score": 12, "TotalScore": 12, "TotalRank": 2}]})"));
  EXPECT_EQ(Data().GetRoundInfos().size(), 2u) << "rounds are appended without a key";

  ASSERT_TRUE(bed_.Deliver("WealthComeStartNotify",
                           R"({"isInit": false, "infoList": [{"Day": 1, "PosList": [0, 1], "infoList": [], "UpdateTime": 0}]})"));
  EXPECT_TRUE(Data().IsDirty(ChoiSanDauFlag::Come)) << "the announced route raises the walk's flag";
  ASSERT_NE(Data().GetComeStartInfo(1), nullptr);
  EXPECT_EQ(Data().GetComeInfo(1), nullptr);
  ASSERT_TRUE(bed_.Push("WealthComeStartNotify",
                        R"({"isInit": false, "infoList": [{"Day": 1, "PosList": [0, 1, 2], "infoList": [], "UpdateTime": 0}]})"));
  EXPECT_EQ(Data().GetComeStartInfo(1)->PosList.size(), 3u);

  ASSERT_TRUE(bed_.Deliver(
      "WealthNotify",
      R"({"Round": 1, "ActivityID": 1017, "Turn": 3, "Score": 90, "DrawList": [1], "isInit": true, "EndTime": 2000000000})"));
  EXPECT_TRUE(Data().IsDirty(ChoiSanDauFlag::Info));
  ASSERT_NE(Data().GetBaseInfo(), nullptr);
  EXPECT_EQ(Data().GetBaseInfo()->Score, 90);
}

// A sale as the player confirms it: the request carries the season's activity and turn with the
// unused field written as 0; the answer removes the cell with an empty building list. The walk's
// request brings the day's route.
TEST_F(ChoiSanDauDataTest, ASaleAndTheWalkFollowTheServersAnswers) {
  ASSERT_TRUE(bed_.Push(
      "WealthBuildingNotify",
      R"({"isInit": true, "delList": [], "infoList": [{"Pos": 10001, "ID": 7, "Level": 1, "EndTime": 0, "Round": 0}]})"));
  ChoiSanDauHelper::SendReq(ActParam(41), pbproto::WealthReqType::WealthReqSold, 1, 10001);
  bed_.Loop().StepUntil([&] { return Data().GetBuildInfo(10001) == nullptr; });
  EXPECT_EQ(Data().GetBuildInfo(10001), nullptr);
  ASSERT_NE(Data().GetBaseInfo(), nullptr);
  EXPECT_EQ(Data().GetBaseInfo()->Score, 250);

  ChoiSanDauHelper::SendReq(ActParam(41), pbproto::WealthReqType::WealthReqRound);
  bed_.Loop().StepUntil([&] { return Data().GetComeInfo(1) != nullptr; });
  ASSERT_NE(Data().GetComeInfo(1), nullptr);
  EXPECT_EQ(Data().GetComeInfo(1)->PosList.size(), 4u);

  ChoiSanDauHelper::SendReq(ActParam(999), pbproto::WealthReqType::WealthReqRound);  // no season row: nothing sent
  const std::vector<pbproto::WealthRequest> sent = bed_.Sent<pbproto::WealthRequest>("WealthRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ActivityID, 1017);
  EXPECT_EQ(sent[0].Turn, 3);
  EXPECT_EQ(sent[0].Param1(), 1);
  EXPECT_EQ(sent[0].ToPos(), 10001);
  EXPECT_TRUE(sent[0].ShouldSerializeCostPos());
  EXPECT_EQ(sent[0].CostPos(), 0);
  EXPECT_EQ(sent[1].ReqType, pbproto::WealthReqType::WealthReqRound);
  EXPECT_TRUE(sent[1].ShouldSerializeParam1());
}

// Day 1 settles at 10, 15 and 21 o'clock: before 10 the first round is current and next; after 21
// the last with none to come.
TEST_F(ChoiSanDauDataTest, TheCurrentRoundFollowsTheServerZoneHour) {
  const struct {
    int hour;
    std::int32_t current;
    std::int32_t next;  // 0: none
  } cases[] = {{1, 1, 1}, {10, 1, 2}, {14, 1, 2}, {15, 2, 3}, {20, 2, 3}, {21, 3, 0}, {23, 3, 0}};
  for (const auto& c : cases) {
    AtHour(c.hour);
    const config::ActivityWealthRound* next = nullptr;
    const config::ActivityWealthRound* current = ChoiSanDauHelper::GetCurrentRounTable(ActParam(41), next);
    ASSERT_NE(current, nullptr) << c.hour;
    EXPECT_EQ(current->Round, c.current) << c.hour;
    EXPECT_EQ(next ? next->Round : 0, c.next) << c.hour;
  }
  EXPECT_EQ(ChoiSanDauHelper::GetCurrentDay(ActParam(41)), 1);
  bed_.SetNow(kDayStart + 86400 + 60);
  EXPECT_EQ(ChoiSanDauHelper::GetCurrentDay(ActParam(41)), 2);
  bed_.SetNow(kDayStart + 2 * 86400 + 60);  // day 3 has no rounds
  const config::ActivityWealthRound* next = nullptr;
  EXPECT_EQ(ChoiSanDauHelper::GetCurrentRounTable(ActParam(41), next), nullptr);
  EXPECT_EQ(next, nullptr);
}

// The entry's dot: on while a round of today with rewards has reached its hour unclaimed; the
// round without rewards (15 o'clock) never lights it.
TEST_F(ChoiSanDauDataTest, TheRedDotWaitsForAnUnclaimedRoundWithRewards) {
  const struct {
    int hour;
    const char* drawList;
    bool red;
  } cases[] = {{9, "[]", false},   {10, "[]", true},  {10, "[1]", false},
               {16, "[1]", false}, {21, "[1]", true}, {22, "[1, 3]", false}};
  for (const auto& c : cases) {
    AtHour(c.hour);
    ASSERT_TRUE(bed_.Deliver(
        "WealthNotify", std::string(R"({"Round": 1, "ActivityID": 1017, "Turn": 3, "Score": 0, "isInit": true, "DrawList": )") +
                            c.drawList + "}"));
    EXPECT_EQ(ChoiSanDauHelper::ShowRed(41), c.red) << c.hour << " " << c.drawList;
  }
  EXPECT_FALSE(ChoiSanDauHelper::ShowRed(999));
}

TEST_F(ChoiSanDauDataTest, StorageKeysNameTheSeasonDayAndRound) {
  EXPECT_EQ(ChoiSanDauHelper::RulesKey(41), "41_ChoiSanDau_");
  EXPECT_EQ(ChoiSanDauHelper::WalkKey(41, 3), "41_ChoiSanDau_3");
  EXPECT_EQ(ChoiSanDauHelper::SettlementShownKey(41, 3, 2), "41_ChoiSanSettlement_3_2");
}

// A reconnect that logs in again without the game login's reset keeps everything; the reset of a
// game login empties the board and the god's visits of the last account.
TEST_F(ChoiSanDauDataTest, AGameLoginEmptiesTheBoardAndTheGodsVisits) {
  ASSERT_TRUE(
      bed_.Push("WealthBuildingNotify",
                R"({"isInit": true, "delList": [], "infoList": [{"Pos": 0, "ID": 7, "Level": 1, "EndTime": 0, "Round": 0}]})"));
  ASSERT_TRUE(bed_.Push("WealthComeNotify",
                        R"({"isInit": true, "infoList": [{"Day": 1, "PosList": [0, 1], "infoList": [], "UpdateTime": 0}]})"));
  ASSERT_TRUE(bed_.Push("WealthComeStartNotify",
                        R"({"isInit": true, "infoList": [{"Day": 1, "PosList": [0, 1], "infoList": [], "UpdateTime": 0}]})"));
  ASSERT_TRUE(
      bed_.Push("WealthNotify", R"({"Round": 1, "ActivityID": 1017, "Turn": 3, "Score": 5, "DrawList": [], "isInit": true})"));
  ASSERT_TRUE(bed_.Push("WealthBuildBuyNotify", R"({"isInit": true, "infoList": [{"ID": 1, "Count": 0, "Index": 1}]})"));

  ASSERT_TRUE(bed_.LogIn());
  EXPECT_NE(Data().GetBuildInfo(0), nullptr);
  EXPECT_NE(Data().GetComeInfo(1), nullptr);

  bed_.Home().ResetForLogin();
  EXPECT_EQ(Data().GetBuildInfo(0), nullptr);
  EXPECT_EQ(Data().GetComeInfo(1), nullptr);
  EXPECT_EQ(Data().GetComeStartInfo(1), nullptr);
  EXPECT_EQ(Data().GetBaseInfo(), nullptr);
  EXPECT_TRUE(Data().GetShopInfo().empty());
  EXPECT_TRUE(Data().GetRoundInfos().empty());
}

}  // namespace detail_ChoiSanDauDataTest
}  // namespace activity
