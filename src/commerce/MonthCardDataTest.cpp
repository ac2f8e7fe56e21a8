/*
 * Drives the month cards, the cash store's reward dots, the VIP gifts and the level funds through
 * JSON pushes on the purchase test bed, then reads the answers. A test builds records with Card or
 * Pay, sends them with PushCards or PushPays, and moves time with SetClock, so expiry depends on
 * kNow and not on the real date. The fixture also clears state that outlives a test, such as the
 * seen-active marks and the recorded message boxes. Check asks for the expiry notice directly,
 * without needing the main screen.
 */
#include <gtest/gtest.h>

#include "commerce/BusinessData.h"
#include "commerce/FirstBonusHelper.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "config/VipTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "item/testing/ItemTestBed.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialog.h"

namespace commerce {
namespace {

// In seconds; expiry times are written as offsets from it. SetClock's factor gives 1.8e18, which
// still fits a signed 64-bit integer.
constexpr std::int64_t kNow = 1'800'000'000;

// The housekeeper dialog: the argument it was opened with.
class ArgsDialog : public ui::UIDialog {
 public:
  void OnCreate(const Args& args) override { Last() = args; }
  static std::any& Last() {
    static std::any last;
    return last;
  }
};

// The card goods and cards of the cash store, on the purchase test bed and the local server.
class CashStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Made before the login so that their handlers see every push.
    Agent().Get<MonthCardData>();
    Agent().Get<BusinessData>();
    bed_.LogIn();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
    item::LoadFixtureTable(config::MonthCardTable::Instance(), "commerce/cashstore/MonthCard.csv");
    item::LoadFixtureTable(config::SystemTipTable::Instance(), "commerce/cashstore/SystemTip.csv");
    player::UserLocalStorageHelper::Init("t-cards");
    // The marks live in the device's store and outlast a test; one left at 1 could make a later
    // test announce a card it never showed as active.
    for (int id : {1, 2, 3, 5, 6, 11, 12}) player::UserLocalStorageHelper::DeleteKey("MonthCardNameActive" + std::to_string(id));
    RecordingPayMsgDialog::Boxes().clear();
    SetClock(kNow);
    bed_.Step();
  }
  void TearDown() override {
    MonthCardServices::Reset();
    config::MonthCardTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
    player::UserLocalStorageHelper::Clear();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  void SetClock(std::int64_t seconds) { Agent().Get<net::ServerTime>().SetServerTime(seconds * 1'000'000'000LL); }
  // One JSON record of a card. A nonzero expireDay keeps it from lapsing, whatever expireTime is:
  // Card(5, 1, 0) is active. drawn means today's reward is claimed.
  static std::string Card(int id, int expireDay, std::int64_t expireTime, bool drawn = false) {
    return R"({"ID": )" + std::to_string(id) + R"(, "ExpireDay": )" + std::to_string(expireDay) + R"(, "ExpireTime": )" +
           std::to_string(expireTime) + R"(, "IsDraw": )" + (drawn ? "true" : "false") + "}";
  }
  // The step delivers the push before the helpers are read, and clock_ is then set again, so the
  // time after a call is the one clock_ holds.
  void PushCards(const std::string& cards, bool init = false) {
    bed_.Push("MonthCardNotify", R"({"isInit": )" + std::string(init ? "true" : "false") + R"(, "infoList": [)" + cards + "]}");
    bed_.Step();
    SetClock(clock_);
  }
  void PushPays(const std::string& pays) { bed_.Push("PayNotify", R"({"isInit": true, "infoList": [)" + pays + "]}"); }
  static std::string Pay(const std::string& goods, int count, int adCount = 0) {
    return R"({"GoodsID": ")" + goods + R"(", "Count": )" + std::to_string(count) + R"(, "ADCount": )" + std::to_string(adCount) +
           "}";
  }
  // CheckActiveOutTime starts showing the box and does not wait for it; the step lets it appear in
  // Boxes().
  void Check() {
    MonthCardHelper::CheckActiveOutTime(Agent());
    bed_.Step();
  }
  std::vector<RecordingPayMsgDialog::Shown>& Boxes() { return RecordingPayMsgDialog::Boxes(); }

  CommerceTestBed bed_;
  // The time PushCards restores. A test that needs a later time to survive a push must assign it
  // here too, as SetClock(clock_ = kNow + 20) does.
  std::int64_t clock_ = kNow;
};

// Card 3 ended a day ago but has ExpireDay 3; card 2 can lapse and ends exactly at kNow. Together
// they cover both ways of being active, and one second later card 2 drops out.
TEST_F(CashStoreTest, ACardIsActiveWhileItDoesNotLapseOrUntilItsLastSecond) {
  PushCards(Card(3, 3, kNow - 86400) + "," + Card(2, 0, kNow, true), true);
  EXPECT_TRUE(MonthCardHelper::InActive(Agent(), 3));  // ExpireDay set: the past time does not matter
  EXPECT_TRUE(MonthCardHelper::InActive(Agent(), 2));  // the last second is still active
  EXPECT_TRUE(MonthCardHelper::IsGet(Agent(), 2));
  EXPECT_EQ(MonthCardHelper::GetMonthTime(Agent(), 2), kNow);
  EXPECT_TRUE(MonthCardHelper::InActiveBuyForeverCard(Agent()));
  EXPECT_TRUE(MonthCardHelper::InActiveBuyMonthCard(Agent()));
  EXPECT_FALSE(MonthCardHelper::InActive(Agent(), 9));
  EXPECT_EQ(MonthCardHelper::GetMonthTime(Agent(), 9), 0);
  SetClock(kNow + 1);
  EXPECT_FALSE(MonthCardHelper::InActive(Agent(), 2));
  // The battle card is the Param1 of its goods "506"; card 5 is not held.
  EXPECT_FALSE(MonthCardHelper::InActiveBattleCard(Agent()));
  // ExpireTime 0 is long past, so ExpireDay 1 alone makes the card active. Pushed without init, it
  // joins cards 3 and 2, which gives the 3 records counted below.
  PushCards(Card(5, 1, 0));
  EXPECT_TRUE(MonthCardHelper::InActiveBattleCard(Agent()));
  EXPECT_EQ(Agent().Get<MonthCardData>().MonthCardInfos.size(), 3u);  // merged by ID
}

// Active cards of no row in the table leave no mark in the device's store: pushed ids of no card
// would otherwise add a permanent key each.
TEST_F(CashStoreTest, OnlyCardsOfTheTableMarkTheirActivationInTheStore) {
  // Card 1 has a row in the table and proves that marking works at all. SetUp deleted its key, so
  // the 1 read below comes from this push.
  std::string cards = Card(1, 1, 0);
  for (int id = 1000; id < 1200; ++id) cards += "," + Card(id, 1, 0);
  PushCards(cards);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("MonthCardNameActive1", 0), 1);
  for (int id : {1000, 1100, 1199})
    EXPECT_EQ(player::UserLocalStorageHelper::GetInt("MonthCardNameActive" + std::to_string(id), 0), 0) << id;
}

TEST_F(CashStoreTest, TheClaimSendsTheCardsToTheServer) {
  MonthCardHelper::ReqMonthCard(Agent(), std::vector<std::int32_t>{2, 3});
  MonthCardHelper::ReqMonthCard(Agent(), 6);
  ASSERT_TRUE(bed_.Items().WaitSent("MonthCardRequest", 2));
  auto sent = bed_.Items().Sent<pbproto::MonthCardRequest>("MonthCardRequest");
  EXPECT_EQ(sent[0].ID, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(sent[1].ID, (std::vector<std::int32_t>{6}));
}

// The first push marks cards 1 and 2 as seen active, since kNow is before kNow + 10. At kNow + 20
// both have lapsed, and the second push repeats card 1's record without reviving it, so GetCardStr
// joins both names into one text.
TEST_F(CashStoreTest, TwoExpiredCardsAreAnnouncedOnceInOneNotice) {
  PushCards(Card(1, 0, kNow + 10) + "," + Card(2, 0, kNow + 10), true);
  Check();
  EXPECT_TRUE(Boxes().empty());  // both still active
  SetClock(clock_ = kNow + 20);
  PushCards(Card(1, 0, kNow + 10));
  Check();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Card expired");
  EXPECT_EQ(Boxes()[0].content, "Your Trial card,Month card expired");
  Check();
  EXPECT_EQ(Boxes().size(), 1u);  // the marks are reset: no second notice
}

// House cards are looked up first, and when one is found the other list is not read. Card 2 thus
// keeps its mark through the first box and is announced by the second Check.
TEST_F(CashStoreTest, AnExpiredHousekeeperCardIsAnnouncedAloneAndItsOkOpensTheHousekeeper) {
  bed_.Items().AddRow("HouseKeeperDialog");
  bed_.Items().AddDialogTypes({ui::MakeDialogType<ArgsDialog>("HouseKeeperDialog")});
  ArgsDialog::Last().reset();
  PushCards(Card(11, 0, kNow + 10) + "," + Card(2, 0, kNow + 10), true);
  SetClock(clock_ = kNow + 20);
  Check();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].content, "Housekeeper: Housekeeper card expired");
  Boxes()[0].ok();
  bed_.Step();
  ASSERT_TRUE(ArgsDialog::Last().has_value());
  EXPECT_EQ(std::any_cast<std::string>(ArgsDialog::Last()), "511");
  Check();
  ASSERT_EQ(Boxes().size(), 2u);  // card 2 at the next check
  EXPECT_EQ(Boxes()[1].content, "Your Month card expired");
}

TEST_F(CashStoreTest, TheSeasonCardFollowsItsActivityLoop) {
  EXPECT_FALSE(MonthCardHelper::SeasonCardUnlock(Agent()));
  EXPECT_TRUE(MonthCardHelper::IsEnd());
  std::vector<pbproto::ActivityLoopInfo> loops(1);
  MonthCardServices::Get().activityLoops = [&] { return &loops; };
  EXPECT_FALSE(MonthCardHelper::SeasonCardUnlock(Agent()));  // no loop of activity 100
  EXPECT_TRUE(MonthCardHelper::IsEnd(6));
  // These parameters are global, so they are saved here and put back at the end; an ASSERT in
  // between could return early and skip that.
  const auto savedSale = config::ParameterTable::SeasonMonthCardPayOutTime;
  const auto savedEnd = config::ParameterTable::SeasonMonthCardRewardMax;
  config::ParameterTable::SeasonMonthCardPayOutTime = 7;
  config::ParameterTable::SeasonMonthCardRewardMax = 30;
  loops[0].ActivityID = 100;
  // The loop starts 7 days before kNow. With a sale of 7 days and rewards for 30, the sale's last
  // second is kNow and the reward period ends at kNow + 23 days; one second after each bound the
  // answer flips.
  loops[0].StartTime = static_cast<std::uint32_t>(kNow - 7 * 86400);
  SetClock(kNow);
  EXPECT_TRUE(MonthCardHelper::SeasonCardUnlock(Agent()));  // the sale's last second
  EXPECT_FALSE(MonthCardHelper::IsEnd());
  SetClock(kNow + 1);
  EXPECT_FALSE(MonthCardHelper::SeasonCardUnlock(Agent()));
  PushCards(Card(6, 0, kNow + 100));
  EXPECT_TRUE(MonthCardHelper::SeasonCardUnlock(Agent()));  // a holder still sees it
  SetClock(kNow + 23 * 86400 + 1);
  EXPECT_TRUE(MonthCardHelper::IsEnd());
  config::ParameterTable::SeasonMonthCardPayOutTime = savedSale;
  config::ParameterTable::SeasonMonthCardRewardMax = savedEnd;
}

// HadVipReward asks whether a gift from level 0 up to the given level is unclaimed. With 0, 1 and
// 3 claimed, level 1 gives false but level 3 gives true, because of the gap at 2.
TEST_F(CashStoreTest, VipGiftsWaitUntilEachLevelIsClaimed) {
  auto values = [&](const std::string& claimed) {
    bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [)" + claimed + "]}");
  };
  auto claim = [](int level) { return R"({"Type": 122, "SubType": )" + std::to_string(level) + R"(, "Value": 1})"; };
  values(claim(0) + "," + claim(1) + "," + claim(3));
  EXPECT_FALSE(MoneyShopHelper::HadVipReward(Agent(), 0));
  EXPECT_FALSE(MoneyShopHelper::HadVipReward(Agent(), 1));
  EXPECT_TRUE(MoneyShopHelper::HadVipReward(Agent(), 3));  // level 2 unclaimed
  // A counter is claimed from 1 up: one whose low half reads as a negative number is unclaimed.
  values(claim(0) + R"(, {"Type": 122, "SubType": 1, "Value": 4294967295})");
  EXPECT_FALSE(MoneyShopHelper::HadVipReward(Agent(), 0));
  EXPECT_TRUE(MoneyShopHelper::HadVipReward(Agent(), 1));
  values(claim(0) + "," + claim(1) + "," + claim(3));
  item::LoadFixtureTable(config::VipTable::Instance(), "commerce/cashstore/Vip.csv");
  // HadVipRewardRight looks at one level only: 2 is unclaimed and within VIP level 3, so true; 3
  // is already claimed, so false.
  Agent().Get<player::PlayerData>().info.vipLevel = 3;
  EXPECT_TRUE(MoneyShopHelper::HadVipRewardRight(Agent(), 2));
  EXPECT_FALSE(MoneyShopHelper::HadVipRewardRight(Agent(), 3));
  EXPECT_FALSE(MoneyShopHelper::HadVipRewardRight(Agent(), 5));  // above the player's level
  config::VipTable::Instance().Unload();
}

