/*
 * Moves a camera by touch or by call through a target position and size that the camera then
 * follows. Gestures change only the targets; the setters also write to the camera when lerp is
 * off. Each frame handles drag and pinch before settling, so new input already counts in that
 * frame. Once both gaps are small enough, waiting callbacks run.
 */
#include "view/scene/CameraSlgMono.h"

#include <algorithm>
#include <cmath>

#include "data/params/ViewScene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "view/render/MixedPath.h"

namespace view {

void CameraSlgMono::Awake() {
  moveCo = data::ClientParameterFields::SwipeGestureDistance;
  camera_ = GetGameObject().GetComponentInChildren<platform::Camera>(false);
  const float h = static_cast<float>(platform::Screen::Height());
  screenRate_ = h > 0 ? static_cast<float>(platform::Screen::Width()) / h : 1.0f;
  if (platform::Camera* cam = camera_.Get()) {
    // Targets start at the camera's own values, so the first frames do not pull it away.
    cameraPositionTemp_ = cam->GetTransform().Position();
    cameraZoomTemp_ = cam->orthographicSize;
  }
}

// Only x and y are taken; z stays as Awake read it.
void CameraSlgMono::SetMovePosition(platform::Vector3 position, bool lerp, bool) {
  cameraPositionTemp_.x = position.x;
  cameraPositionTemp_.y = position.y;
  platform::Camera* cam = camera_.Get();
  if (!lerp && cam != nullptr) cam->GetTransform().SetPosition(cameraPositionTemp_);
}

// Adds to the target, not to the camera's place, so calls made during a glide add up.
void CameraSlgMono::AddMovePosition(platform::Vector3 delta, bool lerp) { SetMovePosition(cameraPositionTemp_ + delta, lerp); }

void CameraSlgMono::SetZoomSize(float size, bool lerp, bool) {
  cameraZoomTemp_ = size == -1.0f ? defaultZoom : size;
  platform::Camera* cam = camera_.Get();
  if (!lerp && cam != nullptr) cam->orthographicSize = cameraZoomTemp_;
}

void CameraSlgMono::Update() {
  if (!camera_) return;
  Drag();
  Pinch();
  Settle();
}

void CameraSlgMono::Drag() {
  if (platform::Input::TouchCount() != 1) return;
  const platform::Touch t = platform::Input::GetTouch(0);
  if (t.phase == platform::TouchPhase::Began) {
    canMove = true;
    prevPositionTemp_ = cameraPositionTemp_;
    currentFingerId = t.fingerId;
    return;
  }
  if (t.fingerId != currentFingerId || !canMove) return;
  if (t.phase == platform::TouchPhase::Moved) {
    // Saved before each move, so a release stretches only the last step.
    prevPositionTemp_ = cameraPositionTemp_;
    cameraPositionTemp_.x += t.deltaPosition.x * moveCo;
    cameraPositionTemp_.y += t.deltaPosition.y * moveCo;
    // Follows the finger at this rate until the release restores cameraMoveLerpTime.
    cameraMoveLerpTimeTemp = 15.0f;
  } else if (t.phase == platform::TouchPhase::Ended || t.phase == platform::TouchPhase::Canceled) {
    cameraMoveLerpTimeTemp = cameraMoveLerpTime;
    cameraPositionTemp_ = TransformUtil::GetBetweenPointForPercent(prevPositionTemp_, cameraPositionTemp_, inertia);
  }
}

void CameraSlgMono::Pinch() {
  if (platform::Input::TouchCount() < 2) return;
  const platform::Touch a = platform::Input::GetTouch(0);
  const platform::Touch b = platform::Input::GetTouch(1);
  if (b.phase == platform::TouchPhase::Began) {
    canZoom_ = true;
    oldTouch1_ = a;
    oldTouch2_ = b;
    return;
  }
  if (!canZoom_ || (a.phase != platform::TouchPhase::Moved && b.phase != platform::TouchPhase::Moved)) return;
  const float now = platform::Vector2::Distance(a.position, b.position);
  const float before = platform::Vector2::Distance(oldTouch1_.position, oldTouch2_.position);
  // Fingers moving apart shrink the size, which zooms in.
  cameraZoomTemp_ -= (now - before) * zoomCo_Orthographic;
  if (cameraZoomTemp_ <= 0.0f) cameraZoomTemp_ = 0.0f;
  oldTouch1_ = a;
  oldTouch2_ = b;
}

void CameraSlgMono::Settle() {
  platform::Camera* cam = camera_.Get();
  isStable = true;
  const float dt = platform::Time::DeltaTime();
  platform::Transform& t = cam->GetTransform();
  const platform::Vector3 pos = t.Position();
  if (platform::Vector3::Distance(pos, cameraPositionTemp_) > 0.05f) {
    isStable = false;
    // The clamp prevents overshooting on long frames: 15 × 0.02 covers 0.3 of the gap, while 15 ×
    // 0.1 is cut to 1 and lands on the target.
    const float f = std::min(1.0f, std::max(0.0f, cameraMoveLerpTimeTemp * dt));
    t.SetPosition(pos + (cameraPositionTemp_ - pos) * f);
  }
  if (std::fabs(cam->orthographicSize - cameraZoomTemp_) > 0.05f) {
    isStable = false;
    const float f = std::min(1.0f, std::max(0.0f, cameraZoomLerpTime * dt));
    cam->orthographicSize += (cameraZoomTemp_ - cam->orthographicSize) * f;
  }
  if (!isStable) return;
  // The count is fixed up front, so callbacks queued by a callback wait for a later stable frame.
  std::size_t n = stableCallbacks_.size();
  while (n-- > 0 && !stableCallbacks_.empty()) {
    auto cb = std::move(stableCallbacks_.front());
    // Removed before the call, so the callback may change the queue itself.
    stableCallbacks_.pop_front();
    if (cb) cb();
  }
}

}  // namespace view
