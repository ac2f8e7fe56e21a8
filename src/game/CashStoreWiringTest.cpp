/*
 * Tests the cash store's slots in two ways. Two tests go through the real start-up, one to see
 * that the slots are filled and one to follow a total-pay push. The other two install the wiring
 * on a hero test bed, log in, push JSON messages and call the slots as other features do. Those
 * two load fixture tables and fill slots that outlive the bed, so each unloads and resets them at
 * its end; a test added here has to do the same.
 */
#include "game/CashStoreWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "commerce/DailyOfferData.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "game/CommerceWiring.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "home/CommunityDialog.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "item/testing/ItemTestBed.h"
#include "modes/ModeServices.h"
#include "net/ServerTime.h"
#include "net/messages/monthcard.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "sdk/SdkHooks.h"

#include "commerce/TotalPayData.h"
#include "net/messages/pay.pb.h"
namespace game {
namespace {

TEST(CashStoreWiringTest, TheStartUpFillsTheCardAndOfferSlots) {
  // Making the bed is enough to have the slots filled; no frame is run and no scene entered.
  BootTestBed bed;
  EXPECT_TRUE(commerce::MonthCardServices::Get().activityLoops);
  EXPECT_TRUE(DialogRegistry::Has("Money2Component") && DialogRegistry::Has("MoneyComponent"));
  const modes::ModeServices& mode = modes::ModeServices::Get();
  // The slots are checked together, so a failure says that one of them is empty but not which.
  EXPECT_TRUE(mode.monthCardActive && mode.foreverCardActive && mode.templePrivilegeActive && mode.monthCardChanged);
  const home::HomeServices& home = home::HomeServices::Get();
  EXPECT_TRUE(home.shop.hadFreeItem && home.shop.hadRewardMonthCard && home.shop.checkActiveOutTime);
  EXPECT_TRUE(home.daily.seasonCardUnlock && home.daily.hadSeasonCardMonthCard && home.welfare.hadRewardMonthCard);
  EXPECT_TRUE(item::RedDotSources::Get().dailyOfferIds && item::RedDotSources::Get().dailyOfferHadBuy);
  for (const char* name : {"FirstBonusDialog", "BattleVIPBuyDialog", "VIPLevelUpDialog", "BagDialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(mode.assignMonthCard && home::CommunityServices::Get().showBonus);
}

// Another screen's card widget, filled through the start-up's slot, claims a held card's
// reward from the local game server.
TEST(CashStoreWiringTest, ACardWidgetOfAnotherScreenClaimsThroughTheSlot) {
  hero::HeroTestBed bed;
  InstallCommerce();
  InstallCashStore();
  // The nodes are asked for before the login, so that they are in place when the pushes arrive.
  bed.Agent().Get<commerce::PayInfoData>();
  bed.Agent().Get<commerce::MonthCardData>();
  bed.LogIn();
  item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
  item::LoadFixtureTable(config::MonthCardTable::Instance(), "commerce/cards/MonthCard.csv");
  item::LoadFixtureTable(config::MonthCardAdditionTable::Instance(), "commerce/cards/MonthCardAddition.csv");
  // The card is held and its reward not yet drawn, which is the case that must lead to the "get"
  // page below.
  bed.Push("MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 5, "ExpireDay": 30, "ExpireTime": 0, "IsDraw": false}]})");
  auto widget = std::make_shared<platform::GComponent>("widget");
  // The pages count from 0: buy is 0, get is 1 and got is 2, so the index 1 expected below means a
  // reward ready to claim.
  platform::Controller& state = widget->AddController("state", {"buy", "get", "got"});
  // The widget is built by hand with only the parts this test looks at, in place of one loaded
  // from a package.
  auto name = std::make_shared<platform::GTextField>("name");
  auto get = std::make_shared<platform::GButton>("getBtn");
  widget->AddChild(name);
  widget->AddChild(get);
  modes::ModeServices::Get().assignMonthCard(*widget, 5, "506");
  EXPECT_EQ(name->Text(), "Battle card");
  EXPECT_EQ(state.SelectedIndex(), 1);
  EXPECT_TRUE(get->FireClick());  // the cell made by the slot lives with the widget
  bed.WaitRequests("MonthCardRequest", 1);
  const auto claims = bed.Requests<pbproto::MonthCardRequest>("MonthCardRequest");
  // Exactly one request for one click; an assert, because the next line reads the first entry.
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].ID, std::vector<std::int32_t>{5});
  // Tables and slots are shared by the whole test program; left filled, they would answer in later
  // tests.
  config::PayStoreTable::Instance().Unload();
  config::MonthCardTable::Instance().Unload();
  config::MonthCardAdditionTable::Instance().Unload();
  home::CommunityServices::Reset();
  home::HomeServices::Reset();
  modes::ModeServices::Reset();
  activity::ActivityServices::Reset();
  commerce::MonthCardServices::Reset();
  item::RedDotSources::Reset();
}

// Cards and purchases pushed by the local game server reach the other features' questions.
TEST(CashStoreWiringTest, PushedCardsAndPurchasesAnswerTheSlots) {
  hero::HeroTestBed bed;
  // Removes a game hook that an earlier test may have left, so that the SDK's answers below come
  // from this test's installs.
  sdk::SdkHooks::SetGame(nullptr);
  InstallCommerce();
  InstallCashStore();
  bed.Agent().Get<commerce::PayInfoData>();
  bed.Agent().Get<commerce::MonthCardData>();
  bed.Agent().Get<commerce::DailyOfferData>();
  bed.LogIn();
  item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
  const std::int64_t now = 1'800'000'000;
  // The clock is set in nanoseconds: 1,800,000,000 seconds times 1,000,000,000 is 1.8e18, still
  // within 64 signed bits.
  bed.Agent().Get<net::ServerTime>().SetServerTime(now * 1'000'000'000LL);
  // Taken before any card is pushed, so that the true answers further down are known to come from
  // the push.
  EXPECT_FALSE(modes::ModeServices::Get().ForeverCardActive());
  EXPECT_FALSE(sdk::SdkHooks::Game().InActiveBuyForeverCard());
  // Card 2 expires at 1800086400, which is 86400 seconds or one day after the clock set above, so
  // it still counts as active. Card 3 carries no expiry time. Both have rewards not yet drawn.
  bed.Push("MonthCardNotify", R"({"isInit": true, "infoList": [
      {"ID": 3, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false},
      {"ID": 2, "ExpireDay": 0, "ExpireTime": 1800086400, "IsDraw": false}]})");
  EXPECT_TRUE(modes::ModeServices::Get().ForeverCardActive());
  EXPECT_TRUE(modes::ModeServices::Get().MonthCardActive());
  EXPECT_TRUE(activity::ActivityServices::Get().card.foreverCardActive());
  EXPECT_TRUE(sdk::SdkHooks::Game().InActiveBuyForeverCard());
  EXPECT_TRUE(home::HomeServices::Get().welfare.hadRewardMonthCard("501"));
  // The push names only goods 701, yet 712 is then expected to count as bought and 708 not, so the
  // slot's answer is more than a match on the pushed id.
  bed.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "701", "Count": 1, "ADCount": 0}]})");
  const item::RedDotSources& dots = item::RedDotSources::Get();
  EXPECT_EQ(dots.dailyOfferIds().front(), "712");  // sets chosen from season 0 on; none chosen yet
  EXPECT_TRUE(dots.dailyOfferHadBuy("712"));
  EXPECT_FALSE(dots.dailyOfferHadBuy("708"));
  config::PayStoreTable::Instance().Unload();
  // The links between offers are static and would outlast the table unloaded just above.
  commerce::DailyOfferHelper::ResetLinks();
  item::RedDotSources::Reset();
  home::HomeServices::Reset();
  modes::ModeServices::Reset();
  activity::ActivityServices::Reset();
  commerce::MonthCardServices::Reset();
  sdk::SdkHooks::SetGame(nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: the home screen's entries hear the total-pay push in its frame.
TEST(CashStoreWiringTest, TheTotalPayPushReachesTheHomeEntries) {
  BootTestBed bed;
  bed.EnterBootScene();
  // The node is fetched from the default agent below, so waiting for the agent is enough; the end
  // of the boot is not needed.
  ASSERT_TRUE(bed.StepUntil([] { return core::GameAgent::Default() != nullptr; }));
  // A reference to the slot itself, so both calls below go through what the start-up installed.
  const auto& changed = home::HomeServices::Get().pay.totalChanged;
  ASSERT_TRUE(changed);
  // The condition is never true, so this only runs the bed up to its limit of 2, and the result is
  // ignored on purpose. It lets marks raised during the start-up pass before the unchanged state
  // is checked.
  bed.StepUntil([] { return false; }, 2);
  EXPECT_FALSE(changed());
  // The handler is called directly with an empty message: the arrival alone must set the mark. The
  // check follows without a frame in between, before the mark can be cleared.
  core::GameAgent::Default()->Get<commerce::TotalPayData>().OnTotalPayNotify(pbproto::TotalPayNotify{});
  EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace game
