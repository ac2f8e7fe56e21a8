/*
 * Checks the red dots and hero counts by loading small config tables, pushing server notices and
 * asking the helpers after each step. Within a test the steps build on each other: a push replaces
 * or extends the state that the next expectation reads, so their order matters. Most expectations
 * come in pairs, where one changed input turns the answer around.
 */
#include <gtest/gtest.h>

#include "config/AltarCellTable.h"
#include "config/HeroRecommendTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroMaxData.h"
#include "hero/data/HeroRecommendHelper.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/testing/HeroTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class HeroRedDotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 5 in row 103, where the others have 1, puts that hero in a later season; the handbook
    // test depends on it.
    HT::LoadHeroes("101,4,0,3,6,1,,A,,,\n102,5,0,3,6,1,,B,,,\n103,5,0,3,6,5,,C,,,\n");
    // Header rows come first: names, types, short names and an empty one. The data starts with
    // cell 1.
    player::LoadCsvText(config::AltarCellTable::Instance(), "ID,InitValid\nint32,int32\ni,v\n,\n1,0\n2,0\n3,0\n");
    bed_.LogIn();
  }
  void Cells(const std::string& cells) { bed_.Push("AltarCellNotify", "{\"isInit\": true, \"infoList\": [" + cells + "]}"); }
  static std::string Cell(int id, const char* state) {
    return "{\"CellID\": " + std::to_string(id) + ", \"State\": \"" + state + "\", \"StateEndTime\": 0}";
  }
  HeroTestBed bed_;
};

TEST_F(HeroRedDotTest, AltarRedDot) {
  // The three heroes occupy cells 1 to 3, so there is neither a free hero nor an empty valid cell,
  // and only the state of the cells can light the dot.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 0, "\"AltarCellID\": 1") + ", " +
                  HT::Hero("b", 102, 5, 0, 0, "\"AltarCellID\": 2") + ", " + HT::Hero("c", 102, 5, 0, 0, "\"AltarCellID\": 3") +
                  "]}");
  Cells(Cell(1, "AltarCellStateValid"));
  EXPECT_FALSE(HomeHeroHelper::CheckAltarRedPoint(bed_.Agent()));  // no altar push yet
  bed_.Push("AltarNotify", R"({"Level": 100, "Grade": 3, "Weapon": "", "Clothes": "", "Pants": "", "Shoe": ""})");
  EXPECT_EQ(HomeHeroHelper::GetHeroAltarSlotCnt(), 3);
  // The altar cell addition adds cells; one past any count adds none.
  for (const auto& [value, cells] : std::vector<std::pair<std::string, int>>{{"2", 5}, {"1e300", 3}, {"-1e300", 3}}) {
    // Added to the base count of 3, the value 2 gives 5. The two huge values leave 3: they are
    // dropped, not clamped to the nearest limit.
    bed_.Push(
        "AdditionNotify",
        R"({"isInit": true, "infoList": [{"additionType": "AdditionAltarCell", "additionID": 0, "value": )" + value + "}]}");
    EXPECT_EQ(HomeHeroHelper::GetHeroAltarSlotCnt(), cells) << value;
  }
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": []})");
  // Fewer cells than the maximum and none unlocking: a cell can be opened.
  EXPECT_TRUE(HomeHeroHelper::CheckAltarRedPoint(bed_.Agent()));
  // All cells valid and occupied, the maximum reached, no free hero.
  Cells(Cell(1, "AltarCellStateValid") + ", " + Cell(2, "AltarCellStateValid") + ", " + Cell(3, "AltarCellStateValid"));
  EXPECT_FALSE(HomeHeroHelper::CheckAltarRedPoint(bed_.Agent()));
  // One cell unlocking and fewer cells than the maximum: still nothing.
  Cells(Cell(1, "AltarCellStateValid") + ", " + Cell(2, "AltarCellStateUnlocking"));
  EXPECT_FALSE(HomeHeroHelper::CheckAltarRedPoint(bed_.Agent()));
  // An unlocked cell waits to be made valid.
  Cells(Cell(1, "AltarCellStateUnlocked"));
  EXPECT_TRUE(HomeHeroHelper::CheckAltarRedPoint(bed_.Agent()));
  // A valid empty cell with a free hero low enough.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("free", 101, 5) + "]}");
  // Cell 2 is kept unlocking so that the rule for opening another cell stays quiet, as shown
  // above. The dot can then only come from the free hero and the empty cell 1.
  Cells(Cell(1, "AltarCellStateValid") + ", " + Cell(2, "AltarCellStateUnlocking"));
  EXPECT_TRUE(HomeHeroHelper::HasHeroForAltar(bed_.Agent()));
  EXPECT_TRUE(HomeHeroHelper::CheckAltarRedPoint(bed_.Agent()));
}

