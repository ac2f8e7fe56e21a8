// The chicken farm's state and rules on the activity test bed against the local game server: the
// merges of the farm pushes, the slot checks, the entry's red dot, the automatic choice of
// speed-up items, the display rules of a kind, the requests, and what a game login clears.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "net/messages/chicken.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace chicken_play_data_test {

// The server clock is pinned to this second, so growth ends come out as exact numbers: a kind 1
// chicken started at kNow with GrowTime 30 is ripe at kNow + 1800.
constexpr std::int64_t kNow = 1750003200;

// Each test starts logged in, in season 61 of activity 1006, with three slots, two kinds and two
// speed-up items. The tables are filled before the login, and the season id is set before any
// helper is asked, because the helpers look up their rules through it.
class ChickenPlayDataTest : public ::testing::Test {
 protected:
  ChickenPlayDataTest() : bed_({"testdata/server/activity.json", "testdata/server/chicken.json"}) {}
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1006,1\n");
    // MaxChickenCount 3 is what makes a farm of three full. The quotes keep the comma inside one
    // cell, so ChickenSpeedUpId names the two items 801 and 802.
    bed_.Nested(61, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nMaxChickenCount,3\nChickenSpeedUpId,\"801,802\"\nMainChickenId,\"1,2\"\n");
    // The rows carry the edge cases of the display test. Kind 1 has five Showrate entries, so the
    // last has no partner; kind 2 breeds kind 3, which has no row, and has a single Scale entry.
    bed_.Nested(61, &config::ActivitySeason::ActivityChickenTable,
                "ID,Name,GrowTime,Showrate,Scale,Desc\nint32,string,int32,List<int32>,List<float>,string\na,b,c,d,e,f\n,,,,,\n"
                "1,Hen,30,\"1,70,2,30,9\",\"0.5,1.5\",\n2,Rooster,60,\"3,100\",\"0.8\",\n");
    // Value1 is the number of minutes an item takes off: 5 for 801 and 60 for 802.
    Items("801,1,5\n802,1,60\n");
    ASSERT_TRUE(bed_.LogIn());
    bed_.Agent().Get<ChickenPlayData>();  // made as the start-up's preloading does, so that its handler is attached
    ActivityTemplateData::ActivitySeasonId = 61;
    ChickenPlayHelper::IsCheck = false;
    bed_.SetNow(kNow);
  }
  void TearDown() override {
    // The season id and IsCheck are static and outlive the fixture, so without this a value such
    // as season 99 would still be set after the test.
    ActivityTemplateData::ActivitySeasonId = -1;
    ChickenPlayHelper::IsCheck = false;
  }
  // The four leading lines are the table's header, so the rows passed in start at the fifth. A
  // test can call this again to change what an item is worth.
  static void Items(const std::string& rows) {
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n" + rows);
  }
  // Sets the bag as a whole: with isInit true the list stands for everything owned, so an empty
  // `items` leaves none of the previous case's items behind.
  void Hold(const std::vector<std::pair<int, int>>& items) {
    std::string list;
    for (const auto& [id, num] : items) {
      list += (list.empty() ? "" : ", ") + std::string(R"({"ItemUid": "u)") + std::to_string(id) + R"(", "ItemID": )" +
              std::to_string(id) + R"(, "Num": )" + std::to_string(num) +
              R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0})";
    }
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  // Any nonzero `state` makes a grown chicken. Growth runs from `start`, and a start in the past
  // does not make the chicken grown by itself.
  static std::string Chicken(int index, int id, int state, long long start = kNow) {
    return R"({"Index": )" + std::to_string(index) + R"(, "ID": )" + std::to_string(id) + R"(, "StartTime": )" +
           std::to_string(start) + R"(, "state": )" + (state ? "\"ChickenStateMature\"" : "\"ChickenStateGrow\"") + "}";
  }
  // Sends one farm push. With `init` true the list replaces the farm; with false it is merged by
  // slot. `del` is a comma-separated list of slots, and DelList is left out of the message when it
  // is empty.
  void Farm(const std::string& list, bool init = true, const std::string& del = "") {
    ASSERT_TRUE(bed_.Deliver("ChickenNotify", R"({"IsInit": )" + std::string(init ? "true" : "false") + R"(, "infoList": [)" +
                                                  list + "]" + (del.empty() ? "" : R"(, "DelList": [)" + del + "]") + "}"));
  }
  // Gives the slots in stored order, not sorted, so a comparison also proves that a merge replaces
  // in place and appends at the end.
  std::vector<int> Slots() {
    std::vector<int> out;
    for (const auto& c : bed_.Agent().Get<ChickenPlayData>().ChickenInfos) out.push_back(c.Index);
    return out;
  }
  // The order of the list is kept, so the expectations below also fix the order in which items are
  // chosen.
  static std::vector<std::pair<int, int>> Pairs(const std::vector<pbproto::GroupItem>& list) {
    std::vector<std::pair<int, int>> out;
    for (const auto& g : list) out.emplace_back(g.ItemID, g.ItemNum);
    return out;
  }

  ActivityTestBed bed_;
};

