// The treasure-pot model on the activity test bed against the local game server: auto mode's pick
// of an unopened pot on a seeded source, the board's multiplier and item-pot counts, the
// probability rows, the merges of the pushes, the history newest first, the settled board's
// rewards one second later, and the login reset.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreasureBowlRewardPresenter.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityTreasurePotTable.h"
#include "core/GameAgentBase.h"
#include "platform/engine/Random.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {
namespace treasure_bowl_data_test {

// The shared reward box, recording what it was handed.
class RewardBoxStandIn : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()>) override { shown = rewards; }
  std::vector<pbproto::ItemShowInfo> shown;
};

class TreasureBowlDataTest : public ::testing::Test {
 protected:
  TreasureBowlDataTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  void SetUp() override {
    // Four lines, the first two naming the columns and their types, come before the rows. Two
    // seasons are made: 71 carries the ordinary board, 72 exists for the overflow checks.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n71,1071,1\n72,1072,1\n");
    // Multiplier pots 11 and 13 share the multiplier 2; item pots 21 to 24; 31 is of neither kind.
    bed_.Nested(71, &config::ActivitySeason::ActivityTreasurePotTable,
                "ID,Multiplier,Award,Weight,IsItem\nint32,int32,List<int32>,int32,int32\na,b,c,d,e\n,,,,\n"
                "11,2,\"5,1\",10,0\n12,3,,20,0\n13,2,\"6,1\",30,0\n21,0,\"2001,1\",5,1\n22,0,\"2002,1\",5,1\n"
                "23,0,\"2003,1\",5,1\n24,1,\"2004,2\",5,1\n31,4,\"7,1\",7,2\n");
    // Each multiplier and each weight here fits in 32 bits, but two of them add up to 4000000000,
    // above the limit of 2147483647.
    bed_.Nested(72, &config::ActivitySeason::ActivityTreasurePotTable,
                "ID,Multiplier,Award,Weight,IsItem\nint32,int32,List<int32>,int32,int32\na,b,c,d,e\n,,,,\n"
                "41,2000000000,,2000000000,0\n42,2000000000,,2000000000,0\n");
    // Logging in comes before the data node is first fetched. The ASSERT ends SetUp early when it
    // fails, and the test body is then not run.
    ASSERT_TRUE(bed_.LogIn());
    Data();                                           // made as the start-up's preloading does, so that its handlers are attached
    bed_.Agent().Get<TreasureBowlRewardPresenter>();  // and the presenter of its reward box
    // A fixed seed makes the random picks repeat from run to run, so the frequency bounds below
    // cannot fail by chance on one run and pass on the next.
    platform::Random::InitState(110);
  }
  TreasureBowlData& Data() { return bed_.Agent().Get<TreasureBowlData>(); }
  const config::ActivityTreasurePotTable* Table(std::int32_t season = 71) {
    return bed_.Season(season).ActivityTreasurePotTable();
  }
  // A push of opened pots (index, pot id) and history records (stamp, multiplier).
  void Pots(const std::vector<std::pair<int, int>>& pots, bool isInit, const std::vector<std::pair<int, int>>& history = {}) {
    // Both lists are written as JSON by hand. The separator is added only once something is there,
    // so an empty list gives "[]" and two entries are parted by one comma.
    std::string info, his;
    for (const auto& [index, id] : pots) {
      info += (info.empty() ? "" : ", ") + std::string(R"({"Index": )") + std::to_string(index) + R"(, "TreasurePotID": )" +
              std::to_string(id) + "}";
    }
    for (const auto& [ts, m] : history) {
      his += (his.empty() ? "" : ", ") + std::string(R"({"HistoryTS": )") + std::to_string(ts) + R"(, "Multiplier": )" +
             std::to_string(m) + R"(, "ExtraAward": []})";
    }
    // The push names season 71 whatever table a test reads afterwards. With isInit true the lists
    // replace what is held; with false they are merged into it.
    ASSERT_TRUE(bed_.Deliver("ActivityTreasurePotNotify",
                             R"({"TplID": 71, "Multiplier": 0, "History": [)" + his + R"(], "InfoList": [)" + info +
                                 R"(], "ExtraAward": [], "IsInit": )" + (isInit ? "true" : "false") + "}"));
  }

