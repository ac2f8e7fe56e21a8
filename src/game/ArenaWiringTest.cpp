#include "game/ArenaWiring.h"

#include <gtest/gtest.h>

#include "config/BattlePass.h"
#include "config/PayStoreTable.h"
#include "contest/arena/ArenaBattlePassDialog.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaHelper.h"
#include "contest/arena/ArenaServices.h"
#include "contest/testing/ArenaTestBed.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/RankBuildingWiring.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/HomeServices.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/ui/WorldDialog.h"
#include "net/messages/combat.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "social/chat/ChatData.h"
#include "social/rank/ClanBossRankDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/UnitConsumeAsset.h"

namespace game {
namespace {

// Through the real start-up: the arena node is made by the game's agent and the slots that read
// it are filled.
TEST(ArenaWiringTest, TheStartUpMakesTheArenaNodeAndFillsItsReaders) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->Get<contest::ArenaData>().StartTime.Value(), 0);
  const home::HomeServices::Arena& arena = home::HomeServices::Get().arena;
  EXPECT_TRUE(arena.startTime && arena.turn && arena.state && arena.changed && arena.hasDailyAwardToReceive &&
              arena.hasFreeChallengeTimes && arena.checkPlan);
  EXPECT_TRUE(home::WorldTabServices::Get().arenaTimes);
  EXPECT_TRUE(social::ChatViewHelper::arenaTurn);
  EXPECT_TRUE(replay::GameOverServices::Get().takeArenaRewards);
  // The arena's screens: their rows' classes, the result plate's score texts and the ranking cells.
  EXPECT_TRUE(DialogRegistry::Has("ArenaDialog"));
  EXPECT_TRUE(DialogRegistry::Has("ArenaChallengeListDialog"));
  EXPECT_TRUE(DialogRegistry::Has("ArenaBattlePassDialog"));
  const auto& render = replay::GameOverServices::Get().arenaScoreRender;
  ASSERT_TRUE(render);
  auto plate = std::make_shared<platform::GComponent>();
  auto num2 = std::make_shared<platform::GTextField>();
  num2->SetName("num2");
  plate->AddChild(num2);
  pbproto::CombatRecordPlayerInfo info;
  info.ValueDelta = 0;
  render(info, *plate);
  EXPECT_EQ(num2->Text(), "(+0)");
  EXPECT_TRUE(contest::ArenaServices::Get().assignRankItem && contest::ArenaServices::Get().rankItemHadRank);
}

// Over the local game server: an arena push reaches the entry, world tab and chat readers, and a
// fight's reward is handed to the result dialog's reader once.
TEST(ArenaWiringTest, TheReadersFollowTheArenaPushesOfTheLocalServer) {
  contest::ArenaTestBed bed;
  ArenaWiring::Install();
  bed.LogIn("t-ann");
  constexpr std::int64_t now = 1798509600;
  const home::HomeServices::Arena& entry = home::HomeServices::Get().arena;
  bool changed = false;
  bed.Items().Player().WatchFrames([&] { changed = changed || entry.changed(); });
  bed.PushArena(R"({"TodayChallengeNum": 0, "StartTime": 1798509000, "EndTime": 1798513200, "EndShowTime": 1798516800,
                    "ChallengePoint": 0, "Turn": 4})");
  bed.Items().Player().StopWatching();
  bed.SetNow(now);
  EXPECT_TRUE(changed);
  EXPECT_EQ(entry.startTime(), 1798509000);
  EXPECT_EQ(entry.turn(), 4);
  EXPECT_EQ(entry.state(), 1);
  EXPECT_TRUE(entry.hasFreeChallengeTimes());
  EXPECT_FALSE(entry.hasDailyAwardToReceive());
  const home::WorldTabServices::ArenaTimes times = home::WorldTabServices::Get().arenaTimes();
  EXPECT_EQ(times.EndTime, 1798513200);
  EXPECT_EQ(times.EndShowTime, 1798516800);
  EXPECT_EQ(social::ChatViewHelper::arenaTurn(), 4);

  bool fought = false;
  contest::ArenaHelper::RequestChallenge(
      "2001", 3, [&](const pbproto::CombatFrameInfo&, const pbproto::CombatRecordInfo&) { fought = true; });
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return fought; }));
  bed.Loop().Settle();
  const auto& take = replay::GameOverServices::Get().takeArenaRewards;
  EXPECT_EQ(take().size(), 1u);
  EXPECT_TRUE(take().empty());

  home::HomeServices::Reset();
  home::WorldTabServices::Reset();
  replay::GameOverServices::Get().takeArenaRewards = nullptr;
  social::ChatViewHelper::arenaTurn = nullptr;
}

