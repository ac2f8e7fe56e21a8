/*
 * Checks the trade rules from push to answer: a test pushes a voyage as JSON through the test bed,
 * TradeData stores it, and TradeHelper is asked for rates, prices, limits and requests. SetUp
 * fills the season's nested tables with a few small rows, so the expected numbers follow from
 * those rows and the pushed legs. Each push replaces the voyage before it, which lets one test go
 * through several voyages in turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "companion/CompanionServices.h"
#include "companion/testing/CompanionTestBed.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "config/ActivityDiamondShipCarryTable.h"
#include "config/ActivityDiamondShipMapTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "net/messages/diamond.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace companion {
namespace {

struct Leg {
  int mapId;
  int multi;
  bool view;
};

// Legs are joined with commas, none before the first, so an empty list still gives valid JSON.
// ActivityId 28 and Turn 3 are fixed here because the request test expects them back.
std::string VoyageJson(int curIndex, const std::vector<Leg>& legs) {
  std::string list;
  for (const Leg& l : legs) {
    // The std::string around the first literal is needed: two plain character pointers cannot be
    // added.
    list += (list.empty() ? "" : ",") + std::string("{\"mapId\": ") + std::to_string(l.mapId) +
            ", \"multi\": " + std::to_string(l.multi) + ", \"index\": 0, \"view\": " + (l.view ? "true" : "false") +
            ", \"moveAdd\": 0}";
  }
  return "{\"IsInit\": false, \"info\": {\"mapInfo\": [" + list + "], \"curIndex\": " + std::to_string(curIndex) +
         ", \"ActivityId\": 28, \"Turn\": 3, \"Count\": 40, \"PayAwardCount\": 1}}";
}

class TradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<TradeData>();
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n100100,28,3\n");
    // The nested tables hang from the season row, so the row has to be loaded before they can be
    // filled.
    auto& season = const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(100100));
    // The limit of 50 differs from the helper's built-in 1000, so an answer of 50 can only come
    // from this table.
    player::LoadCsvText(*season.ActivityParameterTable(),
                        "sName,sValue\nstring,string\na,b\n,\nDiamondShipCovertToDiamond,10\n"
                        "DiamondShipMaxCarryGood,50\n");
    // The row for 500 stands before the row for 200 on purpose: only then do the last matching row
    // and the row with the highest matching Count differ.
    player::LoadCsvText(*season.ActivityDiamondShipCarryTable(),
                        "Count,MaxCarry\nint32,int32\na,b\n,\n0,100\n500,200\n200,150\n");
    player::LoadCsvText(*season.ActivityDiamondShipMapTable(),
                        "ID,Index,Multi\nint32,int32,int32\na,b,c\n,,\n1,1,5\n1,2,6\n2,1,7\n");
    // The goods.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n2525,Goods,100,1\n");
    bed_.LogIn("t-ann");
  }
  // The season table is reached through a shared instance, so rows left in it would leak into the
  // next test.
  void TearDown() override { config::ActivitySeasonTable::Instance().Unload(); }
  core::GameAgent& A() { return bed_.Agent(); }

  CompanionTestBed bed_;
};

TEST_F(TradeTest, TheRateMultipliesTheRevealedLegsUpToTheCurrentOne) {
  EXPECT_FLOAT_EQ(TradeHelper::GetRate(A()), 1.0f);
  EXPECT_EQ(A().Get<TradeData>().GetMapInfo(), nullptr);
  bed_.Push("DiamondShipNotify", VoyageJson(3, {{1, 2000, true}, {2, -1000, true}, {3, 5000, false}, {4, 3000, true}}));
  // Leg 1 gives 1.2 and leg 2 gives 0.9, together 1.08. Leg 3 is current but not revealed, and leg
  // 4 lies beyond the current one, so neither counts.
  EXPECT_FLOAT_EQ(TradeHelper::GetRate(A()), 1.08f);
  ASSERT_NE(A().Get<TradeData>().GetMapInfo(), nullptr);
  // The current leg is found even while it is not revealed; the view flag matters only to the
  // rate.
  EXPECT_EQ(A().Get<TradeData>().GetMapInfo()->multi, 5000);
  // 1.08 x 10 x 3 is 32.4, floored to 32.
  EXPECT_EQ(TradeHelper::GetPrice(A(), 3), 32);
  EXPECT_EQ(TradeHelper::GetOriginPrice(3), 30);
  // Before setting out no leg is current and none counts.
  bed_.Push("DiamondShipNotify", VoyageJson(0, {{1, 2000, true}}));
  EXPECT_EQ(A().Get<TradeData>().GetMapInfo(), nullptr);
  EXPECT_FLOAT_EQ(TradeHelper::GetRate(A()), 1.0f);
}

// The price is worked out in single precision: a rate a hair under a whole step (0.9f) times the
// 10 diamonds of a unit comes to a whole number there, where double precision floors one lower.
TEST_F(TradeTest, PricesAreWorkedOutInSinglePrecision) {
  struct Case {
    std::vector<Leg> legs;
    std::int64_t amount;
    std::int64_t price;
  };
  const Case cases[] = {
      {{{1, -1000, true}}, 1, 9},                               // 0.9f x 10 x 1: 8 in double
      {{{1, -1000, true}}, 10, 90},                             // 89 in double
      {{{1, -1000, true}}, 3, 27},  {{{1, 800, true}}, 3, 32},  // 1.08: the same either way
      {{{1, 0, true}}, 7, 70},
  };
  for (const Case& c : cases) {
    bed_.Push("DiamondShipNotify", VoyageJson(1, c.legs));
    EXPECT_EQ(TradeHelper::GetPrice(A(), c.amount), c.price) << c.legs[0].multi << " x " << c.amount;
  }
  // The price without change passes through single precision too: above 2^24 diamonds the
  // product rounds to the nearest float.
  EXPECT_EQ(TradeHelper::GetOriginPrice(3), 30);
  // 16777210 is still below 2^24 (16777216), so a float holds it exactly.
  EXPECT_EQ(TradeHelper::GetOriginPrice(1677721), 16777210);
  // Floats above 2^25 lie 4 apart: the product falls midway between 33554448 and 33554452, and the
  // tie goes to the even one.
  EXPECT_EQ(TradeHelper::GetOriginPrice(3355445), 33554448);  // 33554450 is no float
}

TEST_F(TradeTest, PricesOfLargeLoadsDoNotWrap) {
  bed_.Push("DiamondShipNotify", VoyageJson(1, {{1, 0, true}}));
  // 4,000,000,000 does not fit a signed 32-bit integer, yet a float holds it exactly, so no
  // rounding blurs the check.
  EXPECT_EQ(TradeHelper::GetOriginPrice(400000000), 4000000000LL);
  EXPECT_EQ(TradeHelper::GetPrice(A(), 400000000), 4000000000LL);
  // Loads at the int64's ends: the prices are held there.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::lowest();
  for (std::int64_t load : {kMax, kMin}) {
    SCOPED_TRACE(load);
    // Ten times either end is far outside the range, so the held price equals the load itself.
    EXPECT_EQ(TradeHelper::GetOriginPrice(load), load);
    EXPECT_EQ(TradeHelper::GetPrice(A(), load), load);
  }
  // Legs whose server multipliers make the rate infinite: the price of a load is held at the
  // maximum, of no load (not a number) nothing.
  std::vector<Leg> legs;
  // Each leg multiplies the rate by about 214,749, so nine of them reach about 10^48, past the
  // float's maximum of about 3.4 x 10^38.
  for (int leg = 1; leg <= 9; ++leg) legs.push_back({leg, 2147483647, true});
  bed_.Push("DiamondShipNotify", VoyageJson(9, legs));
  ASSERT_TRUE(std::isinf(TradeHelper::GetRate(A())));
  EXPECT_EQ(TradeHelper::GetPrice(A(), 1), kMax);
  // Infinity times zero is not a number, which GetPrice turns into 0 before it converts.
  EXPECT_EQ(TradeHelper::GetPrice(A(), 0), 0);
}

TEST_F(TradeTest, TheCarryLimitIsTheLastQualifyingRowInTableOrder) {
  struct Case {
    int owned;
    int carry;
  };
  // With 600 owned all three rows match and the last one, 150, wins over the 200 before it. With
  // 300 the row for 500 is skipped, and with 100 only the first row matches.
  for (const Case c : {Case{600, 150}, Case{300, 150}, Case{100, 100}}) {
    bed_.Push("MoneyNotify",
              "{\"isInit\": false, \"infoList\": [{\"MoneyID\": 2525, \"Amount\": " + std::to_string(c.owned) + "}]}");
    EXPECT_EQ(TradeHelper::MaxCarry(A()), c.carry) << c.owned;
  }
  // With the carry rows gone MaxCarry never enters its loop and returns the season's parameter.
  config::ActivitySeasonTable::Instance().Get(100100)->ActivityDiamondShipCarryTable()->Unload();
  EXPECT_EQ(TradeHelper::MaxCarry(A()), 50);  // DiamondShipMaxCarryGood
}

TEST_F(TradeTest, RateTexts) {
  // Zero counts as a gain, so it gets the green colour and a plus sign.
  EXPECT_EQ(TradeHelper::GetRateString(0), "[color=#60fe36]+0%[/color]");
  EXPECT_EQ(TradeHelper::GetRateString(25), "[color=#60fe36]+25%[/color]");
  EXPECT_EQ(TradeHelper::GetRateString(-12.5f), "[color=#ff0000]-12.5%[/color]");
}

TEST_F(TradeTest, RequestsNeedAVoyageAndEchoItsActivityAndTurn) {
  core::LogCapture log;
  EXPECT_FALSE(TradeHelper::RequestNext(A()));
  EXPECT_TRUE(log.Contains("no voyage is known yet"));
  // A voyage without legs is enough: the requests read only its activity and turn.
  bed_.Push("DiamondShipNotify", VoyageJson(0, {}));
  EXPECT_TRUE(TradeHelper::RequestGo(A(), 120));
  EXPECT_TRUE(TradeHelper::RequestNext(A()));
  EXPECT_TRUE(TradeHelper::RequestSell(A(), 40));
  EXPECT_TRUE(TradeHelper::RquestAniPlay(A()));
  EXPECT_TRUE(TradeHelper::RequestGetItem(A()));
  ASSERT_TRUE(bed_.WaitSent("DiamondShipRequest", 5));
  const auto sent = bed_.Sent<pbproto::DiamondShipRequest>("DiamondShipRequest");
  ASSERT_EQ(sent.size(), 5u);
  using R = pbproto::DiamondShipReqType;
  // The kinds stand in the order of the five calls above, as each sent message is compared by its
  // position.
  const R kinds[] = {R::DiamondShipReqInit, R::DiamondShipReqMove, R::DiamondShipReqReceive, R::DiamondShipReqCheckView,
                     R::DiamondShipReqReceivePayAward};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].ReqType, kinds[i]);
    EXPECT_EQ(sent[i].ActivityId, 28);
    EXPECT_EQ(sent[i].Turn, 3);
    // Only setting out (0) and selling (2) carry an amount; the other three must leave the field
    // unset, not send a zero.
    EXPECT_EQ(sent[i].ShouldSerializeValue(), i == 0 || i == 2) << i;
  }
  EXPECT_EQ(sent[0].Value(), 120);
  EXPECT_EQ(sent[2].Value(), 40);
}

TEST_F(TradeTest, LegRowsAndTheQuestDot) {
  const auto* rows = TradeHelper::GetActivityDiamondShipMap(1);
  ASSERT_NE(rows, nullptr);
  // Two of the three loaded rows have the id 1; the row of leg 2 must not appear.
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1]->Multi, 6);
  // SetUp puts no rows in the predict table, so there is none to find.
  EXPECT_EQ(TradeHelper::GetDiamondShipMapPredict(1), nullptr);
  EXPECT_FALSE(TradeHelper::GetTaskRedDot());
  std::int32_t askedSeason = 0;
  CompanionServices::Get().seasonQuests = [&](std::int32_t type, std::int32_t seasonId) {
    askedSeason = seasonId;
    std::vector<pbproto::QuestInfo> quests(2);
    quests[0].State = pbproto::QuestStateType::QuestStateInProcess;
    // Only a question for type 1 gets a complete quest, so a lit dot also proves which type was
    // asked for.
    quests[1].State = type == 1 ? pbproto::QuestStateType::QuestStateComplete : pbproto::QuestStateType::QuestStateInProcess;
    return quests;
  };
  EXPECT_TRUE(TradeHelper::GetTaskRedDot());
  EXPECT_EQ(askedSeason, 100100);
  // The stub holds a reference to askedSeason, so it must be taken out before this test's
  // variables go.
  CompanionServices::Reset();
}

TEST_F(TradeTest, TheLoginResetForgetsTheVoyage) {
  bed_.Push("DiamondShipNotify", VoyageJson(1, {{1, 2000, true}}));
  ASSERT_NE(A().Get<TradeData>().Info(), nullptr);
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(A().Get<TradeData>().Info(), nullptr);
  // With the voyage forgotten, a request is refused again as it was before the first push.
  EXPECT_FALSE(TradeHelper::RequestNext(A()));
}

}  // namespace
}  // namespace companion
