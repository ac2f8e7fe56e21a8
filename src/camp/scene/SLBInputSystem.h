// Touch and mouse input of the base scene: a drag pans the camera (the map follows the finger)
// inside the world's bounds, a release keeps the finger's speed as inertia that decays to 0.85
// of itself every 1/60 s and halves against a bound, a pinch or the wheel zooms inside
// SlBCameraZoomRange, and a release that did not move the map becomes a tap for the clickable
// objects. A gesture that begins on the UI is left to the UI whole. The static Enable freezes
// all of it (the tutorial holds the map still).
//
//   camp::SLBInputSystem input(&world);
//   input.OnStart();
//   input.OnUpdate(platform::Time::DeltaTime());   // polls the touches and applies the inertia
#pragma once

#include <memory>
#include <string>

#include "core/ISystem.h"
#include "core/InputMgr.h"

namespace camp {

class SLBWorld;

enum class TipState : int {
  None = 0,
  Checked = 1,  // the gesture began within SLBTipThreshold of the tip line
  Succes = 2,   // and then pushed past the allowed area fast and upwards
};

class SLBInputSystem : public core::IStartSystem, public core::IUpdateSystem, public core::IDestorySystem {
 public:
  explicit SLBInputSystem(SLBWorld* world);
  ~SLBInputSystem() override;

  static inline bool Enable = true;

  SLBWorld* world = nullptr;
  std::string Name;
  std::unique_ptr<core::InputMgr> inputMgr;
  bool isTouchUI = false;
  bool moved = false;
  bool zoomed = false;
  int uiLayer = 0;
  int ui2Layer = 0;
  TipState shouldTip = TipState::None;

  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;

  // The gesture steps, raised by the InputMgr inside OnUpdate.
  void OnPointerDown(const core::PointerInputData& data);
  void OnPointerMove(const core::PointerInputData& data);
  void OnPointerUp(const core::PointerInputData& data);
  void OnPointerCanceled(const core::PointerInputData& data);
  void OnZooming(const core::ZoomInputData& data);

  void UpdateVelocity(float deltaTime);
  void ReductionVelocity(float deltaTime);

 private:
  // The frame delta of the OnUpdate that raises the gesture steps.
  float frameDelta_ = 0.0f;
};

}  // namespace camp
