/*
 * Drives the housekeeper's shop card as a player would, by building it from its UI package,
 * tapping its buttons and dragging its slider, then compares the card's fields, the stored
 * settings and the requests sent. SetUp fills the config tables with one small shop and logs a
 * player in against a scripted server, and each test then makes its card through Card(). The card
 * reads the player's state when it is initialised, so a test changes that state first or calls
 * Init again afterwards. Requests leave only as the loop runs, which is why checks on them step
 * the loop first.
 */
#include "home/housekeeper/HouseKeeperShopItem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "commerce/MonthCardData.h"
#include "config/PayStoreTable.h"
#include "config/ShopItemTable.h"
#include "config/ShopSlotTable.h"
#include "config/ShopTable.h"
#include "config/SystemUnlockTable.h"
#include "core/ServerNumber.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "home/testing/HomeStateTestBed.h"
#include "modes/chapter/ChapterData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace home {
namespace housekeeper_shop_card_test {

// The shop card on the missions script: the daily shop 77 (2 free refreshes, 3 paid ones at
// 10, 20 and then 30 gems) draws from group 1, whose good 10 is new in season 2; the second
// housekeeper card is goods 512 (month card 12).
class HouseKeeperShopItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Param\nstring,List<int32>\nn,p\n,\nCoinDaily,\"77\"\n");
    // RefreshCost is a flat list of item and price pairs: item 1 at 10, then at 20, then at 30.
    // MaxRefresh is 3, so the list has one pair for each paid refresh until an addition raises the
    // limit.
    player::LoadCsvText(config::ShopTable::Instance(),
                        "ID,FreeRefresh,MaxRefresh,RefreshCost\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n"
                        "77,2,3,\"1,10,1,20,1,30\"\n");
    player::LoadCsvText(config::ShopSlotTable::Instance(),
                        "ID,Index,RandomId\nint32,int32,list<int32>\nn,i,r\n,,\n77,1,\"1,9\"\n");
    // Good 10 names seasons 2 and 3 but not 1, so moving the player from season 1 to season 2 is
    // what makes it new.
    player::LoadCsvText(config::ShopItemTable::Instance(),
                        "ID,GroupId,Chapter,Season,Discount\nint32,int32,list<int32>,list<int32>,int32\na,b,c,d,e\n,,,,\n"
                        "10,1,\"1,5\",\"2,3\",5\n");
    // Param1 is the month card's ID. It has to match the 12 that SecondCard() gives the player, or
    // the second housekeeper card would never count as owned.
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,Name,Param1,Price\nstring,string,int32,int32\ng,n,p,r\n,,,\n512,Grand keeper,12,9800\n");
    // The default level 5 sits at index 1 here, which is the index the first test expects the
    // discount box to show.
    config::ClientParameterTable::HouseKeeperShopDiscount = {8, 5, 3};
    // The chooser needs both its dialog type and its template row before a tap on the card's open
    // button can show it.
    bed_.UseDialogs({ui::MakeDialogType<HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog")});
    ui::UITemplateRow& row = bed_.Row("HouseKeeperShopCustomDialog");
    row.Package = {"HouseKeeper"};
    row.Component = "HouseKeeperShopCustomDialog";
    // The package must be loaded and both item classes registered before Card() creates anything,
    // because its cast succeeds only when the factory builds the registered class.
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    HouseKeeperShopItem::Register("ui://HouseKeeper/Unit_Shop");
    HouseKeeperShopChooseItem::Register("ui://HouseKeeper/Unit_ShopChoose");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    // The script stores "1" for the shop: a first visit starts from nothing stored.
    bed_.Agent().Get<HouseKeeperData>().settings.clear();
    auto& chapters = bed_.Agent().Get<modes::ChapterData>();
    chapters.currentChapterId = 2;
    chapters.seasonID = 1;
  }
  // The tables and the discount list are global to the process, so what SetUp put there would
  // otherwise reach the tests that run next.
  void TearDown() override {
    config::ClientParameterTable::HouseKeeperShopDiscount = savedDiscounts_;
    for (data::Table<>* t : std::initializer_list<data::Table<>*>{
             &config::SystemUnlockTable::Instance(), &config::ShopTable::Instance(), &config::ShopSlotTable::Instance(),
             &config::ShopItemTable::Instance(), &config::PayStoreTable::Instance()}) {
      t->Unload();
    }
  }

  // Builds a fresh card and initialises it from a hand-made mission row. Desc1 is given plain
  // words around its three slots so that a test can compare the whole refresh text. A failed cast
  // returns null, which callers stop on with ASSERT_TRUE.
  std::shared_ptr<HouseKeeperShopItem> Card() {
    auto card = std::dynamic_pointer_cast<HouseKeeperShopItem>(platform::UIPackage::CreateObject("HouseKeeper", "Unit_Shop"));
    EXPECT_TRUE(card && card->selectBtn && card->_customSelectBtn && card->_refreshBtn && card->_bar && card->_addBtn);
    if (!card) return nullptr;
    config::Housekeeper row;
    row.ID = 3;
    row.Type = pbproto::HousekeeperMissionType::HousekeeperMissionShop;
    row.Desc1 = "{0} free {1} paid for {2}";
    row.Desc2 = "{0}/{1}";
    card->Init(row, 11);
    return card;
  }
  // Gives the player month card 12. A card that already exists does not show the change until its
  // Init runs again.
  void SecondCard() {
    pbproto::MonthCardInfo card;
    card.ID = 12;
    card.ExpireDay = 30;
    bed_.Agent().Get<commerce::MonthCardData>().MonthCardInfos.push_back(card);
  }
  // Reads the shop's settings back as a map. Nothing stored, or text that is not a JSON object,
  // gives an empty map, since parse is told not to throw. Each value must be a JSON string,
  // because get<std::string>() throws on any other type. Indexing the result with an absent key
  // gives an empty string, so a check against "false" also proves that the key was written.
  std::map<std::string, std::string> Stored() {
    std::map<std::string, std::string> out;
    const pbproto::HousekeeperSetting* s = bed_.Agent().Get<HouseKeeperData>().GetSetting("HousekeeperMissionShop");
    if (!s) return out;
    const auto json = nlohmann::json::parse(s->value, nullptr, false);
    if (json.is_object()) {
      for (const auto& [k, v] : json.items()) out[k] = v.get<std::string>();
    }
    return out;
  }
  // Counts each housekeeper request sent since the test began, so the numbers only grow.
  std::size_t Saves() { return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest").size(); }

  // Copied while the fixture is constructed, before SetUp replaces the list; TearDown puts this
  // copy back.
  const std::vector<std::int32_t> savedDiscounts_ = config::ClientParameterTable::HouseKeeperShopDiscount;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-missions.json"}};
};

TEST_F(HouseKeeperShopItemTest, AFirstVisitSavesTheSeasonAndShowsTheDefaults) {
  auto card = Card();
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->selectBtn->Selected());
  EXPECT_FALSE(card->_customSelectBtn->Selected());
  EXPECT_TRUE(card->_refreshBtn->Selected());
  EXPECT_EQ(card->_discountNum, 5);
  EXPECT_EQ(card->_discount->SelectedIndex(), 1);
  // The whole map is compared, which also proves that the default choices are shown without being
  // stored: only the three season keys are written.
  EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"HouseKeeperShop_SEASON", "1"},
                                                          {"HouseKeeperShop_SEASON_New", "false"},
                                                          {"HouseKeeperShop_SEASON_New_Tip", "false"}}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Saves() == 1; }));
  EXPECT_TRUE(card->_monthCardTip->Visible());
  EXPECT_EQ(card->_new->SelectedIndex(), 0);
}