  static std::shared_ptr<RewardBoxStandIn> Box() {
    return std::dynamic_pointer_cast<RewardBoxStandIn>(ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"));
  }

  ActivityTestBed bed_;
};

TEST_F(TreasureBowlDataTest, AutoModePicksEachUnopenedPotWithEqualChance) {
  std::map<int, int> seen;
  // Counting the hits per position shows both which positions can come up and how often they do.
  for (int i = 0; i < 400; ++i) ++seen[TreasureBowlHelper::GetRamdomPosIndex(3)];
  EXPECT_EQ(seen.size(), 3u) << "an empty board: any of 1 to 3";
  Pots({{1, 11}, {3, 12}, {4, 21}}, true);
  seen.clear();
  for (int i = 0; i < 400; ++i) ++seen[TreasureBowlHelper::GetRamdomPosIndex(5)];
  // Positions 1, 3 and 4 are open, which leaves 2 and 5. An even choice gives about 200 hits each
  // in 400 draws, and the bound of 140 leaves wide room around that.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[2], 140);
  EXPECT_GT(seen[5], 140);
  EXPECT_EQ(TreasureBowlHelper::GetRamdomPosIndex(4), 2) << "only pot 2 is left of four";
  Pots({{2, 12}}, false);
  // Position 2 is now open as well, so a count of 4 has nothing left to pick. Zero and negative
  // counts give the same 0, which stands for no position.
  for (int allCount : {4, 0, -3}) EXPECT_EQ(TreasureBowlHelper::GetRamdomPosIndex(allCount), 0) << allCount;
}

TEST_F(TreasureBowlDataTest, BoardMultiplierAndItemPotRules) {
  struct Case {
    std::vector<std::pair<int, int>> pots;
    int rate, items;
    bool have, all;
  };
  // The rate starts at 1 and adds the multiplier of each open pot: pots 11 and 12 give 1 + 2 + 3 =
  // 6. Item pots add theirs too, so pot 24 with its multiplier of 1 lifts the fifth case to 2. The
  // last flag holds at exactly three item pots, so a fourth turns it off again.
  for (const Case& c : std::vector<Case>{
           {{}, 1, 0, false, false},
           {{{1, 11}, {2, 12}}, 6, 0, false, false},
           {{{1, 21}, {2, 22}}, 1, 2, true, false},
           {{{1, 21}, {2, 22}, {5, 23}, {3, 13}}, 3, 3, true, true},
           {{{1, 21}, {2, 22}, {5, 23}, {6, 24}}, 2, 4, true, false},  // equality with three
           {{{1, 31}, {2, 99}}, 5, 0, false, false},                   // neither kind; a pot without a row adds nothing
       }) {
    Pots(c.pots, true);
    EXPECT_EQ(TreasureBowlHelper::GetAllTreasurePotRate(Table()), c.rate) << c.pots.size();
    EXPECT_EQ(TreasureBowlHelper::GetTreasureAwardCount(Table()), c.items) << c.pots.size();
    EXPECT_EQ(TreasureBowlHelper::CheckIsGetHaveAward(Table()), c.have) << c.pots.size();
    EXPECT_EQ(TreasureBowlHelper::CheckIsGetAllAward(Table()), c.all) << c.pots.size();
  }
  // Position 1 now holds an item pot and position 2 a multiplier pot, while position 3 stays
  // closed, so the three answers of the lookup by position are told apart.
  Pots({{1, 21}, {2, 12}}, true);
  EXPECT_TRUE(TreasureBowlHelper::CheckIsAwardIndex(Table(), 1));
  EXPECT_FALSE(TreasureBowlHelper::CheckIsAwardIndex(Table(), 2));
  EXPECT_FALSE(TreasureBowlHelper::CheckIsAwardIndex(Table(), 3)) << "unopened";
  EXPECT_TRUE(TreasureBowlHelper::CheckIsGetCurAward(Table(), 2001));
  EXPECT_FALSE(TreasureBowlHelper::CheckIsGetCurAward(Table(), 2002));
  EXPECT_FALSE(TreasureBowlHelper::CheckIsGetCurAward(Table(), 5)) << "a multiplier pot's award does not count";
  EXPECT_EQ(TreasureBowlHelper::GetTreasurePotInfo(3), nullptr);
  ASSERT_NE(TreasureBowlHelper::GetTreasurePotInfo(2), nullptr);
  EXPECT_EQ(TreasureBowlHelper::GetTreasurePotInfo(2)->TreasurePotID, 12);
  // The total multiplier is summed in 64 bits and saturates instead of wrapping.
  Pots({{1, 41}, {2, 42}}, true);
  // The sum is 1 + 2000000000 + 2000000000 = 4000000001, which a 32-bit result cannot hold, so the
  // largest value it can hold comes back.
  EXPECT_EQ(TreasureBowlHelper::GetAllTreasurePotRate(Table(72)), std::numeric_limits<std::int32_t>::max());
  // The sum of the weights is 4000000000 and is capped in the same way.
  EXPECT_EQ(TreasureBowlHelper::GetTreasureBowlAllRatew(Table(72)), std::numeric_limits<std::int32_t>::max());
  // Without a table no pot can be looked up and only the starting 1 remains, although two pots are
  // open.
  EXPECT_EQ(TreasureBowlHelper::GetAllTreasurePotRate(nullptr), 1);
}

TEST_F(TreasureBowlDataTest, ProbabilityRows) {
  // 10 + 20 + 30 for the multiplier pots, 4 times 5 for the item pots and 7 for pot 31 make 87.
  EXPECT_EQ(TreasureBowlHelper::GetTreasureBowlAllRatew(Table()), 87) << "every row, of either kind or neither";
  // The second argument chooses the kind: 1 gives the multiplier pots merged by multiplier, 0
  // gives the item pots one by one.
  const std::vector<TreasureBowlProbabilityInfo> multipliers = TreasureBowlHelper::GeTreasureBowlProbabilityInfos(Table(), 1);
  ASSERT_EQ(multipliers.size(), 2u);
  EXPECT_EQ(multipliers[0].Multiplier, 2);
  EXPECT_EQ(multipliers[0].Weight, 40) << "weights 10 and 30 of the same multiplier";
  EXPECT_EQ(multipliers[0].Award, (std::vector<std::int32_t>{5, 1})) << "the first row's award";
  EXPECT_FALSE(multipliers[0].IsItem);
  EXPECT_EQ(multipliers[1].Multiplier, 3);
  EXPECT_EQ(multipliers[1].Weight, 20);
  EXPECT_TRUE(multipliers[1].Award.empty());
  const std::vector<TreasureBowlProbabilityInfo> items = TreasureBowlHelper::GeTreasureBowlProbabilityInfos(Table(), 0);
  // Item rows are not merged, although pots 21 to 23 share the multiplier 0.
  ASSERT_EQ(items.size(), 4u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_TRUE(items[i].IsItem);
    // This holds for pot 24 as well, whose row has the multiplier 1: an item entry does not carry
    // the multiplier of its row.
    EXPECT_EQ(items[i].Multiplier, 0);
    EXPECT_EQ(items[i].Weight, 5);
    EXPECT_EQ(items[i].Award[0], 2001 + static_cast<int>(i));
  }
  // Pot 31 has the IsItem value 2, yet asking for 2 does not bring it up.
  EXPECT_TRUE(TreasureBowlHelper::GeTreasureBowlProbabilityInfos(Table(), 2).empty());
  EXPECT_TRUE(TreasureBowlHelper::GeTreasureBowlProbabilityInfos(nullptr, 1).empty());
}

TEST_F(TreasureBowlDataTest, PushesMergeByKeyAndTheEndPushKeepsTheHistory) {
  Pots({{1, 11}, {2, 21}}, true, {{100, 2}, {300, 5}});
  EXPECT_TRUE(Data().IsDirty(TreasureBowlDataFlag::Base));
  // Frames pass between the pushes so that marks left by the first one are not taken for those of
  // the next.
  bed_.Loop().StepFrames(2);
  // Position 2 is already held and changes from pot 21 to pot 12, while position 4 is new. In the
  // history, stamp 300 goes from 5 to 6 and stamp 200 is new.
  Pots({{2, 12}, {4, 22}}, false, {{300, 6}, {200, 1}});
  ASSERT_EQ(Data().InfoList.size(), 3u);
  EXPECT_EQ(Data().InfoList[1].Index, 2);
  EXPECT_EQ(Data().InfoList[1].TreasurePotID, 12) << "replaced in place";
  EXPECT_TRUE(Data().InfoList[1].IsDirty());
  EXPECT_EQ(Data().InfoList[2].Index, 4);
  ASSERT_EQ(Data().HistoryList.size(), 3u);
  EXPECT_EQ(Data().HistoryList[0].Multiplier, 6) << "replaced in place, the list newest first";
  // Newest first.
  std::vector<int> stamps;
  for (int i = 0; i < 3; ++i) stamps.push_back(TreasureBowlHelper::GeTreasurePotHistoryInfo(i)->HistoryTS);
  EXPECT_EQ(stamps, (std::vector<int>{300, 200, 100}));
  EXPECT_EQ(TreasureBowlHelper::GeTreasurePotHistoryInfos()[0].HistoryTS, 300);
  // An index equal to the size is already out of range and gives null.
  EXPECT_EQ(TreasureBowlHelper::GeTreasurePotHistoryInfo(3), nullptr);
  bed_.Loop().StepFrames(2);
  // The end push empties the board but leaves the history alone, and raises Clean where a board
  // push raises Base.
  ASSERT_TRUE(bed_.Deliver("ActivityTreasurePotEndNotify", "{}"));
  EXPECT_TRUE(Data().IsDirty(TreasureBowlDataFlag::Clean));
  EXPECT_FALSE(Data().IsDirty(TreasureBowlDataFlag::Base));
  EXPECT_TRUE(TreasureBowlHelper::GeTreasurePotInfos().empty());
  EXPECT_EQ(Data().HistoryList.size(), 3u);
  // This push carries no history, so the list going empty shows that a full push replaces it
  // rather than merging.
  Pots({{5, 13}}, true);
  EXPECT_EQ(Data().InfoList.size(), 1u);
  EXPECT_TRUE(Data().HistoryList.empty()) << "a full push replaces both lists";
}

// The history of each push, newest first, as a stable order by stamp puts it: a full push in
// either order or in none, then an update that replaces the first held record of a stamp,
// appends new stamps and replaces a stamp it appended itself.
TEST_F(TreasureBowlDataTest, HistoryIsKeptNewestFirstWhateverTheOrderOfThePush) {
  using Records = std::vector<std::pair<int, int>>;  // stamp, multiplier
  // Reduces the held history to plain pairs, so that order and content are compared in one step.
  const auto held = [&] {
    Records out;
    for (const auto& r : Data().HistoryList) out.emplace_back(r.HistoryTS, r.Multiplier);
    return out;
  };
  // The third case has stamp 200 twice. In a full push both records stay, and they keep the order
  // they were pushed in: 1 before 3.
  const struct {
    Records push;
    Records expected;
  } fullPushes[] = {
      {{{300, 3}, {200, 2}, {100, 1}}, {{300, 3}, {200, 2}, {100, 1}}},
      {{{100, 1}, {200, 2}, {300, 3}}, {{300, 3}, {200, 2}, {100, 1}}},
      {{{200, 1}, {100, 2}, {200, 3}, {300, 4}}, {{300, 4}, {200, 1}, {200, 3}, {100, 2}}},
      {{}, {}},
  };
  // Each push is full, so no case inherits records from the one before it.
  for (const auto& c : fullPushes) {
    Pots({}, true, c.push);
    EXPECT_EQ(held(), c.expected);
    for (const auto& r : Data().HistoryList) EXPECT_TRUE(r.IsDirty());
  }
  Pots({}, true, {{200, 1}, {100, 2}, {200, 3}, {300, 4}});
  // The first held 200 turns from 1 to 9 while the second keeps its 3. Stamp 400 is appended with
  // 5 and then replaced by the 7 later in the same push, so it appears once.
  Pots({}, false, {{200, 9}, {400, 5}, {50, 6}, {400, 7}});
  EXPECT_EQ(held(), (Records{{400, 7}, {300, 4}, {200, 9}, {200, 3}, {100, 2}, {50, 6}}));
}

TEST_F(TreasureBowlDataTest, OpeningAndSettlingThroughTheServer) {
  bed_.Home().UseDialogs({ui::MakeDialogType<RewardBoxStandIn>("GetRewardDialog")});
  TreasureBowlHelper::DoActivityTreasurePotRequest(71, 2, pbproto::TreasurePotReqType::TreasurePotReqOpen);
  // The answer arrives over the loop, so the test steps frames until position 2 shows as open.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return TreasureBowlHelper::CheckIndexIsOpened(2); }));
  // The rate went from 1 to 4, so the pot that the server opened has a multiplier of 3.
  EXPECT_EQ(TreasureBowlHelper::GetAllTreasurePotRate(Table()), 4);
  TreasureBowlHelper::DoActivityTreasurePotRequest(71, 0, pbproto::TreasurePotReqType::TreasurePotReqSettle);
  // Settling is seen through the board going empty, which comes before the reward box.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return TreasureBowlHelper::GeTreasurePotInfos().empty(); }));
  ASSERT_EQ(TreasureBowlHelper::GeTreasurePotHistoryInfos().size(), 1u);
  EXPECT_EQ(TreasureBowlHelper::GeTreasurePotHistoryInfo(0)->HistoryTS, 900);
  // The rewards wait one second before the box opens.
  bed_.Loop().StepFrames(30);
  // The board is already settled here, so a missing box shows that the wait is still running.
  EXPECT_EQ(Box(), nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return Box() != nullptr; }));
  const std::vector<pbproto::ItemShowInfo>& shown = Box()->shown;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Num, 300);
  ui::UIHelper::CloseDialog("GetRewardDialog", true);
  // Just two requests went out in the whole run, the opening and then the settling, in that order.
  std::vector<pbproto::ActivityTreasurePotRequest> sent =
      bed_.Sent<pbproto::ActivityTreasurePotRequest>("ActivityTreasurePotRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].TplID, 71);
  EXPECT_EQ(sent[0].Index(), 2);
  EXPECT_EQ(sent[1].ReqType, pbproto::TreasurePotReqType::TreasurePotReqSettle);
  EXPECT_TRUE(sent[1].ShouldSerializeIndex()) << "the index is always written";
  // Zero is also what an unset index would read as, so the value alone would not show that it was
  // written.
  EXPECT_EQ(sent[1].Index(), 0);
}

TEST_F(TreasureBowlDataTest, ConfirmationSkipsAndTheLoginReset) {
  TreasureBowlHelper::SetSelect(true);
  TreasureBowlHelper::SetAutoSelect(true);
  EXPECT_TRUE(TreasureBowlHelper::SkipTip);
  EXPECT_TRUE(TreasureBowlHelper::SkipAutoTip);
  // Both flags are static, so they outlive the test and are put back to false here.
  TreasureBowlHelper::SetSelect(false);
  TreasureBowlHelper::SetAutoSelect(false);
  EXPECT_FALSE(TreasureBowlHelper::SkipTip);
  EXPECT_FALSE(TreasureBowlHelper::SkipAutoTip);
  // Both lists are filled first, so that finding them empty afterwards is the work of the reset.
  Pots({{1, 11}}, true, {{100, 2}});
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Data().InfoList.empty());
  EXPECT_TRUE(Data().HistoryList.empty());
  EXPECT_EQ(Data().state, core::GameDataNode::State::None);
}

}  // namespace treasure_bowl_data_test
}  // namespace activity
