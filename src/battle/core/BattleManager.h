// The battle scene's component: it loads what the battle needs, builds the
// world from the start data and the ordered systems, and drives them from the
// engine's phases (per frame, fixed step, late update). What it loads and
// opens (tables, graph bundles, the display factory, the battle screens) and
// where the start data comes from are given by BattleManager::Setup, which the
// start-up code installs as the default and tests give directly. The scene's
// camera (a BattleCamera the manager holds) is the world's camera.
//
//   auto* go = platform::GameObject::Create("BattleManager");
//   auto* manager = go->AddComponent<battle::BattleManager>();
//   manager->Configure(setup);          // before its first frame
//   player.Step(1.0f / 60);              // start: world and systems
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/core/BattleWorld.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace battle {

class BattleSystems;
class BattleSystemRegistry;
struct BattleCamera;
struct BattleInitData;

class BattleManager : public platform::Component {
 public:
  struct Setup {
    // The start data (the battle data node's initData); none ends the start with an error.
    std::function<std::shared_ptr<const BattleInitData>()> initData;
    BattleServices services;
    // The systems' makers; none: BattleSystemRegistry::Installed().
    std::shared_ptr<const BattleSystemRegistry> systems;
    // Loads the graph bundles, the battle tables, the map's nested tables and
    // installs the display factory, before the world exists.
    std::function<platform::Task<>(const BattleInitData&)> load;
    // Opens the battle screens and gives them the world.
    std::function<platform::Task<>(BattleWorld&)> openDialogs;
    // Undoes what `load` installed when the scene goes.
    std::function<void(BattleWorld*)> unload;
    // The start failed (its exception is logged): the scene's way out, called once. None: the
    // scene stays as it is.
    std::function<void()> startFailed;
  };

  // The setup of scenes that are not configured (filled at start-up).
  static Setup& DefaultSetup();

  ~BattleManager() override;

  // Takes effect when the component starts.
  void Configure(Setup setup) { setup_ = std::move(setup); }

  // None until the start has built them.
  BattleWorld* World() const { return world_.get(); }
  BattleSystems* Systems() const { return systems_.get(); }
  // The scene's camera, which the world is pointed at when it is built; none before.
  const std::shared_ptr<BattleCamera>& Camera() const { return camera_; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  platform::Task<> StartBattle();

  std::optional<Setup> setup_;
  std::unique_ptr<BattleWorld> world_;
  std::unique_ptr<BattleSystems> systems_;
  std::shared_ptr<BattleCamera> camera_;
  std::optional<platform::Task<>> start_;
};

}  // namespace battle
