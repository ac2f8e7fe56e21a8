// The touch controller of an orthographic camera: one finger drags it (with a
// fling of `inertia` times the last step on release), two fingers pinch its
// size, and each frame it eases towards its target position and size; queued
// callbacks run once it has settled.
//
//   auto* ctl = root->AddComponent<view::CameraSlgMono>();   // the first camera among its children
//   ctl->SetMovePosition({10, 4, 0}, true);
//   ctl->WaitStableState([] { ShowHud(); });
#pragma once

#include <deque>
#include <functional>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vector.h"

namespace view {

class CameraSlgMono : public platform::Component {
 public:
  float cameraMoveLerpTime = 10.0f;
  float cameraMoveLerpTimeTemp = 10.0f;
  float moveCo = 0.03f;
  float inertia = 8.0f;
  float cameraZoomLerpTime = 10.0f;
  float zoomCo_Orthographic = 0.2f;
  float defaultZoom = -30.0f;
  bool canMove = true;
  int currentFingerId = -1;
  bool isStable = true;

  void WaitStableState(std::function<void()> callback) { stableCallbacks_.push_back(std::move(callback)); }
  void SetMovePosition(platform::Vector3 position, bool lerp, bool triggerArea = false);
  void AddMovePosition(platform::Vector3 delta, bool lerp);
  void EnableMove(bool move) { canMove = move; }
  // −1 means defaultZoom.
  void SetZoomSize(float size, bool lerp, bool triggerArea = false);
  float GetZoomSize() const { return cameraZoomTemp_; }
  platform::Vector3 TargetPosition() const { return cameraPositionTemp_; }
  platform::Camera* GetCamera() const { return camera_.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Drag();
  void Pinch();
  void Settle();

  platform::Ref<platform::Camera> camera_;
  float screenRate_ = 1.0f;
  platform::Vector3 cameraPositionTemp_;
  platform::Vector3 prevPositionTemp_;
  float cameraZoomTemp_ = 0.0f;
  platform::Touch oldTouch1_;
  platform::Touch oldTouch2_;
  bool canZoom_ = false;
  std::deque<std::function<void()>> stableCallbacks_;
};

}  // namespace view
