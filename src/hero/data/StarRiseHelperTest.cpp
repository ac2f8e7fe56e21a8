/*
 * Runs the star-rise helper against small config tables and a logged-in hero test bed. Each test
 * pushes a set of heroes, wraps some of them afresh by uid, and asks either for one hero's next
 * step or for a whole batch plan. The hero ids fix race and highest star, and the star rows fix
 * what each step costs, so the expected numbers follow from the tables in the fixture. A check
 * without a report needs both cost and cards, while one with a report answers for the cards alone.
 */
#include <gtest/gtest.h>

#include "config/HeroAwakeTable.h"
#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/testing/HeroTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class StarRiseHelperTest : public ::testing::Test {
 protected:
  // The tables are process-wide instances, so they are loaded again for each test, and before
  // LogIn. A HeroStar row is keyed by the star it leads to: a hero at 5 pays row 6,0. List cells
  // hold pairs, so "1,10" in NeedItems is ten of item 1 and "5,2" in NeedSameRace is two heroes at
  // 5 stars.
  void SetUp() override {
    HT::LoadHeroes(
        "101,4,0,3,6,1,,A,,,\n102,4,0,3,6,1,,B,,,\n103,5,0,3,6,1,,C,,,\n104,4,0,3,14,1,,D,,,\n"
        "105,4,0,3,15,1,,E,,,\n106,1,0,3,6,1,,F,,,\n");
    player::LoadCsvText(config::HeroStarTable::Instance(),
                        "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                        "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "4,0,,,,\n"
                        "5,0,\"1,10\",\"4,1\",,\n"           // from 4: one copy of the same hero at 4 stars
                        "6,0,\"1,10\",,\"5,2\",\n"           // from 5: two heroes of the race at 5 stars
                        "7,0,\"1,10\",,,\"5,1,6\"\n"         // from 6: an odd-length list
                        "8,0,,,,\n8,1,\"1,10\",,\"5,3\",\n"  // from 8.0: three heroes of the race at 5 stars
                        "9,0,,,,\n14,0,,,,\n15,0,,,,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    player::LoadCsvText(config::HeroAwakeTable::Instance(), "Level,NeedItems\nint32,list<int32>\nl,n\n,\n1,\"1,5\"\n2,\"1,5\"\n");
    config::HeroAwakeTable::Instance().SetMaxAwake(99);
    // Item 900 stands for a race 4 hero at 5 stars and 901 for a race 5 one; heroes 101, 102, 104
    // and 105 are race 4, 103 is race 5.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Value2\nint32,int32,int32,int32,int32\ni,t,s,a,b\n,,,,\n"
                        "1,100,0,0,0\n900,1,6001,4,5\n901,1,6001,5,5\n");
    bed_.LogIn();
  }
  // Takes hero objects already joined by commas, without the enclosing brackets.
  void Push(const std::string& heroes) { bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + heroes + "]}"); }
  // Looks the hero up at the time of the call, so the uid must have been pushed before.
  HeroWrapInfo W(const std::string& uid) { return HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at(uid)); }
  HeroTestBed bed_;
};

TEST_F(StarRiseHelperTest, SameRaceCardsUseItemsFirstAndDrawThemDown) {
  // Target t is at 5 stars, so row 6,0 asks for two race 4 heroes at 5. Hero m would count for
  // one, but the expected cards are all items.
  Push(HT::Hero("t", 101, 5) + ", " + HT::Hero("m", 102, 5));
  bed_.SetItems({{"card1", 900, 3, false}, {"other", 901, 9, false}});
  StarRiseData data(0, 0);
  StarRiseCell cell("t");
  EXPECT_TRUE(StarRiseHelper::CanStarUp(bed_.Agent(), W("t"), data, &cell));
  // One entry per copy used: the uid appears twice because two of its three copies are taken,
  // which leaves 1 in the pool below.
  EXPECT_EQ(cell.selecteds, (std::vector<std::string>{"card1", "card1"}));
  EXPECT_EQ(cell.needItems.at(1), 10);
  ASSERT_EQ(data.ItemInfos().size(), 2u);
  EXPECT_EQ(data.ItemInfos()[0].num, 1);
  EXPECT_EQ(data.ItemInfos()[1].num, 9);  // a card of another race is not touched
  // Without a report, the shared stack: cost owned (50 of money 1) and cards there.
  EXPECT_TRUE(StarRiseHelper::CanStarUp(bed_.Agent(), W("t"), CardStack::Default(), nullptr));
  // The draw-down went to data alone; the default stack reads the owned cards anew, so both of
  // these calls still find enough.
  EXPECT_TRUE(HomeHeroHelper::CanStarUp(bed_.Agent(), W("t")));
}

