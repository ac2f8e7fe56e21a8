#include "game/BattlePassWiring.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BattlePassComponent.h"
#include "commerce/BattlePassData.h"
#include "commerce/SeasonBuyBP.h"
#include "commerce/SeasonData.h"
#include "commerce/SeasonRewardCamp.h"
#include "commerce/SeasonTargetDialog.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/BattlePassTable.h"
#include "config/QuestTable.h"
#include "config/SystemJumpTable.h"
#include "config/TableServices.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "game/CommerceWiring.h"
#include "game/DialogRegistry.h"
#include "game/QuestWiring.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "item/ItemWrapInfo.h"
#include "item/RedDotHelper.h"
#include "login/LoginServices.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterData.h"
#include "modes/tower/TowerDialog.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapListItem.h"
#include "unlock/SystemUnlockHelper.h"

namespace game {
namespace {

TEST(BattlePassWiringTest, TheStartUpFillsThePassAndSeasonSlots) {
  BootTestBed bed;
  const commerce::BattlePassServices& pass = commerce::BattlePassServices::Get();
  EXPECT_TRUE(pass.seasonBattlePassId && pass.showSeasonBattlePass && pass.buildingAllLevel);
  EXPECT_TRUE(pass.activityRewardState && pass.activityMultiRewardState);
  const commerce::SeasonServices& season = commerce::SeasonServices::Get();
  EXPECT_TRUE(season.questList && season.loopInfo && season.startTime && season.isDuringActivity && season.parseSeasonId);
  EXPECT_EQ(season.parseSeasonId(std::any(std::int32_t{31})), 31);
  EXPECT_TRUE(season.barNumRichText && season.claimGroupQuest && season.jumpTo);
  EXPECT_TRUE(season.questListByType && season.questListByGroup && season.claimQuestList && season.questsChanged);
  EXPECT_TRUE(season.questListByType(2, 999999, false, -1).empty());  // no such season
  EXPECT_TRUE(DialogRegistry::Has("SeasonTargetDialog"));
  EXPECT_EQ(season.barNumRichText(999999), "");  // no running season's quest
  EXPECT_TRUE(item::RedDotSources::Get().passRewardState && login::LoginServices::Get().battlePassRewardState);
  const home::HomeServices& home = home::HomeServices::Get();
  EXPECT_TRUE(home.passes.changed && home.passes.towerChanged && home.passes.hadFreeItem && home.shop.hadFreeSeasonItem);
  EXPECT_TRUE(modes::ModeServices::Get().passHadFreeItem && activity::ActivityServices::Get().pass.getInfo);
  EXPECT_TRUE(DialogRegistry::Has("BuyBPDialog") && DialogRegistry::Has("SeasonBuyBPDialog"));
  EXPECT_TRUE(DialogRegistry::Has("BuyBpTemplateDialog"));
  // Without a running activity season no activity pass level is reached.
  EXPECT_EQ(pass.activityRewardState(500, 1, 0, false, 6), 3);
  EXPECT_EQ(pass.activityMultiRewardState(500, 1, 0, 3, 6, true), 3);
}

// The pass records the local server pushes reach the lower libraries' pass slots.
TEST(BattlePassWiringTest, ThePushedRecordsAnswerTheLowerLibraries) {
  hero::HeroTestBed bed;
  InstallCommerce();
  InstallBattlePass();
  bed.Agent().Get<commerce::BattlePassData>();
  bed.LogIn();
  player::LoadCsvText(config::BattlePassTable::Instance(),
                      "ID,Type,Index,Value\nint32,BattlePassType,int32,int32\nid,type,index,value\n,,,\n"
                      "40,4,1,10\n40,4,2,20\n50,1,1,0\n50,1,2,30\n");
  bed.Agent().Get<modes::ChapterData>().totalSection = 25;
  bed.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 40, "Index": 0, "Value": 0, "DrawLevel": [1],
           "DrawLevel2": [], "Level2Unlock": false, "ExpireTime": 0}]})");
  const pbproto::BattlePassInfo* info = activity::ActivityServices::Get().pass.getInfo(40);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->DrawLevel, std::vector<std::int32_t>{1});
  EXPECT_EQ(activity::ActivityServices::Get().pass.getInfo(41), nullptr);
  EXPECT_EQ(item::RedDotSources::Get().passRewardState(40, 2, 20, 4), 1);
  EXPECT_EQ(item::RedDotSources::Get().passRewardState(40, 1, 10, 4), 2);
  EXPECT_EQ(login::LoginServices::Get().battlePassRewardState(40, 1), 2);
  EXPECT_EQ(login::LoginServices::Get().battlePassRewardState(40, 9), 0);  // no such level
  EXPECT_TRUE(home::HomeServices::Get().passes.hadFreeItem(1));            // level 1 of pass 50 is reached
  EXPECT_FALSE(modes::ModeServices::Get().passHadFreeItem(4));             // the thousand-draw pass never
  EXPECT_FALSE(home::HomeServices::Get().shop.hadFreeSeasonItem());        // no running season
  config::BattlePassTable::Instance().Unload();
  home::HomeServices::Reset();
  modes::ModeServices::Reset();
  activity::ActivityServices::Reset();
  item::RedDotSources::Reset();
  login::LoginServices::Reset();
  commerce::BattlePassServices::Reset();
  commerce::SeasonServices::Reset();
}

