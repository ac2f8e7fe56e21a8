// The pawn-shop model on the activity test bed against the local game server
// (testdata/server/pawnshop.json): the pushes as the node keeps them, the requests a player's
// choices send, the parameter and weight rules, the automatic stamina item use with its refusal,
// and what a game login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/events/PawnShopData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityPawnShopItemTrinketTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivityPawnShopQualityTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "net/messages/item.pb.h"
#include "net/messages/pawnshop.pb.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace detail_PawnShopDataTest {

// The base of all times in the tests: the clock stands at 100 past it, and the season ends 86400
// and closes 172800 after it.
constexpr std::int64_t kStart = 1750003200;

// Gives each test a logged-in player in season 31 with small pawn-shop tables. The helper's
// fields, the tip hook and two config tables are global, so SetUp fills them and TearDown puts
// them back; otherwise one test's state would reach the next.
class PawnShopDataTest : public ::testing::Test {
 protected:
  PawnShopDataTest() : bed_({"testdata/server/activity.json", "testdata/server/pawnshop.json"}) {}
  void SetUp() override {
    // Four heading lines come before the data rows. Season 32 gets no nested tables, which makes
    // it the case for the built-in values.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,1023,1\n32,1023,2\n");
    Parameters("StaminaCost,2\nStaminaRecover,\"300;1;120\"\nStaminaItemID,8109\nStaminaItemUseNum,1\nCloseAheadTime,3600\n");
    bed_.Nested(
        31, &config::ActivitySeason::ActivityPawnShopItemTrinketTable,
        "ID,Name,Icon,BigIcon,Desc\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n1,Vase,ui://P/vase,ui://P/vaseBig,old\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopQualityTable, "ID,Name\nint32,string\na,b\n,\n1,Plain\n2,Fine\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Name,Type\nint32,string,int32\na,b,c\n,,\n8109,Tea,1\n");
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nLackItemTip,no {0} left\n");
    // The clock is set before the login and the season push, so the season is already running when
    // it arrives.
    bed_.SetNow(kStart + 100);
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 31,
                                   .ActivityID = 1023,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kStart + 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kStart + 2 * 86400)}},
                                 true));
    Data();  // made as the start-up's preloading does
    // No screen opens in these tests, so the season is chosen by hand; without it every request
    // and look-up would use season 0.
    PawnShopHelper::ActSeasonId = 31;
    PawnShopHelper::UseItemAuto = false;
    // The hook captures this fixture, so it must be removed before the fixture is gone.
    player::SystemTipHelper::ShowTip = [this](const std::string& text) { tips_.push_back(text); };
  }
  void TearDown() override {
    player::SystemTipHelper::ShowTip = nullptr;
    PawnShopHelper::ActSeasonId = 0;
    PawnShopHelper::UseItemAuto = false;
    config::SystemTipTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  // Puts the heading lines before the given rows. A later call replaces the rows of an earlier
  // one, which the case loop below relies on.
  void Parameters(const std::string& rows) {
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopParameterTable, "sName,sValue\nstring,string\na,b\n,\n" + rows);
  }
  PawnShopData& Data() { return bed_.Agent().Get<PawnShopData>(); }
  // The requests sent so far in sending order, so tests can address them by index.
  std::vector<pbproto::PawnShopRequest> Requests() { return bed_.Sent<pbproto::PawnShopRequest>("PawnShopRequest"); }
  // Answers arrive while the loop runs, so a test steps it until the awaited change shows and only
  // then checks the rest.
  template <class F>
  void Until(F done) {
    bed_.Loop().StepUntil(done);
  }

  ActivityTestBed bed_;
  std::vector<std::string> tips_;
};

TEST_F(PawnShopDataTest, WeightsShowGramsUpTo9999AndKilogramsFromThereOn) {
  // 9999 and 10000 lie on either side of the change of unit, and 12345 shows that single grams
  // survive as the third decimal.
  const struct {
    std::int32_t grams;
    const char* text;
  } cases[] = {{0, "0g"}, {9999, "9999g"}, {10000, "10.000kg"}, {12345, "12.345kg"}};
  for (const auto& c : cases) EXPECT_EQ(PawnShopHelper::FormatWeight(c.grams), c.text) << c.grams;
}

