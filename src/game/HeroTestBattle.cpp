#include "game/HeroTestBattle.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleTables.h"
#include "battle/core/RegistryBattleTables.h"
#include "config/MapTable.h"
#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroServices.h"
#include "modes/battle/BattleData.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/model/ModelObjectManager.h"
#include "view/scene/SceneHelper.h"

namespace game {

platform::Task<> HeroTestBattle::Start(battle::BattleInitData data) {
  auto init = std::make_shared<const battle::BattleInitData>(std::move(data));
  battle::BattleManager::Setup& setup = battle::BattleManager::DefaultSetup();
  // The battle reads the set-up's own tables, else the registry's once the Map table is in.
  if (!setup.services.tables && !config::MapTable::Instance().IsLoaded()) {
    co_await data::TableHelper::LoadTable<config::MapTable>();
  }
  std::shared_ptr<const battle::IBattleTables> tables = setup.services.tables;
  if (!tables && battle::RegistryBattleTables::IsRegistryLoaded()) tables = battle::RegistryBattleTables::Current();
  if (!tables || !tables->GetMap(init->param1)) {
    core::Log::Error("[HeroTestBattle] no Map row " + std::to_string(init->param1) + ": the test battle does not start");
    co_return;
  }
  core::Log::Info("[HeroTestBattle] map " + std::to_string(init->param1) + ", " + std::to_string(init->heroList.size()) +
                  " heroes");
  // The battle data node holds the start data the next battle scene starts from.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    agent->Get<modes::BattleData>().initData = init;
  } else {
    setup.initData = [init] { return init; };
  }
  if (!setup.initData) {
    setup.initData = []() -> std::shared_ptr<const battle::BattleInitData> {
      core::GameAgentBase* agent = core::GameAgentBase::Default();
      return agent ? agent->Get<modes::BattleData>().initData : nullptr;
    };
  }
  co_await view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single);
}

void HeroTestBattle::RegisterBattleScene() {
  platform::AssetManager::Current().RegisterScene("Battle", [](platform::Scene) {
    // The scene's own model manager, made before the battle: every display object of the battle
    // (the wall, the heroes and the map's units made as the world starts, then the enemies, bullets
    // and effects) is created through it. The manager of the scene left behind goes with that
    // scene, so this one is made whatever is live at the moment.
    platform::GameObject::Create("ModelObjectManager")->AddComponent<view::ModelObjectManager>();
    platform::GameObject::Create("BattleManager")->AddComponent<battle::BattleManager>();
    // The floating numbers' renderer, which the battle scene carries once the asset packages hold
    // its style table (without one the battle shows no numbers); the battle's display wiring gives
    // it the battle's camera.
    view::HudNumberRenderer::CreateWhereStyled("HudNumberRenderer");
  });
}

void HeroTestBattle::Install() {
  hero::HeroServices::Get().startTestBattle = [](const battle::BattleInitData& data) { Start(data).Forget(); };
  if (platform::Application::IsPlaying() && !platform::AssetManager::Current().IsRegistered("Battle")) {
    RegisterBattleScene();
  }
}

}  // namespace game
