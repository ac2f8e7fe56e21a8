/*
 * Turns pointer and zoom input into camera movement over the base scene, and passes a press that
 * never moved to the clickable objects. OnUpdate runs the frame in a fixed order: input first,
 * then the glide, then its damping. A press decides whether the gesture belongs to the UI and
 * resets the gesture flags; moves drag the camera directly, and the release gives it the speed to
 * glide on. Each position goes through the same clamp before it is synced.
 */
#include "camp/scene/SLBInputSystem.h"

#include <algorithm>
#include <cmath>

#include "camp/scene/ClickableObjectMgr.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBWorld.h"
#include "data/params/CampScene.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Stage.h"
#include "ui/UIHelper.h"
#include "view/scene/CameraExtensions.h"

namespace camp {

namespace ClientParameterFields = data::ClientParameterFields;
using platform::Vector2;
using platform::Vector3;

namespace {
float SqrLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

// The camera position clamped into the bounds; true when it lay outside.
bool ClampCamera(CameraEntity& camera, Vector2 pos, Vector2& out) {
  Vector3 clamped;
  const bool outside = SLBHelper::ClampPositionToBounds(camera, {pos.x, pos.y, 0.0f}, camera.GetExt(), clamped);
  out = {clamped.x, clamped.y};
  return outside;
}
}  // namespace

SLBInputSystem::SLBInputSystem(SLBWorld* world)
    : world(world), uiLayer(platform::LayerMask::NameToLayer("UI")), ui2Layer(platform::LayerMask::NameToLayer("UI2")) {}

// Covers a system that goes without OnDestroy; after OnDestroy the pointer is already empty.
SLBInputSystem::~SLBInputSystem() {
  if (inputMgr) inputMgr->Dispose();
}

// The handlers are bound to this object, so the input manager must be disposed of before the
// object goes.
void SLBInputSystem::OnStart() {
  using P = core::Delegate<void(const core::PointerInputData&)>;
  using Z = core::Delegate<void(const core::ZoomInputData&)>;
  inputMgr = std::make_unique<core::InputMgr>();
  inputMgr->OnPointerDown().Add(P::Bind<&SLBInputSystem::OnPointerDown>(this));
  inputMgr->OnPointerMove().Add(P::Bind<&SLBInputSystem::OnPointerMove>(this));
  inputMgr->OnPointerUp().Add(P::Bind<&SLBInputSystem::OnPointerUp>(this));
  inputMgr->OnPointerCanceled().Add(P::Bind<&SLBInputSystem::OnPointerCanceled>(this));
  inputMgr->OnZooming().Add(Z::Bind<&SLBInputSystem::OnZooming>(this));
}

void SLBInputSystem::OnDestroy() {
  if (!inputMgr) return;
  inputMgr->Dispose();
  inputMgr.reset();
}

// While disabled, neither input nor glide advances, and a remaining velocity waits until it is
// enabled again.
void SLBInputSystem::OnUpdate(float deltaTime) {
  if (!Enable) return;
  // Set before the input runs, because the pointer handlers divide by it to get a speed.
  frameDelta_ = deltaTime;
  if (inputMgr) inputMgr->Update();
  UpdateVelocity(deltaTime);
  ReductionVelocity(deltaTime);
}

void SLBInputSystem::OnPointerDown(const core::PointerInputData&) {
  // The UI toolkit draws every object on the UI layer here, so an object under the pointer
  // means the gesture belongs to the UI.
  if (platform::Stage::Inst().TouchTarget() != nullptr) {
    // Stays set until the next press, so the moves, the release and any zoom in between are
    // ignored. The camera is not touched here, so a running glide goes on.
    isTouchUI = true;
    return;
  }
  isTouchUI = false;
  if (!world) return;
  CameraEntity& camera = world->cameraEntity;
  // A press on the map stops the glide at once.
  camera.velocity = {};
  moved = false;
  zoomed = false;
  const float tipLine = SLBHelper::WorldCenter().y + camera.boundMax.y - camera.GetExt().y;
  // The border tip can only come up in a gesture that starts within the threshold of the line; a
  // drag that reaches it later does not count.
  shouldTip =
      std::fabs(camera.position.y - tipLine) < ClientParameterFields::SLBTipThreshold ? TipState::Checked : TipState::None;
}

void SLBInputSystem::OnPointerMove(const core::PointerInputData& data) {
  if (isTouchUI || SqrLength(data.Delta) < 1e-10f || !world) return;
  CameraEntity& camera = world->cameraEntity;
  // The drag sets the position itself. A velocity left over would move the camera a second time in
  // UpdateVelocity.
  camera.velocity = {};
  if (!camera.mainCamera) return;
  const float ratio = camera.ratio();
  const Vector2 delta{data.Delta.x * ratio, data.Delta.y * ratio};
  moved = true;
  Vector2 target;
  // The camera goes against the drag, so that the map follows the finger.
  const bool outside = ClampCamera(camera, {camera.position.x - delta.x, camera.position.y - delta.y}, target);
  // A frame of no time gives no speed to test (the speed divides by it).
  if (frameDelta_ > 0.0f) {
    const float speed = std::sqrt(SqrLength(delta)) / frameDelta_;
    bool accept = false;
    if (speed > ClientParameterFields::SLBTipDist) {
      const float sqr = SqrLength(delta);  // the up direction has length 1
      float angle = 0.0f;
      if (sqr >= 1e-15f) {
        // The dot product with (0, 1) is just delta.y. A delta of (3, 4) has length 5 and cosine
        // 0.8, an angle of about 36.9 degrees. The clamp keeps rounding from pushing acos out of
        // its domain.
        const float cosine = std::clamp(delta.y / std::sqrt(sqr), -1.0f, 1.0f);
        angle = std::acos(cosine) * 57.29578f;
      }
      accept = angle <= ClientParameterFields::SLBTipAngle;
    }
    if (outside && accept && shouldTip == TipState::Checked) shouldTip = TipState::Succes;
  }
  camera.position = target;
  camera.SyncPosition(false);
}

// Ends the gesture in one of three ways: the border tip, a glide, or a tap on the map. A gesture
// that zoomed gives none of them, so lifting the fingers after a pinch does not click.
void SLBInputSystem::OnPointerUp(const core::PointerInputData& data) {
  if (isTouchUI || zoomed || !world) return;
  CameraEntity& camera = world->cameraEntity;
  const float ratio = camera.ratio();
  const Vector2 delta{data.Delta.x * ratio, data.Delta.y * ratio};
  if (delta.x != 0.0f || delta.y != 0.0f) moved = true;
  // A frame of no time keeps no speed (the inertia divides by it).
  if (frameDelta_ > 0.0f) {
    // A last step of 0.2 in a frame of 0.02 s gives a speed of -10, against the drag like the
    // movement itself.
    camera.velocity = {camera.velocity.x - delta.x / frameDelta_, camera.velocity.y - delta.y / frameDelta_};
  }
  if (shouldTip == TipState::Succes) {
    ui::UIHelper::ShowTipWithKey("SLBMoreAreaTip");
    return;
  }
  // A release that itself carries movement has set the flag above, so it is not taken for a tap.
  if (moved || !camera.mainCamera) return;
  const Vector3 worldPos =
      view::CameraExtensions::ScreenToWorldPointRT(camera.mainCamera.Get(), {data.Position.x, data.Position.y, 0.0f});
  ClickableObjectMgr::HandleClick(worldPos);
}

void SLBInputSystem::OnPointerCanceled(const core::PointerInputData&) {
  if (world) world->cameraEntity.velocity = {};
}

void SLBInputSystem::OnZooming(const core::ZoomInputData& data) {
  if (isTouchUI || !world || !world->cameraEntity.mainCamera) return;
  zoomed = true;
  CameraEntity& camera = world->cameraEntity;
  const float size = camera.size();
  float change = 0.0f;
  if (data.Type == core::ZoomType::Factor) {
    // A positive value shrinks the size and so zooms in: size 12 with 0.1 gives 12 - 1.2 = 10.8.
    change = size * data.Value;
  } else if (data.Type == core::ZoomType::Pixels) {
    const int h = platform::Screen::Height();
    if (h > 0) change = size * (data.Value / static_cast<float>(h)) * ClientParameterFields::SlbCameraZoomPixelsMultiple;
  }
  const Vector2 range = SLBHelper::Param2(ClientParameterFields::SlBCameraZoomRange, {10.0f, 15.0f});
  float next = size - change;
  if (next < range.x) {
    next = range.x;
  } else if (next > range.y) {
    next = range.y;
  }
  camera.mainCamera->orthographicSize = next;
  Vector2 target;
  // The clamp reads GetExt() again after the new size is set, so a position allowed before may
  // have to move now.
  ClampCamera(camera, camera.position, target);
  camera.position = target;
  camera.SyncPosition(false);
}

void SLBInputSystem::UpdateVelocity(float deltaTime) {
  if (!world) return;
  CameraEntity& camera = world->cameraEntity;
  if (SqrLength(camera.velocity) < 1e-10f) return;
  const Vector2 next{camera.position.x + camera.velocity.x * deltaTime, camera.position.y + camera.velocity.y * deltaTime};
  Vector2 target;
  // Hitting a bound halves the speed on both axes, so the glide dies out quickly at the border but
  // can still slide along it.
  if (ClampCamera(camera, next, target)) camera.velocity = {camera.velocity.x * 0.5f, camera.velocity.y * 0.5f};
  camera.position = target;
  camera.SyncPosition(false);
}

void SLBInputSystem::ReductionVelocity(float deltaTime) {
  if (!world) return;
  CameraEntity& camera = world->cameraEntity;
  if (SqrLength(camera.velocity) < 1e-10f) return;
  const float speed = std::sqrt(SqrLength(camera.velocity));
  // Leaves 0.85 of the speed per sixtieth of a second, whatever the frame rate: one frame of 1/30
  // s keeps 0.85 * 0.85 = 0.7225, the same as two of 1/60 s.
  const float damping = std::clamp(1.0f - std::pow(0.85f, 60.0f * deltaTime), 0.0f, 1.0f);
  const float next = speed * (1.0f - damping);
  const Vector2 dir = speed > 1e-5f ? Vector2{camera.velocity.x / speed, camera.velocity.y / speed} : Vector2{};
  // The decay alone would never reach zero, so a speed below 0.01 is cut off and the glide ends.
  camera.velocity = next < 0.01f ? Vector2{} : Vector2{dir.x * next, dir.y * next};
}

}  // namespace camp