TEST_F(HouseKeeperShopItemTest, TheNewGoodsMarkerNeedsTheSecondCardAndGoesOnceTheChooserOpens) {
  Card();  // the first visit in season 1
  // The first card stored season 1. With the player now in season 2, the next card finds a
  // different season and a good that belongs to it, and raises the tip.
  bed_.Agent().Get<modes::ChapterData>().seasonID = 2;
  auto card = Card();
  ASSERT_TRUE(card);
  EXPECT_EQ(Stored()["HouseKeeperShop_SEASON_New_Tip"], "true");
  EXPECT_EQ(card->_new->SelectedIndex(), 0);  // no second card
  SecondCard();
  card->Init(card->Config, 11);
  EXPECT_EQ(card->_new->SelectedIndex(), 1);
  EXPECT_FALSE(card->_monthCardTip->Visible());

  ASSERT_TRUE(card->_openCustomBtn->FireClick());
  // Opening the chooser clears the tip key alone. The other season key stays "true", and the
  // dialog still marks the new goods from it.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Stored()["HouseKeeperShop_SEASON_New_Tip"] == "false"; }));
  EXPECT_EQ(card->_new->SelectedIndex(), 0);
  EXPECT_EQ(Stored()["HouseKeeperShop_SEASON_New"], "true");
  auto chooser = ui::UIDialogManager::Instance().GetDialog("HouseKeeperShopCustomDialog");
  auto* dialog = dynamic_cast<HouseKeeperShopCustomDialog*>(chooser.get());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_curSeasonId, 2);
  EXPECT_TRUE(dialog->_isShowNewTip);
  dialog->AddItem(10);
  // A tap outside the dialog closes it, and the chosen goods then reach both the stored settings
  // and the card's own list.
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.Loop().Settle();
  EXPECT_EQ(Stored()["HouseKeeperShop_CustomItems"], "[10]");
  EXPECT_EQ(*card->_selectItemIds, (std::vector<std::int32_t>{10}));
}

