/*
 * Checks the two-option rows by driving real row objects inside a logged-in test session. Each
 * fixture test builds its own session in SetUp over small in-memory tables. It then changes state
 * through server pushes, stored settings or simulated clicks, and reads back ticks, texts, the
 * request data from GetHKData and the settings sent to the server. The config tables and
 * ParameterTable values are process-wide, so TearDown has to put them back or later tests would
 * see them. The last test needs no session, as it only exercises the static JSON conversion.
 */
#include "home/housekeeper/HouseKeeperOptionItems.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "commerce/PayInfoData.h"
#include "config/ConsumeTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Home.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace home {
namespace housekeeper_option_test {

using pbproto::HousekeeperMissionType;

// The two-option mission rows on the missions script, with the clan sign-in costs 3001
// (item 2, 100 each) and 3002 (item 1, 20 each) and the babel ticket prices of row 4001.
class HouseKeeperOptionItemsTest : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body, but googletest still runs TearDown, so the
  // parameters changed below are restored either way.
  void SetUp() override {
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nHouseKeeperMonthCardDesc,owned: {0}\n");
    // Cost is a flat list of item id and amount pairs. Row 4001 therefore holds three prices, all
    // in item 1: 10, then 20, then 40.
    player::LoadCsvText(config::ConsumeTable::Instance(),
                        "ID,Cost\nint32,list<int32>\nn,c\n,\n3001,\"2,100\"\n3002,\"1,20\"\n4001,\"1,10,1,20,1,40\"\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,Name,Param1,Price\nstring,string,int32,int32\ng,n,p,r\n,,,\n901,Sign-in pass,0,600\n"
                        "902,Grand pass,0,1200\n");
    config::ParameterTable::ClanSignInMax = 2;
    config::ParameterTable::BabelTowerConsumeMaxDaily = 5;
    config::ParameterTable::BabelTowerConsumeId = 4001;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    HouseKeeperClanSignInItem::Register("ui://HouseKeeper/Unit_ClanSignIn");
    HouseKeeperMonthCardItem::Register("ui://HouseKeeper/Unit_MonthCard");
    HouseKeeperUnit_CompBabelTowerItem::Register("ui://HouseKeeper/Unit_BabelTower");
    // Logging in comes last, so the tables and parameters are already in place when the session
    // starts.
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  // The indexes follow the order of the initialisers of saved_; reordering one list without the
  // other would restore values into the wrong parameters.
  void TearDown() override {
    config::ParameterTable::ClanSignInMax = saved_[0];
    config::ParameterTable::BabelTowerConsumeMaxDaily = saved_[1];
    config::ParameterTable::BabelTowerConsumeId = saved_[2];
    config::SystemTipTable::Instance().Unload();
    config::ConsumeTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
  }

  // Creates a row from its UI component and initialises it as the panel would see it. The cast
  // gives null when the component is not bound to T, so callers assert the result before using it.
  template <class T>
  std::shared_ptr<T> Item(const char* component, HousekeeperMissionType type) {
    auto item = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("HouseKeeper", component));
    // This has to be an EXPECT, because an ASSERT cannot be used in a function that returns a
    // value; the null check after it does the early exit.
    EXPECT_TRUE(item && item->selectBtn && item->selectBtn1);
    if (!item) return nullptr;
    config::Housekeeper row;
    row.ID = 50;
    row.Type = type;
    row.Desc1 = "normal {0} {1}";
    row.Desc2 = "second {0} {1}";
    item->Init(row, 11);
    return item;
  }
  // Puts a setting straight into the data node, as if it had been saved earlier. It adds nothing
  // to what SavedValues collects, so tests can still count the saves made by clicks.
  void Store(const std::string& key, const std::string& value) {
    pbproto::HousekeeperSetting s;
    s.key = key;
    s.value = value;
    bed_.Agent().Get<HouseKeeperData>().Setting(s);
  }
  // Waits until at least `count` housekeeper requests have gone out since the session began, then
  // returns the values sent for `key` in order. The count is cumulative: after two saves, waiting
  // for two more means passing 4. When the wait fails the list may be short, so check its size
  // before indexing.
  std::vector<std::string> SavedValues(const std::string& key, std::size_t count) {
    EXPECT_TRUE(
        bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest").size() >= count; }));
    std::vector<std::string> out;
    for (const auto& req : bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest")) {
      for (const auto& s : req.settings) {
        if (s.key == key) out.push_back(s.value);
      }
    }
    return out;
  }
  // Takes an int, so a count beyond the int range, such as 2147483648, has to be pushed with
  // hand-written JSON instead. A failed ASSERT in here leaves only this helper, not the calling
  // test.
  void Value(pbproto::PlayerValueType type, int value) {
    ASSERT_TRUE(
        bed_.Push("PlayerValueNotify", "{\"isInit\": false, \"infoList\": [{\"Type\": " + std::to_string(static_cast<int>(type)) +
                                           ", \"SubType\": 0, \"Value\": " + std::to_string(value) + "}]}"));
  }

  // Filled while the fixture is constructed, before SetUp overwrites the parameters, so it holds
  // the values from before the test.
  const std::int32_t saved_[3] = {config::ParameterTable::ClanSignInMax, config::ParameterTable::BabelTowerConsumeMaxDaily,
                                  config::ParameterTable::BabelTowerConsumeId};
  HomeStateTestBed bed_{{"testdata/server/housekeeper-missions.json"}};
};

// Page 0 is the normal sign-in and page 1 the diamond one. With both boxes ticked the request
// falls back to the normal sign-in, so diamonds are not spent on an ambiguous choice.
TEST_F(HouseKeeperOptionItemsTest, ClanSignInOpensOnTheDiamondPageAndSendsTheNormalOneWhenBothAreTicked) {
  const auto type = HousekeeperMissionType::HousekeeperMissionClanSignIn;
  auto item = Item<HouseKeeperClanSignInItem>("Unit_ClanSignIn", type);
  ASSERT_TRUE(item && item->page);
  EXPECT_EQ(item->page->SelectedIndex(), 1);  // nothing stored
  EXPECT_TRUE(item->selectBtn1->Selected());
  EXPECT_FALSE(item->selectBtn->Selected());
  auto data = item->GetHKData();
  ASSERT_TRUE(data->GetSendReqData() && data->GetSendReqData()->clanSignIn);
  EXPECT_TRUE(data->GetSendReqData()->clanSignIn->diamondSignIn);
  // Two sign-ins left: the normal cost for both, red as item 2 is not owned.
  const std::string left = HouseKeeperBaseItem::Colored("2", true);
  // Two sign-ins at 100 of item 2 each make 200. The amount goes through GetMoney here too, so the
  // check does not depend on how money is formatted.
  EXPECT_EQ(item->desc->Text(),
            "normal " + left + " " + HouseKeeperBaseItem::Colored("x" + player::UITextHelper::GetMoney(200), false));

  // SetSelected changes the tick without saving: the list checked after the later click holds that
  // click's value alone.
  item->selectBtn->SetSelected(true);  // both ticked
  data = item->GetHKData();
  ASSERT_TRUE(data->GetSendReqData() && data->GetSendReqData()->clanSignIn);
  EXPECT_FALSE(data->GetSendReqData()->clanSignIn->diamondSignIn);
  EXPECT_EQ(data->GetSendReqData()->missionType, type);

  // A tap on the normal option saves its page alone, and the saved page shows it again.
  item->selectBtn->SetSelected(false);
  // A click flips the box, which is why it was unticked first; clicking a ticked box would turn it
  // off.
  ASSERT_TRUE(item->selectBtn->FireClick());
  EXPECT_EQ(SavedValues("HousekeeperMissionClanSignIn", 1), (std::vector<std::string>{"0"}));
  EXPECT_EQ(item->page->SelectedIndex(), 0);
  EXPECT_FALSE(item->selectBtn1->Selected());
  // Running Init again makes the row read its stored page, as reopening it would.
  item->Init(item->Config, 11);
  EXPECT_EQ(item->page->SelectedIndex(), 0);

  // A stored page picks it; a negative one leaves the page as it was.
  Store("HousekeeperMissionClanSignIn", "0");
  item->Init(item->Config, 11);
  EXPECT_EQ(item->page->SelectedIndex(), 0);
  Store("HousekeeperMissionClanSignIn", "-1");
  item->Init(item->Config, 11);
  // Still 0 rather than 1, so a negative page is not treated like a missing one, which would have
  // opened the diamond page.
  EXPECT_EQ(item->page->SelectedIndex(), 0);
}

// SignInsLeft has to saturate at the ends of the 32-bit range instead of wrapping, whatever count
// and addition the server sends.
TEST_F(HouseKeeperOptionItemsTest, ClanSignInsLeftHoldAtTheIntsEndsAndACostReductionNoInt64HoldsIsRefused) {
  constexpr int kTop = std::numeric_limits<int>::max();
  constexpr int kBottom = std::numeric_limits<int>::min();
  // The count is the value's low 32 bits: 2147483648 reads as the int's bottom.
  struct Case {
    const char* count;
    const char* maxAddition;
    const char* reduction;
    std::int32_t left;
  };
  // With the daily maximum of 2, a count read as -2147483648 gives 2 + 2147483648 = 2147483650,
  // held at the top. The second case gives 2 - 2147483648 - 2147483647 = -4294967293, held at the
  // bottom. The cost reductions of the last two cases must not touch the count, so 2 remain.
  for (const Case& c : {Case{"2147483648", "0", "0", kTop}, Case{"2147483647", "-2147483648", "0", kBottom},
                        Case{"0", "0", "1e300", 2}, Case{"0", "0", "-1e300", 2}}) {
    SCOPED_TRACE(std::string(c.count) + " " + c.maxAddition + " " + c.reduction);
    ASSERT_TRUE(bed_.Push("PlayerValueNotify",
                          "{\"isInit\": false, \"infoList\": [{\"Type\": " +
                              std::to_string(static_cast<int>(pbproto::PlayerValueType::PlayerValueClanSignInCount)) +
                              ", \"SubType\": 0, \"Value\": " + c.count + "}]}"));
    // Both additions are sent in each round, even when 0, so the values of the previous case do
    // not carry over.
    ASSERT_TRUE(bed_.Push(
        "AdditionNotify",
        std::string(R"({"isInit": true, "infoList": [{"additionType": "AdditionClanSignMax", "additionID": 0, "value": )") +
            c.maxAddition + R"(}, {"additionType": "AdditionSignCost", "additionID": 0, "value": )" + c.reduction + "}]}"));
    EXPECT_EQ(HouseKeeperClanSignInItem::SignInsLeft(bed_.Agent()), c.left);
    // Building the row also computes its cost text. Converting a double such as 1e300 to a 64-bit
    // integer is undefined in C++, so the cost path must reject it before any cast.
    auto item = Item<HouseKeeperClanSignInItem>("Unit_ClanSignIn", HousekeeperMissionType::HousekeeperMissionClanSignIn);
    ASSERT_TRUE(item && item->desc);
  }
}

TEST_F(HouseKeeperOptionItemsTest, MonthSignInDefaultsFollowTheOwnedGoodsAndTheStoredMap) {
  const auto type = HousekeeperMissionType::HousekeeperMissionMonthSignIn;
  pbproto::PayInfo owned;
  owned.GoodsID = "901";
  // The purchase is added before the row is created, because Init derives the paid option's
  // default from the goods owned at that moment.
  bed_.Agent().Get<commerce::PayInfoData>().PayInfos.push_back(owned);
  auto item = Item<HouseKeeperMonthCardItem>("Unit_MonthCard", type);
  ASSERT_TRUE(item && item->_c1);
  EXPECT_TRUE(item->selectBtn->Selected());
  EXPECT_TRUE(item->selectBtn1->Selected());
  EXPECT_EQ(item->_c1->SelectedIndex(), 1);
  EXPECT_EQ(item->desc2->Text(), "owned: Sign-in pass");
  auto data = item->GetHKData();
  ASSERT_TRUE(data->GetSendReqData() && data->GetSendReqData()->monthCard);
  EXPECT_TRUE(data->GetSendReqData()->monthCard->isFree);
  EXPECT_TRUE(data->GetSendReqData()->monthCard->isPay);

  // A stored map without entry 2 keeps that option's default; its clicks save the whole map.
  Store("HousekeeperMissionMonthSignIn", HouseKeeperTwoTickItem::ToJson({{1, false}}));
  // Entry 1 comes from the stored map as false, while the absent entry 2 falls back to its
  // default, true because the goods are owned.
  item->Init(item->Config, 11);
  EXPECT_FALSE(item->selectBtn->Selected());
  EXPECT_TRUE(item->selectBtn1->Selected());
  ASSERT_TRUE(item->selectBtn1->FireClick());
  const auto saved = SavedValues("HousekeeperMissionMonthSignIn", 1);
  ASSERT_EQ(saved.size(), 1u);
  // Comparing the parsed map keeps the check independent of JSON spacing. An unreadable text gives
  // an empty optional, which never equals a map, so it fails too.
  EXPECT_EQ(HouseKeeperTwoTickItem::FromJson(saved[0]), (std::map<std::int32_t, bool>{{1, false}, {2, false}}));
  // With both options off there is nothing to send, and the request data is null rather than a
  // request with two false flags.
  EXPECT_FALSE(item->GetHKData()->GetSendReqData());
}

// Buying requires the free tickets: turning buying on turns them on, and turning them off turns
// buying off. Each click therefore saves twice, once per entry.
TEST_F(HouseKeeperOptionItemsTest, BabelBuyingIsTiedToTheFreeTickets) {
  const auto type = HousekeeperMissionType::HousekeeperMissionBabelTower;
  auto item = Item<HouseKeeperUnit_CompBabelTowerItem>("Unit_BabelTower", type);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->selectBtn->Selected());
  EXPECT_FALSE(item->selectBtn1->Selected());
  ASSERT_TRUE(item->GetHKData()->GetSendReqData());
  EXPECT_FALSE(item->GetHKData()->GetSendReqData()->babelTower->isBuy);

