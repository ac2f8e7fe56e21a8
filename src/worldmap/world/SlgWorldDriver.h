// The owner of the one world-map world: it makes the world on first request,
// enters it while the world view exists and the world screen is shown, leaves
// it when either goes, and ticks it exactly once per frame (Update in the frame
// phase, Cleanup and the dirty clearing in the late phase). Before every game
// login it leaves and shuts the world down, then drops it; the next shown view
// enters a new one.
//
//   auto& driver = agent.Get<worldmap::SlgWorldDriver>();
//   driver.SetVisible(true);           // the world screen is shown
//   worldmap::SlgWorld& world = driver.GetWorld();
#pragma once

#include <memory>

#include "core/GameDataNode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Camera;
class GComponent;
}  // namespace platform

namespace view {
class HudNumberRenderer;
}

namespace worldmap {

class SlgWorld;
class SlgWorldDriver;

// The engine component on the world view object: hands the view's scene
// objects to the driver.
class SlgViewReference : public platform::Component {
 public:
  platform::Camera* mainCamera = nullptr;
  platform::GComponent* hudPanel = nullptr;
  // The territory overlay the world draws on this view (the districts system owns it).
  class SlgDistrictsRenderer* districtsRenderer = nullptr;
  // The march-line overlay (the line system owns it).
  class SlgLineRenderer* lineRenderer = nullptr;
  // The floating numbers above the map (the HUD system hands it to HudNumberHelper).
  view::HudNumberRenderer* hudNumberRenderer = nullptr;

  SlgWorldDriver* Driver() const { return _slgWorldDriver.Get(); }

 protected:
  // Finds the agent's driver and tells it the view exists.
  void Awake() override;
  void OnDestroy() override;

 private:
  // Checked: the agent (and its driver) may go before the view.
  platform::Ref<SlgWorldDriver> _slgWorldDriver;
};

class SlgWorldDriver : public core::GameDataNode {
 public:
  SlgWorldDriver();
  ~SlgWorldDriver() override;

  // The world, made now if there is none.
  SlgWorld& GetWorld();
  bool HasWorld() const { return _world != nullptr; }
  void SetVisible(bool visible);
  void OnViewAwake(SlgViewReference* viewReference);
  void OnViewDestroy();

  bool IsInitialized() const { return _initialized; }
  bool IsEntered() const { return _entered; }
  bool IsVisible() const { return _visible; }

  // Leaves and shuts the world down, then drops it.
  void OnReset() override;

  // The per-frame and late steps (the agent's phases call them).
  void Update() override;
  void LateUpdate() override;

 private:
  void SyncVisible();
  void EnterWorld();
  void ExitWorld();

  std::unique_ptr<SlgWorld> _world;
  platform::Ref<SlgViewReference> _viewReference;
  bool _initialized = false;
  bool _entered = false;
  bool _visible = false;
  bool _updated = false;
};

}  // namespace worldmap