TEST_F(HouseKeeperShopItemTest, BuyModesAreExclusiveAndBothOffSendNothing) {
  SecondCard();
  auto card = Card();
  ASSERT_TRUE(card);
  ASSERT_TRUE(card->_customSelectBtn->FireClick());
  EXPECT_FALSE(card->selectBtn->Selected());
  EXPECT_EQ(Stored()["HouseKeeperShop_Select"], "false");
  EXPECT_EQ(Stored()["HouseKeeperShop_CustomSelect"], "true");
  auto data = std::dynamic_pointer_cast<ShopHKData>(card->GetHKData());
  // The request exists although no good is chosen; GetCanBuy is what tells this case apart from a
  // real purchase.
  ASSERT_TRUE(data && data->GetSendReqData());
  EXPECT_FALSE(data->GetCanBuy());  // nothing chosen: one pass that buys nothing

  ASSERT_TRUE(card->selectBtn->FireClick());
  EXPECT_FALSE(card->_customSelectBtn->Selected());
  EXPECT_EQ(Stored()["HouseKeeperShop_CustomSelect"], "false");
  data = std::dynamic_pointer_cast<ShopHKData>(card->GetHKData());
  ASSERT_TRUE(data->GetSendReqData() && data->GetSendReqData()->shopInput);
  EXPECT_FLOAT_EQ(data->GetSendReqData()->shopInput->discount, 5.0f);
  EXPECT_TRUE(data->GetCanBuy());

  // The mode was on, so this tap turns it off without turning the other one on. With neither mode
  // on there is no request data at all.
  ASSERT_TRUE(card->selectBtn->FireClick());  // both off
  EXPECT_FALSE(card->GetHKData()->GetSendReqData());
}

// A tap on a buy mode saves the settings once (one save request), not the base's tick and then
// the settings object under the same key.
TEST_F(HouseKeeperShopItemTest, ATapSavesTheSettingsOnce) {
  auto card = Card();
  ASSERT_TRUE(card);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Saves() == 1; }));  // the first visit's season
  ASSERT_TRUE(card->selectBtn->FireClick());
  // Waiting for at least 2, not exactly 2, lets a surplus save get through to the final count,
  // where it fails the test with a clear number.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Saves() >= 2; }));
  ASSERT_TRUE(card->_refreshBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Saves() >= 3; }));
  // A few more frames give a late duplicate time to go out. The total must stay at 3: the first
  // visit, the buy mode and the refresh tick.
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(Saves(), 3u);
  EXPECT_EQ(Stored()["HouseKeeperShop_Select"], "false");
  EXPECT_EQ(Stored()["HouseKeeperShop_Refresh"], "false");
}