TEST_F(CashStoreTest, CardRewardsWaitForActiveUnclaimedCards) {
  EXPECT_TRUE(MoneyShopHelper::HadRewardMonthCard(Agent()));  // the free card not taken
  PushPays(Pay("500", 1));
  EXPECT_FALSE(MoneyShopHelper::HadRewardMonthCard(Agent()));
  PushCards(Card(2, 0, kNow + 100) + "," + Card(6, 0, kNow + 100, true), true);
  EXPECT_TRUE(MoneyShopHelper::HadRewardMonthCard(Agent()));  // card 2 of goods "501"
  EXPECT_TRUE(MoneyShopHelper::HadRewardMonthCard(Agent(), "501"));
  EXPECT_FALSE(MoneyShopHelper::HadRewardMonthCard(Agent(), "503"));
  EXPECT_FALSE(MoneyShopHelper::HadSeasonCardMonthCard(Agent()));  // claimed today
  EXPECT_TRUE(MoneyShopHelper::HadSeasonCardMonthBuy(Agent()));
  // Card 6 now has a reward waiting, yet HadRewardMonthCard is false: the season card is reported
  // by HadSeasonCardMonthCard instead.
  PushCards(Card(2, 0, kNow + 100, true) + "," + Card(6, 0, kNow + 100), true);
  EXPECT_FALSE(MoneyShopHelper::HadRewardMonthCard(Agent()));
  EXPECT_TRUE(MoneyShopHelper::HadSeasonCardMonthCard(Agent()));
}

