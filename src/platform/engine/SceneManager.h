// Scenes by name. A scene is registered with the setup that creates its
// objects (the scene's content); loading runs at the start of the next frame:
// single mode first destroys the objects of every loaded scene (objects kept by
// DontDestroyOnLoad stay), additive mode keeps them. Objects made by the setup
// belong to the new scene, Awake as they are made, and Start in that frame.
//
//   platform::SceneManager::Register("Boot", [](platform::Scene) {
//     platform::GameObject::Create("Boot")->AddComponent<Boot>();
//   });
//   platform::SceneManager::LoadScene("Boot");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace platform {

class SceneManager {
 public:
  using SceneSetup = std::function<void(Scene scene)>;

  // Adds a scene to the engine's scene list; a second registration of a name replaces the setup.
  static void Register(std::string name, SceneSetup setup = {});
  static bool IsRegistered(std::string_view name);

  // Loads at the start of the next frame. An unregistered name logs an error and loads nothing.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // As LoadScene; the operation is done once the scene is loaded (at once, for an unregistered name).
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads the first loaded scene of that name at the start of the next frame,
  // destroying its objects. The last loaded scene cannot be unloaded (logged error).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // The scene new objects go to: the last scene loaded single, or set here.
  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  // Loaded scenes, in load order, without the scene of the objects kept across loads.
  static int SceneCount();
  static Scene GetSceneAt(int index);
  // The first loaded scene of that name, or an invalid scene.
  static Scene GetSceneByName(std::string_view name);

  // Raised after a scene's setup has run (its objects awake, not started).
  static Event<Scene, LoadSceneMode>& SceneLoaded();
  // Raised after a scene's objects were destroyed.
  static Event<Scene>& SceneUnloaded();
};

}  // namespace platform
