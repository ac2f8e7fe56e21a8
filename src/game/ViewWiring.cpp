#include "game/ViewWiring.h"

#include <memory>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Engine.h"
#include "ui/UIDialogManager.h"
#include "view/model/ClientUnityParameter.h"
#include "view/model/SpriteAnim.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "view/scene/CameraManager.h"

namespace game {

namespace detail_ViewWiring {
// The client's built-in settings: one camera shake, id 1, with the shake's own defaults.
std::shared_ptr<view::ClientUnityParameter> BuiltInParameters() {
  auto params = std::make_shared<view::ClientUnityParameter>();
  view::ShakeCell shake;
  shake.id = 1;
  shake.desc = "hit";
  params->shakes.push_back(shake);
  return params;
}
}  // namespace detail_ViewWiring

void InstallView() {
  ui::UIDialogManager::MainCamera = [] { return view::CameraManager::Instance().RenderCamera(); };
  // The built-in resources are the running engine's asset catalogue (none before a player runs).
  if (platform::Engine::CurrentOrNull() == nullptr) return;
  auto& assets = platform::AssetManager::Current();
  if (!assets.IsRegistered(view::ClientUnityParameter::kResourceName)) {
    assets.RegisterAsset(view::ClientUnityParameter::kResourceName, detail_ViewWiring::BuiltInParameters());
  }
  // The built-in sprite object every sprite model is copied from: a renderer and its frame player.
  if (!assets.IsRegistered("tpltSpriteObj")) {
    assets.RegisterTemplate("tpltSpriteObj", [](platform::GameObject& root) {
      root.AddComponent<platform::SpriteRenderer>();
      root.AddComponent<view::SpriteAnim>();
    });
  }
}

}  // namespace game
