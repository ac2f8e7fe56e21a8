#include "game/ChampWiring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/SystemUnlockID.h"
#include "contest/champ/ChampBattleDialog.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/testing/ChampTestBed.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "core/testing/LogCapture.h"
#include "devserver/GameScript.h"
#include "game/DialogRegistry.h"
#include "game/HomeTabsWiring.h"
#include "game/testing/BootTestBed.h"
#include "hero/ui/UnitRole.h"
#include "home/HomeServices.h"
#include "home/sysfunc/ChampSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/HomeTestBed.h"
#include "login/testing/LoginTestBed.h"
#include "net/messages/champ.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "replay/CombatViews.h"
#include "replay/ReplayModule.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/SysFuncButton.h"

namespace game {
namespace detail_ChampWiringTest {

// Through the real start-up: the championship nodes are in the game's module and the entries'
// slots are filled.
TEST(ChampWiringTest, TheStartUpMakesTheChampionshipNodesAndFillsTheEntrySlots) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& types = core::AgentModule::Game().Types();
  for (const core::AgentTypeInfo* type :
       {&core::AgentTypeInfo::Of<contest::ChampData>(), &core::AgentTypeInfo::Of<contest::ChampPlayerData>(),
        &core::AgentTypeInfo::Of<contest::ChampHotData>(), &core::AgentTypeInfo::Of<contest::ChampBetData>()}) {
    EXPECT_NE(std::find(types.begin(), types.end(), type), types.end());
  }
  EXPECT_EQ(agent->Get<contest::ChampData>().startTime, 0);
  const home::HomeServices::Champ& champ = home::HomeServices::Get().champ;
  EXPECT_TRUE(champ.times && champ.changed && champ.playerChanged && champ.rewardRank && champ.battleNum &&
              champ.qualifierPlanWanted && champ.qualityGroupRedDot && champ.isBetOpen && champ.hasNewBetFlag &&
              champ.clearNewBetFlag && champ.isRoundTurn && champ.hotChanged && champ.worshipRedDot && champ.openQualifyRecord);
  EXPECT_EQ(champ.times().startTime, 0);
}

// Over the local game server: the sign-up's push reaches the entries' times, a qualifier fight the
// day's count, the schedule the bet announcement and the invitation, which the entry then clears.
TEST(ChampWiringTest, TheEntrySlotsFollowTheChampionshipPushesOfTheLocalServer) {
  contest::ChampTestBed bed;
  ChampWiring::Install();
  bed.LogIn("t-ann");
  const home::HomeServices::Champ& entry = home::HomeServices::Get().champ;
  bool changed = false;
  bed.Items().Player().WatchFrames([&] { changed = changed || entry.changed(); });
  contest::ChampHelper::SendSignUpRequest();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return entry.times().isSignUp; }));
  bed.Items().Player().StopWatching();
  EXPECT_TRUE(changed);
  const home::HomeServices::ChampTimes times = entry.times();
  EXPECT_GT(times.startTime, 0);
  EXPECT_EQ(times.signUpEndTime - times.startTime, 7200);
  EXPECT_EQ(times.champFinishedTime - times.startTime, 21600);

  contest::ChampHelper::ReqBattleStart();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return entry.battleNum() == 1; }));
  EXPECT_EQ(entry.rewardRank(), 0) << "no degree rows";

  contest::ChampHelper::ReqFetchScheduleInfo();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return entry.hasNewBetFlag(); }));
  EXPECT_TRUE(entry.isBetOpen());
  EXPECT_TRUE(entry.isRoundTurn()) << "paired before the rounds start";
  entry.clearNewBetFlag();
  EXPECT_FALSE(entry.hasNewBetFlag());
  EXPECT_FALSE(entry.worshipRedDot());
  home::HomeServices::Reset();
}

// On the home screen with the local server, as a player: signed up and past the sign-up end, the
// championship entry opens the qualifier screen; its fight button sends one qualifier fight for
// two taps.
TEST(ChampWiringTest, TheChampionshipEntryOpensTheQualifierScreenWhoseButtonFights) {
  home::EntryTestBed bed;
  ChampWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<contest::ChampBattleDialog>("ChampBattleDialog")});
  ui::UITemplateRow row;
  row.Name = "ChampBattleDialog";
  row.Package = {"Champ", "Common"};
  row.Component = "ChampBattleDialog";
  row.Layer = ui::DialogLayer::Popop;
  login::LoginTestBed::AddRow(row);
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/champ.json", &error);
  ASSERT_TRUE(script) << error;
  bed.Home().Game().AddScript(*script);

  // The qualifier's fight pushes the new counters: signed up, the sign-up over, one fight today.
  contest::ChampHelper::ReqBattleStart();
  auto& champ = bed.Agent().Get<contest::ChampData>();
  ASSERT_TRUE(bed.StepUntil([&] { return champ.battleNum == 1; }));
  const int fightsBefore = bed.Home().Received("ChampMatchCombatRequest");
  // The player chose earlier today not to be warned about the line-up.
  player::UserLocalStorageHelper::SetInt("ChampViewCheckPlan", 1, core::DataValidityType::Today);

  auto entry = bed.Loaded(config::SystemUnlockID::Champ);
  ASSERT_NE(entry, nullptr);
  // The entry's button, bound as the main screen binds it, tapped.
  auto button = std::make_shared<widget::SysFuncButton>();
  button->ConstructFromResource();
  button->Bind(entry);
  EXPECT_TRUE(button->FireClick());
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("ChampBattleDialog"); }));
  auto dialog = bed.Home().Dialog<contest::ChampBattleDialog>("ChampBattleDialog");
  ASSERT_TRUE(dialog && dialog->_battleBtn && dialog->_freeBattleNum);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Home().Received("RankPlayerRankRequest") > 0; })) << "the screen asks for its rank";
  dialog->_battleBtn->FireClick();
  dialog->_battleBtn->FireClick();
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Home().Received("ChampMatchCombatRequest") == fightsBefore + 1; }));
  bed.StepFrames(5);
  EXPECT_EQ(bed.Home().Received("ChampMatchCombatRequest"), fightsBefore + 1);
  home::HomeServices::Reset();
}

