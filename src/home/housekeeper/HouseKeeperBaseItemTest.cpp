/*
 * Runs the mission row against an agent logged in to a scripted server and checks its tick, its
 * count texts and the three counts behind them. SetUp loads small tables and limits, registers the
 * row class and logs in; Item then creates a row through the UI package and calls Init on it. The
 * tests change the agent's data directly or by pushed notifies. A row counts once, during Init, so
 * the data has to be in place before Item is called. Tables and parameters are global, which is
 * why TearDown unloads or restores them.
 */
#include "home/housekeeper/HouseKeeperBaseItem.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "commerce/DrawCardHelper.h"
#include "commerce/MonthCardData.h"
#include "config/DrawPoolTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Home.h"
#include "config/rules/Social.h"
#include "data/params/ActivityAds.h"
#include "data/params/Commerce.h"
#include "home/idle/TrainingData.h"
#include "home/testing/HomeStateTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace home {
namespace housekeeper_item_test {

using pbproto::HousekeeperMissionType;

std::string Green(const std::string& t) { return player::UITextHelper::ChangeColor(t, HouseKeeperBaseItem::Green); }
std::string Red(const std::string& t) { return player::UITextHelper::ChangeColor(t, HouseKeeperBaseItem::Red); }

// A mission row of the housekeeper dialog on the missions script (its login saves
// "HousekeeperMissionRelation" = "0" and "HousekeeperMissionShop" = "1").
class HouseKeeperBaseItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\n"
                        "HouseKeeperTrainingDrawCount1,{0} left\nHouseKeeperTrainingDrawCount2,{0} free {1} ads\n"
                        "HouseKeeperTrainingDrawCount3,{0} ads\n");
    // The summons test builds on these rows: pool 5 has a free summon and 2 adverts, pool 6 has 1
    // advert and no free summon, and pool 7 has neither.
    player::LoadCsvText(config::DrawPoolTable::Instance(),
                        "ID,FreeTimes,AdTimes\nint32,int32,int32\nn,f,a\n,,\n5,1,2\n6,0,1\n7,0,0\n");
    // Small limits keep the expected results easy to work out by hand: 2 free claims, 2 adverts
    // and 10 friend points a day.
    config::ParameterTable::TrainingQuickDailyFreeCount = 2;
    config::ParameterTable::TrainingAdCount = 2;
    config::ParameterTable::RelationPointMax = 10;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    // This ties the url to the row class, which is what lets the cast in Item succeed.
    HouseKeeperBaseItem::Register("ui://HouseKeeper/Unit_Mission");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  // The parameters and tables outlive a test, so limits left behind here would change the results
  // of whichever test runs next in the process. The pool lists are put back too, although only the
  // summons test changes them.
  void TearDown() override {
    config::ParameterTable::TrainingQuickDailyFreeCount = savedFree_;
    config::ParameterTable::TrainingAdCount = savedAds_;
    config::ParameterTable::RelationPointMax = savedPoints_;
    config::ClientParameterTable::DefaultDrawPool = savedPools_;
    config::ClientParameterTable::RelicDrawId = savedRelics_;
    config::SystemTipTable::Instance().Unload();
    config::DrawPoolTable::Instance().Unload();
  }

  // The default text "{0}" makes the description the bare count; a test that passes its own text
  // also checks that the count is formatted into it. A failed cast returns null, so callers assert
  // on the row before using it.
  std::shared_ptr<HouseKeeperBaseItem> Item(HousekeeperMissionType type, std::string desc = "{0}") {
    auto item = std::dynamic_pointer_cast<HouseKeeperBaseItem>(platform::UIPackage::CreateObject("HouseKeeper", "Unit_Mission"));
    EXPECT_TRUE(item && item->selectBtn && item->desc);
    if (!item) return nullptr;
    config::Housekeeper row;
    row.ID = 40;
    row.Type = type;
    row.Title = "Mission";
    row.Desc1 = std::move(desc);
    item->Init(row, 11);
    return item;
  }
  // Writes the card straight into the agent's data, with no server message. It stays until the end
  // of the test; the next test gets a new bed_ with its own login.
  void ActivateMonthCard() {
    pbproto::MonthCardInfo card;
    card.ID = config::ClientParameterTable::MonthCardId;
    card.ExpireDay = 30;
    bed_.Agent().Get<commerce::MonthCardData>().MonthCardInfos.push_back(card);
  }
  // Waits for at least count requests but returns all sent so far, so a size check by the caller
  // also notices a surplus one.
  std::vector<pbproto::HousekeeperRequest> Saves(std::size_t count) {
    EXPECT_TRUE(
        bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest").size() >= count; }));
    return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest");
  }

  // These are read while the fixture object is built, before SetUp overwrites the parameters, and
  // gtest builds a new object for each test. They therefore hold the values from outside the test.
  const std::int32_t savedFree_ = config::ParameterTable::TrainingQuickDailyFreeCount;
  const std::int32_t savedAds_ = config::ParameterTable::TrainingAdCount;
  const std::int32_t savedPoints_ = config::ParameterTable::RelationPointMax;
  const std::vector<std::int32_t> savedPools_ = config::ClientParameterTable::DefaultDrawPool;
  const std::vector<std::int32_t> savedRelics_ = config::ClientParameterTable::RelicDrawId;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-missions.json"}};
};

