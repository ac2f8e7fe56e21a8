#include "game/WorldViewWiring.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "view/model/ModelObjectManager.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace game {

void WorldViewWiring::EnsureView() {
  // The world's display objects are made by the scene's manager, as the base scene's are.
  if (!view::ModelObjectManager::Live()) {
    platform::GameObject::Create("ModelObjectManager")->AddComponent<view::ModelObjectManager>();
  }
  worldmap::ModelHelper::DefaultFactory() = view::ModelObjectManager::GetInstance();
  if (!platform::Object::FindObjectsOfType<worldmap::SlgViewReference>(true).empty()) return;
  // Made inactive: the reference wakes (and tells the driver the view exists) only once its
  // camera is set; the driver then keeps the object active while the world screen shows.
  platform::GameObject* root = platform::GameObject::Create("SlgView");
  root->SetActive(false);
  platform::GameObject* cameraObject = platform::GameObject::Create("SlgCamera", root);
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  root->AddComponent<worldmap::SlgViewReference>()->mainCamera = camera;
  root->SetActive(true);
}

void WorldViewWiring::Install() {
  // One hook however often the start-up runs (each test boot runs it again).
  static int sceneHook = 0;
  platform::SceneManager::SceneLoaded().Remove(sceneHook);
  sceneHook = platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode) {
    if (scene.Name() == "Home") EnsureView();
  });
}

}  // namespace game