TEST_F(CashStoreTest, AStoreTabsFreeGoodsDecideItsDot) {
  const int daily = static_cast<int>(pbproto::PayShowType::PayShowDaily);
  const int weekly = static_cast<int>(pbproto::PayShowType::PayShowWeekly);
  EXPECT_TRUE(MoneyShopHelper::HadFreeItem(Agent(), daily));
  // The first free goods used up: false, though the advert gift after it could be taken.
  PushPays(Pay("d_free", 1));
  EXPECT_FALSE(MoneyShopHelper::HadFreeItem(Agent(), daily));
  // An advert goods taken once by advert: false without the permanent card ...
  EXPECT_TRUE(MoneyShopHelper::HadFreeItem(Agent(), weekly));
  PushPays(Pay("w_ad", 1, 1));
  EXPECT_FALSE(MoneyShopHelper::HadFreeItem(Agent(), weekly));
  // ... true for its holder while ADCount stays below AdMaxCount (2).
  PushCards(Card(3, 1, 0), true);
  // ADCount 1 is below 2, so the card's holder may take the goods again; the push below raises it
  // to 2 and ends that.
  EXPECT_TRUE(MoneyShopHelper::HadFreeItem(Agent(), weekly));
  PushPays(Pay("w_ad", 2, 2));
  EXPECT_FALSE(MoneyShopHelper::HadFreeItem(Agent(), weekly));
  EXPECT_FALSE(MoneyShopHelper::HadFreeItem(Agent(), static_cast<int>(pbproto::PayShowType::PayShowGem)));
}

