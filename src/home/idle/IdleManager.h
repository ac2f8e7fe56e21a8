// The idle battle behind the main screen: an engine component of the home scene that builds a
// battle world of type BattleIdle from the player's seated heroes and the current chapter's map
// (no server request, no result check), runs the idle battle's systems on it, loads the map's
// background texture and takes everything down when the scene goes. The world is put into the
// IdleNode, where the line-up screens and the main screen reach it (IdleHelper).
//
//   platform::GameObject::Create("IdleManager")->AddComponent<home::IdleManager>();   // home scene
//   co_await home::IdleHelper::WaitWorld();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/SystemManager.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace battle {
struct BattleCamera;
class BattleWorld;
}  // namespace battle

namespace platform {
class AssetHandle;
class Camera;
}  // namespace platform

namespace home {

// The idle battle's systems, in running order: the battle core's that the registry makes,
// and the idle rewards' loot and collector systems.
class IdleSystems : public core::SystemManager {
 public:
  explicit IdleSystems(battle::BattleWorld& world);
  // Makes a T of the idle world and appends it to the phase lists it implements, after the
  // systems added before it; a T that is no system registers nothing. Adding a type twice
  // runs two of it. Chains: systems.Add<A>().Add<B>().
  template <class T>
  IdleSystems& Add() {
    auto made = std::make_shared<T>(*world_);
    if constexpr (std::is_base_of_v<core::ISystem, T>) core::SystemManager::Add(std::move(made));
    return *this;
  }
  // The class names of the running order.
  static const std::vector<std::string>& RunningOrder();
  // The late systems, then the pause of the next frame from the world.
  void OnLateUpdate(float deltaTime) override;
  const std::vector<std::string>& Names() const { return names_; }
  battle::BattleWorld& World() const { return *world_; }

 private:
  battle::BattleWorld* world_;
  std::vector<std::string> names_;
};

class IdleManager : public platform::Component {
 public:
  // Sorting layer of the background ("BG").
  static inline std::int32_t LayerID = 0;
  static inline bool IsMapLoaded = false;

  // The manager of the running home scene, or none.
  static IdleManager* Current();

  ~IdleManager() override;

  // Loads the background texture `res` onto the renderer of the manager's object; true once
  // started (false without a renderer). A failed load leaves the previous background.
  bool LoadMap(const std::string& res);
  platform::Task<> LoadMapAsync(std::string res);
  // Takes the world down and builds it again (the node and the model factory stay).
  void Restart();

  battle::BattleWorld* World() const { return world.get(); }
  IdleSystems* Systems() const { return systems.get(); }
  // The scene's camera the world is handed; set by the scene (none in a scene without one).
  platform::Camera* Camera = nullptr;
  // The scene camera as every world of this manager sees it: made at the first build (from
  // `Camera`'s position and orthographic size when the scene set one) and kept across restarts,
  // so that a rebuilt world goes on with where the camera stands.
  const std::shared_ptr<battle::BattleCamera>& SceneCamera() const { return _sceneCamera; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  platform::Task<> StartWorld();
  void DestroyWorld();

  std::unique_ptr<battle::BattleWorld> world;
  std::unique_ptr<IdleSystems> systems;
  std::shared_ptr<platform::AssetHandle> texDispose;
  std::shared_ptr<battle::BattleCamera> _sceneCamera;
  // Set once the component is destroyed; shared with the running start.
  std::shared_ptr<bool> _destroy = std::make_shared<bool>(false);
  // Bumped by every restart, so that a start overtaken by a restart ends unseen.
  std::shared_ptr<int> _generation = std::make_shared<int>(0);
};

}  // namespace home