// The qualifier records entry's slot opens the shared record screen for the qualifier fights; its
// rows come from the local server and show the player's side on the qualifier's style page.
TEST(ChampWiringTest, TheQualifierRecordsOpenTheRecordScreenOnTheQualifierFights) {
  home::HomeStateTestBed bed({"testdata/server/combat-records.json", "testdata/server/champ.json"});
  replay::RegisterReplayModule(bed.Module());
  HomeTabsWiring::Install();
  ChampWiring::Install();
  bed.UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Row("CombatRecordDialog");
  row.Package = {"CombatRecord"};
  row.Component = "CombatRecordDialog";
  social::UnitHead::Register();
  ASSERT_TRUE(platform::UIPackage::GetByName("IconHead") || platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
  ASSERT_TRUE(platform::UIPackage::GetByName("CombatRecord") ||
              platform::UIPackage::AddPackageFromFile("testdata/ui/CombatRecord.json"));
  ASSERT_TRUE(bed.LogIn("t-ann"));
  auto open = home::HomeServices::Get().champ.openQualifyRecord();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return open.IsCompleted(); }));
  auto dialog =
      std::dynamic_pointer_cast<quest::CombatRecordDialog>(ui::UIDialogManager::Instance().GetDialog("CombatRecordDialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->type, pbproto::CombatType::ChampQualify);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  ASSERT_EQ(dialog->_list->NumItems(), 1);
  auto* item = dynamic_cast<quest::CombatRecordItemView*>(dialog->_list->GetItemAt(0));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->_style, nullptr);
  EXPECT_EQ(item->_style->SelectedIndex(), 2);
  home::HomeServices::Reset();
}

// After the start-up the replay viewer's match result opens by its name as the view it tells.
TEST(ChampWiringTest, TheReplayOpensTheMatchResultByName) {
  home::HomeStateTestBed bed({"testdata/server/home.json", "testdata/server/champ.json"});
  replay::RegisterReplayModule(bed.Module());
  ChampWiring::Install();
  bed.UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Row("ChampRoundsGameOverDialog");
  row.Package = {"Champ", "Common", "IconHead"};
  row.Component = "ChampRoundsGameOverDialog";
  social::UnitHead::Register();
  hero::UnitRole::RegisterAll();
  for (const char* name : {"Champ", "Common", "IconHead"}) {
    ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
  }
  ASSERT_TRUE(bed.LogIn("t-ann"));
  auto open = replay::OpenCombatView("ChampRoundsGameOverDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return open.IsCompleted(); }));
  auto* view = dynamic_cast<replay::IChampRoundsGameOverView*>(open.Result().get());
  ASSERT_NE(view, nullptr);
  pbproto::CombatRecordInfo record;
  pbproto::CombatRecordPlayerInfo a, b;
  a.PlayerUid = "a";
  b.PlayerUid = "b";
  record.AttackPlayerInfo = a;
  record.DefensePlayerInfo = b;
  record.SetWinnerPlayerUid("a");
  view->Assign({pbproto::CombatFrameInfo{}}, {record}, false);
  auto* dialog = dynamic_cast<contest::ChampRoundsGameOverDialog*>(open.Result().get());
  ASSERT_TRUE(dialog && dialog->left && dialog->left->flagState && dialog->ctrlPreview);
  EXPECT_EQ(dialog->left->flagState->SelectedIndex(), 0);
  EXPECT_EQ(dialog->ctrlPreview->SelectedIndex(), 0);
  home::HomeServices::Reset();
}

// The start-up registers every championship screen built so far, the tab bar among them.
TEST(ChampWiringTest, TheStartUpRegistersTheChampionshipScreens) {
  ChampWiring::Install();
  for (const char* name : {"ChampBattleDialog", "ChampGameOverDialog", "ChampRoundsGameOverDialog", "CombatRoundStartDialog",
                           "ChampMatchDialog", "ChampTabWidget", "ChampSignUpDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  home::HomeServices::Reset();
}

}  // namespace detail_ChampWiringTest
}  // namespace game
