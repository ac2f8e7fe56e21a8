#include "game/ViewWiring.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "login/LoginServices.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/model/ClientUnityParameter.h"
#include "view/model/SpriteAnim.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/CameraManager.h"
#include "view/scene/CameraSetup.h"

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

// The UI font and click sound stay loaded for the program's life.
std::vector<std::shared_ptr<platform::AssetHandle>>& KeptAssets() {
  static std::vector<std::shared_ptr<platform::AssetHandle>> kept;
  return kept;
}

// A package without the asset keeps the UI's defaults (the dynamic font, no click sound).
platform::Task<bool> LoadKept(std::string name) {
  if (!platform::AssetManager::Current().IsRegistered(name)) {
    core::Log::Info("[UI] no asset " + name + " in the packages; the default stays");
    co_return false;
  }
  std::shared_ptr<platform::AssetHandle> handle = co_await platform::LoadAssetAsync(std::move(name));
  if (!handle) co_return false;
  KeptAssets().push_back(std::move(handle));
  co_return true;
}

// The shader variants are warmed up once when the packages carry their collection; a package
// without one has nothing to warm up, and nobody waits.
platform::Task<> WarmUpShaders() {
  if (!platform::AssetManager::Current().IsRegistered(view::AssetHelper::kShaderCollection)) co_return;
  co_await view::AssetHelper::WarnUpShader();
}

// The UI camera "Stage", kept for the program's life: the world-map screen's widgets convert
// through it, and it shows the scene cameras' reduced render texture on its quad. It draws the UI
// layer only and stands above every scene camera, so a scene camera clears the screen.
void EnsureStageCamera() {
  if (!platform::Object::FindObjectsOfType<view::UICameraSetup>(true).empty()) return;
  platform::GameObject* go = platform::GameObject::Create("StageCamera");
  platform::Object::DontDestroyOnLoad(go);
  go->SetActive(false);
  auto* camera = go->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 1.0f;
  camera->depth = 1.0f;
  const int uiLayer = platform::LayerMask::NameToLayer("UI");
  camera->cullingMask = uiLayer < 0 ? 0 : static_cast<std::int32_t>(1u << uiLayer);
  platform::GameObject::Create("Quad", go);
  go->AddComponent<view::CameraMarker>()->cameraName = kStageCamera;
  go->AddComponent<view::UICameraSetup>();
  go->SetActive(true);
}
}  // namespace detail_ViewWiring

void InstallView() {
  ui::UIDialogManager::MainCamera = [] { return view::CameraManager::Instance().RenderCamera(); };
  // The UI's font and click sound are assets by name.
  ui::UIHelper::FontLoader = &detail_ViewWiring::LoadKept;
  ui::UIHelper::SoundLoader = &detail_ViewWiring::LoadKept;
  // The login screen starts the shader warm-up; a skeletal model in a screen waits for it.
  ui::UIHelper::ShaderWarmUp = &detail_ViewWiring::WarmUpShaders;
  login::LoginServices::Get().warmUpShaders = &detail_ViewWiring::WarmUpShaders;
  // The built-in resources are the running engine's asset catalogue (none before a player runs).
  if (platform::Engine::CurrentOrNull() == nullptr) return;
  auto& assets = platform::AssetManager::Current();
  if (!assets.IsRegistered(view::ClientUnityParameter::kResourceName)) {
    assets.RegisterAsset(view::ClientUnityParameter::kResourceName, detail_ViewWiring::BuiltInParameters());
  }
  // The built-in sprite object every sprite model is copied from: a renderer and its frame player.
  detail_ViewWiring::EnsureStageCamera();
  if (!assets.IsRegistered("tpltSpriteObj")) {
    assets.RegisterTemplate("tpltSpriteObj", [](platform::GameObject& root) {
      root.AddComponent<platform::SpriteRenderer>();
      root.AddComponent<view::SpriteAnim>();
    });
  }
}

}  // namespace game
