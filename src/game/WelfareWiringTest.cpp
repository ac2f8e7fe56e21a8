#include "game/WelfareWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "activity/ActivityServices.h"
#include "activity/events/BonusTabWidget.h"
#include "activity/events/DailyOfferDialog.h"
#include "activity/events/Day7GoalDialog.h"
#include "activity/events/Day7SignInDialog.h"
#include "activity/events/MonthSignInDialog.h"
#include "activity/events/OnlineRewardsDialog.h"
#include "activity/events/WelfareModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/PayInfoData.h"
#include "commerce/SignInData.h"
#include "config/BattlePassTable.h"
#include "config/OnlineAwardTable.h"
#include "config/PayStoreTable.h"
#include "config/SignInTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "config/TableServices.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "devserver/GameScript.h"
#include "devserver/MessageJson.h"
#include "game/CommerceWiring.h"
#include "game/DialogRegistry.h"
#include "game/SummonShopWiring.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "game/testing/SourceTree.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/SdkHooks.h"
#include "ui/TextDialog.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace game {
namespace {

// After the real start-up the welfare pages open by their row names, their cells are made as their
// classes and the season entry's collection dot is answered.
TEST(WelfareWiringTest, TheStartUpRegistersTheWelfarePagesAndTheCollectionDot) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name : {"BonusTabWidget",
                           "MonthSignInDialog",
                           "KiloRakedDialog",
                           "DayPriceDialog",
                           "TotalPriceDialog",
                           "TotalPriceSeasonDialog",
                           "OnlineRewardsDialog",
                           "PopGiftDialog",
                           "DailyOfferDialog",
                           "DailyOfferChooseDialog",
                           "ParadiseCollectionDialog",
                           "AliceCongratulatoryGiftDialog",
                           "SpringSignInDialog",
                           "ParadiseSignInDialog",
                           "RechargeDialog",
                           "DiamondReturnDialog",
                           "AliceDiamondReturnDialog",
                           "DiamondBuyRecordDialog",
                           "AliceDiamondBuyRecordDialog",
                           "NewYearCongratulatoryGiftDialog",
                           "AliceParadiseSignInDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url :
       {"ui://Bonus/Unit_MonthSignInItem", "ui://Bonus/Unit_MonthSignInTab", "ui://Common/Unit_ItemSignInTab",
        "ui://Bonus/Unity_BonusDialog", "ui://Bonus/Unit_ItemKiloRaked", "ui://Bonus/Unit_ItemOnlineRewards",
        "ui://Bonus/Unit_Top-upitem", "ui://Tower/Unit_Top-upitem2", "ui://Activity1007_Recharge/Unit_RechargeItem"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  ASSERT_TRUE(activity::ActivityServices::Get().entry.collRedPoint);
  EXPECT_FALSE(activity::ActivityServices::Get().entry.collRedPoint(0));
}

// The welfare screen over the sign-in and purchase slots the start-up fills: a purchase push
// turns the sign-in tab's dot off in its own frame.
TEST(WelfareWiringTest, APurchasePushUpdatesTheTabDotsInItsFrame) {
  activity::ActivityTestBed bed;
  InstallCommerce();
  InstallSummonShop();
  InstallWelfare();
  bed.Agent().Get<commerce::SignInData>();
  bed.Home().UseDialogs(activity::WelfarePageTypes());
  for (const ui::DialogType& t : activity::WelfarePageTypes()) {
    ui::UITemplateRow& row = bed.Home().Row(t.name);
    row.Package = {"Bonus"};
    row.Component = t.name;
  }
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json"));
  player::LoadCsvText(
      config::SystemUnlockTable::Instance(),
      "Name,Section,PlatformTags,@Desc\nstring,int32,List<PlatformFlag>,string\nname,section,platformtags,desc\n,,,\n"
      "FreeSignIn,0,All,\n");
  player::LoadCsvText(
      config::SignInTable::Instance(),
      "ID,AwardType,NeedTimes,Award,SeasonRange\nint32,SignInAwardType,int32,List<int32>,List<int32>\na,b,c,d,e\n,,,,\n"
      "101,2,1,\"1,10\",\"0,99\"\n301,3,1,\"1,10\",\"0,99\"\n");
  // No draw-count pass: the screen opens on the month sign-in (a pass's track would come first).
  player::LoadCsvText(config::BattlePassTable::Instance(), "ID,Type\nint32,BattlePassType\nid,type\n,\n");
  ASSERT_TRUE(bed.LogIn());
  bed.SetNow(1750003200 + 60);
  // Every free day taken; the paid tracks' daily gifts not bought yet.
  ASSERT_TRUE(bed.Deliver("SignInNotify", R"({"isInit": true, "infoList": [
      {"SignID": 2, "StartTime": 1750003140, "ExpireTime": 0, "IsUnlock": true, "DrawList": [1, 2]}]})"));
  auto task = ui::UIHelper::OpenDialog<activity::BonusTabWidget>("BonusTabWidget");
  bed.Loop().StepUntil([&] { return task.IsCompleted(); });
  ASSERT_TRUE(task.IsCompleted() && task.Result());
  auto host = task.Result();
  widget::ButtonWithRedDot* sign = host->Tab(1);
  ASSERT_TRUE(sign && sign->redDot);
  EXPECT_EQ(sign->redDot->SelectedIndex(), 1);
  int offInPushFrame = -1;
  bed.Home().WatchFrames([&] {
    if (offInPushFrame < 0 && bed.Agent().Get<commerce::PayInfoData>().IsDirty()) offInPushFrame = sign->redDot->SelectedIndex();
  });
  ASSERT_TRUE(bed.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "110", "Count": 1, "ADCount": 0},
                                                                      {"GoodsID": "120", "Count": 1, "ADCount": 0}]})"));
  EXPECT_EQ(offInPushFrame, 0);
  EXPECT_TRUE(ui::UIHelper::GetDialog<activity::MonthSignInDialog>());

  config::BattlePassTable::Instance().Unload();
  config::SignInTable::Instance().Unload();
  config::SystemUnlockTable::Instance().Unload();
  item::RedDotSources::Reset();
  activity::ActivityServices::Reset();
  home::HomeServices::Reset();
  config::TableServices::Get().totalRecharge = nullptr;
  sdk::SdkHooks::SetGame(nullptr);
}

