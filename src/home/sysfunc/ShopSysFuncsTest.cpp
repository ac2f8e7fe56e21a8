/*
 * Checks the first-recharge family, the currency shops and the VIP tab on an EntryTestBed. The
 * FirstBonusTest fixture sets up four offers, and its tests end offers by counter pushes and move
 * the season by a profile push. The other tests replace a shop hook or push counters. Some checks
 * call CheckUnlock or a forced UpdateRedPoint directly, while others rely on the refresh that
 * follows a push.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/PayStoreTable.h"
#include "config/ShopTable.h"
#include "config/SystemPopup.h"
#include "data/params/Commerce.h"
#include "home/HomeServices.h"
#include "home/sysfunc/ShopSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "item/RedDotHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace home {
namespace {

using config::SystemUnlockID;

// Four first-recharge offers with PayStore rows; an offer ends with its completion marker.
class FirstBonusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The goods list is a static shared by the whole process, so it is saved here and put back in
    // TearDown for the tests that follow.
    saved_ = config::ClientParameterTable::FirstBonusGoodsId;
    config::ClientParameterTable::FirstBonusGoodsId = {"801", "802", "803", "804"};
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,Param1\nstring,PayStoreType,int32\ngoodsid,storetype,param1\n,,\n"
                        "801,1,0\n802,1,0\n803,1,0\n804,1,0\ngift_1,1,0\n");
    // The tap marks outlive a handler, so one left by an earlier test would switch off the dot
    // expected here.
    for (const char* key : {"ShopFirstBonus68", "ShopFirstBonus198"}) player::UserLocalStorageHelper::DeleteKey(key);
  }
  void TearDown() override { config::ClientParameterTable::FirstBonusGoodsId = saved_; }
  // Ends offer `number` (no day rewards: its marker is sub-type number x 10000 + 1).
  void End(int number) { bed_.SetCounter(123, number * 10000 + 1, 1); }
  void Season(int season) {
    // The raw string stops in the middle of the object; the season number and the two closing
    // braces complete it.
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12, "seasonID": )" +
                                      std::to_string(season) + "}}");
  }
  EntryTestBed bed_;
  std::vector<std::string> saved_;
};

TEST_F(FirstBonusTest, OnlyTheLowestRunningOfferShowsAndTheSeasonMovesThemIntoTheShop) {
  End(802);
  End(803);  // offers 0 and 3 running
  const std::vector<SystemUnlockID> main = {SystemUnlockID::FirstBonus, SystemUnlockID::FirstBonus30,
                                            SystemUnlockID::FirstBonus68, SystemUnlockID::FirstBonus198};
  const std::vector<SystemUnlockID> shop = {SystemUnlockID::ShopFirstBonus, SystemUnlockID::ShopFirstBonus30,
                                            SystemUnlockID::ShopFirstBonus68, SystemUnlockID::ShopFirstBonus198};
  struct Case {
    const char* what;
    // The flags stand in the order of the two id lists above, from the first bonus to tier 198.
    std::vector<bool> main, shop;
  };
  auto check = [&](const Case& c) {
    for (std::size_t i = 0; i < main.size(); ++i) {
      auto handler = bed_.Loaded(main[i]);
      ASSERT_NE(handler, nullptr);
      // Asks CheckUnlock directly, so the answer follows the current data without a frame being
      // stepped.
      EXPECT_EQ(handler->CheckUnlock(), c.main[i]) << c.what << " main " << i;
      auto inShop = bed_.Loaded(shop[i]);
      ASSERT_NE(inShop, nullptr);
      EXPECT_EQ(inShop->CheckUnlock(), c.shop[i]) << c.what << " shop " << i;
    }
  };
  // Offer 3 runs as well, but its tier stays hidden because offer 0 is lower.
  check({"season 1, offers 0 and 3", {true, false, false, false}, {false, false, false, false}});
  Season(2);
  check({"season 2, offers 0 and 3", {false, false, false, false}, {true, false, false, false}});
  Season(1);
  // Offer 0 ends: the tier 198 is the lowest running one; the first bonus locks in that frame.
  auto first = bed_.Handler(SystemUnlockID::FirstBonus);
  // The entry must be seen open first, or finding it locked after the push would prove nothing.
  ASSERT_TRUE(bed_.StepUntil([&] { return first->IsUnlock(); }));
  End(801);
  EXPECT_FALSE(first->IsUnlock());
  check({"season 1, offer 3 alone", {false, false, false, true}, {false, false, false, false}});
}

TEST_F(FirstBonusTest, TheShopTier198IsDottedUntilItsFirstTapAlsoAfterARestart) {
  // The shop season with only offer 3 left running is what makes the shop's tier 198 the one that
  // shows.
  Season(2);
  End(801);
  End(802);
  End(803);
  auto tier = bed_.Loaded(SystemUnlockID::ShopFirstBonus198);
  ASSERT_NE(tier, nullptr);
  // Forced, because without a counter change the refresh would return before setting the dot.
  tier->UpdateRedPoint(true);
  EXPECT_TRUE(tier->RDValueSelf) << "never tapped, nothing to claim";
  bed_.Tap(tier);
  EXPECT_FALSE(tier->RDValueSelf);
  bed_.Restart();
  auto again = bed_.Loaded(SystemUnlockID::ShopFirstBonus198);
  ASSERT_NE(again, nullptr);
  // A different handler object shows that the dot stays off through the stored mark and not
  // through state kept in the old handler.
  ASSERT_NE(again, tier);
  again->UpdateRedPoint(true);
  EXPECT_FALSE(again->RDValueSelf);
}

TEST_F(FirstBonusTest, ThePopUpWaitsForTheFirstOfferToBeBoughtAndBadGoodsCountAsNoOffer) {
  std::optional<std::int32_t> bought;
  // Only the first offer has pay information, and it follows the local variable; other ids report
  // none.
  item::RedDotSources::Get().payInfos = [&](std::string_view id) { return id == "801" ? bought : std::optional<std::int32_t>(); };
  auto first = bed_.Loaded<FirstBonusSysFunc>(SystemUnlockID::FirstBonus);
  ASSERT_NE(first, nullptr);
  // An empty row is enough, since CanPop does not read its argument.
  config::SystemPopup row;
  EXPECT_TRUE(first->CanPop(row)) << "never bought";
  // A known count of 0 must behave like no count at all.
  bought = 0;
  EXPECT_TRUE(first->CanPop(row));
  bought = 1;
  EXPECT_FALSE(first->CanPop(row)) << "bought, no day reward waiting";

  // A goods id that is no number runs no offer: the next one is the lowest.
  config::ClientParameterTable::FirstBonusGoodsId = {"80x", "802"};
  EXPECT_FALSE(first->CheckUnlock());
  // Offer index 1, goods 802, is now the lowest running one, which is the index this tier asks
  // for.
  EXPECT_TRUE(bed_.Loaded(SystemUnlockID::FirstBonus30)->CheckUnlock());
}

TEST(ShopEntryTest, CurrencyShopsHandNoTapAndTheGamePlayGroupFollowsItsChildren) {
  EntryTestBed bed;
  // Shop 20 points at tab group 77, whose entries are its children; shop 11 has group 0. The rows
  // before them are the table's header.
  player::LoadCsvText(config::ShopTable::Instance(), "ID,ChildTabGroupID\nint32,int32\nid,childtabgroupid\n,\n11,0\n20,77\n");
  std::vector<std::int32_t> asked;
  bool free = true;
  HomeServices::Get().shop.hadFreeFreshNum = [&](std::int32_t shop) {
    asked.push_back(shop);
    return free;
  };
  auto arena = bed.Loaded(SystemUnlockID::CoinArena);
  auto hero = bed.Loaded(SystemUnlockID::CoinHero);
  auto group = bed.Loaded(SystemUnlockID::CoinGamePlay);
  ASSERT_NE(arena, nullptr);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(group, nullptr);
  // Counted before the tap, so that a tip shown by it would raise the number.
  const std::size_t tips = HomeTestBed::Tips().size();
  EXPECT_FALSE(bed.Tap(arena));
  bed.StepFrames(3);
  EXPECT_EQ(EntryTestScreen::Opened("ShopDialog"), 0);
  EXPECT_EQ(HomeTestBed::Tips().size(), tips) << "nothing shown";
  // The dot follows the free refreshes of the row's shop; without Param it never changes.
  arena->UpdateRedPoint(true);
  EXPECT_TRUE(arena->RDValueSelf);
  EXPECT_EQ(asked.back(), 11);
  free = false;
  arena->UpdateRedPoint(true);
  EXPECT_FALSE(arena->RDValueSelf);
  // The dot is set by hand while the hook would answer false, so a refresh that recomputed it
  // would switch it off.
  hero->SetRedDot(true, false);
  asked.clear();
  hero->UpdateRedPoint(true);
  EXPECT_TRUE(hero->RDValueSelf);
  EXPECT_TRUE(asked.empty());
  // Only the third child shop (CoinClan) is unlocked: the group is.
  EXPECT_TRUE(group->CheckUnlock());
  EXPECT_TRUE(group->IsUnlock());
}

TEST(ShopEntryTest, TheVipTabIsDottedWhileAGiftUpToThePlayersLevelIsUnclaimed) {
  EntryTestBed bed;  // the profile's VIP level is 3
  auto vip = bed.Loaded(SystemUnlockID::ShopVip);
  ASSERT_NE(vip, nullptr);
  // Claims levels 0 to 2 and leaves level 3, the player's own, as the one gift still waiting.
  for (int level = 0; level <= 2; ++level) bed.SetCounter(122, level, 1);
  vip->UpdateRedPoint(true);
  EXPECT_TRUE(vip->RDValueSelf) << "level 3's gift waits";
  bed.SetCounter(122, 3, 1);
  // No refresh is called by hand here; the counter push alone has to bring the dot up to date.
  EXPECT_FALSE(vip->RDValueSelf) << "all claimed, recomputed with the counters' push";
  bed.SetCounter(122, 4, 0);
  EXPECT_FALSE(vip->RDValueSelf) << "a level above the player's does not count";
}

}  // namespace
}  // namespace home