  // Ticking buying ticks the free tickets: two saves, the second with both true.
  ASSERT_TRUE(item->selectBtn1->FireClick());
  auto saved = SavedValues("HousekeeperMissionBabelTower", 2);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(HouseKeeperTwoTickItem::FromJson(saved[1]), (std::map<std::int32_t, bool>{{1, true}, {2, true}}));
  EXPECT_TRUE(item->GetHKData()->GetSendReqData()->babelTower->isBuy);

  // Unticking the free tickets unticks buying: two more saves, both false.
  ASSERT_TRUE(item->selectBtn->FireClick());
  saved = SavedValues("HousekeeperMissionBabelTower", 4);
  ASSERT_EQ(saved.size(), 4u);
  // Buying goes off before the free tickets do, so neither of these two saves holds buying without
  // the free tickets.
  EXPECT_EQ(HouseKeeperTwoTickItem::FromJson(saved[2]), (std::map<std::int32_t, bool>{{1, true}, {2, false}}));
  EXPECT_EQ(HouseKeeperTwoTickItem::FromJson(saved[3]), (std::map<std::int32_t, bool>{{1, false}, {2, false}}));
  EXPECT_FALSE(item->selectBtn1->Selected());
  EXPECT_FALSE(item->GetHKData()->GetSendReqData());
}

