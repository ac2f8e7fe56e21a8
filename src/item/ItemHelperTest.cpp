#include <gtest/gtest.h>

#include <limits>

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/equip.pb.h"
#include "net/messages/item.pb.h"
#include "player/UITextHelper.h"

namespace item {
namespace {

class ItemRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }  // bag: 7 of 2001, 35 of 4001; 50 of money 1
  core::GameAgent& Agent() { return bed_.Agent(); }
  ItemTestBed bed_;
};

TEST_F(ItemRulesTest, OwnedAmountsMixCurrenciesAndBagTotals) {
  EXPECT_EQ(ItemHelper::GetMoneyNum(Agent(), 1), 50);     // a currency: its balance
  EXPECT_EQ(ItemHelper::GetMoneyNum(Agent(), 2001), 7);   // a bag item: its total
  EXPECT_EQ(ItemHelper::GetMoneyNum(Agent(), 31337), 0);  // no row
}

// Costs are flat (id, count) pairs; repeated ids add up, in first-listed order.
TEST_F(ItemRulesTest, CostChecksSumPairsAndCompareWithWhatIsOwned) {
  struct Case {
    std::vector<std::int32_t> cost;
    bool all;
    bool any;
    ItemHelper::NeedItems need;
  };
  const std::vector<Case> cases = {
      {{2001, 5, 2001, 2}, true, true, {{2001, 7}}},
      {{2001, 5, 2001, 3}, false, false, {{2001, 8}}},
      {{1, 50, 4001, 35}, true, true, {{1, 50}, {4001, 35}}},
      {{2002, 1, 2001, 1}, false, true, {{2002, 1}, {2001, 1}}},
      {{}, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.cost));
    ItemHelper::NeedItems need = {{9, 9}};
    EXPECT_EQ(ItemHelper::CalCanUp(Agent(), c.cost, &need), c.all);
    EXPECT_EQ(need, c.need);
    EXPECT_EQ(ItemHelper::CalOrjueCanUp(Agent(), c.cost, &need), c.any);
    EXPECT_EQ(need, c.need);
  }
  EXPECT_FALSE(ItemHelper::CalCanUp(Agent(), std::vector<std::int32_t>{2001, 1}, nullptr));
  EXPECT_FALSE(ItemHelper::CheckItems(Agent(), nullptr));
  const ItemHelper::NeedItems none;
  EXPECT_TRUE(ItemHelper::CheckItems(Agent(), &none));
  ItemHelper::NeedItems fromValues;
  EXPECT_TRUE(ItemHelper::CalCanUp(Agent(), std::vector<ItemWrapInfo>{{2001, 3}, {2001, 4}}, &fromValues));
  EXPECT_EQ(fromValues, (ItemHelper::NeedItems{{2001, 7}}));

  EXPECT_EQ(ItemHelper::ExtractCfgNeedNum(std::vector<std::int32_t>{7, 1, 2001, 5}, 2001), 5);
  EXPECT_EQ(ItemHelper::ExtractCfgNeedNum(std::vector<std::int32_t>{7, 1}, 2001), 0);
  EXPECT_EQ(ItemHelper::ExtractCfgFirstItem(std::vector<std::int32_t>{7}), (std::pair<std::int32_t, std::int64_t>{0, 0}));
  EXPECT_TRUE(ItemHelper::ExtractCfgFirstItemWrapInfo(std::vector<std::int32_t>{}).IsEmpty());
  EXPECT_EQ(ItemHelper::ExtractCfgFirstItemWrapInfo(std::vector<std::int32_t>{2002, 4}).Num(), 4);
}

// An odd-length list is corrupt data: logged, its dangling id left out, and never affordable.
TEST_F(ItemRulesTest, AnOddLengthCostListIsLoggedAndNeverAffordable) {
  core::LogCapture log;
  ItemHelper::NeedItems need;
  EXPECT_FALSE(ItemHelper::CalCanUp(Agent(), std::vector<std::int32_t>{2001, 1, 2002}, &need));
  EXPECT_EQ(need, (ItemHelper::NeedItems{{2001, 1}}));
  EXPECT_EQ(ItemHelper::ExtractCfgNeedNum(std::vector<std::int32_t>{2001, 1, 2002}, 2002), 0);
  ItemHelper::CombinAwards(&need, std::vector<std::int32_t>{2001});
  EXPECT_EQ(need, (ItemHelper::NeedItems{{2001, 1}}));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "cost list of odd length"), 3u);
  // A gift whose Values have a dangling id keeps its whole pairs.
  const auto gifts = ItemHelper::GetGiftList(3007);
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0].ID(), 2001);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "cost list of odd length"), 4u);
}