// The season target screen over the real slots: the liveness quests of the season the local
// server runs, and a tap on a claimable box that reaches the server as a quest claim.
TEST(BattlePassWiringTest, TheTargetScreenClaimsALivenessBoxAtTheLocalServer) {
  activity::ActivityTestBed bed;
  InstallQuest();
  InstallCommerce();
  InstallBattlePass();
  // The quest table answers this bed's player records (the start-up reads the game agent).
  config::TableServices::Get().questInfo = [&bed](std::int32_t id) { return quest::QuestHelper::GetInfo(bed.Agent(), id); };
  const std::int32_t savedSlg = config::ClientParameterTable::SlgSeasonTargetShow;
  config::ClientParameterTable::SlgSeasonTargetShow = 9;                        // the five-page layout
  player::LoadCsvText(config::QuestTable::Instance(), "ID\nint32\nid\n\n1\n");  // the screen loads it
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
  std::string quests = "ID,ShowType,SubType,CheckTarget,Award\nint32,int32,QuestSubType,int64,List<int32>\na,b,c,d,e\n,,,,\n";
  for (int i = 1; i <= 10; ++i) quests += std::to_string(i) + ",2,7," + std::to_string(i * 100) + ",\"1,5\"\n";
  bed.Nested(11, &config::ActivitySeason::ActivityQuestTable, quests);
  bed.Home().UseDialogs({ui::MakeDialogType<commerce::SeasonTargetDialog>(commerce::SeasonTargetDialog::kName)});
  ui::UITemplateRow& row = bed.Home().Row(commerce::SeasonTargetDialog::kName);
  row.Package = {"SeasonTarget"};
  row.Component = commerce::SeasonTargetDialog::kName;
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonTarget.json"));
  // The boxes' art, as start-up loads the common package.
  const bool addedCommon = !platform::UIPackage::GetByName("Common");
  if (addedCommon) {
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
  }
  ASSERT_TRUE(bed.LogIn());  // season 11 of activity 100 runs
  activity::ActivityTemplateData::ActivitySeasonId = 11;
  ASSERT_TRUE(bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 3,
                       "SeasonLiveness": 350}})"));
  // Quests 1 and 2 claimed, 3 complete, the rest running: the screen opens on page 1 (quests 3 and 4).
  std::vector<std::tuple<int, int, long long>> records = {{1, 4, 100}, {2, 4, 200}, {3, 3, 300}};
  for (int id = 4; id <= 10; ++id) records.emplace_back(id, 2, 350);
  ASSERT_TRUE(bed.PushQuests(records));
  auto opening =
      ui::UIHelper::OpenDialog<commerce::SeasonTargetDialog>(commerce::SeasonTargetDialog::kName, std::any(std::int32_t{11}));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return opening.IsCompleted(); }));
  std::shared_ptr<commerce::SeasonTargetDialog> screen = opening.Result();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->livenessIndex, 1);
  ASSERT_TRUE(screen->_rewardCamp);
  ASSERT_EQ(screen->_rewardCamp->_list->NumItems(), 3);
  EXPECT_EQ(screen->_rewardCamp->BoxState(1), widget::RewardBoxState::Completed);
  ASSERT_TRUE(ui::testkit::TapListItem(screen->_rewardCamp->_list, 1));
  bed.Loop().Settle();
  const auto sent = bed.Sent<pbproto::QuestRequest>("QuestRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].questIDList, std::vector<std::int32_t>{3});
  // The claim's quest push: the box shows claimed.
  records[2] = {3, 4, 300};
  ASSERT_TRUE(bed.PushQuests(records));
  bed.Loop().StepFrames(1);
  EXPECT_EQ(screen->_rewardCamp->BoxState(1), widget::RewardBoxState::Received);
  config::ClientParameterTable::SlgSeasonTargetShow = savedSlg;
  config::QuestTable::Instance().Unload();
  config::TableServices::Get().questInfo = {};
  activity::ActivityTemplateData::ActivitySeasonId = -1;
  if (addedCommon) platform::UIPackage::RemovePackage("Common");
  activity::ActivityServices::Reset();
  commerce::BattlePassServices::Reset();
  commerce::SeasonServices::Reset();
}

}  // namespace
// The sample data of the season pass purchase: the demo login's season 4 sells the pass of season
// activity 1204's fourth turn (its own season row and pass levels), the goods bring pass points and
// items, and the login's first level on that pass lets the points reach two more levels, so that
// all three lists of the purchase fill (without the season's row all three stayed empty).
class SeasonPassSampleTest : public BootedGameTest {};

