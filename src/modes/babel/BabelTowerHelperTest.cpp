/*
 * Checks the babel tower's rules against a small two-season tower and a simulated server session.
 * The fixture loads short tables, fixes the tower's parameters and fills the service slots with
 * lambdas that record the dialogs offered and the replays started. A test pushes server state
 * through bed_, calls the static helper, then reads the return value, the recorded offers or the
 * requests sent. Balances, offers and the last buy callback live in the fixture, and the lambdas
 * read them at call time, so assigning tickets changes the next answer. The tables, parameters and
 * slots are shared by the whole process, so TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/BabelTower.h"
#include "config/BabelTowerRobotHero.h"
#include "config/BabelTowerRobotHeroTable.h"
#include "config/BabelTowerTable.h"
#include "config/ConsumeTable.h"
#include "config/rules/Home.h"
#include "config/rules/Modes.h"
#include "config/rules/Replay.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "hero/data/HeroServices.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerHelper.h"
#include "modes/babel/BabelTowerServices.h"
#include "modes/chapter/ChapterData.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/babeltower.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

using V = std::vector<std::int32_t>;

// The purchase dialog as the rules see it: its content holds the option button "widget.selectBtn".
class StandInBuyDialog : public ui::UIDialog {
 public:
  // Builds the path "widget.selectBtn" by naming the inner component and the button. The names
  // must stay as they are, since the rule finds the button by them.
  StandInBuyDialog() {
    Content = std::make_shared<platform::GComponent>();
    auto widget = std::make_shared<platform::GComponent>();
    widget->SetName("widget");
    auto btn = std::make_shared<platform::GButton>();
    btn->SetName("selectBtn");
    btn->SetMode(platform::GButton::Mode::Check);
    // Stands for a handler the dialog had before the rule touched it. A count still at 0 after a
    // tap proves that the rule replaced the handlers and did not add one beside them.
    btn->OnClick().Add([this](platform::EventContext&) { ++ownClicks; });
    selectBtn = btn.get();
    widget->AddChild(btn);
    Content->AddChild(widget);
  }
  std::string BindClassName() const override { return "BuyCommonDialog"; }
  // Not owning: the component tree under Content keeps the button alive, so it is valid as long as
  // the dialog is.
  platform::GButton* selectBtn = nullptr;
  int ownClicks = 0;
};

// Starts a test logged in, with section 30 cleared, season 2, no tickets and 1000 of money 2.
// Season 2 has no floors of its own, so the tower in use is that of season 1, with 20 as its last
// floor.
class BabelTowerHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Season 1: floors 1 to 20 (5 and 10 chests, 12 behind section 50); season 3: floors 21 to 25.
    std::string floors = "ID,Season,Type,PreSectionID,HeroLevel\n\n\n\n";
    // The table text has four header lines before its data, the last three left empty here. Floor
    // 12, for example, becomes "12,1,1,50,112": season 1, an ordinary floor, section 50 needed,
    // hero level 112.
    for (int f = 1; f <= 25; ++f) {
      floors += std::to_string(f) + "," + (f <= 20 ? "1" : "3") + "," + (f == 5 || f == 10 ? "2" : "1") + "," +
                (f == 12 ? "50" : "0") + "," + std::to_string(100 + f) + "\n";
    }
    player::LoadCsvText(config::BabelTowerTable::Instance(), floors);
    // The attribute list is flat and read in pairs: "1;150;4;20" gives type 1 with 150 and type 4
    // with 20.
    player::LoadCsvText(config::BabelTowerRobotHeroTable::Instance(),
                        "ID,HeroId,HeroStar,HeroSubStar,HeroForce,HeroSkin,Attributes\n\n\n\n"
                        "7,1203,5,2,8800,3,\"1;150;4;20\"\n");
    // Three price pairs of money 2 for the day's purchases; one purchase gives one ticket 9.
    player::LoadCsvText(config::ConsumeTable::Instance(),
                        "ID,Cost,Value\nint32,list<int32>,list<int32>\ni,c,c\n,,\n7001,\"2;10;2;20;2;30\",\"9;1\"\n");
    // Must run before the assignments below, or TearDown would restore the test's own values. The
    // order of the values follows the order of the fields in Params.
    saved_ = Params{config::ParameterTable::BabelTowerFreeNumPerDay,   config::ParameterTable::BabelTowerConsumeId,
                    config::ParameterTable::BabelTowerConsumeMaxDaily, config::ParameterTable::BabelTowerCombatTksMaxNum,
                    config::ParameterTable::DefaultRotbotLevel,        config::ParameterTable::BabelTowerCombatCost};
    config::ParameterTable::BabelTowerFreeNumPerDay = 3;
    config::ParameterTable::BabelTowerConsumeId = 7001;
    config::ParameterTable::BabelTowerConsumeMaxDaily = 5;
    config::ParameterTable::BabelTowerCombatTksMaxNum = 10;
    config::ParameterTable::DefaultRotbotLevel = 60;
    config::ParameterTable::BabelTowerCombatCost = {9, 2};
    // Money 9 is the ticket and money 2 pays for it. The lambda holds this fixture's address, so
    // TearDown empties the slot before the fixture goes away.
    hero::HeroServices::Get().moneyNum = [this](std::int32_t id) -> std::int64_t {
      return id == 9 ? tickets : id == 2 ? diamonds : 0;
    };
    // Drops whatever the slots held, so that only the two recorders below answer.
    BabelTowerServices::Reset();
    BabelTowerServices::Get().openBuyDialog =
        [this](const BabelTicketOffer& offer, std::function<void()> onClick) -> platform::Task<std::shared_ptr<ui::UIDialog>> {
      offers.push_back(offer);
      // Kept instead of run: a test plays the player's click on buy by calling it later.
      buy = std::move(onClick);
      auto dialog = std::make_shared<StandInBuyDialog>();
      buyDialog = dialog;
      co_return dialog;
    };
    BabelTowerServices::Get().openCombat = [this](const std::vector<std::string>& uids) { replays.push_back(uids); };
    // Gives the tests a storage of their own for the red dot and "ask again" flags. TearDown
    // clears it, otherwise a choice stored for the day would reach the next test.
    player::UserLocalStorageHelper::Init("t-babel");
    bed_.Agent().Get<BabelTowerData>();  // preloaded by the game
    bed_.LogIn();
    bed_.Profile(30, 2);
  }
  // Undoes SetUp's changes to process-wide state: storage, service slots, parameters and tables.
  // Anything new that SetUp overwrites needs its counterpart here.
  void TearDown() override {
    player::UserLocalStorageHelper::Clear();
    BabelTowerServices::Reset();
    hero::HeroServices::Get().moneyNum = nullptr;
    config::ParameterTable::BabelTowerFreeNumPerDay = saved_.free;
    config::ParameterTable::BabelTowerConsumeId = saved_.consume;
    config::ParameterTable::BabelTowerConsumeMaxDaily = saved_.maxDaily;
    config::ParameterTable::BabelTowerCombatTksMaxNum = saved_.tksMax;
    config::ParameterTable::DefaultRotbotLevel = saved_.robotLevel;
    config::ParameterTable::BabelTowerCombatCost = saved_.cost;
    config::BabelTowerTable::Instance().Unload();
    config::BabelTowerRobotHeroTable::Instance().Unload();
    config::ConsumeTable::Instance().Unload();
  }
  // Makes the given floor the current one, with that many challenges already used today. Round is
  // a fixed 4, which the test of the pushes expects to find in the node.
  void Tower(std::int32_t floor, std::int32_t challenges) {
    bed_.Modes().Push("BabelTowerNotify", "{\"BabelTowerID\": " + std::to_string(floor) +
                                              ", \"Round\": 4, \"TodayChallengeNum\": " + std::to_string(challenges) + "}");
  }
  std::vector<pbproto::BabelTowerRequest> Challenges() {
    return bed_.Modes().Hero().Requests<pbproto::BabelTowerRequest>("BabelTowerRequest");
  }
  std::vector<pbproto::ConsumeRequest> Purchases() {
    return bed_.Modes().Hero().Requests<pbproto::ConsumeRequest>("ConsumeRequest");
  }

  // Holds the parameters' values from before the test. SetUp fills it by position, so a field
  // added or moved here must be moved there too.
  struct Params {
    std::int32_t free = 0, consume = 0, maxDaily = 0, tksMax = 0, robotLevel = 0;
    std::vector<std::int32_t> cost;
  };
  ModeScreensBed bed_;
  Params saved_;
  // The balance of money 9. Zero makes a challenge without free attempts go through the purchase
  // first.
  std::int64_t tickets = 0;
  std::int64_t diamonds = 1000;
  std::vector<BabelTicketOffer> offers;
  // The callback of the latest dialog opened; an earlier one is overwritten.
  std::function<void()> buy;
  std::shared_ptr<StandInBuyDialog> buyDialog;
  std::vector<std::vector<std::string>> replays;
};

TEST_F(BabelTowerHelperTest, TheLastFloorFallsBackToTheNearestLowerSeasonAndSetsTheShownFloors) {
  // Season 2 has no floors and takes season 1's last one, 20; season 4 takes season 3's 25.
  // Seasons 0 and -7 have nothing at or below them, which gives 0.
  const struct {
    std::int32_t season, max;
  } seasons[] = {{1, 20},
                 {2, 20},
                 {3, 25},
                 {4, 25},
                 {0, 0},
                 {-7, 0},
                 // The largest season the server can send: the table's latest season, at once.
                 {std::numeric_limits<std::int32_t>::max(), 25}};
  for (const auto& s : seasons) {
    SCOPED_TRACE(s.season);
    bed_.Profile(30, s.season);
    EXPECT_EQ(BabelTowerHelper::GetMaxBabel(), s.max);
  }
  // The loop above ended on the largest season, whose last floor is 25. The lists below expect a
  // tower ending at 20.
  bed_.Profile(30, 2);
  // The window holds five floors and slides back at the top: start 17 would reach 21, so it
  // becomes 16 to 20. At start 0 the window is 0 to 4, and floor 0 is dropped, leaving four.
  // Adding 4 to the largest int would overflow, which the row with that start covers.
  const struct {
    std::int32_t start;
    V shown;
  } lists[] = {{0, {4, 3, 2, 1}},
               {-3, {4, 3, 2, 1}},
               {7, {11, 10, 9, 8, 7}},
               {16, {20, 19, 18, 17, 16}},
               {17, {20, 19, 18, 17, 16}},
               {30, {20, 19, 18, 17, 16}},
               // Starts from the server's floor at the int's ends.
               {std::numeric_limits<std::int32_t>::max(), {20, 19, 18, 17, 16}},
               {std::numeric_limits<std::int32_t>::lowest(), {4, 3, 2, 1}}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.start);
    EXPECT_EQ(BabelTowerHelper::GetShowList(l.start), l.shown);
  }
  // A tower of three floors shows the three, never a floor 0 or below.
  player::LoadCsvText(config::BabelTowerTable::Instance(), "ID,Season,Type\n\n\n\n1,1,1\n2,1,1\n3,1,1\n");
  EXPECT_EQ(BabelTowerHelper::GetShowList(0), (V{3, 2, 1}));
  config::BabelTowerTable::Instance().Unload();
  // Without the table there is no season to fall back to, and the answer is the same 0 as for a
  // season below the first.
  EXPECT_EQ(BabelTowerHelper::GetMaxBabel(), 0);
}

TEST_F(BabelTowerHelperTest, FloorStatesFollowTheCurrentFloorAndTheClearedSection) {
  Tower(7, 0);
  EXPECT_EQ(BabelTowerHelper::CurrentAwardId(), 7);
  EXPECT_EQ(BabelTowerHelper::PreAwardId(), 6);
  EXPECT_TRUE(BabelTowerHelper::IsSuccess(6));
  EXPECT_FALSE(BabelTowerHelper::IsSuccess(7));
  // With floor 7 current and preState set, the whole scale moves down by one: 6 is current, 7 is
  // ahead, 5 is passed. Floor 12 is locked because it needs section 50 and only 30 is cleared; 99
  // and 0 are locked because they have no row.
  const struct {
    std::int32_t id;
    bool pre;
    std::int32_t state;
  } cases[] = {{6, false, 0}, {7, false, 1},  {8, false, 2},  {6, true, 1}, {7, true, 2},
               {5, true, 0},  {12, false, 3}, {99, false, 3}, {0, false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + (c.pre ? " pre" : ""));
    EXPECT_EQ(BabelTowerHelper::GetState(c.id, c.pre), c.state);
  }
  // Clearing section 50 unlocks floor 12, which then reads as ahead, since 7 is still the current
  // floor.
  bed_.Profile(50, 2);
  EXPECT_EQ(BabelTowerHelper::GetState(12, false), 2);
}

TEST_F(BabelTowerHelperTest, TheMainButtonEntryAndRedDot) {
  // No challenge is used yet, so a free one would be available too; the expected 1 shows that the
  // chest comes before the free challenge.
  Tower(5, 0);  // a chest floor
  EXPECT_EQ(BabelTowerHelper::GetBtnState(), 1);
  EXPECT_TRUE(BabelTowerHelper::GetRedPoint());
  player::UserLocalStorageHelper::SetInt("BabelTowerPassedRedPoint", 1, core::DataValidityType::Today);
  EXPECT_TRUE(BabelTowerHelper::GetRedPoint());  // a chest waits

  // Two of the three free challenges are used, so one is left and the button offers it without
  // tickets.
  Tower(7, 2);
  EXPECT_TRUE(BabelTowerHelper::HasFreeChallengeTimes());
  EXPECT_EQ(BabelTowerHelper::GetBtnState(), 4);
  EXPECT_FALSE(BabelTowerHelper::GetRedPoint());  // seen today
  // The permanent flag lights the dot even though the flag for today still says it was seen.
  player::UserLocalStorageHelper::SetInt("BabelTowerRedPoint", 1, core::DataValidityType::Permanent);
  EXPECT_TRUE(BabelTowerHelper::GetRedPoint());
  player::UserLocalStorageHelper::SetInt("BabelTowerRedPoint", 0, core::DataValidityType::Permanent);
  // With both flags at 0 the dot is lit by the free challenge that is left.
  player::UserLocalStorageHelper::SetInt("BabelTowerPassedRedPoint", 0, core::DataValidityType::Today);
  EXPECT_TRUE(BabelTowerHelper::GetRedPoint());
  EXPECT_EQ(BabelTowerHelper::GetEntryBtnState(), 5);

  Tower(7, 3);  // three free challenges used
  EXPECT_FALSE(BabelTowerHelper::HasFreeChallengeTimes());
  EXPECT_EQ(BabelTowerHelper::GetBtnState(), 0);

  // Floor 12 needs section 50: the button offers it only when the list shows it open, both
  // reading the cleared section, whatever the next section to play is.
  Tower(12, 0);
  // The two section fields are set directly to drive them apart. With 49 cleared and 50 next to
  // play the floor must stay locked, which would fail if either rule read currentSectionId.
  ChapterData& chapter = bed_.Agent().Get<ChapterData>();
  chapter.lastSectionId = 49;
  chapter.currentSectionId = 50;
  EXPECT_EQ(BabelTowerHelper::GetState(12, false), 3);
  EXPECT_EQ(BabelTowerHelper::GetBtnState(), 3);
  chapter.lastSectionId = 50;
  EXPECT_EQ(BabelTowerHelper::GetState(12, false), 1);
  EXPECT_EQ(BabelTowerHelper::GetBtnState(), 4);

  // Beyond the last floor of the season, which has no row of its own.
  Tower(21, 0);
  // The player's season is 2, so the last floor is 20 and a current floor of 21 is past the end.
  // Row 21 of the table belongs to season 3 and does not count here.
  EXPECT_TRUE(BabelTowerHelper::GetIsMaxFloor());
  EXPECT_EQ(BabelTowerHelper::GetBtnState(), 3);
  EXPECT_EQ(BabelTowerHelper::GetEntryBtnState(), 6);
  EXPECT_FALSE(BabelTowerHelper::GetRedPoint());
}

TEST_F(BabelTowerHelperTest, PurchasesPayThePairOfTheDaysCountAndTheLastPairBeyondTheList) {
  // The Consume row has three price pairs: counts 0, 1 and 2 pay 10, 20 and 30, and counts 3 and 4
  // stay on the last pair.
  const V prices = {10, 20, 30, 30, 30};
  for (std::int32_t bought = 0; bought < 5; ++bought) {
    bed_.Counter(static_cast<std::int32_t>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount), bought);
    BabelTowerHelper::OnClickMoneyAdd();
  }
  ASSERT_EQ(offers.size(), 5u);
  for (std::size_t i = 0; i < offers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(offers[i].costId, 2);
    EXPECT_EQ(offers[i].costNum, prices[i]);
    EXPECT_EQ(offers[i].awardId, 9);
    EXPECT_EQ(offers[i].awardNum, 1);
    EXPECT_EQ(offers[i].maxNum, 5);
  }
  // Two counters are at work: ExchangeCount picks the price and is held against the daily limit,
  // ExchangeTimes gives what is left. Here 5 - 2 leaves 3, while the count is still 4 and lets the
  // dialog open.
  bed_.Counter(static_cast<std::int32_t>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeTimes), 2);
  BabelTowerHelper::OnClickMoneyAdd();
  EXPECT_EQ(offers.back().RemainNow(), 3);
  // The offer reads the counter again: a push after it was made changes what it shows.
  bed_.Counter(static_cast<std::int32_t>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeTimes), 4);
  EXPECT_EQ(offers.back().RemainNow(), 1);

  // The daily limit, then the ticket cap (the limit raised by a bonus of 2).
  bed_.Counter(static_cast<std::int32_t>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount), 5);
  // A count of 5 has reached the limit of 5, so a tip is shown and no dialog opens.
  BabelTowerHelper::OnClickMoneyAdd();
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"ArenaRefreshNoMorePurchases"}));
  // Addition 423 raises the limit to 7, above the count of 5. The purchase therefore passes the
  // first check and is stopped by the ticket cap, with a different tip.
  bed_.Modes().Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 423, "additionID": 0, "value": 2.6}]})");
  tickets = 7;
  BabelTowerHelper::OnClickMoneyAdd();
  EXPECT_EQ(bed_.Tips().back(), "TktLimit");
  // Five offers from the loop and one after it; the two refused attempts added none.
  EXPECT_EQ(offers.size(), 6u);

  // A rebate above the price makes the ticket free, never a negative price.
  tickets = 0;
  bed_.Modes().Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 424, "additionID": 0, "value": 45}]})");
  // A count of 1 selects the price 20. The rebate of 45 would bring it to -25, and it is held at
  // 0.
  bed_.Counter(static_cast<std::int32_t>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount), 1);
  BabelTowerHelper::OnClickMoneyAdd();
  ASSERT_EQ(offers.size(), 7u);
  EXPECT_EQ(offers.back().costNum, 0);
  bed_.Modes().Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 424, "additionID": 0, "value": 5}]})");
  BabelTowerHelper::OnClickMoneyAdd();
  // 20 - 5 gives 15: the new push replaces the earlier rebate of 45 and does not add to it.
  EXPECT_EQ(offers.back().costNum, 15);

  // Without the Consume row nothing is offered.
  config::ConsumeTable::Instance().Unload();
  BabelTowerHelper::OnClickMoneyAdd();
  // The eighth offer is the one at price 15; the call after the unload added none.
  EXPECT_EQ(offers.size(), 8u);
}

// The server's counters and additions at the int's ends: the limit, the purchases left and the
// price are held there instead of overflowing.
TEST_F(BabelTowerHelperTest, CountsAtTheIntsEndsAreHeldInThePurchase) {
  using I = std::numeric_limits<std::int32_t>;
  const auto count = static_cast<std::int32_t>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount);
  const auto times = static_cast<std::int32_t>(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeTimes);
  // Sends one addition with isInit false. A later push of the same type takes the place of the
  // earlier value, so the cases do not build on one another.
  auto addition = [&](int type, std::int64_t value) {
    bed_.Modes().Push("AdditionNotify", R"({"isInit": false, "infoList": [{"additionType": )" + std::to_string(type) +
                                            R"(, "additionID": 0, "value": )" + std::to_string(value) + "}]}");
  };
  // The counters travel as unsigned 64-bit values whose low 32 bits are the int32 read.
  auto counter = [&](std::int32_t type, std::int32_t value) { bed_.Counter(type, static_cast<std::uint32_t>(value)); };
  // In the first row a negative count pays the first pair, 10, and 5 minus the lowest int is held
  // at the largest. In the third, a rebate of the lowest int would push the price of 10 past the
  // range, so it is held at the largest int. In the last, count 1 pays 20 and the huge rebate
  // makes it 0.
  const struct {
    std::int32_t bought, used;
    std::int64_t tickMax, rebate;
    std::int32_t maxNum, remain, costNum;
  } cases[] = {
      {I::min(), I::min(), 0, 0, 5, I::max(), 10},
      {0, I::min(), I::max(), 0, I::max(), I::max(), 10},
      {0, 1, I::max(), I::min(), I::max(), I::max() - 1, I::max()},
      {0, I::max(), I::min(), 0, I::min() + 5, I::min(), 10},
      {1, 0, 0, I::max(), 5, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bought);
    counter(count, c.bought);
    counter(times, c.used);
    addition(423, c.tickMax);
    addition(424, c.rebate);
    const std::size_t before = offers.size();
    BabelTowerHelper::OnClickMoneyAdd();
    // Only the fourth row comes here: 5 plus the lowest int is a limit far below 1, so no dialog
    // opens. Its remain and costNum are not compared.
    if (c.maxNum < 1) {
      EXPECT_EQ(offers.size(), before);
      continue;
    }
    ASSERT_EQ(offers.size(), before + 1);
    EXPECT_EQ(offers.back().maxNum, c.maxNum);
    EXPECT_EQ(offers.back().RemainNow(), c.remain);
    EXPECT_EQ(offers.back().costNum, c.costNum);
  }
}

TEST_F(BabelTowerHelperTest, TheDialogsOptionStopsAskingForTheDayAndLaterPurchasesGoOutAtOnce) {
  BabelTowerHelper::OnClickMoneyAdd();
  ASSERT_TRUE(buyDialog);
  ASSERT_TRUE(buy);
  // The option button's own handlers are replaced by the one storing the choice.
  ModeScreensBed::Tap(buyDialog->selectBtn);
  EXPECT_EQ(buyDialog->ownClicks, 0);
  // The default passed is 1, so a 0 can only come from a stored value.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("BaelTowerTksShowBuyComfirm", 1), 0);
  buy();
  // The number is the total of such requests since the start of the test, not the number of new
  // ones.
  bed_.Modes().Hero().WaitRequests("ConsumeRequest", 1);
  EXPECT_EQ(Purchases().at(0).Id, 7001);
  EXPECT_EQ(Purchases().at(0).Num, 1);

  // Asked no more: bought at once while the money suffices, else the money's sources open.
  BabelTowerHelper::OnClickMoneyAdd();
  bed_.Modes().Hero().WaitRequests("ConsumeRequest", 2);
  EXPECT_EQ(offers.size(), 1u);
  // Below the first price of 10, so the purchase at once cannot be paid.
  diamonds = 5;
  BabelTowerHelper::OnClickMoneyAdd();
  // A request that must not come cannot be waited for; the steps give a wrong one time to show up
  // before the count is checked.
  bed_.Step(3);
  EXPECT_EQ(Purchases().size(), 2u);
  EXPECT_EQ(offers.size(), 1u);

  // The button is in check mode, so this second tap takes the tick away. The default of 0 below
  // again shows that the 1 was stored.
  ModeScreensBed::Tap(buyDialog->selectBtn);  // unticked: ask again
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("BaelTowerTksShowBuyComfirm", 0), 1);
}

TEST_F(BabelTowerHelperTest, AChallengeBuysTicketsFirstAsksAboutEmptyTeamsAndFightsTheCurrentFloor) {
  Tower(7, 3);  // no free challenge left, no tickets
  BabelTowerHelper::ClickFight(true);
  EXPECT_EQ(offers.size(), 1u);

  // Covers the challenge's cost of two of money 9, so the next click gets past the purchase and
  // reaches the question about the teams.
  tickets = 2;
  EXPECT_TRUE(BabelTowerHelper::CheckGroupHaveEmpty());  // no babel plans saved
  BabelTowerHelper::ClickFight(true);
  auto box = std::dynamic_pointer_cast<RecordedMsgBox>(bed_.WaitOpen("MsgDialog"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, "");
  EXPECT_EQ(box->content, "BabelTowerGroupEmptyDesc");
  box->onCancel();
  bed_.Step(3);
  EXPECT_TRUE(Challenges().empty());
  // The recorded box keeps both answers, so OK can be tried on the same box after cancel was shown
  // to send nothing.
  box->onOk();
  bed_.Modes().Hero().WaitRequests("BabelTowerRequest", 1);
  EXPECT_EQ(Challenges().at(0).reqType, pbproto::BabelTowerRequestType::BabelTowerRequestBattle);
  EXPECT_EQ(Challenges().at(0).Id, 7);

  // From the replay's result screen: no question.
  Tower(8, 1);
  // Zero tickets do not matter here, because only one of today's three free challenges is used.
  // The teams are still empty, so a request going out shows that false skips the question.
  tickets = 0;
  BabelTowerHelper::ClickFight(false);
  bed_.Modes().Hero().WaitRequests("BabelTowerRequest", 2);
  EXPECT_EQ(Challenges().at(1).Id, 8);
  EXPECT_EQ(offers.size(), 1u);

  // The id is sent as given: 10, although the current floor is 8.
  BabelTowerHelper::CallSer(pbproto::BabelTowerRequestType::BabelTowerRequestDraw, 10);
  bed_.Modes().Hero().WaitRequests("BabelTowerRequest", 3);
  EXPECT_EQ(Challenges().at(2).reqType, pbproto::BabelTowerRequestType::BabelTowerRequestDraw);
  EXPECT_EQ(Challenges().at(2).Id, 10);
}

TEST_F(BabelTowerHelperTest, PushesFillTheNodeStartTheReplayAndKeepTheRewardsForOneTaker) {
  BabelTowerData& data = bed_.Agent().Get<BabelTowerData>();
  EXPECT_EQ(data.BabelTowerID, 0);
  Tower(9, 2);
  EXPECT_EQ(data.BabelTowerID, 9);
  EXPECT_EQ(data.Round, 4);
  EXPECT_EQ(data.TodayChallengeNum, 2);
  EXPECT_TRUE(data.IsInited());

  // The rewards arrive before the battle result and are kept in the node. The shop push after them
  // has another showType and must not mix in, hence the single reward expected below.
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBabelTower", "infoList": [{"ItemID": 9, "Num": 3}]})");
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowShop", "infoList": [{"ItemID": 1, "Num": 1}]})");
  bed_.Modes().Push("BabelTowerBattleResultNotify", R"({"isWin": true, "CombatUidList": ["c1", "c2"]})");
  EXPECT_TRUE(data.isWin);
  ASSERT_EQ(replays.size(), 1u);
  EXPECT_EQ(replays[0], (std::vector<std::string>{"c1", "c2"}));
  const auto rewards = data.TakeRewards();
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].ItemID, 9);
  // The first call handed the rewards over and emptied the store, so a second taker gets nothing.
  EXPECT_TRUE(data.TakeRewards().empty());

  // A static field, not part of the node's own data; the reset has to bring it back to -1 as well.
  // Rewards are pushed again so that the empty result after the reset means something.
  BabelTowerData::screenAwardId = 9;
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBabelTower", "infoList": [{"ItemID": 9, "Num": 3}]})");
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(data.state, core::GameDataNode::State::None);
  EXPECT_EQ(data.BabelTowerID, 0);
  EXPECT_EQ(data.Round, 0);
  EXPECT_EQ(data.TodayChallengeNum, 0);
  EXPECT_EQ(BabelTowerData::screenAwardId, -1);
  EXPECT_TRUE(data.TakeRewards().empty());
}

TEST_F(BabelTowerHelperTest, ComputerHeroesTakeTheFloorsLevelOrTheDefault) {
  const config::BabelTowerRobotHero* row = config::BabelTowerRobotHeroTable::Instance().Get(7);
  ASSERT_NE(row, nullptr);
  // Floor 3 has hero level 100 + 3, so the record gets 103; the uid is the hero id written as
  // text.
  const pbproto::HeroInfo onFloor = BabelTowerHelper::GetRobotHeroInfo(*row, config::BabelTowerTable::Instance().Get(3));
  EXPECT_EQ(onFloor.HeroUid, "1203");
  EXPECT_EQ(onFloor.HeroID, 1203);
  EXPECT_EQ(onFloor.Force, 8800);
  EXPECT_EQ(onFloor.Level, 103);
  EXPECT_EQ(onFloor.Star, 5);
  EXPECT_EQ(onFloor.SubStar(), 2);
  EXPECT_EQ(onFloor.Skin(), 3);
  ASSERT_EQ(onFloor.Attributes.size(), 2u);
  EXPECT_EQ(onFloor.Attributes[0].Type, 1);
  EXPECT_EQ(onFloor.Attributes[0].Value, 150);
  EXPECT_EQ(onFloor.Attributes[1].Type, 4);
  EXPECT_EQ(onFloor.Attributes[1].Value, 20);
  // Without a floor row the level comes from DefaultRotbotLevel, set to 60 in SetUp.
  EXPECT_EQ(BabelTowerHelper::GetRobotHeroInfo(*row, nullptr).Level, 60);
}

}  // namespace
}  // namespace modes