TEST_F(PawnShopDataTest, StaminaParametersComeFromTheSeasonsRows) {
  EXPECT_EQ(PawnShopHelper::StaminaMax(0), 120);
  EXPECT_EQ(PawnShopHelper::StaminaCost(), 2);
  EXPECT_EQ(PawnShopHelper::StaminaItemID(), 8109);
  EXPECT_EQ(PawnShopHelper::StaminaItemUseNum(), 1);
  // Passing 0 selects season 31: its end at 86400 less the 3600 of CloseAheadTime leaves 82800
  // after the start.
  EXPECT_EQ(PawnShopHelper::GetPawnShopEndTime(0), kStart + 86400 - 3600);
  EXPECT_EQ(PawnShopHelper::StaminaMax(32), 100) << "a season without the table";
  EXPECT_EQ(PawnShopHelper::GetPawnShopEndTime(99), 0) << "no season row";

  // The fourth field of "1;2;40;9" is ignored, so the maximum is 40. In the second set the third
  // field exists but is no number, which also reads as 0.
  const struct {
    const char* rows;
    std::int32_t max;
    std::int32_t cost;
  } cases[] = {
      {"StaminaCost,x\nStaminaRecover,\"300;1\"\n", 0, 0},  // two fields: a data error; a cost that is no number
      {"StaminaRecover,\"300;1;abc\"\n", 0, 0},             // no cost row: a data error
      {"StaminaCost,3\nStaminaRecover,\"1;2;40;9\"\n", 40, 3},
  };
  for (const auto& c : cases) {
    Parameters(c.rows);
    EXPECT_EQ(PawnShopHelper::StaminaMax(0), c.max) << c.rows;
    EXPECT_EQ(PawnShopHelper::StaminaCost(), c.cost) << c.rows;
  }
}

// A visit as the player plays it: the start brings a merchant with a trinket, options sorted from
// the lowest success rate and the shelf oldest first; a haggle keeps the goods; the closing
// option's deal marks the sale; the end asks for the next state.
TEST_F(PawnShopDataTest, AVisitFollowsThePushesOfEachChoice) {
  PawnShopHelper::RequestDiscount(1);  // nothing on the counter yet
  PawnShopHelper::RequestStart();
  // Merchant and stamina come in separate pushes, so the wait names both; waiting for one could
  // run the checks before the other arrives.
  Until([&] { return Data().CurMerchant && Data().Stamina == 8; });
  ASSERT_TRUE(Data().CurMerchant);
  EXPECT_EQ(Data().CurMerchant->CurrentPatience(), 5);
  ASSERT_EQ(Data().CurGoods.size(), 1u);
  ASSERT_EQ(Data().Options.size(), 3u);
  // Ids 1 and 3 at the two ends show the order after sorting by success rate.
  EXPECT_EQ(Data().Options[0].ID, 1);
  EXPECT_EQ(Data().Options[2].ID, 3);
  ASSERT_EQ(Data().Items().size(), 2u);
  EXPECT_EQ(Data().Items()[0].UID, "t-0") << "oldest first";
  EXPECT_TRUE(PawnShopHelper::IsOwn("f-2"));
  EXPECT_FALSE(PawnShopHelper::IsOwn(""));
  EXPECT_EQ(PawnShopHelper::GetStoreItem("nope"), nullptr);

  PawnShopHelper::RequestDiscount(1);
  // Patience falling from 5 to 3 is the sign that the haggle's answer has arrived; the request
  // itself changes nothing in the node.
  Until([&] { return Data().CurMerchant->CurrentPatience() == 3; });
  EXPECT_EQ(Data().Options.size(), 2u);
  EXPECT_EQ(Data().CurGoods.size(), 1u) << "a haggle keeps the goods";

  // Option 3 closes the deal, and its push raises IsEnd. The sale's price is then read from
  // SellInfo.
  PawnShopHelper::RequestDiscount(3);
  Until([&] { return Data().IsEnd; });
  ASSERT_TRUE(Data().SellInfo);
  EXPECT_EQ(Data().SellInfo->Price(), 1700);

  PawnShopHelper::RequestEnd();
  // IsEnd falls with the next main push, which carries no goods and no shelf, so both lists must
  // be empty afterwards.
  Until([&] { return !Data().IsEnd; });
  EXPECT_TRUE(Data().CurGoods.empty());
  EXPECT_TRUE(Data().Items().empty());

  const std::vector<pbproto::PawnShopRequest> sent = Requests();
  // In order: the choice at the empty counter, the start, the haggle with option 1, the closing
  // option 3 and the end.
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].ReqType, pbproto::PawnShopRequestType::PawnShopTradeOptionType_TradeOption);
  EXPECT_TRUE(sent[0].ShouldSerializeUID());
  EXPECT_EQ(sent[0].UID(), "") << "an empty counter sends an empty uid";
  EXPECT_EQ(sent[1].ReqType, pbproto::PawnShopRequestType::PawnShopTradeOptionType_Start);
  // The start leaves both fields out altogether, unlike the first request, whose uid is present
  // but empty.
  EXPECT_FALSE(sent[1].ShouldSerializeReqID());
  EXPECT_FALSE(sent[1].ShouldSerializeUID());
  EXPECT_EQ(sent[2].UID(), "t-1");
  EXPECT_EQ(sent[2].ReqID(), 1);
  for (const auto& r : sent) EXPECT_EQ(r.TplId, 31);
}

