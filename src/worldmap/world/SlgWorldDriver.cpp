/*
 * Ties the life of one lazily made world to its view and to the visible flag. The view's Awake and
 * SetVisible(true) may come in either order; both end in EnterWorld, which acts once both hold,
 * and hiding or losing the view ends in ExitWorld. Hiding keeps the world initialized, while
 * destroying the view also shuts it down but keeps the object for the next view.
 */
#include "worldmap/world/SlgWorldDriver.h"

#include "core/GameAgentBase.h"
#include "platform/engine/GameObject.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"

namespace worldmap {

void SlgViewReference::Awake() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  _slgWorldDriver = agent ? &agent->Get<SlgWorldDriver>() : nullptr;
  if (SlgWorldDriver* driver = _slgWorldDriver.Get()) driver->OnViewAwake(this);
}

void SlgViewReference::OnDestroy() {
  if (SlgWorldDriver* driver = _slgWorldDriver.Get()) driver->OnViewDestroy();
  _slgWorldDriver.Reset();
}

SlgWorldDriver::SlgWorldDriver() = default;
SlgWorldDriver::~SlgWorldDriver() = default;

SlgWorld& SlgWorldDriver::GetWorld() {
  if (!_world) _world = std::make_unique<SlgWorld>();
  return *_world;
}

void SlgWorldDriver::OnViewAwake(SlgViewReference* viewReference) {
  _viewReference = viewReference;
  SyncVisible();
  EnterWorld();
}

void SlgWorldDriver::SyncVisible() {
  if (SlgViewReference* view = _viewReference.Get()) view->GetGameObject().SetActive(_visible);
}

void SlgWorldDriver::EnterWorld() {
  SlgViewReference* view = _viewReference.Get();
  // Reached from both sides, so a repeated show or a missing view stops here without entering
  // twice.
  if (!_visible || _entered || !view) return;
  SlgWorld& world = GetWorld();
  if (!_initialized) {
    world.Initialize();
    _initialized = true;
  }
  _entered = true;
  world.OnEnterWorld(view);
}

void SlgWorldDriver::SetVisible(bool visible) {
  _visible = visible;
  SyncVisible();
  if (visible) {
    EnterWorld();
  } else {
    ExitWorld();
  }
}

void SlgWorldDriver::ExitWorld() {
  if (!_entered) return;
  if (_world) _world->OnExitWorld();
  // Finishes a frame whose Update ran but whose late step has not; it must come before _entered is
  // cleared, since LateUpdate does nothing once that is false.
  LateUpdate();
  _entered = false;
}

void SlgWorldDriver::OnViewDestroy() {
  _viewReference.Reset();
  SyncVisible();
  ExitWorld();
  if (_initialized) {
    if (_world) _world->Shutdown();
    _initialized = false;
  }
}

void SlgWorldDriver::Update() {
  // _updated pairs each Update with one Cleanup: a second call before LateUpdate is ignored.
  if (_entered && !_updated && _world) {
    _world->Update();
    _updated = true;
  }
}

void SlgWorldDriver::LateUpdate() {
  if (_entered && _updated && _world) {
    _world->Cleanup();
    _updated = false;
  }
}

void SlgWorldDriver::OnReset() {
  GameDataNode::OnReset();
  // A world left entered would be ticked after it is gone: leave it, shut it
  // down, then drop it; the next shown view enters a new one.
  ExitWorld();
  if (_initialized && _world) _world->Shutdown();
  _initialized = false;
  _updated = false;
  if (_world) _world->Dispose();
  _world = nullptr;
  SlgTableHelper::Reset();
  // A view still shown enters the new world at its next show.
}

}  // namespace worldmap