TEST_F(HouseKeeperBaseItemTest, TheStoredSettingSetsTheTickAndATapSavesIt) {
  auto never = Item(HousekeeperMissionType::HousekeeperMissionDailySection);  // nothing stored
  auto cleared = Item(HousekeeperMissionType::HousekeeperMissionRelation);    // "0" stored
  auto ticked = Item(HousekeeperMissionType::HousekeeperMissionShop);         // "1" stored
  ASSERT_TRUE(never && cleared && ticked);
  EXPECT_EQ(never->title->Text(), "Mission");
  EXPECT_TRUE(never->selectBtn->Selected());
  EXPECT_FALSE(cleared->selectBtn->Selected());
  EXPECT_TRUE(ticked->selectBtn->Selected());

  // Nothing is stored for this row yet, so its input shows that GetHKData follows the button and
  // not the setting.
  auto data = never->GetHKData();
  ASSERT_TRUE(data && data->GetSendReqData());
  EXPECT_EQ(data->GetSendReqData()->missionType, HousekeeperMissionType::HousekeeperMissionDailySection);
  // An unticked row still gives a data object, only without an input.
  EXPECT_FALSE(cleared->GetHKData()->GetSendReqData());

  // A tap unticks the row and saves "0" with the whole set.
  ASSERT_TRUE(never->selectBtn->FireClick());
  EXPECT_FALSE(never->selectBtn->Selected());
  const auto sent = Saves(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::HousekeeperRequestType::HousekeeperReqSaveSetting);
  // Two settings came with the login and the tap adds this row's as the third.
  EXPECT_EQ(sent[0].settings.size(), 3u);
  EXPECT_EQ(HouseKeeperHelper::GetSetting(bed_.Agent(), "HousekeeperMissionDailySection"), "0");
  EXPECT_FALSE(never->GetHKData()->GetSendReqData());
}

// The cases reach each return of DrawCountText: a total below 1 twice, free claims alone, adverts
// alone, and both together.
TEST_F(HouseKeeperBaseItemTest, DrawCountTexts) {
  struct Case {
    std::int32_t free, ads;
    std::string text;
  };
  const Case cases[] = {{0, 0, Red("0") + " left"},
                        {2, 0, Green("2") + " left"},
                        {0, 3, Green("3") + " ads"},
                        {1, 2, Green("1") + " free " + Green("2") + " ads"},
                        {-1, 0, Red("-1") + " left"}};
  for (const Case& c : cases) EXPECT_EQ(HouseKeeperBaseItem::DrawCountText(c.free, c.ads), c.text) << c.free << c.ads;
}

TEST_F(HouseKeeperBaseItemTest, QuickClaimsCountTheFreeOnesAndTheCardsAdverts) {
  auto item = Item(HousekeeperMissionType::HousekeeperMissionTrainingDraw, "Quick: {0}");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->desc->Text(), "Quick: " + Green("2") + " left");  // 2 free, no card
  ActivateMonthCard();
  // One of the 2 adverts is used, so 2 - 1 = 1 is left.
  bed_.Agent().Get<TrainingData>().quickAdCount = 1;
  std::int32_t free = 0, ads = 0;
  HouseKeeperBaseItem::TrainingDraws(bed_.Agent(), free, ads);
  EXPECT_EQ(free, 2);
  EXPECT_EQ(ads, 1);
  // Counts used at the int's ends: what is left is held at the int's ends.
  const struct {
    // Both limits are 2, so both counts come out alike. 2 - (-2147483648) is 2147483650, above the
    // int's top, and is held at 2147483647. 2 - 2147483647 is -2147483645, which fits and stays
    // exact.
    std::int32_t used, free, ads;
  } ends[] = {{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
               std::numeric_limits<std::int32_t>::max()},
              {std::numeric_limits<std::int32_t>::max(), 2 - std::numeric_limits<std::int32_t>::max(),
               2 - std::numeric_limits<std::int32_t>::max()}};
  for (const auto& c : ends) {
    bed_.Agent().Get<TrainingData>().curFreeQuickTimes = c.used;
    bed_.Agent().Get<TrainingData>().quickAdCount = c.used;
    HouseKeeperBaseItem::TrainingDraws(bed_.Agent(), free, ads);
    EXPECT_EQ(free, c.free) << "used " << c.used;
    EXPECT_EQ(ads, c.ads) << "used " << c.used;
  }
}