TEST_F(StarRiseHelperTest, ShortagesWithAndWithoutAReport) {
  // Target at 8.0 needs three 5-star heroes of its race; two are free, a bonded, a seated and
  // another race's hero do not count.
  Push(HT::Hero("t", 105, 8) + ", " + HT::Hero("f1", 101, 5) + ", " + HT::Hero("f2", 102, 5) + ", " + HT::Hero("bond", 101, 5) +
       ", " + HT::Hero("seat", 102, 5, 1) + ", " + HT::Hero("race5", 103, 5));
  bed_.Push("HeroBondNotify", R"({"HeroUID": "bond", "BondHeroUID": "race5"})");
  // Of the six heroes only f1 and f2 count, so the step is 2 of 3 short. The same question is
  // asked again with a report to read those numbers.
  EXPECT_FALSE(StarRiseHelper::CanStarUp(bed_.Agent(), W("t"), CardStack::Default(), nullptr));
  CardProgressReport report;
  EXPECT_FALSE(StarRiseHelper::CanStarUp(bed_.Agent(), W("t"), CardStack::Default(), &report));
  EXPECT_EQ(report.Value, 2);
  EXPECT_EQ(report.Max, 3);

  // With a report the answer speaks of the cards alone: enough cards, cost not owned.
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 0}]})");
  // The target is now hero 101 at 5 stars, whose row asks for two of its race; m1 and m2 fill it
  // exactly.
  Push(HT::Hero("t", 101, 5) + ", " + HT::Hero("m1", 101, 5) + ", " + HT::Hero("m2", 102, 5));
  CardProgressReport enough;
  EXPECT_TRUE(StarRiseHelper::CanStarUp(bed_.Agent(), W("t"), CardStack::Default(), &enough));
  EXPECT_EQ(enough.Value, 2);
  // Same hero, same stack, no report: now the cost counts, and 0 of money 1 cannot pay 10.
  EXPECT_FALSE(StarRiseHelper::CanStarUp(bed_.Agent(), W("t"), CardStack::Default(), nullptr));
}

TEST_F(StarRiseHelperTest, HighestStarAwakeningAndBadRows) {
  Push(HT::Hero("at14", 104, 14) + ", " + HT::Hero("at15", 105, 15) + ", " + HT::Hero("odd", 105, 6) + ", " +
       HT::Hero("nostep", 105, 9) + ", " + HT::Hero("norow", 999, 3));
  EXPECT_FALSE(StarRiseHelper::CanStarUp(bed_.Agent(), W("at14"), CardStack::Default(), nullptr));  // 14 not above StarUpHL
  CardProgressReport report;
  EXPECT_TRUE(StarRiseHelper::CanStarUp(bed_.Agent(), W("at15"), CardStack::Default(), &report));  // HeroAwake row 1
  // An awakening row lists items only, so there are no cards to count and Max stays 0.
  EXPECT_EQ(report.Max, 0);
  // The capture has to exist before the call that logs. Hero odd is at 6 stars, so it reads row
  // 7,0, whose three numbers do not form pairs.
  core::LogCapture log;
  EXPECT_FALSE(StarRiseHelper::CanStarUp(bed_.Agent(), W("odd"), CardStack::Default(), &report));
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "odd length"));
  EXPECT_FALSE(StarRiseHelper::CanStarUp(bed_.Agent(), W("nostep"), CardStack::Default(), nullptr));  // star 10 has no rows
  // Hero id 999 is not among the loaded heroes, so there is no configuration to plan from.
  EXPECT_FALSE(StarRiseHelper::CanStarUp(bed_.Agent(), W("norow"), CardStack::Default(), nullptr));
  EXPECT_EQ(StarRiseHelper::GetUpgradeCostSameHeroCount(W("at14")), 0);
}

TEST_F(StarRiseHelperTest, BatchPlanPaysTheFirstCopyAndDropsTheLast) {
  Push(HT::Hero("x1", 106, 4) + ", " + HT::Hero("x2", 106, 4) + ", " + HT::Hero("x3", 106, 4) + ", " + HT::Hero("six", 101, 6) +
       ", " + HT::Hero("three", 102, 3));
  const auto proposed = StarRiseHelper::GetShouldRiseHeros(bed_.Agent(), 0, 0, nullptr);
  ASSERT_EQ(proposed.size(), 1u);  // one per (hero id, star); 6 and 3 stars never
  EXPECT_EQ(proposed[0].UID(), "x1");
  // Row 5,0 holds "4,1", one copy at 4 stars.
  EXPECT_EQ(StarRiseHelper::GetUpgradeCostSameHeroCount(W("x1")), 1);

  // Zero for race and star narrows nothing here: the plan covers a race 1 target, and its pool
  // still holds race 4 heroes at 6 and 3 stars.
  StarRiseData plan(0, 0);
  EXPECT_TRUE(StarRiseHelper::CalCanRiseHero(bed_.Agent(), plan));
  const auto cells = plan.ToList();
  // Three copies with one needed per rise make one cell: x1 takes x2, and x3 has no copy left to
  // pay with. The pointers in cells belong to plan.
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->heroUID, "x1");
  ASSERT_EQ(cells[0]->cards.size(), 1u);
  EXPECT_EQ(cells[0]->cards[0].source, StarRiseSource::Role);
  EXPECT_EQ(cells[0]->cards[0].inputs, std::vector<std::string>{"x2"});
  const auto request = cells[0]->Request();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->heroUid, "x1");
  EXPECT_EQ(request->sameHeroList, std::vector<std::string>{"x2"});
  EXPECT_FALSE(request->ShouldSerializetargetStar());
  // A cell that is switched off keeps its cards but yields no request.
  cells[0]->willRise = false;
  EXPECT_FALSE(cells[0]->Request().has_value());
  // The pool keeps the heroes no target used.
  std::vector<std::string> pool;
  for (const auto& h : plan.HeroInfos()) pool.push_back(h.UID());
  // x3 is in neither result: it has no cell, and it is not back in the pool.
  EXPECT_EQ(pool, (std::vector<std::string>{"six", "three"}));
}

}  // namespace
}  // namespace hero
