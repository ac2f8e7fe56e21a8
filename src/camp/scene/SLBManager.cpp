/*
 * Switches the base scene between worlds and between shown and hidden, in a fixed order: the model
 * factory is set before the systems start and unset after their destroy steps have run. SetWorld
 * and SetEnable meet in show_ and systems_: a world given while hidden gets Init only and starts
 * on the next show, while a manager shown without a world starts the systems once a world arrives.
 * The frame callbacks hand the engine's delta times to the current system list, if there is one.
 */
#include "camp/scene/SLBManager.h"

#include <utility>

#include "camp/scene/ModelHelper.h"
#include "camp/scene/RectClickableObject.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBWorld.h"
#include "data/params/CampBase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GObject.h"
#include "view/scene/CameraManager.h"
#include "view/scene/CameraSetup.h"

namespace camp {

SLBManager* SLBManager::Find() {
  const std::vector<SLBManager*> all = platform::Object::FindObjectsOfType<SLBManager>(true);
  return all.empty() ? nullptr : all.front();
}

SLBManager* SLBManager::CreateInScene() {
  platform::GameObject* root = platform::GameObject::Create("SLBManager");
  platform::GameObject* camObject = platform::GameObject::Create("SLBCamera", root);
  // The object stays inactive until the camera and its marker are filled in, so it becomes active
  // with its final size and holder name.
  camObject->SetActive(false);
  auto* camera = camObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = data::ClientParameterFields::SLBCameraSize;
  camObject->AddComponent<view::CameraMarker>()->cameraName = CamMarker;
  camObject->AddComponent<view::SceneCameraSetup>();
  camObject->SetActive(true);
  auto* manager = root->AddComponent<SLBManager>();
  manager->cam = camera;
  manager->panel = std::make_shared<platform::GComponent>();
  platform::GameObject* borders = platform::GameObject::Create("SLBBorders", root);
  for (const char* name : {"SLBBorderTop", "SLBBorderBottom", "SLBBorderLeft", "SLBBorderRight"}) {
    manager->borders_.push_back(platform::GameObject::Create(name, borders)->AddComponent<SLBBorderClickableObject>());
  }
  manager->PlaceBorders();
  root->SetActive(false);
  return manager;
}

void SLBManager::PlaceBorders() {
  if (borders_.size() != 4) return;
  // Bounds relative to the world centre: the world's camera, else the base map's own.
  platform::Vector2 lo =
      world_ ? world_->cameraEntity.boundMin : SLBHelper::Param2(data::ClientParameterFields::SlBMapBoundMin, {-2.5f, -10.0f});
  platform::Vector2 hi =
      world_ ? world_->cameraEntity.boundMax : SLBHelper::Param2(data::ClientParameterFields::SLBMapBoundMax, {5.0f, 1.2f});
  // Bounds given in reverse order would make the spans below too small or negative.
  if (lo.x > hi.x) std::swap(lo.x, hi.x);
  if (lo.y > hi.y) std::swap(lo.y, hi.y);
  // What the camera shows past its position at the reference size: half a view up and down, and
  // that over the view's height-to-width ratio sideways (CameraEntity::GetExt).
  const float halfH = data::ClientParameterFields::SLBCameraSize;
  const float halfW = halfH / 2.167043f;
  const platform::Vector3 c = SLBHelper::WorldCenter();
  const float midX = (lo.x + hi.x) / 2.0f, midY = (lo.y + hi.y) / 2.0f;
  const float spanW = hi.x - lo.x + 2.0f * halfW, spanH = hi.y - lo.y + 2.0f * halfH;
  // Each area covers 0.5 to 1 half view past its bound: with halfH 12 and an upper bound of 5, the
  // top one is centred at 14 and 6 high, so it reaches from 11 to 17. The order matches the names
  // in CreateInScene.
  const ClickRect rects[4] = {
      {midX, hi.y + 0.75f * halfH, spanW, 0.5f * halfH},
      {midX, lo.y - 0.75f * halfH, spanW, 0.5f * halfH},
      {lo.x - 0.75f * halfW, midY, 0.5f * halfW, spanH},
      {hi.x + 0.75f * halfW, midY, 0.5f * halfW, spanH},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    borders_[i]->GetGameObject().GetTransform().SetPosition(c);
    borders_[i]->Rect = rects[i];
  }
}

void SLBManager::SetWorld(std::shared_ptr<SLBWorld> world) {
  if (world == world_) return;
  // The old systems finish while world_ still holds the world they ran on.
  if (show_ && systems_) systems_->OnDestory();
  world_ = std::move(world);
  PlaceBorders();
  systems_ = std::make_unique<SLBSystem>(world_);
  systems_->Init();
  if (show_) systems_->OnStart();
}

void SLBManager::SetEnable(bool value) {
  // The object and the camera holder are switched even when value equals show_, so
  // SetEnable(false) on a manager never shown still turns the holder off.
  GetGameObject().SetActive(value);
  if (view::ICameraHolder* holder = view::CameraManager::Instance().GetCamera(CamMarker)) holder->SetEnabled(value);
  if (value == show_) return;
  if (value) {
    OnShow();
  } else {
    OnHide();
  }
  show_ = value;
}

void SLBManager::OnShow() {
  // The world's camera bounds may have changed since SetWorld placed the areas.
  PlaceBorders();
  ModelHelper::SetFactory();
  if (systems_) systems_->OnStart();
}

void SLBManager::OnHide() {
  if (systems_) systems_->OnDestory();
  ModelHelper::UnsetFactory();
}

void SLBManager::Update() {
  if (systems_) systems_->OnUpdate(platform::Time::DeltaTime());
}

void SLBManager::FixedUpdate() {
  if (systems_) systems_->OnFixedUpdate(platform::Time::FixedDeltaTime());
}

void SLBManager::LateUpdate() {
  if (systems_) systems_->OnLateUpdate(platform::Time::DeltaTime());
}

void SLBManager::OnDestroy() {
  // A manager destroyed while shown still has to release its models and unset the factory.
  if (show_) {
    OnHide();
    show_ = false;
  }
  systems_.reset();
  world_.reset();
}

}  // namespace camp
