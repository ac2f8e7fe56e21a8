#include "replay/ReplayModule.h"

#include <memory>

#include "core/AgentModule.h"
#include "modes/babel/BabelTowerServices.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "replay/CombatData.h"
#include "replay/CombatProviders.h"
#include "replay/CombatWorld.h"
#include "replay/ui/CombatHud.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/scene/SceneHelper.h"

namespace replay {

void RegisterReplayModule(core::AgentModule& module) { module.AddNode<CombatData>(); }

void RegisterCombatScene() {
  platform::AssetManager::Current().RegisterScene(view::SceneHelper::GetSceneName(core::SceneType::Combat), [](platform::Scene) {
    platform::GameObject* go = platform::GameObject::Create("CombatWorld");
    auto* reference = go->AddComponent<CombatWorldReference>();
    // The scene's camera, which the round places over its map, and the floating numbers drawn
    // through it once the asset packages hold their style table (without one no number shows).
    reference->mainCamera = platform::GameObject::Create("CombatCamera")->AddComponent<platform::Camera>();
    reference->mainCamera->orthographic = true;
    if (auto* numbers = view::HudNumberRenderer::CreateWhereStyled("CombatHudNumbers")) {
      numbers->_renderCamera = reference->mainCamera;
      reference->hudNumberRenderer = numbers;
    }
    // The ground under the round: the map system puts the map's picture on it, sized to the map
    // and centred on the world.
    auto* ground = platform::GameObject::Create("CombatBackground")->AddComponent<platform::SpriteRenderer>();
    ground->SetSharedMaterial(std::make_shared<platform::Material>("CombatBackground"));
    reference->background = ground;
    go->AddComponent<CombatHudHost>()->Attach(*reference);
    go->AddComponent<CombatWorld>();
  });
}

void InstallReplaySlots() {
  CombatHudPanel::Register();
  modes::BabelTowerServices::Get().openCombat = [](const std::vector<std::string>& uids) {
    std::make_shared<BabelTowerCombatProvider>(uids)->Enter().Forget();
  };
}

}  // namespace replay