// Through the real start-up and the sample tables: the month sign-in's rule button shows the help
// of its UITemplate row's key, with the key's title and text.
class MonthSignInRuleTest : public BootedGameTest {};

TEST_F(MonthSignInRuleTest, TheRuleButtonShowsTheRowsHelp) {
  auto tips = data::TableHelper::LoadTable<config::SystemTipTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return tips.IsCompleted(); }));
  auto opening = ui::UIHelper::OpenDialog<activity::MonthSignInDialog>("MonthSignInDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted(); }));
  std::shared_ptr<activity::MonthSignInDialog> page = opening.Result();
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed.StepUntil([&] { return page->state == ui::State::Visible; }));
  ASSERT_TRUE(page->_rule);
  ASSERT_TRUE(page->_rule->FireClick());
  std::shared_ptr<ui::TextDialog> help;
  ASSERT_TRUE(bed.StepUntil([&] {
    help = ui::UIHelper::GetDialog<ui::TextDialog>();
    return help && help->state == ui::State::Visible;
  }));
  EXPECT_EQ(help->title(), "Sign-in Rules");
  EXPECT_EQ(help->content().rfind("Sign in once a day", 0), 0u) << help->content();
  help->Close();
  page->Close();
  bed.StepUntil([] { return !ui::UIHelper::GetDialog<activity::MonthSignInDialog>(); });
}

// Through the real start-up and the sample tables: the welfare screen, the daily offers and the
// online rewards are opened by their feature entries, which sit in a main-screen column and name
// their screens, and the online rewards list rows with a time and a reward.
class WelfareEntriesTest : public BootedGameTest {
 protected:
  // The screen the entry's handler opens on the main screen button's click; null (with a failure)
  // when the entry sits in no main-screen column, refuses the click or opens nothing.
  template <class T>
  std::shared_ptr<T> OpenByEntry(config::SystemUnlockID id) {
    std::shared_ptr<unlock::DefaultSysFunc> entry = unlock::SysFuncHelper::GetFuncImplt(id, 0);
    if (!entry || !entry->Config()) {
      ADD_FAILURE() << "no entry " << static_cast<int>(id);
      return nullptr;
    }
    const std::vector<std::int32_t>& groups = entry->Config()->LayoutGroup;
    EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [](std::int32_t g) { return g >= 1 && g <= 3; }))
        << entry->Config()->Name << " sits in no column of the main screen";
    EXPECT_TRUE(entry->OnClicked({})) << entry->Config()->Name << " refused the click";
    std::shared_ptr<T> screen = WaitVisible<T>();
    EXPECT_NE(screen, nullptr) << entry->Config()->Name << " opened no screen";
    return screen;
  }
};

TEST_F(WelfareEntriesTest, TheEntriesOpenTheirScreens) {
  // The unlock rows, the online rewards the entry's own readiness loads, and the goods that other
  // entries of the main screen load before the daily offers' entry asks for them.
  auto tables = data::TableHelper::LoadTable<config::SystemUnlockTable, config::OnlineAwardTable, config::PayStoreTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return tables.IsCompleted(); }));
  // The demo account's season, at which the daily offers sell the season's goods.
  core::GameAgent::Default()->Get<player::PlayerData>().info.seasonID = 1;

  if (auto host = OpenByEntry<activity::BonusTabWidget>(config::SystemUnlockID::Bonus)) host->DoClose();
  if (auto shop = OpenByEntry<activity::DailyOfferDialog>(config::SystemUnlockID::DailyOffer)) {
    EXPECT_FALSE(shop->_ids.empty());
    shop->Close();
  }
  if (auto rewards = OpenByEntry<activity::OnlineRewardsDialog>(config::SystemUnlockID::OnlineRewards)) {
    EXPECT_FALSE(rewards->Awards.empty());
    for (const config::OnlineAward& row : rewards->Awards) {
      EXPECT_GT(row.ID, 0);
      EXPECT_GT(row.Time, 0) << row.ID;
      EXPECT_GE(row.Award.size(), 2u) << row.ID;
    }
    rewards->Close();
  }
  // The seven-day goal and the seven-day sign-in run from the login's pushes.
  PushLogin({"SevenDayNotify", "SignInNotify"});
  if (auto goal = OpenByEntry<activity::Day7GoalDialog>(config::SystemUnlockID::SevenQuest)) goal->Close();
  if (auto days = OpenByEntry<activity::Day7SignInDialog>(config::SystemUnlockID::SevenSignIn)) days->Close();
}

}  // namespace
}  // namespace game
