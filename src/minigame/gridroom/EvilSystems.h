// The frame of a grid room match: five systems in this order, run by the scene's EvilManager
// while the in-game screen shows: the endless background, the model upkeep, the stage clock,
// the room search (agents, beds, boss) and the player's control with the camera.
//
//   auto* mgr = minigame::EvilManager::CreateInScene();
//   mgr->SetWorld(world);          // new systems for a new world
//   mgr->SetEnable(true);          // factory installed, systems started
#pragma once

#include <memory>
#include <string>

#include "core/ISystem.h"
#include "core/InputMgr.h"
#include "core/SystemManager.h"
#include "platform/engine/Component.h"

namespace platform {
class Camera;
class GComponent;
}  // namespace platform

namespace view {
class BackgroundMapComp;
}

namespace minigame {

class EvilWorld;
struct Actor;
class EvilAutoMove;

class EvilSystem : public core::SystemManager {
 public:
  explicit EvilSystem(EvilWorld& world) : _world(world) {}
  template <class T>
  EvilSystem& Add() {
    core::SystemManager::Add(std::make_shared<T>(_world));
    return *this;
  }
  // Background, resources, stages, room search, input.
  void Init();

 private:
  EvilWorld& _world;
};

class EvilBackgroundSystem final : public core::IStartSystem, public core::IUpdateSystem, public core::IDestorySystem {
 public:
  explicit EvilBackgroundSystem(EvilWorld& world);
  ~EvilBackgroundSystem() override;
  std::string Name = "EvilBackgroundSystem";
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;
  bool HasTiler() const { return _mapComp != nullptr; }

 private:
  EvilWorld& _world;
  std::unique_ptr<view::BackgroundMapComp> _mapComp;
};

class EvilResSystem final : public core::IStartSystem, public core::IUpdateSystem, public core::IDestorySystem {
 public:
  explicit EvilResSystem(EvilWorld& world);
  std::string Name = "EvilResSystem";
  // Every actor's resource marked dirty, so that a restart shows them all again.
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  // The models of the scene objects, agents and boss given back; the bed markers keep theirs.
  void OnDestroy() override;
  void InitGridView() {}

 private:
  EvilWorld& world;
  int _agentLayerID = 0;
};

class EvilGameStageSystem final : public core::IUpdateSystem, public core::IDestorySystem {
 public:
  explicit EvilGameStageSystem(EvilWorld& world) : _world(world) {}
  std::string Name = "EvilGameStageSystem";
  // At most one stage change per frame, by the whole seconds since the grid loaded.
  void OnUpdate(float deltaTime) override;
  // Game time 0 and stage None: a restart catches up one stage per frame.
  void OnDestroy() override;
  bool isPreloadTables = false;

 private:
  EvilWorld& _world;
};

class EvilFindRoomSystem final : public core::IUpdateSystem {
 public:
  static constexpr float kAgentDelay = 1.5f;
  static constexpr float kBedReach = 5.0f;

  explicit EvilFindRoomSystem(EvilWorld& world) : _world(world) {}
  std::string Name = "EvilFindRoomSystem";
  void OnUpdate(float deltaTime) override;
  void AutoFindRoom(float deltaTime);
  void OnBed();
  void AutoOnBed();
  void BossAutoFindRoom(float deltaTime);
  // One path-following step of a computer agent, retargeting when its bed was taken.
  void Move(Actor& actor, float deltaTime);

 private:
  EvilWorld& _world;
};

class EvilInputSystem final : public core::IStartSystem, public core::IUpdateSystem, public core::IDestorySystem {
 public:
  static inline bool Enable = true;
  static constexpr float kSmoothTime = 0.1f;

  explicit EvilInputSystem(EvilWorld& world);
  ~EvilInputSystem() override;
  std::string Name = "EvilInputSystem";
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;

  void OnPointerDown(const core::PointerInputData& data);
  void OnPointerMove(const core::PointerInputData& data);
  void OnPointerUp(const core::PointerInputData& data);
  void OnPointerCanceled(const core::PointerInputData& data);
  void OnZooming(const core::ZoomInputData& data);

  void UpdateCameraMoveSmooth(float deltaTime);
  void UpdateVelocity(float deltaTime);
  void ReductionVelocity(float deltaTime);
  void OnUpdatePlayerControl(float deltaTime);

  bool Gliding() const { return _smoothCamera; }
  bool Moved() const { return _moved; }
  bool Zoomed() const { return _zoomed; }

 private:
  bool ClampCamera(float x, float y);
  EvilWorld& _world;
  std::unique_ptr<core::InputMgr> _inputMgr;
  bool _isTouchUI = false;
  bool _moved = false;
  bool _zoomed = false;
  bool _smoothCamera = false;
  int _uiLayer = 0;
  int _ui2Layer = 0;
  float _velocityX = 0;
  float _velocityY = 0;
  float _frameDelta = 0;
};

// The mode's object of the grid room scene: the scene camera, the UI panel of the HUD and the
// system list of the current world.
class EvilManager : public platform::Component {
 public:
  static constexpr const char* CamMarker = "Evil";

  platform::Camera* cam = nullptr;
  std::shared_ptr<platform::GComponent> panel;

  const std::shared_ptr<EvilWorld>& world() const { return world_; }
  EvilSystem* systems() const { return systems_.get(); }
  bool show() const { return _show; }

  // A different world gets new systems (the earlier ones are dropped unstopped).
  void SetWorld(std::shared_ptr<EvilWorld> world);
  void InitSystems();
  // Shows or hides the scene object and the "Evil" camera; a change starts the systems with the
  // model factory installed, or stops them and removes it. Nothing once destroyed.
  void SetEnable(bool value);

  // The first manager of the loaded scenes, inactive ones included, or null.
  static EvilManager* Find();
  // The scene's objects: "EvilManager" (inactive) with its orthographic camera "EvilCamera"
  // registered as the camera holder "Evil" and the HUD's UI panel.
  static EvilManager* CreateInScene();

 protected:
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Stop();
  std::shared_ptr<EvilWorld> world_;
  std::unique_ptr<EvilSystem> systems_;
  bool _show = false;
  bool _destroy = false;
};

}  // namespace minigame