// The second push changes Id 2 in place and adds Id 3, which makes three funds with the new values
// of Id 2 still at index 1.
TEST_F(CashStoreTest, LevelFundsMergeByIdAndTheFullPushReplacesThem) {
  auto& business = Agent().Get<BusinessData>();
  bed_.Push("LevelFundNotify", R"({"isInit": true, "infoList": [{"Id": 1, "Level2Unlock": false, "Level3Unlock": false},
                                  {"Id": 2, "Level2Unlock": false, "Level3Unlock": false}]})");
  bed_.Push("LevelFundNotify",
            R"({"isInit": false, "infoList": [{"Id": 2, "DrawLevel1": [10], "Level2Unlock": true, "Level3Unlock": false},
                                  {"Id": 3, "Level2Unlock": false, "Level3Unlock": false}]})");
  ASSERT_EQ(business.LevelFundInfos.size(), 3u);
  EXPECT_TRUE(business.LevelFundInfos[1].Level2Unlock);
  EXPECT_EQ(business.LevelFundInfos[1].DrawLevel1, (std::vector<std::int32_t>{10}));
  bed_.Push("LevelFundNotify", R"({"isInit": true, "infoList": [{"Id": 5, "Level2Unlock": false, "Level3Unlock": false}]})");
  ASSERT_EQ(business.LevelFundInfos.size(), 1u);
  EXPECT_EQ(business.LevelFundInfos[0].Id, 5);
  EXPECT_FALSE(business.BattlePassInfos.has_value());
}

}  // namespace
}  // namespace commerce