TEST_F(HouseKeeperBaseItemTest, FreeSummonsCountTheDueFreePoolsAndTheAdvertsLeft) {
  // Pool 5 has a free summon, so the free count of 0 below would become 1 if the third entry were
  // read.
  config::ClientParameterTable::DefaultDrawPool = {6, 7, 5};  // only the first two count
  // With a single relic pool the index is cut to 0 whatever the season, so the test doesn't depend
  // on the season number.
  config::ClientParameterTable::RelicDrawId = {7};
  // Starting from -1 shows that FreeDraws sets both results itself and doesn't add to what the
  // caller passed in.
  std::int32_t free = -1, ads = -1;
  HouseKeeperBaseItem::FreeDraws(bed_.Agent(), free, ads);
  EXPECT_EQ(free, 0);
  EXPECT_EQ(ads, 0);  // no card, no advert
  ActivateMonthCard();
  auto item = Item(HousekeeperMissionType::HousekeeperMissionFreeDraw, "Summons: {0}");
  ASSERT_TRUE(item);
  // Pool 6 gives one advert, 7 none; the forever card is not held.
  EXPECT_EQ(item->desc->Text(), "Summons: " + Green("1") + " ads");

  // A short pool list and no relic pools count what there is.
  config::ClientParameterTable::DefaultDrawPool = {5};
  config::ClientParameterTable::RelicDrawId = {};
  HouseKeeperBaseItem::FreeDraws(bed_.Agent(), free, ads);
  // Pool 5 alone gives its one free summon and both of its adverts.
  EXPECT_EQ(free, 1);
  EXPECT_EQ(ads, 2);
  // Adverts watched at the int's low end: the adverts left are held at the int's top.
  ASSERT_TRUE(bed_.Push("DrawNotify", R"({"infoList": [{"drawId": 5, "up1Num": 0, "drawNum": 0, "adFree": -2147483648,
                                           "nextFreeTime": 0, "TotalNum": 0, "turn": 0}]})"));
  // Checks that the pushed value reached the agent, so that the held result below comes from 2 -
  // (-2147483648) and not from an untouched count.
  ASSERT_EQ(commerce::DrawCardHelper::GetAdNum(bed_.Agent(), 5), std::numeric_limits<std::int32_t>::min());
  HouseKeeperBaseItem::FreeDraws(bed_.Agent(), free, ads);
  EXPECT_EQ(ads, std::numeric_limits<std::int32_t>::max());
}

TEST_F(HouseKeeperBaseItemTest, FriendGiftsStopAtTheDaysPointsAndShowARedZeroWhenFull) {
  // Player 3's gift is already drawn, which leaves three waiting, from players 2, 4 and 5.
  ASSERT_TRUE(bed_.Push("RelationNotify", R"({"isInit": true, "infoList": [
      {"RelationType": "RelationFriend", "info": {"PlayerUid": "2"}, "isReceive": true},
      {"RelationType": "RelationFriend", "info": {"PlayerUid": "3"}, "isReceive": true, "isDraw": true},
      {"RelationType": "RelationFriend", "info": {"PlayerUid": "4"}, "isReceive": true},
      {"RelationType": "RelationFriend", "info": {"PlayerUid": "5"}, "isReceive": true}]})"));
  auto value = [&](int points) {
    return bed_.Push("PlayerValueNotify", "{\"isInit\": false, \"infoList\": [{\"Type\": 132, \"SubType\": 0, \"Value\": " +
                                              std::to_string(points) + "}]}");
  };
  ASSERT_TRUE(value(8));
  EXPECT_EQ(HouseKeeperBaseItem::RelationGifts(bed_.Agent()), 2);  // 8 + 2 reach the day's 10
  ASSERT_TRUE(value(0));
  // 0 + 3 stays under the cap of 10, so the loop runs through the list and counts all three.
  EXPECT_EQ(HouseKeeperBaseItem::RelationGifts(bed_.Agent()), 3);
  ASSERT_TRUE(value(10));
  // The row is made after the push because the count is taken during Init. Gifts are still
  // waiting, yet the full day makes the count 0, which is coloured red.
  auto item = Item(HousekeeperMissionType::HousekeeperMissionRelation, "Gifts: {0}");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->desc->Text(), "Gifts: " + Red("0"));
}

}  // namespace housekeeper_item_test
}  // namespace home