TEST_F(ItemRulesTest, CostTextsSkipIdsBelowOneAndSeparateEntries) {
  EXPECT_EQ(ItemHelper::CalCostItemRictText({}), "");
  EXPECT_EQ(ItemHelper::CalCostItemRictText({{0, 5}, {2001, 2}}), "<img src='icon/herb' width='80' height='80'/>x2");
  EXPECT_EQ(ItemHelper::CalCostItemRictText({{2001, 2}, {2002, 1}}),
            "<img src='icon/herb' width='80' height='80'/>x2、<img src='icon/ore' width='80' height='80'/>x1");
  // The housekeeper's text colours what is short; a relic piece says "Piece".
  player::PlayerTestBed::LoadTexts("Piece,(piece)\n");
  EXPECT_EQ(ItemHelper::HouseKeeperCalCostItemRictText(Agent(), {{2001, 9}, {4003, 1}}, 80.0f, "#2cb43c", "#F74646"),
            "<img src='icon/herb' width='80' height='80'/>[color=#F74646]x9[/color]、"
            "<img src='icon/relicpiece' width='80' height='80'/>(piece)[color=#F74646]x1[/color]");
}

TEST_F(ItemRulesTest, QualityMapsClampTheirIndexAndRowsSortBySortTextQualityAndId) {
  EXPECT_EQ(ItemHelper::GetQualityToRank(-3), 0);
  EXPECT_EQ(ItemHelper::GetQualityToRank(4), 4);
  EXPECT_EQ(ItemHelper::GetQualityToRank(99), 7);
  EXPECT_EQ(ItemHelper::GetQualityFromStar(9), 4);
  EXPECT_EQ(ItemHelper::GetQualityToSubRank(3), 0);

  const config::ItemTable& items = config::ItemTable::Instance();
  std::vector<const config::Item*> rows = {items.Get(2001), items.Get(2003), items.Get(2002), items.Get(3001)};
  std::sort(rows.begin(), rows.end(), [](auto* x, auto* y) { return ItemHelper::SortItems(*x, *y); });
  std::vector<std::int32_t> ids;
  for (auto* r : rows) ids.push_back(r->ID);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{2002, 2001, 2003, 3001}));  // "a", "b", then empty by quality
  EXPECT_TRUE(ItemHelper::IsPieceFull(*items.Get(4001), 10));
  EXPECT_FALSE(ItemHelper::IsPieceFull(*items.Get(4001), 9));
  EXPECT_TRUE(ItemHelper::CanResFromItem(Agent(), 2002));   // 2001 is owned
  EXPECT_FALSE(ItemHelper::CanResFromItem(Agent(), 2001));  // no ResourceItem row
  EXPECT_EQ(ItemHelper::GetItemName(31337), std::nullopt);
  EXPECT_EQ(ItemHelper::GetDesc(31337), "");
}

// Drop chances: a grouped row's share of its group's weights, a row of group 0
// its weight per ten thousand, lined up with the sorted contents.
TEST_F(ItemRulesTest, GiftContentsAndTheirChances) {
  const auto drops = ItemHelper::GetGiftList(3001);
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].ID(), 2002);  // sorted: "a" before "b"
  EXPECT_EQ(drops[0].Num(), 2);
  EXPECT_EQ(drops[0].MaxNum(), 5);
  EXPECT_EQ(drops[1].ID(), 2001);
  EXPECT_EQ(drops[1].MaxNum(), 1);
  EXPECT_EQ(ItemHelper::GetGiftChance(3001), (std::vector<std::string>{"25.00%", "100.00%"}));
  // Grouped weights summing to 0 give 0.00% each rather than a division by zero.
  EXPECT_EQ(ItemHelper::GetGiftChance(3002), (std::vector<std::string>{"0.00%", "0.00%"}));

  // A list kept by an open dialog never changes under a later call.
  const std::vector<std::string> kept = ItemHelper::GetGiftChance(3001);
  (void)ItemHelper::GetGiftChance(3002);
  EXPECT_EQ(kept, (std::vector<std::string>{"25.00%", "100.00%"}));

  // A time gift lists its days in order, unsorted, without chances.
  const auto week = ItemHelper::GetGiftList(3005);
  ASSERT_EQ(week.size(), 3u);
  EXPECT_EQ(week[0].ID(), 2001);
  EXPECT_EQ(week[2].ID(), 2003);
  EXPECT_TRUE(ItemHelper::GetGiftChance(3005).empty());
  EXPECT_EQ(ItemHelper::GetTimeGifts(3005).size(), 3u);
  EXPECT_TRUE(ItemHelper::GetTimeGifts(3001).empty());

  const auto fixed = ItemHelper::GetGiftList(3006);  // Values 2001 x5, 2002 x1
  ASSERT_EQ(fixed.size(), 2u);
  EXPECT_EQ(fixed[0].ID(), 2002);
  EXPECT_EQ(fixed[1].Num(), 5);
  EXPECT_TRUE(ItemHelper::GetGiftList(4003).empty());  // a relic piece has no contents
  EXPECT_TRUE(ItemHelper::GetGiftList(31337).empty());
  EXPECT_TRUE(ItemHelper::GetGiftChance(31337).empty());
}