// The purchase count picks the pair by index, and counts past the end stay on the last one. With
// three pairs, 0 gives 10, 2 gives 40 and 5 also gives 40.
TEST_F(HouseKeeperOptionItemsTest, BabelPricesTakeThePairOfThePurchaseCountOrTheLast) {
  struct Case {
    std::int32_t bought;
    std::int64_t amount;
  };
  for (const Case c : {Case{0, 10}, Case{2, 40}, Case{5, 40}}) {
    EXPECT_EQ(HouseKeeperUnit_CompBabelTowerItem::NextPrice(bed_.Agent(), c.bought),
              (std::pair<std::int32_t, std::int64_t>{1, c.amount}))
        << c.bought;
  }
  Value(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount, 4);
  // The daily maximum of 5 less 4 bought leaves 1.
  EXPECT_EQ(HouseKeeperUnit_CompBabelTowerItem::TicketsLeft(bed_.Agent()), 1);
  // The server's purchase count and ticket addition at the int's ends hold the tickets left there.
  // The count is the value's low 32 bits: 2147483648 reads as the int's bottom.
  ASSERT_TRUE(bed_.Push("PlayerValueNotify",
                        "{\"isInit\": false, \"infoList\": [{\"Type\": " +
                            std::to_string(static_cast<int>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount)) +
                            ", \"SubType\": 0, \"Value\": 2147483648}]}"));
  // 5 + 2147483648 = 2147483653 does not fit an int, so the result stops at the top.
  EXPECT_EQ(HouseKeeperUnit_CompBabelTowerItem::TicketsLeft(bed_.Agent()), std::numeric_limits<int>::max());
  // The count goes back to 0 so that the addition alone causes the next overflow: 5 + 2147483647 =
  // 2147483652.
  Value(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount, 0);
  ASSERT_TRUE(bed_.Push(
      "AdditionNotify",
      R"({"isInit": true, "infoList": [{"additionType": "AdditionBabelTowerTickMax", "additionID": 0, "value": 2147483647}]})"));
  EXPECT_EQ(HouseKeeperUnit_CompBabelTowerItem::TicketsLeft(bed_.Agent()), std::numeric_limits<int>::max());
  auto item = Item<HouseKeeperUnit_CompBabelTowerItem>("Unit_BabelTower", HousekeeperMissionType::HousekeeperMissionBabelTower);
  ASSERT_TRUE(item && item->desc1);
  // An empty cost list prices nothing.
  player::LoadCsvText(config::ConsumeTable::Instance(), "ID,Cost\nint32,list<int32>\nn,c\n,\n4001,\n");
  // The reload replaced row 4001; with the earlier list this call would give item 1 and 10.
  EXPECT_EQ(HouseKeeperUnit_CompBabelTowerItem::NextPrice(bed_.Agent(), 0), (std::pair<std::int32_t, std::int64_t>{0, 0}));
}

TEST(HouseKeeperTickMapTest, TheJsonFormReadsBackAndOtherTextsAreRefused) {
  const std::map<std::int32_t, bool> map = {{1, true}, {2, false}};
  EXPECT_EQ(HouseKeeperTwoTickItem::FromJson(HouseKeeperTwoTickItem::ToJson(map)), map);
  // In order: empty text, a bare number, a key that is no number, a value that is no bool, an
  // array, and an object left unclosed.
  for (const char* bad : {"", "1", "{\"a\": true}", "{\"1\": 3}", "[true]", "{\"1\": true"}) {
    EXPECT_FALSE(HouseKeeperTwoTickItem::FromJson(bad)) << bad;
  }
}

}  // namespace housekeeper_option_test
}  // namespace home