TEST_F(HouseKeeperShopItemTest, RefreshPassesAndTheSlider) {
  auto card = Card();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->_freeTimes, 2);
  EXPECT_EQ(card->_maxTimes, 3);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(card->_addBtn->FireClick());
  EXPECT_EQ(card->_refreshTimes, 3);  // capped at the paid refreshes left
  // The three paid refreshes cost 10 + 20 + 30 = 60.
  EXPECT_EQ(card->_refreshCountTex->Text(), HouseKeeperBaseItem::Colored("2", true) + " free " +
                                                HouseKeeperBaseItem::Colored("3", true) + " paid for " +
                                                HouseKeeperBaseItem::Colored("60", false));
  auto data = std::dynamic_pointer_cast<ShopHKData>(card->GetHKData());
  // One pass over the shop as it stands, then one after each refresh: 1 + 2 free + 3 paid = 6.
  // With refreshing turned off only the first pass is left.
  EXPECT_EQ(data->GetRefreshTimes(), 6);
  EXPECT_TRUE(data->GetSendReqData()->shopInput->needRefresh);
  ASSERT_TRUE(card->_refreshBtn->FireClick());
  data = std::dynamic_pointer_cast<ShopHKData>(card->GetHKData());
  EXPECT_EQ(data->GetRefreshTimes(), 1);
  EXPECT_FALSE(data->GetSendReqData()->shopInput->needRefresh);

  ASSERT_TRUE(card->_bar->Drag(1));
  EXPECT_EQ(card->_refreshTimes, 1);

  // No paid refresh left: the slider is locked and the plus does nothing.
  ASSERT_TRUE(bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 115, "SubType": 77, "Value": 3}]})"));
  card->Init(card->Config, 11);
  EXPECT_EQ(card->_maxTimes, 0);
  EXPECT_EQ(card->_refreshTimes, 0);
  EXPECT_FALSE(card->_bar->Touchable());
  card->OnAddSlider();
  EXPECT_EQ(card->_refreshTimes, 0);
}

// The refresh counts are the server's: a used count or an addition at the int's ends is held
// there, and a slider as long as the int prices its refreshes without a step per refresh.
TEST_F(HouseKeeperShopItemTest, RefreshCountsAtTheIntsEndsAreHeldAndPricedByTheLastPair) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  const config::Shop* shop = config::ShopTable::Instance().Get(77);
  ASSERT_TRUE(shop);
  struct Case {
    const char* paidUsed;  // player value 115; 2147483648 reads as the int's bottom
    const char* freeUsed;  // player value 144; 4294967291 reads as -5
    const char* addition;  // AdditionShopRefreshMax of the shop
    std::int32_t freeLeft;
    std::int32_t maxTimes;
    std::int32_t priced;  // refreshes priced
    std::int64_t price;
  };
  // In the first case the used count is negative, so 3 less that count passes the int's top and is
  // held there, and pricing starts at the first pair. The LL suffix keeps 30 * (kTop - 2) in 64
  // bits, where an int would overflow. In the second case everything is used up, so both refreshes
  // take the last pair: 30 + 30 = 60. In the third, 2 - (-5) gives 7 free ones. In the last, one
  // is already used, so the next two cost 20 + 30 = 50.
  for (const Case& c : {Case{"2147483648", "0", "0", 2, kTop, kTop, 10 + 20 + 30LL * (kTop - 2)},
                        Case{"2147483647", "2147483648", "0", kTop, 0, 2, 60},
                        Case{"0", "4294967291", "2147483647", 7, kTop, 3, 60}, Case{"1", "2147483647", "0", 0, 2, 2, 50}}) {
    SCOPED_TRACE(std::string(c.paidUsed) + " " + c.freeUsed + " " + c.addition);
    ASSERT_TRUE(
        bed_.Push("PlayerValueNotify", std::string(R"({"isInit": false, "infoList": [{"Type": 115, "SubType": 77, "Value": )") +
                                           c.paidUsed + R"(}, {"Type": 144, "SubType": 77, "Value": )" + c.freeUsed + "}]}"));
    ASSERT_TRUE(bed_.Push(
        "AdditionNotify",
        std::string(R"({"isInit": true, "infoList": [{"additionType": "AdditionShopRefreshMax", "additionID": 77, "value": )") +
            c.addition + "}]}"));
    // A new card for each case, made after both pushes, so that it reads the counts just sent.
    auto card = Card();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->_freeTimes, c.freeLeft);
    EXPECT_EQ(card->_maxTimes, c.maxTimes);
    EXPECT_EQ(card->GetCost(shop, c.priced), c.price);
    EXPECT_EQ(card->_itemId, 1);
    // The second case has no paid refresh left, so there is no slider range to drag over.
    if (c.maxTimes > 0) {
      ASSERT_TRUE(card->_bar->Drag(c.maxTimes));
      EXPECT_EQ(card->_refreshTimes, c.maxTimes);
      auto data = std::dynamic_pointer_cast<ShopHKData>(card->GetHKData());
      // HeldSum stops at the int's top instead of wrapping. The first case, 2 + kTop + 1, stays at
      // kTop, while the last gives 0 + 2 + 1 = 3.
      EXPECT_EQ(data->GetRefreshTimes(), core::ServerNumber::HeldSum(core::ServerNumber::HeldSum(c.freeLeft, c.maxTimes), 1));
    }
  }
}

}  // namespace housekeeper_shop_card_test
}  // namespace home
