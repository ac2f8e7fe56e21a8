#include "camp/scene/SLBManager.h"

#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "view/scene/CameraManager.h"

namespace camp {

void SLBManager::Awake() { s_instance = this; }

void SLBManager::SetWorld(std::shared_ptr<SLBWorld> world) {
  if (world == world_) return;
  if (show_ && systems_) systems_->OnDestory();
  world_ = std::move(world);
  systems_ = std::make_unique<SLBSystem>(world_);
  systems_->Init();
  if (show_) systems_->OnStart();
}

void SLBManager::SetEnable(bool value) {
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
  if (show_) {
    OnHide();
    show_ = false;
  }
  systems_.reset();
  world_.reset();
  if (s_instance == this) s_instance = nullptr;
}

}  // namespace camp