TEST_F(HeroRedDotTest, HandbookAndRecommendationsByCounter) {
  // Row 1 needs heroes 101 and 102. Row 2 needs only 101 but belongs to season 9, so it must stay
  // out even when 101 has been owned.
  player::LoadCsvText(config::HeroRecommendTable::Instance(),
                      "ID,Seasons,Heros\nint32,int32,list<int32>\ni,s,h\n,,\n1,1,\"101,102\"\n2,9,\"101\"\n");
  EXPECT_FALSE(HomeHeroHelper::CheckHandbookRedPoint(bed_.Agent(), 0));
  EXPECT_FALSE(HeroRecommendHelper::CheckRedPoint());
  // Handbook states: 101 owned and unclaimed, 102 claimed, 103 (a later season) unclaimed.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 111, "SubType": 101, "Value": 1},
      {"Type": 111, "SubType": 102, "Value": 2}, {"Type": 111, "SubType": 103, "Value": 1}]})");
  EXPECT_TRUE(HomeHeroHelper::CheckHandbookRedPoint(bed_.Agent(), 0));
  // The second argument narrows the check to heroes with that value in the second column of their
  // row: 4 finds 101, while 5 leaves the claimed 102 and the later 103. With 0 the hero 101 is
  // found too.
  EXPECT_TRUE(HomeHeroHelper::CheckHandbookRedPoint(bed_.Agent(), 4));
  EXPECT_FALSE(HomeHeroHelper::CheckHandbookRedPoint(bed_.Agent(), 5));  // 103 belongs to a later season
  EXPECT_TRUE(HeroRecommendHelper::CheckRedPoint());                     // both heroes of row 1 were owned once
  EXPECT_TRUE(HomeHeroHelper::CheckMainHeroRedPoint(bed_.Agent()));
  // The subtype is the recommendation row's id, and a value above 0 means claimed. Row 2 is
  // complete by now, so the false below also shows that its season keeps it out.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 113, "SubType": 1, "Value": 1}]})");
  EXPECT_FALSE(HeroRecommendHelper::CheckRedPoint());  // claimed

  // Sending does not check the season or the heroes, so row 2 goes out as well; callers decide
  // when to offer the claim.
  HeroRecommendHelper::SendHeroRecommendRequest(2);
  bed_.WaitRequests("HeroRecommendAwardRequest", 1);
  EXPECT_EQ(bed_.Requests<pbproto::HeroRecommendAwardRequest>("HeroRecommendAwardRequest")[0].recommendID, 2);
}

TEST_F(HeroRedDotTest, BagFullNoticeAndHeroCount) {
  int opened = 0;
  HeroServices::Get().openHeroBagMaxTip = [&] { ++opened; };
  bool dirtySeen = false;
  // The flag is sampled on each frame and remembered, because it may be cleared again by the time
  // the push returns.
  bed_.Player().WatchFrames([&] { dirtySeen = dirtySeen || bed_.Agent().Get<HeroMaxData>().IsDirty(); });
  bed_.Push("ItemHeroMaxNotify", R"({"isMax": false})");
  EXPECT_TRUE(dirtySeen);
  EXPECT_EQ(opened, 0);
  bed_.Push("ItemHeroMaxNotify", R"({"isMax": true})");
  // The watcher refers to a local variable of this test, so it is removed before that variable
  // goes away.
  bed_.Player().StopWatching();
  EXPECT_EQ(opened, 1);
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + ", " + HT::Hero("b", 102, 5) + "]}");
  EXPECT_EQ(HeroMaxData::GetHeroCount(), 2u);
}

TEST_F(HeroRedDotTest, StarUpSlotChecksCountFreeHeroesAndCards) {
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,SubType,Value1,Value2\nint32,int32,int32,int32,int32\ni,t,s,a,b\n,,,,\n900,1,6001,4,5\n");
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("t", 101, 5) + ", " + HT::Hero("m1", 101, 5) + ", " +
                  HT::Hero("m2", 102, 5) + ", " + HT::Hero("seat", 101, 5, 1) + "]}");
  std::vector<HeroWrapInfo> heroes;
  for (const auto& h : bed_.Agent().Get<HeroData>().heroList) heroes.emplace_back(h);
  // The first slot needs three 5-star heroes of any race; the second needs one and already holds
  // "m2".
  std::vector<StarRiseCard> cards = {{StarRiseSource::ALL, 5, 3, {}}, {StarRiseSource::SameRare, 5, 1, {"m2"}}};
  // m2 is used by the other slot: m1 alone is free for the any-race slot.
  EXPECT_FALSE(HomeHeroHelper::CanStarUpOfALLRace(cards, cards[0], "t", heroes));
  // "t" is the hero being raised, "seat" is seated and "m2" is used, so only "m1" counts. Two
  // cards make it 1 + 2 = 3, just enough.
  bed_.SetItems({{"card", 900, 2, false}});
  EXPECT_TRUE(HomeHeroHelper::CanStarUpOfALLRace(cards, cards[0], "t", heroes));
  EXPECT_TRUE(HomeHeroHelper::CanStarUpOfSameRace(cards, cards[1], "t", 4, heroes));
  EXPECT_TRUE(HomeHeroHelper::CanStarUpOfSelfCard(cards, {StarRiseSource::Role, 5, 1, {}}, "t", 101, heroes));
  // Only "m1" is a free copy of hero 101. The two cards do not help here, so a need of 2 fails.
  EXPECT_FALSE(HomeHeroHelper::CanStarUpOfSelfCard(cards, {StarRiseSource::Role, 5, 2, {}}, "t", 101, heroes));
  // The last argument is the slot to leave out: "m2" is found in the second slot unless that slot
  // itself is skipped.
  EXPECT_TRUE(HomeHeroHelper::Contains(cards, "m2", &cards[0]));
  EXPECT_FALSE(HomeHeroHelper::Contains(cards, "m2", &cards[1]));
}

}  // namespace
}  // namespace hero
