/*
 * A change reported by a holder runs its callback into the manager, which re-sorts the holders,
 * hands out the clear flags again and, if that holder is enabled, makes its camera the render
 * camera. Markers drive this from the scene: waking attaches a camera, enabling and disabling
 * report, destroying detaches. A holder stays in the list without its camera, so its name and
 * on/off wish last until Reset.
 */
#include "view/scene/CameraManager.h"

#include <algorithm>

namespace view {

float CameraHolder::Depth() const {
  platform::Camera* cam = camera_.Get();
  return cam != nullptr ? cam->depth : 0.0f;
}

bool CameraHolder::Enabled() const {
  platform::Camera* cam = camera_.Get();
  return cam != nullptr && enabled_ && cam->GetGameObject().ActiveInHierarchy();
}

// Without a camera only the wish is stored; Awake applies it to the camera that arrives later.
void CameraHolder::SetEnable(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (platform::Camera* cam = camera_.Get()) {
    cam->SetEnabled(value);
    Dirty();
  }
}

void CameraHolder::Awake(platform::Camera* camera) {
  camera_ = camera;
  if (camera != nullptr) camera->SetEnabled(enabled_);
  Dirty();
}

void CameraHolder::OnDestroy() {
  camera_.Reset();
  Dirty();
}

CameraManager& CameraManager::Instance() {
  static CameraManager manager;
  return manager;
}

ICameraHolder* CameraManager::GetCamera(std::string_view name) {
  if (name.empty()) return nullptr;
  for (auto& h : cameras_) {
    if (h->Name() == name) return h.get();
  }
  cameras_.push_back(std::make_unique<CameraHolder>(std::string(name), [this](CameraHolder& h) { OnCameraDirty(h); }));
  // Sorting moves the owning pointers, not the holders, so this address stays valid while back()
  // may change.
  ICameraHolder* added = cameras_.back().get();
  SortCameras();
  return added;
}

platform::Camera* CameraManager::GetActiveCamera(std::string_view except) {
  for (auto& h : cameras_) {
    if (h->Enabled() && h->GetCamera() != nullptr && h->Name() != except) return h->GetCamera();
  }
  return nullptr;
}

platform::Camera* CameraManager::GetActiveCameraByName(std::string_view name) {
  for (auto& h : cameras_) {
    if (h->Enabled() && h->GetCamera() != nullptr && h->Name() == name) return h->GetCamera();
  }
  return nullptr;
}

void CameraManager::SortCameras() {
  // Stable, so cameras of equal depth keep their order and the colour clear does not jump between
  // them.
  std::stable_sort(cameras_.begin(), cameras_.end(), [](const auto& a, const auto& b) { return a->Depth() < b->Depth(); });
  bool first = true;
  for (auto& h : cameras_) {
    if (!h->Enabled()) continue;
    h->GetCamera()->clearFlags = first ? platform::CameraClearFlags::SolidColor : platform::CameraClearFlags::Depth;
    first = false;
  }
}

void CameraManager::OnCameraDirty(CameraHolder& holder) {
  SortCameras();
  platform::Camera* cam = holder.GetCamera();
  // A holder that was switched off leaves the render camera as it was.
  if (holder.Enabled() && cam != renderCamera_.Get()) {
    renderCamera_ = cam;
    onRenderCameraChange_.Invoke(cam);
  }
}

void CameraManager::Reset() {
  cameras_.clear();
  renderCamera_.Reset();
  onRenderCameraChange_ = {};
}

void CameraMarker::Awake() {
  auto* cam = GetComponent<platform::Camera>();
  if (cam == nullptr) return;
  camera_ = cam;
  // Null for an empty cameraName, hence the checks in the other hooks.
  holder_ = static_cast<CameraHolder*>(CameraManager::Instance().GetCamera(cameraName));
  if (holder_ != nullptr) holder_->Awake(cam);
}

void CameraMarker::OnEnable() {
  if (holder_ != nullptr) holder_->OnActiveChanged();
}

void CameraMarker::OnDisable() {
  if (holder_ != nullptr) holder_->OnActiveChanged();
}

void CameraMarker::OnDestroy() {
  if (holder_ != nullptr) holder_->OnDestroy();
  holder_ = nullptr;
}

}  // namespace view
