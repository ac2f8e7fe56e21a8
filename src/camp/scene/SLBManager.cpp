#include "camp/scene/SLBManager.h"

#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBWorld.h"
#include "data/params/CampBase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GObject.h"
#include "view/scene/CameraManager.h"

namespace camp {

SLBManager* SLBManager::Find() {
  const std::vector<SLBManager*> all = platform::Object::FindObjectsOfType<SLBManager>(true);
  return all.empty() ? nullptr : all.front();
}

SLBManager* SLBManager::CreateInScene() {
  platform::GameObject* root = platform::GameObject::Create("SLBManager");
  platform::GameObject* camObject = platform::GameObject::Create("SLBCamera", root);
  camObject->SetActive(false);
  auto* camera = camObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = data::ClientParameterFields::SLBCameraSize;
  camObject->AddComponent<view::CameraMarker>()->cameraName = CamMarker;
  camObject->SetActive(true);
  auto* manager = root->AddComponent<SLBManager>();
  manager->cam = camera;
  manager->panel = std::make_shared<platform::GComponent>();
  root->SetActive(false);
  return manager;
}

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
}

}  // namespace camp
