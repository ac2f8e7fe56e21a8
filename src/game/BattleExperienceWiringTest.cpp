#include "game/BattleExperienceWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/core/BattleInitData.h"
#include "battle/modes/BattleExperience.h"
#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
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

}  // namespace
}  // namespace game