// The arena's reward button reaches the clan ranking-reward screen through the wired slot: the
// screen opens by its row name on its package and shows one tab per page, the first selected.
TEST(ArenaWiringTest, TheRewardSlotOpensTheRankingRewardScreenWithItsPages) {
  home::HomeStateTestBed bed({"testdata/server/home.json"});
  ArenaWiring::Install();
  RankBuildingWiring::Install();
  bed.UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Row("ClanRankRewardListDialog");
  row.Package = {"ClanRank"};
  row.Component = "ClanRankRewardListDialog";
  ASSERT_TRUE(platform::UIPackage::GetByName("IconHead") || platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
  ASSERT_TRUE(platform::UIPackage::GetByName("ClanRank") || platform::UIPackage::AddPackageFromFile("testdata/ui/ClanRank.json"));
  ASSERT_TRUE(bed.LogIn("t-ann"));
  const auto& open = contest::ArenaServices::Get().openRankRewardList;
  ASSERT_TRUE(open);
  open({{"Daily", pbproto::RankType::RankArenaScore, pbproto::RankAwardTimeType::RankAwardTimeDaily, 100, 1},
        {"Weekly", pbproto::RankType::RankArenaScore, pbproto::RankAwardTimeType::RankAwardTimeWeekly, 200, 1}},
       0);
  std::shared_ptr<social::ClanRankRewardListDialog> dialog;
  ASSERT_TRUE(bed.Loop().StepUntil([&] {
    dialog = std::dynamic_pointer_cast<social::ClanRankRewardListDialog>(
        ui::UIDialogManager::Instance().GetDialog("ClanRankRewardListDialog"));
    return dialog && dialog->_pages.size() == 2;
  }));
  ASSERT_NE(dialog->_btnList, nullptr);
  EXPECT_EQ(dialog->_btnList->NumItems(), 2);
  EXPECT_EQ(dialog->_btnList->SelectedIndex(), 0);
  ui::UIDialogManager::Instance().Close("ClanRankRewardListDialog");
  bed.Loop().StepFrames(2);
}

class ArenaScreensBootTest : public BootedGameTest {};

// Through the real start-up: the arena pass screen loads the store table its buy button's price
// is read from, also when no screen before it has loaded that table.
TEST_F(ArenaScreensBootTest, TheArenaPassScreenLoadsTheStoreTableItsPriceReads) {
  config::PayStoreTable::Instance().Unload();
  ASSERT_FALSE(config::PayStoreTable::Instance().IsLoaded());
  ASSERT_NE(OpenScreen<contest::ArenaBattlePassDialog>(contest::ArenaBattlePassDialog::DialogName), nullptr);
  EXPECT_TRUE(config::PayStoreTable::Instance().IsLoaded());
  CloseScreen(contest::ArenaBattlePassDialog::DialogName);
}

// The sample data of the arena pass: the demo login's season (4, past the first-turn pass) and its
// progress in the arena pass give the screen the pass's levels of that season and its buy button
// with the store's price, whose tap opens the purchase screen; the rows of other seasons stay out.
TEST_F(ArenaScreensBootTest, TheDemoLoginsArenaPassShowsItsSeasonsLevelsAndBuyButton) {
  PushLogin({"PlayerInfoNotify", "BattlePassNotify"});
  auto screen = OpenScreen<contest::ArenaBattlePassDialog>(contest::ArenaBattlePassDialog::DialogName);
  ASSERT_NE(screen, nullptr);
  auto comp = screen->_battlePassComp;
  ASSERT_TRUE(comp && comp->_list && comp->_buy && comp->_buyBtn && comp->_curLevel);
  EXPECT_EQ(comp->type, pbproto::BattlePassType::BattlePassArena);
  EXPECT_EQ(comp->id, 71);
  ASSERT_EQ(comp->battlePasses.size(), 3u);
  for (const config::BattlePass& row : comp->battlePasses) EXPECT_EQ(row.Season, 4) << row.Index;
  EXPECT_EQ(comp->_list->NumItems(), 3);
  EXPECT_EQ(comp->_curLevel->Text(), "1");
  EXPECT_TRUE(comp->_buy->Visible());
  EXPECT_EQ(comp->_buyBtn->Content()->Title(), widget::CashPriceText(68));
  // The buy button opens the purchase screen, which finds the pass's goods and stays open.
  ASSERT_TRUE(comp->_buyBtn->Content()->FireClick());
  EXPECT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("BuyBPDialog"); }));
  int frames = 0;
  bed.StepUntil([&] { return ++frames > 3; });  // a screen without its goods closes itself in these frames
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("BuyBPDialog"));
  CloseScreen("BuyBPDialog");
  CloseScreen(contest::ArenaBattlePassDialog::DialogName);
}

}  // namespace
}  // namespace game