TEST_F(ItemRulesTest, ItemValuesAreCountsOrRangesAndLookTheirRowUp) {
  const ItemWrapInfo range(2001, 2, 0, 5);
  EXPECT_EQ(range.Num(), 2);
  EXPECT_EQ(range.MaxNum(), 5);
  ItemWrapInfo plain(2001, 2, 0, 0);
  EXPECT_EQ(plain.MaxNum(), 2);
  plain.SetNum(3);
  EXPECT_EQ(plain.MaxNum(), 3);
  EXPECT_EQ(plain.Name(), "Herb");
  EXPECT_EQ(plain.Rank(), 2);

  core::LogCapture log;
  const ItemWrapInfo empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.ItemConfig(), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0u);
  const ItemWrapInfo unknown(99999, 1);
  EXPECT_EQ(unknown.ItemConfig(), nullptr);
  EXPECT_EQ(unknown.ItemConfig(), nullptr);
  EXPECT_EQ(unknown.Name(), "");  // no row: an empty name, not a crash
  EXPECT_EQ(unknown.Rank(), 0);
  EXPECT_EQ(log.Count("[ItemWrapInfo] Not found ItemTable Config :99999 "), 4u);  // on every read

  auto bag = std::make_shared<pbproto::ItemInfo>();
  bag->ItemUid = "A";
  bag->ItemID = 2002;
  bag->Num = 4;
  const ItemWrapInfo fromBag(bag, 0);
  EXPECT_EQ(fromBag.UID(), "A");
  EXPECT_EQ(fromBag.MaxNum(), 4);
  EXPECT_EQ(fromBag.GetInfo<pbproto::ItemInfo>(), bag);
  EXPECT_EQ(fromBag.GetInfo<pbproto::EquipInfo>(), nullptr);
  EXPECT_EQ(ItemWrapInfo(2001, 1).GetInfo<pbproto::ItemInfo>(), nullptr);

  // An equipment value carries the equipment id, and its row comes through the equipment index.
  auto equip = std::make_shared<pbproto::EquipInfo>();
  equip->EquipUid = "e1";
  equip->EquipID = 77;
  equip->Num = 1;
  const ItemWrapInfo sword(equip, 0);
  EXPECT_EQ(sword.ID(), 77);
  ASSERT_NE(sword.ItemConfig(), nullptr);
  EXPECT_EQ(sword.ItemConfig()->ID, 5001);
  EXPECT_EQ(sword.GetInfo<pbproto::EquipInfo>(), equip);
}

// The skip-tip choice belongs to the account that made it.
TEST_F(ItemRulesTest, TheSkipTipChoiceIsForgottenWhenTheAccountChanges) {
  EXPECT_FALSE(ItemHelper::SkipTip(Agent()));
  ItemHelper::SetSelect(Agent(), true);
  EXPECT_TRUE(ItemHelper::SkipTip(Agent()));
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1002", "playerName": "Bob"}})");
  EXPECT_FALSE(ItemHelper::SkipTip(Agent()));
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann"}})");
  EXPECT_TRUE(ItemHelper::SkipTip(Agent()));  // the same account keeps it across logins
  ItemHelper::SetSelect(Agent(), false);
}

// Counts past the int range are named whole (not wrapped round to 9), and two entries of one item
// near the int64 maximum are added without overflowing.
TEST_F(ItemRulesTest, HousekeeperCostsPastTheIntRangeKeepTheirWholeCount) {
  pbproto::ItemShowInfo big;
  big.ItemID = 2001;
  big.Num = 4294967305;
  const std::string whole = ItemHelper::HouseKeeperCalCostItemRictText(Agent(), std::vector<pbproto::ItemShowInfo>{big});
  EXPECT_NE(whole.find("x" + player::UITextHelper::GetMoney(4294967305)), std::string::npos) << whole;
  EXPECT_EQ(whole.find("x" + player::UITextHelper::GetMoney(9)), std::string::npos) << whole;
  big.Num = std::numeric_limits<std::int64_t>::max();
  const std::string text = ItemHelper::HouseKeeperCalCostItemRictText(Agent(), std::vector<pbproto::ItemShowInfo>{big, big});
  EXPECT_NE(text.find("x" + player::UITextHelper::GetMoney(std::numeric_limits<std::int64_t>::max())), std::string::npos) << text;
}

}  // namespace
}  // namespace item