TEST_F(SeasonPassSampleTest, TheDemoSeasonsPassPurchaseListsThePassTheGoodsAndWhatTheyReach) {
  PushLogin({"PlayerInfoNotify", "BattlePassNotify"});
  // The season rows, which the season's pages that offer the purchase have loaded.
  auto seasons = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return seasons.IsCompleted(); }));
  auto opening = commerce::SeasonHelper::OpenBuyBPDialog(4);
  ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted() && ui::UIHelper::IsDialogVisible("SeasonBuyBPDialog"); }));
  auto dialog = ui::UIHelper::GetDialog<commerce::SeasonBuyBPDialog>();
  ASSERT_TRUE(dialog && dialog->_widget);
  const commerce::SeasonBuyBPContent& panel = *dialog->_widget;
  EXPECT_EQ(panel._goodID, "542");
  EXPECT_EQ(panel._tableList.size(), 4u);
  ASSERT_TRUE(panel._list1 && panel._list2 && panel._list3);
  const auto counts = [](const std::vector<item::ItemWrapInfo>& items) {
    std::vector<std::pair<std::int32_t, std::int64_t>> out;
    for (const item::ItemWrapInfo& i : items) out.emplace_back(i.ID(), i.Num());
    return out;
  };
  using Counts = std::vector<std::pair<std::int32_t, std::int64_t>>;
  // The pass: every level's free and paid rewards, none claimed yet.
  EXPECT_EQ(counts(panel._items), (Counts{{1001, 50}, {2001, 6}}));
  // The goods: the pass points and the coins, the diamonds left out.
  EXPECT_EQ(counts(panel._itemsPre), (Counts{{99, 200}, {1001, 500}}));
  // Reached at once: level 1 and the two levels of 100 points each that 200 points buy.
  EXPECT_EQ(panel._canAwardList.size(), 3u);
  EXPECT_EQ(counts(panel._itemsGetable), (Counts{{1001, 30}, {2001, 4}}));
  EXPECT_EQ(panel._list1->NumItems(), 2);
  EXPECT_EQ(panel._list2->NumItems(), 2);
  EXPECT_EQ(panel._list3->NumItems(), 2);
  CloseScreen("SeasonBuyBPDialog");
}

// The trial pass's go button jumps, the trial tower being open to the player, through the sample
// jump row 6 to the trial tower's screen, not to the bag (the row's unlock condition is the tower's).
class TrialPassGoSampleTest : public BootedGameTest {};

TEST_F(TrialPassGoSampleTest, TheTrialPassGoButtonOpensTheTrialTower) {
  PushLogin({"PlayerInfoNotify", "BattlePassNotify"});
  auto tables = data::TableHelper::LoadTable<config::BattlePassTable, config::SystemJumpTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return tables.IsCompleted(); }));
  auto pass = OpenScreen<commerce::BattlePassComponent>("BattlePassComponent");
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(pass->_btnGo, nullptr);
  pass->Assign(pbproto::BattlePassType::BattlePassTrial);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Tower, false));
  EXPECT_TRUE(pass->_btnGo->FireClick());
  EXPECT_NE(WaitVisible<modes::TowerDialog>(), nullptr);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("BagDialog"));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[UIHelper]"), 0u);
}

}  // namespace game