TEST_F(PawnShopDataTest, ABlindBoxIsOpenedWithReqIdZeroAndItsUid) {
  // Id 5 appears nowhere in the request; the uid alone names the box.
  PawnShopHelper::RequestOpenBlindBox(5, "b-2");
  Until([&] { return static_cast<bool>(Data().SellInfo); });
  const std::vector<pbproto::PawnShopRequest> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // Presence is checked apart from the value, since an absent ReqID could read as 0 too.
  EXPECT_TRUE(sent[0].ShouldSerializeReqID());
  EXPECT_EQ(sent[0].ReqID(), 0);
  EXPECT_EQ(sent[0].UID(), "b-2");
  ASSERT_TRUE(Data().SellInfo);
  EXPECT_EQ(Data().SellInfo->OriginItemType(), pbproto::PawnShopItemType::PawnShopItemType_BlindBoxes);
  // A closed deal marks the sale and the counter in its frame; stamina stays unmarked.
  ASSERT_TRUE(bed_.Deliver("PawnShopItemNotify", R"({"Price": 5})"));
  EXPECT_TRUE(Data().IsDirty(PawnShopDirtyFlag::Sell));
  EXPECT_TRUE(Data().IsDirty(PawnShopDirtyFlag::Normal));
  EXPECT_FALSE(Data().IsDirty(PawnShopDirtyFlag::Stamina));
  // The delivered push replaced the whole record, so the blind-box type of the earlier deal does
  // not survive.
  EXPECT_EQ(Data().SellInfo->OriginItemType(), pbproto::PawnShopItemType::PawnShopItemType_Trinkets) << "absent reads trinkets";
}

TEST_F(PawnShopDataTest, ANewspaperWaitsOnlyWhenBoostsComeBackFromNone) {
  // A lone first push has no earlier count to rise from, 0 then 2 is the one rise from none, 1
  // then 2 had boosts already, and 0 then 0 still has none.
  const struct {
    std::vector<int> boosts;  // the pushes' RemainingBoostTimes in order
    bool waits;
  } cases[] = {{{2}, false}, {{0, 2}, true}, {{1, 2}, false}, {{0, 0}, false}};
  for (const auto& c : cases) {
    // Clears what the last case left; its final count would otherwise act as the earlier push of
    // this case.
    Data().TabloidInfo.reset();
    Data().RecordOpenNewsDialog = false;
    for (int b : c.boosts) {
      ASSERT_TRUE(bed_.Deliver("PawnShopTabloidNotify",
                               R"({"TplId": 31, "TabloidConfId": 1, "RemainingBoostTimes": )" + std::to_string(b) + "}"));
    }
    EXPECT_EQ(Data().RecordOpenNewsDialog, c.waits) << c.boosts.size();
    EXPECT_EQ(Data().TabloidInfo->RemainingBoostTimes(), c.boosts.back());
  }
}

