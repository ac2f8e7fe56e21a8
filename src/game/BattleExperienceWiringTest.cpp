#include "game/BattleExperienceWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "battle/modes/BattleExperience.h"
#include "config/ClanBossAwardTable.h"
#include "config/ClanBossSeasonTable.h"
#include "core/BootConfig.h"
#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootedGameTest.h"
#include "modes/battle/BattleData.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Object.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace game {
namespace {

// Through the real start-up: the experience scene's component and the developer scene's
// Playground have every step they run, and the experience screen is a registered dialog.
TEST(BattleExperienceWiringTest, TheStartUpFillsTheExperienceAndPlaygroundSetUps) {
  BootTestBed bed;
  const battle::BattleExperience::Setup& setup = battle::BattleExperience::DefaultSetup();
  EXPECT_TRUE(setup.initUI && setup.loadPackageUntilSucceed && setup.loadCommons && setup.loadTables && setup.openDialog);
  EXPECT_TRUE(DialogRegistry::Has("BattleExperienceDialog"));
  const battle::Playground::Setup& playground = battle::Playground::DefaultSetup();
  EXPECT_TRUE(playground.createGameAgent && playground.initUI && playground.loadCommons && playground.setInitData &&
              playground.enterBattleScene);
  EXPECT_TRUE(platform::AssetManager::Current().IsScene("BattleExperience"));
}

// The battle-experience path of a left battle: the scene of that type loads at the first try
// and its component opens the experience screen; the Playground's start data reaches the
// battle data node.
class BattleExperienceSceneTest : public BootedGameTest {};

TEST_F(BattleExperienceSceneTest, TheExperienceSceneLoadsOnceAndOpensItsScreen) {
  // The scene switch as a fresh process has it: no load left over from an earlier test.
  view::SceneHelper::Reset();
  view::SceneHelper::Install();
  log.Clear();
  platform::Task<> load = view::SceneHelper::SwitchScene(core::SceneType::BattleExperience);
  ASSERT_TRUE(bed.StepUntil([&] { return load.IsCompleted(); }, 30));
  EXPECT_EQ(view::SceneHelper::GetCurSceneType(), core::SceneType::BattleExperience);
  EXPECT_EQ(platform::Object::FindObjectsOfType<battle::BattleExperience>().size(), 1u);
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsOpeningOrOpend<modes::BattleExperienceDialog>(); }, 120))
      << "the experience screen did not open";
  // A clan-boss battle started from the screen reads its season's award steps: the screen's
  // opening loads them from the data bundle.
  ASSERT_TRUE(bed.StepUntil([] { return config::ClanBossAwardTable::Instance().IsLoaded(); }, 120));
  EXPECT_TRUE(config::ClanBossSeasonTable::Instance().IsLoaded());
  EXPECT_FALSE(config::ClanBossAwardTable::Instance().Get(1).empty());
  EXPECT_FALSE(log.Contains("[SceneHelper]"));
  EXPECT_FALSE(log.Contains("[Assets] no scene asset"));

  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  auto data = std::make_shared<battle::BattleInitData>();
  data->param1 = 101;
  battle::Playground::DefaultSetup().setInitData(data);
  ASSERT_NE(agent->Get<modes::BattleData>().initData, nullptr);
  EXPECT_EQ(agent->Get<modes::BattleData>().initData->param1, 101);
  core::ISceneHelper::Install(nullptr);
  view::SceneHelper::Reset();
}

// A build whose boot flags hold BattleExperience starts in the battle-experience scene: the boot
// hands over to it instead of the game entry, so no login screen opens, and its set-up screen
// offers the sample heroes born above three stars (7 and 8 at four, not 9 at three).
TEST(BattleExperienceBootTest, TheBootFlagStartsInTheExperienceSceneWithItsHeroes) {
  core::LogCapture log;
  BootTestLoginDialog::opened = 0;
  BootTestBed bed([](BootTestBed& b) { b.Config().flag = core::BootFlag::BattleExperience; });
  view::SceneHelper::Reset();
  view::SceneHelper::Install();
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains("[Game] Battle experience start!"); }))
      << "the boot did not hand over to the battle-experience start";
  // What the path from the hand-over on logs (a boot earlier in this process may have left lines).
  const std::size_t errorsBefore = log.ErrorCount();
  std::shared_ptr<modes::BattleExperienceDialog> dialog;
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        dialog = ui::UIHelper::GetDialog<modes::BattleExperienceDialog>();
        return dialog && dialog->state == ui::State::Visible && !dialog->WrapInfos().empty();
      },
      600))
      << "the experience screen did not show its heroes";
  EXPECT_EQ(view::SceneHelper::GetCurSceneType(), core::SceneType::BattleExperience);
  std::vector<std::int32_t> offered;
  for (const hero::HeroWrapInfo& hero : dialog->WrapInfos()) offered.push_back(hero.ID());
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::int32_t>{7, 8}));
  bed.StepUntil([] { return false; }, 30);
  EXPECT_EQ(BootTestLoginDialog::opened, 0);
  EXPECT_FALSE(log.Contains(platform::LogType::Log, "Boot End!"));  // the game entry never ran
  EXPECT_EQ(log.ErrorCount(), errorsBefore);

  // Started this way no login made a game agent: the fight makes the one the battle reads and
  // starts the battle of the typed map.
  ASSERT_TRUE(dialog->_param1 && dialog->_fightBtn);
  EXPECT_EQ(core::GameAgentBase::Default(), nullptr);
  dialog->_param1->Type("101");
  ASSERT_TRUE(dialog->_fightBtn->FireClick());
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "[BattleExperience] no game agent"));
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  ASSERT_NE(agent->Get<modes::BattleData>().initData, nullptr);
  EXPECT_EQ(agent->Get<modes::BattleData>().initData->param1, 101);
  EXPECT_TRUE(bed.StepUntil([] { return view::SceneHelper::GetCurSceneType() == core::SceneType::Battle; }, 300))
      << "the battle scene did not load";
  dialog.reset();
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  bed.StepUntil([] { return false; }, 5);
  core::ISceneHelper::Install(nullptr);
  view::SceneHelper::Reset();
}

}  // namespace
}  // namespace game
