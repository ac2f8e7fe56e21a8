/*
 * Keeps an actor's model in step with its value fields, tests taps against bed markers and turns
 * the camera value into a scene camera position. SetRes only stores strings and raises a dirty
 * bit; RefreshModel later swaps the model and places it. It applies neither skin nor facing, so
 * RefreshSkin and SyncDirection belong after it. A missing model is an ordinary state that the
 * sync methods skip.
 */
#include "minigame/gridroom/EvilEntities.h"

#include <cmath>

#include "camp/scene/ModelHelper.h"
#include "data/params/MinigameGridroom.h"
#include "minigame/gridroom/EvilWorld.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "view/model/ModelRes.h"
#include "view/model/SpineSpriteObject.h"

namespace minigame {

// TarCampID, Direction and Speed survive this, and an engaged Path may be empty afterwards, so
// has_value alone does not mean there is a route.
void EvilAutoMove::Clear() {
  TarLocation = platform::Vector3::Zero();
  if (Path) Path->clear();
  RoadIndex = 0;
  Arrived = false;
}

void Actor::SetRes(const std::string& res, const std::string& skin) {
  Res = res;
  Skin = skin;
  SetDirty(ActorDirtyFlag::Res);
}

void Actor::Reset() {
  ResetModel();
  Position = platform::Vector3::Zero();
  Res.clear();
  if (Move) Move->Clear();
  if (AutoMove) AutoMove->Clear();
}

void Actor::ResetModel() {
  if (Obj) camp::ModelHelper::Destroy(Obj);
  Obj = nullptr;
}

void Actor::RefreshModel(view::InitFlag flag) {
  if (Res.empty()) return;
  // Compares the raw strings, so "evil16*0.5" and "evil16" count as different and cause a rebuild.
  if (Obj && Obj->Res() && Obj->Res()->rawRes == Res) return;
  ResetModel();
  Obj = camp::ModelHelper::Create(Res, flag);
  SyncPosition();
}

void Actor::SyncPosition() {
  if (Obj) Obj->SetPosition(Position);
}

void Actor::SyncDirection(platform::Vector3 dir) {
  if (!Obj) return;
  const platform::Vector3 s = Obj->Scale();
  // Taking the absolute value first makes repeated calls harmless: an x scale of -0.5 facing right
  // becomes 0.5 and stays there.
  Obj->SetScale({dir.x > 0 ? std::fabs(s.x) : -std::fabs(s.x), s.y, 0.0f});
}

void Actor::RefreshSkin() {
  if (auto* sprite = dynamic_cast<view::SpineSpriteObject*>(Obj.get())) sprite->SetSkin(Skin);
}

void Actor::Play(const std::string& action) {
  if (!Obj) return;
  if (auto* body = dynamic_cast<view::ISpriteBody*>(Obj->Body())) body->Play(action, view::AniMode::None, true);
}

BedOccupiedEntity::BedOccupiedEntity(EvilWorld* world, std::int32_t campId) : CampID(campId), _world(world) {
  camp::ClickableObjectMgr::Register(this);
  _registered = true;
}

BedOccupiedEntity::~BedOccupiedEntity() {
  if (_registered) camp::ClickableObjectMgr::Unregister(this);
}

bool BedOccupiedEntity::HandleClick(platform::Vector3 worldPos) {
  if (!actor.Obj) return false;
  const platform::Vector3 p = actor.Obj->Position();
  const float dx = worldPos.x - p.x;
  const float dy = worldPos.y - p.y;
  // The edges count as hits: a width of 6 accepts dx from -3 to 3 inclusive.
  if (dx < -kWidth / 2 || dx > kWidth / 2 || dy < -kHeight / 2 || dy > kHeight / 2) return false;
  if (OnClick) OnClick(CampID);
  return true;
}

void BedOccupiedEntity::Reset() {
  actor.Reset();
  if (_registered) camp::ClickableObjectMgr::Unregister(this);
  // Clearing the flag keeps the destructor from unregistering a second time.
  _registered = false;
}

float CameraEntity::size() const {
  return mainCamera ? mainCamera.Get()->orthographicSize : config::ClientParameterTable::EvilCameraSize;
}

float CameraEntity::ratio() const {
  const int screenHeight = platform::Screen::Height();
  // A size of 9.6 on a 1920 pixel high screen gives 19.2 / 1920 = 0.01 units per pixel.
  return screenHeight > 0 ? height() / static_cast<float>(screenHeight) : 0.0f;
}

platform::Vector2 CameraEntity::GetExt() const {
  const float e = config::ClientParameterTable::EvilCameraSize - size();
  return {e / 2.167043f, e};
}

void CameraEntity::SyncPosition(bool clampPos) {
  if (clampPos) {
    platform::Vector3 clamped;
    // The clamped point is stored back, so later movement starts from the bounds, even when no
    // scene camera exists.
    if (EvilHelper::ClampPositionToBounds(*this, {position.x, position.y, 0.0f}, GetExt(), clamped)) {
      position = {clamped.x, clamped.y};
    }
  }
  if (mainCamera) {
    mainCamera.Get()->GetTransform().SetPosition({position.x, position.y, config::ClientParameterTable::EvilCameraZ});
  }
}

}  // namespace minigame