TEST_F(ChickenPlayDataTest, PushesMergeBySlotAndRemoveTheDeletedSlotsAfterwards) {
  Farm(Chicken(0, 1, 0) + ", " + Chicken(1, 1, 0));
  // The push marks the node dirty, which is what the farm's page polls to know that it must
  // redraw.
  EXPECT_TRUE(bed_.Agent().Get<ChickenPlayData>().IsDirty());
  // Slot 2 is new and goes to the end; slot 0 is known and keeps its place although it comes
  // second in the push. The order is therefore 0, 1, 2 and not 1, 2, 0.
  Farm(Chicken(2, 2, 0) + ", " + Chicken(0, 2, 1), false);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ChickenPlayHelper::GetChickenInfo(0)->ID, 2) << "a known slot is replaced in place";
  // A slot both merged and deleted ends removed.
  Farm(Chicken(1, 1, 1), false, "1");
  EXPECT_EQ(Slots(), (std::vector<int>{0, 2}));
  EXPECT_EQ(ChickenPlayHelper::GetChickenInfo(1), nullptr);
  // A full push drops the slots it does not name, here 0 and 2, without any DelList.
  Farm(Chicken(5, 1, 0));
  EXPECT_EQ(Slots(), (std::vector<int>{5}));
}

// OnlyTwo wants exactly two grown chickens of the slot's kind, CanRaise at least two, and the
// asked slot must hold one of them. With three grown, OnlyTwo turns false while CanRaise stays
// true.
TEST_F(ChickenPlayDataTest, SlotChecksCountTheGrownChickensOfTheKind) {
  struct Case {
    std::string farm;
    int index;
    bool onlyTwo, canRaise;
  };
  for (const Case& c : std::vector<Case>{
           {Chicken(0, 1, 1) + ", " + Chicken(1, 1, 1), 0, true, true},
           {Chicken(0, 1, 1) + ", " + Chicken(1, 1, 1) + ", " + Chicken(2, 1, 1), 0, false, true},
           {Chicken(0, 1, 1) + ", " + Chicken(1, 1, 1) + ", " + Chicken(2, 1, 0), 2, false, false},  // still growing
           {Chicken(0, 1, 1) + ", " + Chicken(1, 2, 1), 0, false, false},
           {Chicken(0, 0, 1) + ", " + Chicken(1, 0, 1), 0, false, false},  // no kind
           {Chicken(0, 1, 1), 4, false, false},                            // no chicken
       }) {
    // Each case is a full push, so no chicken of the case before can add to the count.
    Farm(c.farm);
    EXPECT_EQ(ChickenPlayHelper::OnlyTwo(c.index), c.onlyTwo) << c.farm << " slot " << c.index;
    EXPECT_EQ(ChickenPlayHelper::CanRaise(c.index), c.canRaise) << c.farm << " slot " << c.index;
  }
  // Three chickens, one of them still growing, tell the two counts apart: IsMaxChicken counts all
  // three against MaxChickenCount 3, while HadEnough counts the two grown ones.
  Farm(Chicken(0, 1, 1) + ", " + Chicken(1, 1, 0) + ", " + Chicken(2, 1, 1));
  EXPECT_TRUE(ChickenPlayHelper::IsMaxChicken());
  EXPECT_TRUE(ChickenPlayHelper::HadEnough(2));
  EXPECT_FALSE(ChickenPlayHelper::HadEnough(3));
  // Without a season row there is no maximum to reach and no item list, so the answers are false
  // and an empty optional instead of a failure.
  ActivityTemplateData::ActivitySeasonId = 99;
  EXPECT_FALSE(ChickenPlayHelper::IsMaxChicken()) << "no season row";
  EXPECT_FALSE(ChickenPlayHelper::GetSpeedItemList());
}

