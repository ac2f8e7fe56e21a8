// The base scene's own ordered system list over one SLBWorld: input (pan, inertia, zoom, taps),
// the endless background and the loading of models. The list is separate from the agent's
// systems; SLBManager builds one per world and runs its phases.
//
//   camp::SLBSystem systems(world);
//   systems.Init();                       // SLBInputSystem, SLBBackgroundSystem, SLBResSystem
//   systems.OnStart();  systems.OnUpdate(dt);  systems.OnDestory();
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/ISystem.h"
#include "core/SystemManager.h"

namespace view {
class BackgroundMapComp;
}

namespace camp {

class SLBWorld;

class SLBSystem : public core::SystemManager {
 public:
  explicit SLBSystem(std::shared_ptr<SLBWorld> world) : world(std::move(world)) {}

  std::shared_ptr<SLBWorld> world;

  // A T made from the world, appended to the lists of the phases it implements; a type that is
  // no system is ignored.
  template <class T>
  SLBSystem& Add() {
    if constexpr (std::is_base_of_v<core::ISystem, T>) {
      core::SystemManager::Add(std::make_shared<T>(world.get()));
    }
    return *this;
  }
  // Input, background, resources: in that order.
  void Init();
};

// Tiles the background texture SlBBackgroundRes around what the world's camera sees.
class SLBBackgroundSystem : public core::IStartSystem, public core::IUpdateSystem, public core::IDestorySystem {
 public:
  explicit SLBBackgroundSystem(SLBWorld* world);
  ~SLBBackgroundSystem() override;

  std::unique_ptr<view::BackgroundMapComp> mapComp;
  std::string Name;
  SLBWorld* world = nullptr;

  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;
};

// Loads and releases the models of the world: scene objects, background and cloud at once,
// dirty buildings SlbLoadObjPerFrame a frame (0 or less: all of them).
class SLBResSystem : public core::IStartSystem, public core::IUpdateSystem, public core::IDestorySystem {
 public:
  explicit SLBResSystem(SLBWorld* world) : world(world) {}

  SLBWorld* world = nullptr;
  std::string Name;

  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;
};

}  // namespace camp
