/*
 * Supplies the steps that the battle-experience component and the Playground component run, and
 * the start that replaces the normal game entry. The components hold slots, and the lambdas here
 * forward them to the dialog framework, the table loader, the agent and the scene switch.
 * StartBattleExperience loads what the scene relies on and then switches to it, after which the
 * component on the scene's one object carries on.
 */
#include "game/BattleExperienceWiring.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "battle/modes/BattleExperience.h"
#include "config/Tables.h"
#include "core/AgentModule.h"
#include "core/BootConfig.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/TableManager.h"
#include "game/DialogRegistry.h"
#include "game/GameStartup.h"
#include "modes/battle/BattleData.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace game {

namespace {

// Shared by both set-ups. The dialog types are read when the step runs and not at install time, so
// dialogs registered by later wirings are included.
platform::Task<> InitUI() {
  // Built before the co_await: GCC 12 destroys aggregate temporaries of a co_await expression twice.
  const ui::UIStartupParams params = GameStartup::UIParams();
  const std::vector<ui::DialogType> dialogTypes = DialogRegistry::Types();
  co_await ui::UIHelper::Init(params, dialogTypes);
}

}  // namespace

void RegisterBattleExperienceScene() {
  const std::string& name = view::SceneHelper::GetSceneName(core::SceneType::BattleExperience);
  // The callback runs when the scene is loaded, and creates the object anew for that load.
  platform::AssetManager::Current().RegisterScene(
      name, [](platform::Scene) { platform::GameObject::Create("BattleExperience")->AddComponent<battle::BattleExperience>(); });
}

platform::Task<> StartBattleExperience() {
  core::Log::Info("[Game] Battle experience start!");
  // The order matters: the manager must know the tables before any is loaded, and the client
  // parameters are applied from rows that the boot tables bring. The scene comes last, so its
  // component starts with both in place.
  data::TableManager::Instance().Init(config::Tables::Get().AllTables);
  co_await data::TableHelper::LoadTables(core::BootConfig::GetInstance().bootTable);
  GameStartup::ApplyClientParameters();
  co_await view::SceneHelper::SwitchScene(core::SceneType::BattleExperience, platform::LoadSceneMode::Single);
}

void InstallBattleExperience() {
  battle::BattleExperience::Setup& setup = battle::BattleExperience::DefaultSetup();
  setup.initUI = [] { return InitUI(); };
  setup.loadPackageUntilSucceed = [](const std::string& package) { return ui::UIHelper::LoadPackageUntilSucceed(package); };
  setup.loadCommons = [](bool bootStage) { return ui::UIHelper::LoadCommons(bootStage); };
  setup.loadTables = [](const std::vector<std::string>& tables) { return data::TableHelper::LoadTables(tables); };
  setup.openDialog = [] { ui::UIHelper::OpenDialog<modes::BattleExperienceDialog>().Forget(); };

  // The developer scene that starts a battle from start data of its own.
  battle::Playground::Setup& playground = battle::Playground::DefaultSetup();
  playground.createGameAgent = [] {
    // SetDefault makes this the agent that setInitData finds below, so this step has to run before
    // that one.
    core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &core::AgentModule::Game()).SetDefault();
  };
  playground.initUI = [] { return InitUI(); };
  playground.loadCommons = [](bool bootStage) { return ui::UIHelper::LoadCommons(bootStage); };
  playground.setInitData = [](std::shared_ptr<const battle::BattleInitData> data) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // Without a default agent the start data is dropped with an error line, and the battle data
    // node stays as it was.
    if (!agent) {
      core::Log::Error("[Playground] no game agent to hold the start data");
      return;
    }
    agent->Get<modes::BattleData>().initData = std::move(data);
  };
  playground.enterBattleScene = [] {
    // The switch is not awaited, so the caller goes on before the battle scene has loaded.
    view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single).Forget();
  };

  // The battle-experience scene: its one object runs the component above.
  if (platform::Application::IsPlaying() &&
      !platform::AssetManager::Current().IsRegistered(view::SceneHelper::GetSceneName(core::SceneType::BattleExperience))) {
    RegisterBattleExperienceScene();
  }
}

}  // namespace game