// The dot has two reasons. A free slot lights it only until IsCheck is set; three grown chickens
// light it even after that.
TEST_F(ChickenPlayDataTest, TheEntryDotCountsAFreeSlotUntilTheEntryIsTapped) {
  Farm(Chicken(0, 1, 1) + ", " + Chicken(1, 2, 1));
  EXPECT_TRUE(ChickenPlayHelper::HadRedPoint(61));
  EXPECT_FALSE(ChickenPlayHelper::HadRedPoint(99)) << "no season row";
  ChickenPlayHelper::IsCheck = true;
  EXPECT_FALSE(ChickenPlayHelper::HadRedPoint(61));
  // IsCheck is still true here and the farm is full, so only the three grown chickens can light
  // the dot.
  Farm(Chicken(0, 1, 1) + ", " + Chicken(1, 2, 1) + ", " + Chicken(2, 2, 1));
  EXPECT_TRUE(ChickenPlayHelper::HadRedPoint(61)) << "three grown";
  ChickenPlayHelper::IsCheck = false;
  // IsCheck is false again, so a free slot would count, but all three slots are taken and only two
  // chickens are grown: neither reason holds.
  Farm(Chicken(0, 1, 1) + ", " + Chicken(1, 2, 0) + ", " + Chicken(2, 2, 1));
  EXPECT_FALSE(ChickenPlayHelper::HadRedPoint(61)) << "full, two grown";
}

// The choice takes the longest items first, fills the rest with short ones, and rounds up so that
// the time is covered. For 9 minutes that is two items of 5, which leaves 1 minute over.
TEST_F(ChickenPlayDataTest, TheAutomaticChoiceOfSpeedUpItems) {
  struct Case {
    const char* what;
    long long left;
    std::vector<std::pair<int, int>> held, chosen;
  };
  // At 115 minutes one hour item leaves 55, or eleven short ones; a second hour item replaces
  // them, giving 120 minutes. At 125 minutes with one hour item owned, the remaining 65 are
  // exactly 13 short ones. The last case needs far more items than are held, so the counts must
  // stop at the 9 owned of each.
  for (const Case& c : std::vector<Case>{
           {"past its end", -10, {{801, 9}, {802, 9}}, {}},
           {"nine minutes: short items only, the minute over stays", 9 * 60, {{801, 9}, {802, 9}}, {{801, 2}}},
           {"a longer item replaces a run of short ones", 115 * 60, {{801, 30}, {802, 9}}, {{802, 2}}},
           {"nothing owned: entries of 0", 115 * 60, {}, {{802, 0}, {801, 0}}},
           {"too few hour items: the short ones fill the rest", 125 * 60, {{801, 30}, {802, 1}}, {{802, 1}, {801, 13}}},
           {"an end at the top of the int64: everything owned",
            std::numeric_limits<long long>::max() - kNow,
            {{801, 9}, {802, 9}},
            {{802, 9}, {801, 9}}},
       }) {
    // The bag must be set before the call, since the choice is limited by what is owned at that
    // moment.
    Hold(c.held);
    EXPECT_EQ(Pairs(ChickenPlayHelper::AutoSpeedUp(kNow + c.left)), c.chosen) << c.what;
  }
  // An end of 0 lies long before the clock, so nothing is left to shorten and the list is empty.
  EXPECT_TRUE(ChickenPlayHelper::AutoSpeedUp(0).empty());
  // An item that removes no time is never chosen (it would divide by zero).
  Items("801,1,0\n802,1,60\n");
  Hold({{801, 9}, {802, 9}});
  // Item 801 is skipped, and one hour item covers the 30 minutes with 30 to spare.
  EXPECT_EQ(Pairs(ChickenPlayHelper::AutoSpeedUp(kNow + 30 * 60)), (std::vector<std::pair<int, int>>{{802, 1}}));
}