TEST_F(PawnShopDataTest, GoodsRecordsReadTheSeasonsTables) {
  // Type is left unset and reads as a trinket, so the name comes from the trinket table. Condition
  // 9 has no row, which must leave State empty without spoiling the other fields.
  pbproto::PawnShopItem vase;
  vase.ID = 1;
  vase.CurrentQuality = 2;
  vase.CurrentCondition = 9;
  vase.CurrentPrice = 1500;
  vase.Weight = 12;
  PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(vase);
  EXPECT_EQ(info.Name, "Vase");
  EXPECT_EQ(info.BigIconRes, "ui://P/vaseBig");
  EXPECT_EQ(info.Quality, 2);
  EXPECT_EQ(info.QualityName, "Fine");
  EXPECT_EQ(info.State, "") << "no condition row";
  EXPECT_EQ(info.Price, 1500);

  pbproto::PawnShopInventoryItem stored;
  stored.ID = 1;
  // Set to 800 so that the 0 expected below shows the price being dropped and not merely missing.
  stored.CurrentPrice = 800;
  stored.Weight = 40;
  info = PawnShopHelper::GetGoodsInfo(&stored);
  EXPECT_EQ(info.Name, "Vase");
  EXPECT_EQ(info.Price, 0) << "a stored item's price is not carried";
  EXPECT_EQ(info.Weight, 40);
  EXPECT_EQ(PawnShopHelper::GetGoodsInfo(nullptr).Name, "");

  PawnShopHelper::ActSeasonId = 99;  // no season row: a data error, an empty record
  EXPECT_EQ(PawnShopHelper::GetGoodsInfo(vase).Name, "");
}

// With the stamina item held the automatic use sends one item use and waits; the server's
// refusal of a second one ends the wait, so a later stamina push starts nothing.
TEST_F(PawnShopDataTest, TheAutomaticItemUseWaitsForItsPushAndEndsOnARefusal) {
  // Nothing is held yet: the item's name "Tea" goes into the tip's {0}, nothing is sent and no
  // wait begins.
  PawnShopHelper::AutoUseStaminaItem();
  EXPECT_EQ(tips_, (std::vector<std::string>{"no Tea left"}));
  EXPECT_FALSE(PawnShopHelper::UseItemAuto);
  EXPECT_TRUE(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").empty());

  // Puts three of the item in the bag, so the next call finds a uid to use.
  ASSERT_TRUE(bed_.Deliver(
      "ItemNotify",
      R"({"isInit": true, "infoList": [{"ItemUid": "tea-1", "ItemID": 8109, "Num": 3, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  PawnShopHelper::AutoUseStaminaItem();
  EXPECT_TRUE(PawnShopHelper::UseItemAuto);
  Until([&] { return Data().Stamina == 12; });
  EXPECT_EQ(Data().Stamina, 12);
  const auto uses = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].UseType, pbproto::ItemUseType::ItemUseOpen);
  ASSERT_EQ(uses[0].infoList.size(), 1u);
  EXPECT_EQ(uses[0].infoList[0].ItemUid, "tea-1");
  // The amount comes from StaminaItemUseNum, which is 1, and not from the three held.
  EXPECT_EQ(uses[0].infoList[0].Num, 1);

  PawnShopHelper::UseItemAuto = true;    // as the screen leaves it until its stamina push
  PawnShopHelper::AutoUseStaminaItem();  // the script refuses the second use
  // The second call leaves the flag raised, so seeing it fall proves that the refusal's hint
  // reached the node.
  Until([&] { return !PawnShopHelper::UseItemAuto; });
  EXPECT_FALSE(PawnShopHelper::UseItemAuto);
}

TEST_F(PawnShopDataTest, AGameLoginClearsTheLastAccountsShop) {
  // A real visit fills merchant, goods, shelf, options and stamina first; on a fresh node the
  // checks after the reset would pass without any clearing.
  PawnShopHelper::RequestStart();
  Until([&] { return Data().CurMerchant && Data().Stamina == 8; });
  ASSERT_TRUE(bed_.Deliver("PawnShopTabloidNotify", R"({"TplId": 31, "TabloidConfId": 1, "RemainingBoostTimes": 1})"));
  // Both flags are raised by hand because no dialog or automatic use runs here.
  Data().IsOpenningSell = true;
  PawnShopHelper::UseItemAuto = true;
  bed_.Home().ResetForLogin();
  EXPECT_FALSE(Data().CurMerchant);
  EXPECT_TRUE(Data().CurGoods.empty());
  EXPECT_TRUE(Data().Items().empty());
  EXPECT_TRUE(Data().Options.empty());
  EXPECT_EQ(Data().Stamina, 0);
  EXPECT_FALSE(Data().TabloidInfo);
  EXPECT_FALSE(Data().IsOpenningSell);
  EXPECT_FALSE(PawnShopHelper::UseItemAuto);
}

}  // namespace detail_PawnShopDataTest
}  // namespace activity
