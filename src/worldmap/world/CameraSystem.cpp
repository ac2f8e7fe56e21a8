/*
 * Drives the camera entity frame by frame and mirrors it to the engine camera. CameraSystem places
 * the entity, then runs either a smooth move or a fling; CameraFollowSystem pulls the same entity
 * towards a followed unit and backs off in a frame where the transform or size is already dirty.
 * Both change it through CameraHelper's clamped setters and copy just the dirty components. Each
 * holds its engine camera pointer from OnEnterWorld to OnExitWorld, while the unit store's events
 * reach the follow system between Initialize and Shutdown.
 */
#include "worldmap/world/CameraSystem.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "net/messages/SlgInfoExtension.h"
#include "net/messages/slgcamp.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace worldmap {

namespace detail_CameraSystem {
// Null when there is no default agent. The systems ask once, in their constructors, so an agent
// created later goes unnoticed and camp placement and unit events stay off.
SlgData* Model() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgData>() : nullptr;
}
}  // namespace detail_CameraSystem

// ---- CameraSystem ----

CameraSystem::CameraSystem(ISlgWorld& world)
    : _world(world),
      _slgData(detail_CameraSystem::Model()),
      _position(TilePosHelper::WorldCenter()),
      _size(CameraHelper::NearestSize()) {}

void CameraSystem::Initialize() {
  CameraEntity* camera = _world.Camera();
  if (!camera) camera = _world.Context().CreateEntity<CameraEntity>();
  CameraHelper::SetPosition(*camera, _position);
  CameraHelper::SetSize(*camera, _size);
  // The setters can find nothing to change, so the entity is marked explicitly to have its
  // starting state count as new.
  camera->SetDirty();
}

void CameraSystem::Shutdown() {
  if (CameraEntity* camera = _world.Camera()) {
    _position = camera->Transform().WorldPos;
    _size = camera->Size().OrthographicSize;
  }
}

void CameraSystem::OnEnterWorld(SlgViewReference* viewReference) {
  _camera = viewReference ? viewReference->mainCamera : nullptr;
  if (CameraEntity* camera = _world.Camera()) {
    camera->Camera = _camera;
    // A full copy regardless of dirty flags: whatever changed while no view was entered had no
    // engine camera to go to.
    CameraHelper::Sync(*camera, _camera);
  }
}

void CameraSystem::OnExitWorld() {
  // The entity holds its own copy of the pointer, so both have to be cleared when the view goes.
  if (CameraEntity* camera = _world.Camera()) camera->Camera = nullptr;
  _camera = nullptr;
}

void CameraSystem::Update(float deltaTime) {
  CameraEntity* camera = _world.Camera();
  if (!camera) return;
  // Runs once per entity, on the first frame the camp is known. A drag sets the same flag, so a
  // camp that arrives late does not pull the view away from the player.
  if (!camera->InitPosAndSize && _slgData && _slgData->SelfCampInfo.Value()) {
    camera->InitPosAndSize = true;
    _position = TilePosHelper::TileToWorld(_slgData->SelfCampInfo.Value()->TileIndex());
    _size = CameraHelper::NearestSize();
    CameraHelper::SetPosition(*camera, _position);
    CameraHelper::SetSize(*camera, _size);
    camera->SetDirty();
  }
  CameraSmooth& smooth = camera->Smooth();
  if (smooth.Factor > 0) {
    // Covers a share of the remaining gap each frame: factor 8 at 1/60 s gives about 0.133, so a
    // gap of 30 shrinks by 4. The clamp makes a long frame land on the target instead of passing
    // it.
    const float t = std::clamp(smooth.Factor * deltaTime, 0.0f, 1.0f);
    const platform::Vector2 pos = camera->Transform().WorldPos;
    const float size = camera->Size().OrthographicSize;
    const bool moved = CameraHelper::SetPosition(*camera, pos + (smooth.TargetPos - pos) * t);
    const bool resized = CameraHelper::SetSize(*camera, size + (smooth.TargetSize - size) * t);
    // Ends when neither setter changes anything, rather than on reaching the target: a target
    // outside the bounds or zoom range is clamped and would never be reached.
    if (!moved && !resized) CameraHelper::ClearSmoothMove(camera);
  } else if (camera->Velocity().Value.SqrMagnitude() >= 1e-10f) {
    // The frame travels at the current speed first and is damped afterwards; swapping the two
    // would shorten every fling.
    CameraHelper::UpdateVelocity(*camera, deltaTime);
    CameraHelper::ReductionVelocity(*camera, deltaTime);
  }
  if (camera->Transform().isDirty()) CameraHelper::Sync(camera->Transform(), _camera);
  if (camera->Size().isDirty()) CameraHelper::Sync(camera->Size(), _camera);
}

// ---- CameraFollowSystem ----

CameraFollowSystem::CameraFollowSystem(ISlgWorld& world) : _world(world), _slgData(detail_CameraSystem::Model()) {}