TEST_F(ChickenPlayDataTest, DisplayRulesOfAKind) {
  EXPECT_EQ(ChickenViewHelper::GetTime(kNow, 1), kNow + 30 * 60);
  // A kind without a row has no growth time, so its end is its start and its whole growth is 0
  // seconds.
  EXPECT_EQ(ChickenViewHelper::GetTime(kNow, 7), kNow);
  EXPECT_EQ(ChickenViewHelper::GetMaxTime(2), 3600);
  EXPECT_EQ(ChickenViewHelper::GetMaxTime(7), 0);
  // The Scale list is read by state, growing first and grown second; a missing entry counts as 1.
  EXPECT_FLOAT_EQ(ChickenViewHelper::GetModesScale(1, pbproto::ChickenStateType::ChickenStateGrow), 0.5f);
  EXPECT_FLOAT_EQ(ChickenViewHelper::GetModesScale(1, pbproto::ChickenStateType::ChickenStateMature), 1.5f);
  EXPECT_FLOAT_EQ(ChickenViewHelper::GetModesScale(2, pbproto::ChickenStateType::ChickenStateMature), 1.0f) << "one scale only";
  // The first argument is the rate and the second the name, so the template can put them in either
  // order: the pair 1, 70 becomes "Hen 70%".
  player::PlayerTestBed::LoadTexts("ChickenOverviewDoc,{1} {0}%\n");
  EXPECT_EQ(ChickenViewHelper::GetDes(1), "Hen 70%,Rooster 30%") << "the lone last entry is left out";
  EXPECT_EQ(ChickenViewHelper::GetDes(2), " 100%") << "a missing kind has no name";
  EXPECT_EQ(ChickenViewHelper::GetDes(7), "");
  player::PlayerTestBed::LoadTexts("ChickenOverviewDoc,{5} {0\n");
  EXPECT_EQ(ChickenViewHelper::GetDes(2), "{5} {0") << "a broken placeholder is written as it is";
  player::PlayerTestBed::LoadTexts();
}

TEST_F(ChickenPlayDataTest, RequestsReachTheServerAndItsPushesLand) {
  ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType::ChickenReqBuy, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return ChickenPlayHelper::GetChickenInfo(0) != nullptr; }));
  const auto buys = bed_.Sent<pbproto::ChickenRequest>("ChickenRequest");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].activityID, 1006);
  // The second parameter was left at its default 0 and is still written to the message.
  EXPECT_TRUE(buys[0].ShouldSerializeprama2());
  EXPECT_EQ(buys[0].prama1(), 1);
  const std::vector<pbproto::GroupItem> items = ChickenPlayHelper::AutoSpeedUp(kNow + 10 * 60);
  ChickenPlayHelper::GrowReq(0, &items);
  // The record is looked up anew at each step, because a push may replace or move the entries of
  // ChickenInfos and leave an older pointer dangling. The lookup cannot be null at the start, as
  // the wait above saw slot 0 filled.
  ASSERT_TRUE(bed_.Loop().StepUntil(
      [&] { return ChickenPlayHelper::GetChickenInfo(0)->state == pbproto::ChickenStateType::ChickenStateMature; }));
  // A null list is a valid argument: the request goes out with an empty item list, even though the
  // chicken is already grown.
  ChickenPlayHelper::GrowReq(0, nullptr);
  bed_.Loop().StepFrames(2);
  const auto grows = bed_.Sent<pbproto::ChickenGrowRequest>("ChickenGrowRequest");
  ASSERT_EQ(grows.size(), 2u);
  EXPECT_TRUE(grows[1].itemList.empty());
  // Without a season row the request still goes, for activity 0.
  ActivityTemplateData::ActivitySeasonId = 99;
  ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType::ChickenReqSold, 0);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(bed_.Sent<pbproto::ChickenRequest>("ChickenRequest").back().activityID, 0);
}

TEST_F(ChickenPlayDataTest, AGameLoginEmptiesTheFarmASilentReloginKeepsIt) {
  Farm(Chicken(0, 1, 1));
  ChickenPlayHelper::IsCheck = true;
  ASSERT_TRUE(bed_.LogIn());  // a silent relogin runs no reset
  EXPECT_EQ(Slots(), (std::vector<int>{0}));
  EXPECT_TRUE(ChickenPlayHelper::IsCheck);
  // This runs the reset of a real game login, which clears both the list and IsCheck.
  bed_.Home().ResetForLogin();
  EXPECT_TRUE(Slots().empty());
  EXPECT_FALSE(ChickenPlayHelper::IsCheck);
}

}  // namespace chicken_play_data_test
}  // namespace activity
