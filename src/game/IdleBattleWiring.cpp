#include "game/IdleBattleWiring.h"

#include <memory>
#include <string>

#include "battle/core/BattleWorld.h"
#include "battle/modes/IdleSystems.h"
#include "game/GmServices.h"
#include "home/HomeServices.h"
#include "home/idle/HomeIdleScene.h"
#include "home/idle/IdleHelper.h"
#include "home/idle/IdleManager.h"
#include "login/LoginServices.h"
#include "modes/ModeServices.h"
#include "modes/lineup/IdleScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "view/scene/CameraManager.h"
#include "view/scene/SceneSwitchHooks.h"

namespace game {

namespace detail_IdleBattleWiring {

// The home scene's idle manager, on an object whose renderer shows the map's background.
void PlaceIdleManager(platform::Scene scene, platform::LoadSceneMode) {
  if (scene.Name() != "Home") return;
  platform::GameObject* go = platform::GameObject::Create("IdleManager");
  auto* renderer = go->AddComponent<platform::Renderer>();
  renderer->SetSharedMaterial(std::make_shared<platform::Material>("IdleBackground"));
  auto* manager = go->AddComponent<home::IdleManager>();
  // The idle world looks through the scene's camera named "idle" (none when the scene has none).
  if (view::ICameraHolder* idle = view::CameraManager::Instance().GetCamera("idle")) manager->Camera = idle->GetCamera();
}

int sceneHook = 0;

}  // namespace detail_IdleBattleWiring

void IdleBattleWiring::Install() {
  using home::IdleHelper;
  // Once per engine: a second install replaces the first hook.
  platform::SceneManager::SceneLoaded().Remove(detail_IdleBattleWiring::sceneHook);
  detail_IdleBattleWiring::sceneHook = platform::SceneManager::SceneLoaded().Add(&detail_IdleBattleWiring::PlaceIdleManager);
  battle::IdleMapSystem::LoadMap() = [](battle::BattleWorld&, const std::string& tileRes) {
    home::IdleManager* manager = home::IdleManager::Current();
    return manager && manager->LoadMap(tileRes);
  };

  home::HomeServices::Idle& idle = home::HomeServices::Get().idle;
  idle.refresh = [] { IdleHelper::Refresh(); };
  idle.setGameVisible = [](bool visible) { IdleHelper::SetGameVisible(nullptr, home::IdleVisibleTag::MainDialog, visible); };
  idle.setGamePause = [](bool pause, bool stopRender) { IdleHelper::SetGamePause(nullptr, pause, stopRender); };

  modes::ModeServices::Get().refreshIdle = [](std::int32_t battleType) { IdleHelper::Refresh(battleType, 0, 0); };
  // The chapter screens follow the track the idle battle runs (7 the hard track): the cached type,
  // or read again from the device's storage.
  modes::ModeServices::Get().homeChapterType = [](bool force) {
    home::IdleNode* node = IdleHelper::Node(nullptr);
    return node ? node->GetBattleType(force) : 1;
  };
  modes::IdleScene::Install(std::make_shared<home::HomeIdleScene>());
  view::SceneSwitchHooks::attachMapRes = [] { return IdleHelper::AttachMapRes(); };
  login::LoginServices::Get().isMapLoaded = [] { return home::IdleManager::IsMapLoaded; };
  GmServices::Get().resetMapRes = [](const std::string& tileRes) { IdleHelper::ResetMapRes(nullptr, tileRes); };
}

}  // namespace game