// The model may be gone by now (the agent's teardown): only Shutdown detaches.
CameraFollowSystem::~CameraFollowSystem() = default;

void CameraFollowSystem::Initialize() {
  // The flag stops a second Initialize from adding the handlers twice.
  if (!_slgData || _attached) return;
  _slgData->MovableUnitsStore.ElementRemovedEvent().Add(
      core::CollectionChanged<std::shared_ptr<pbproto::ISlgMovableUnitInfo>>::Bind<&CameraFollowSystem::OnUnitRemoved>(this));
  _slgData->MovableUnitsStore.ElementUpdatedEvent().Add(
      core::CollectionChanged<std::shared_ptr<pbproto::ISlgMovableUnitInfo>>::Bind<&CameraFollowSystem::OnUnitUpdated>(this));
  _attached = true;
}

// The handlers are bound to this object, so this has to run before it is destroyed.
void CameraFollowSystem::Shutdown() {
  if (!_slgData || !_attached) return;
  _slgData->MovableUnitsStore.ElementRemovedEvent().Remove(
      core::CollectionChanged<std::shared_ptr<pbproto::ISlgMovableUnitInfo>>::Bind<&CameraFollowSystem::OnUnitRemoved>(this));
  _slgData->MovableUnitsStore.ElementUpdatedEvent().Remove(
      core::CollectionChanged<std::shared_ptr<pbproto::ISlgMovableUnitInfo>>::Bind<&CameraFollowSystem::OnUnitUpdated>(this));
  _attached = false;
}

void CameraFollowSystem::OnEnterWorld(SlgViewReference* viewReference) {
  _camera = viewReference ? viewReference->mainCamera : nullptr;
}

void CameraFollowSystem::OnExitWorld() { _camera = nullptr; }

void CameraFollowSystem::OnUnitRemoved(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unitInfo) {
  CameraHelper::Unfollow(_world.Camera(), unitInfo.get());
}

void CameraFollowSystem::OnUnitUpdated(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unitInfo) {
  CameraEntity* camera = _world.Camera();
  if (!camera || !unitInfo) return;
  worldmap::Follow& follow = camera->Follow();
  const auto* followed = dynamic_cast<const pbproto::ISlgMovableUnitInfo*>(follow.UnitInfo.get());
  // Swaps the record when the id matches but the object differs; units with other ids are ignored.
  if (!followed || followed == unitInfo.get() || followed->Id() != unitInfo->Id()) return;
  // Assigned directly, since CameraHelper::Follow would set the factor back to 8 and restart an
  // approach that may already be finished.
  follow.UnitInfo = unitInfo;
}

void CameraFollowSystem::Update(float deltaTime) {
  CameraEntity* camera = _world.Camera();
  if (!camera) return;
  worldmap::Follow& follow = camera->Follow();
  if (!follow.UnitInfo) {
    // Cleared so the next follow does not compare its first distance with one from an earlier
    // unit.
    _lastDistance = 0;
    return;
  }
  if (camera->Transform().isDirty() || camera->Size().isDirty()) return;
  pbproto::SlgWorldPos at;
  // Without a position for this moment the camera waits where it is, and the follow stays on.
  if (!pbproto::SlgInfoExtension::GetWorldPos(follow.UnitInfo.get(), _world.Time().RealTime().ToUnixTimeMilliseconds(), at)) {
    return;
  }
  const platform::Vector2 target(at.x, at.y);
  const platform::Vector2 now = camera->Transform().WorldPos;
  if ((target - now).SqrMagnitude() < 1e-10f) return;
  platform::Vector2 pos = target;
  // A positive factor means the camera is still approaching; at 0 it is locked on and takes the
  // unit's position directly.
  if (follow.Factor > 0) {
    const float d = (now - target).Magnitude();
    // If the gap has not shrunk since the last frame, the pull grows by a fifth: 8, then 9.6, then
    // 11.52. That lets the camera catch a unit that outruns the starting factor.
    if (_lastDistance > 0 && d >= _lastDistance) follow.Factor *= 1.2f;
    _lastDistance = d;
    const float t = std::clamp(follow.Factor * deltaTime, 0.0f, 1.0f);
    const float size = camera->Size().OrthographicSize;
    const float nearest = CameraHelper::NearestSize();
    // Zooms in during the approach and never out; with t at 0.1, size 20 and nearest 10 the new
    // size is 19. The zoom stops wherever it is once the approach ends.
    if (size > nearest && CameraHelper::SetSize(*camera, size + t * (nearest - size))) camera->Size().SetDirty();
    pos = now + (target - now) * t;
    if (TilePosHelper::Approximately(pos, target)) {
      _lastDistance = 0;
      follow.Factor = 0;
    }
  }
  CameraHelper::SetPosition(*camera, pos);
  if (camera->Transform().isDirty()) CameraHelper::Sync(camera->Transform(), _camera);
  if (camera->Size().isDirty()) CameraHelper::Sync(camera->Size(), _camera);
}

}  // namespace worldmap
