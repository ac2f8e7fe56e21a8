#include "game/WorldViewWiring.h"

#include "game/CampSceneWiring.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "platform/uitk/GObject.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/model/ModelObjectManager.h"
#include "view/scene/CameraSetup.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgBuildingTempCampCtrl.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace game {

namespace detail_WorldViewWiring {

// The world's display objects go to the model-object manager of the scene shown now (each home
// scene has its own; a scene without one makes nothing). Held for the program's life, so the
// world never keeps a manager that went with its scene.
class SceneModelFactory final : public view::IModelObjectFactory {
 public:
  std::shared_ptr<view::IModelObject> Create(const view::ModelResPtr& res, view::InitFlag flag) override {
    auto* f = Live();
    return f ? f->Create(res, flag) : nullptr;
  }
  void Destroy(const std::shared_ptr<view::IModelObject>& obj, bool tryClear) override {
    if (auto* f = Live()) f->Destroy(obj, tryClear);
  }
  std::shared_ptr<view::IModelObject> GetOneShotObject(std::int32_t id) override {
    auto* f = Live();
    return f ? f->GetOneShotObject(id) : nullptr;
  }
  std::shared_ptr<view::IModelObject> GetOneShotObjectByRes(std::string_view modelRes) override {
    auto* f = Live();
    return f ? f->GetOneShotObjectByRes(modelRes) : nullptr;
  }
  void SetAsOneShot(const std::shared_ptr<view::IModelObject>& obj, float time) override {
    if (auto* f = Live()) f->SetAsOneShot(obj, time);
  }
  std::shared_ptr<view::IModelObject> GetObject(std::int32_t id) override {
    auto* f = Live();
    return f ? f->GetObject(id) : nullptr;
  }
  void SetTimeScale(float timeScale) override {
    if (auto* f = Live()) f->SetTimeScale(timeScale);
  }
  void SetObjectRender(std::int32_t tag, bool render) override {
    if (auto* f = Live()) f->SetObjectRender(tag, render);
  }
  void SetPoolCapacity(const std::string& rawRes, int capacity) override {
    if (auto* f = Live()) f->SetPoolCapacity(rawRes, capacity);
  }

 private:
  static view::IModelObjectFactory* Live() { return view::ModelObjectManager::GetInstance(); }
};

// The world view's HUD: the UI panel that hosts the HUD parts, owned by the view (it goes with
// it), and the floating numbers above the map, drawn through the map's camera once the asset
// packages hold their style table (without one no number shows). Added before the view's
// reference, it fills the reference as the view wakes, before the reference tells the driver.
class WorldHudHost final : public platform::Component {
 protected:
  void Awake() override {
    auto* reference = GetComponent<worldmap::SlgViewReference>();
    if (!reference) return;
    if (!panel_) {
      panel_ = std::make_shared<platform::GComponent>();
      panel_->SetName("SlgHudPanel");
    }
    reference->hudPanel = panel_.get();
    if (!reference->hudNumberRenderer) {
      if (auto* numbers = view::HudNumberRenderer::CreateWhereStyled("SlgHudNumbers")) {
        numbers->_renderCamera = reference->mainCamera;
        numbers->GetTransform().SetParent(&GetTransform(), false);
        reference->hudNumberRenderer = numbers;
      }
    }
  }
  void OnDestroy() override {
    if (auto* reference = GetComponent<worldmap::SlgViewReference>(); reference && reference->hudPanel == panel_.get()) {
      reference->hudPanel = nullptr;
    }
    if (std::shared_ptr<platform::GComponent> panel = std::move(panel_)) panel->Dispose();
  }

 private:
  std::shared_ptr<platform::GComponent> panel_;
};

}  // namespace detail_WorldViewWiring

void WorldViewWiring::InstallWorldAssets() {
  // The built-in resources are the running engine's asset catalogue (none before a player runs);
  // a package that carries its own keeps it.
  if (platform::Engine::CurrentOrNull() == nullptr) return;
  auto& assets = platform::AssetManager::Current();
  // The march lines' texture: three 64-pixel frames side by side, one frame high.
  if (!assets.IsRegistered(kLineMaterial)) {
    assets.RegisterAsset(kLineMaterial, std::make_shared<platform::Texture>(kLineMaterial, 192, 64));
  }
  // The temporary camp's placement model draws its tile markers through its controller.
  if (!assets.IsRegistered(kTempCampModel)) {
    assets.RegisterTemplate(kTempCampModel,
                            [](platform::GameObject& root) { root.AddComponent<worldmap::SlgBuildingTempCampCtrl>(); });
  }
}

void WorldViewWiring::EnsureView() {
  // The world's display objects are made by the scene's manager, as the base scene's are.
  CampSceneWiring::EnsureModelObjectManager();
  if (!platform::Object::FindObjectsOfType<worldmap::SlgViewReference>(true).empty()) return;
  // Made inactive: the reference wakes (and tells the driver the view exists) only once its
  // camera is set; the driver then keeps the object active while the world screen shows.
  platform::GameObject* root = platform::GameObject::Create("SlgView");
  root->SetActive(false);
  platform::GameObject* cameraObject = platform::GameObject::Create("SlgCamera", root);
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  cameraObject->AddComponent<view::SceneCameraSetup>();
  root->AddComponent<detail_WorldViewWiring::WorldHudHost>();
  root->AddComponent<worldmap::SlgViewReference>()->mainCamera = camera;
  root->SetActive(true);
}

void WorldViewWiring::Install() {
  static detail_WorldViewWiring::SceneModelFactory models;
  worldmap::ModelHelper::DefaultFactory() = &models;
  InstallWorldAssets();
  // One hook however often the start-up runs (each test boot runs it again).
  static int sceneHook = 0;
  platform::SceneManager::SceneLoaded().Remove(sceneHook);
  sceneHook = platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode) {
    if (scene.Name() == "Home") EnsureView();
  });
}

}  // namespace game
