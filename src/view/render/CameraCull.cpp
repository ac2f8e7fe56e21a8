/*
 * Tells registered items whether a camera sees them, by way of an engine group that tests bounding
 * spheres. The culler keeps three things in step: the item in slot i, sphere i and the item's own
 * index i. The system component decides when to submit, and the helper passes each call to the
 * providers whose target is that camera. A pushed item learns its first visibility from a submit,
 * and later changes come through the group's event callback. Items are held as raw pointers, so an
 * owner must pop an item before destroying it.
 */
#include "view/render/CameraCull.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace view {

CameraDefaultCuller::CameraDefaultCuller()
    : spheres_(std::make_shared<std::vector<platform::BoundingSphere>>(64)), objs_(64, nullptr) {}

CameraDefaultCuller::~CameraDefaultCuller() = default;

bool CameraDefaultCuller::IsSetuped() const { return group_ && group_->TargetCamera() != nullptr; }

platform::Camera* CameraDefaultCuller::TargetCamera() const { return group_ ? group_->TargetCamera() : nullptr; }

// Items pushed before the first Setup are kept, because the new group receives the current spheres
// and count. Changing to another camera drops the items, so their owners must push them again.
void CameraDefaultCuller::Setup(platform::Camera* cam) {
  if (!group_) {
    group_ = std::make_unique<platform::CullingGroup>();
    group_->onStateChanged = [this](const platform::CullingGroupEvent& e) { OnStateChanged(e); };
    group_->SetBoundingSpheres(spheres_);
    group_->SetBoundingSphereCount(count_);
  }
  if (group_->TargetCamera() == nullptr) {
    group_->SetTargetCamera(cam);
  } else if (group_->TargetCamera() != cam) {
    Reset();
    // The group may have been disabled along with the old camera, so it is switched on again for
    // the new one.
    group_->SetEnabled(true);
    group_->SetTargetCamera(cam);
    group_->SetBoundingSpheres(spheres_);
    group_->SetBoundingSphereCount(count_);
  }
}

// Writes to each held item, so all of them must still be alive here. The arrays keep their grown
// size.
void CameraDefaultCuller::Reset() {
  for (int i = 0; i < count_; ++i) {
    if (ICullItem* item = objs_[static_cast<std::size_t>(i)]) {
      item->SetIndex(-1);
      item->SetCullState(CullState::NONE);
    }
  }
  std::fill(objs_.begin(), objs_.end(), nullptr);
  std::fill(spheres_->begin(), spheres_->end(), platform::BoundingSphere{});
  count_ = 0;
  if (group_) group_->SetBoundingSphereCount(0);
}

// After this IsSetuped is false, and a later Setup builds a new group.
void CameraDefaultCuller::Dispose() {
  Reset();
  if (group_) group_->Dispose();
  group_.reset();
}

void CameraDefaultCuller::Enable(bool enable) {
  if (group_) group_->SetEnabled(enable);
}

// The NONE state makes the item wait one submit before it is given a result. With 64 slots filled,
// the next push doubles both arrays to 128.
void CameraDefaultCuller::Push(ICullItem* item) {
  if (item == nullptr) return;
  item->SetCullState(CullState::NONE);
  item->SetIndex(count_);
  if (count_ >= static_cast<int>(objs_.size())) {
    const std::size_t grown = objs_.size() * 2;
    objs_.resize(grown, nullptr);
    spheres_->resize(grown);
    if (group_) group_->SetBoundingSpheres(spheres_);
  }
  objs_[static_cast<std::size_t>(count_)] = item;
  (*spheres_)[static_cast<std::size_t>(count_)] = item->GetBoundingSphere();
  ++count_;
  if (group_) group_->SetBoundingSphereCount(count_);
}

void CameraDefaultCuller::Pop(ICullItem* item) {
  if (item == nullptr || count_ < 1 || item->Index() < 0) return;
  const int index = item->Index();
  // An index that is not this item's slot (a stale one) would move another item: refuse it.
  if (index >= count_ || objs_[static_cast<std::size_t>(index)] != item) return;
  item->SetCullState(CullState::NONE);
  item->SetIndex(-1);
  // Example with a, b, c in slots 0 to 2: popping b lowers the count to 2, moves c from slot 2 to
  // slot 1 and gives it index 1.
  --count_;
  const auto last = static_cast<std::size_t>(count_);
  if (static_cast<std::size_t>(index) == last) {
    objs_[last] = nullptr;
    (*spheres_)[last] = {};
  } else {
    ICullItem* moved = objs_[last];
    objs_[static_cast<std::size_t>(index)] = moved;
    objs_[last] = nullptr;
    moved->SetIndex(index);
    if (group_) {
      // The group still has the old count at this point, so its last sphere is the one that moves;
      // the count is lowered at the end.
      group_->EraseSwapBack(index);
    } else {
      (*spheres_)[static_cast<std::size_t>(index)] = (*spheres_)[last];
    }
    (*spheres_)[last] = {};
  }
  if (group_) group_->SetBoundingSphereCount(count_);
}

// This is how a Manual item gets a new sphere into the array. The effect on its visibility waits
// for the next submit.
void CameraDefaultCuller::Update(ICullItem* item) {
  if (item == nullptr) return;
  const int i = item->Index();
  if (i < 0 || i >= count_ || objs_[static_cast<std::size_t>(i)] == nullptr) return;
  (*spheres_)[static_cast<std::size_t>(i)] = objs_[static_cast<std::size_t>(i)]->GetBoundingSphere();
}

void CameraDefaultCuller::Sumbit() {
  for (int i = 0; i < count_; ++i) {
    ICullItem* item = objs_[static_cast<std::size_t>(i)];
    if (item == nullptr) continue;
    if (item->GetUpdateMethod() == UpdateMethod::PerFrame) (*spheres_)[static_cast<std::size_t>(i)] = item->GetBoundingSphere();
    switch (item->GetCullState()) {
      case CullState::RESULT:
        break;
      case CullState::READY:
        // Reads what the Evaluate at the end of the previous submit found, since this call
        // evaluates only after the loop. That is why a new item needs two submits. Without a group
        // the item is told it is not visible.
        item->SetRendering(group_ && group_->IsVisible(i), true);
        item->SetCullState(CullState::RESULT);
        break;
      case CullState::NONE:
        item->SetCullState(CullState::READY);
        break;
    }
  }
  // The engine evaluates the submitted spheres before the next submit.
  if (group_) group_->Evaluate();
}

// Repeats the last evaluated visibility to the held items in any state, without moving their state
// on.
void CameraDefaultCuller::Refresh() {
  if (!group_ || !group_->Enabled()) return;
  for (int i = 0; i < count_; ++i) {
    if (ICullItem* item = objs_[static_cast<std::size_t>(i)]) item->SetRendering(group_->IsVisible(i), true);
  }
}

std::vector<ICullItem*> CameraDefaultCuller::IterAll() const {
  std::vector<ICullItem*> out;
  for (int i = 0; i < count_; ++i) {
    if (ICullItem* item = objs_[static_cast<std::size_t>(i)]) out.push_back(item);
  }
  return out;
}

void CameraDefaultCuller::OnStateChanged(const platform::CullingGroupEvent& e) {
  if (e.index < 0 || e.index >= count_) return;
  ICullItem* item = objs_[static_cast<std::size_t>(e.index)];
  // Before RESULT the event is dropped, because the submit that handles READY will deliver the
  // visibility itself.
  if (item != nullptr && item->GetCullState() == CullState::RESULT) item->SetRendering(e.isVisible, false);
}

std::vector<std::shared_ptr<ICullProvider>>& CameraCullHelper::Providers() {
  static std::vector<std::shared_ptr<ICullProvider>> providers;
  return providers;
}

void CameraCullHelper::RegisterProvider(std::shared_ptr<ICullProvider> provider) {
  if (provider) Providers().push_back(std::move(provider));
}

void CameraCullHelper::UnregisterProvider(const std::shared_ptr<ICullProvider>& provider) { std::erase(Providers(), provider); }

// A provider that already has a camera keeps it.
void CameraCullHelper::TrySetup(platform::Camera* cam) {
  for (auto& p : Providers()) {
    if (!p->IsSetuped()) p->Setup(cam);
  }
}

void CameraCullHelper::Submit(platform::Camera* cam) {
  for (auto& p : Providers()) {
    if (p->TargetCamera() == cam) p->Sumbit();
  }
}

void CameraCullHelper::Enable(platform::Camera* cam, bool value) {
  for (auto& p : Providers()) {
    if (p->TargetCamera() == cam) p->Enable(value);
  }
}

void CameraCullHelper::Dispose(platform::Camera* cam) {
  for (auto& p : Providers()) {
    // Providers with no camera are disposed too; for a default culler that was never set up this
    // just forgets its items.
    if (p->TargetCamera() == cam || p->TargetCamera() == nullptr) p->Dispose();
  }
}

// Calling it again returns the same system. The new child sits directly under the camera's object,
// as Start demands.
CameraCullSystem* CameraCullSystem::Setup(platform::GameObject* camObj) {
  if (camObj == nullptr) return nullptr;
  if (auto* existing = camObj->GetComponentInChildren<CameraCullSystem>(false)) return existing;
  platform::GameObject* child = platform::GameObject::Create("CameraCullCtrler", camObj);
  child->GetTransform().SetLocalPosition(platform::Vector3::Zero());
  auto* system = child->AddComponent<CameraCullSystem>();
  system->cam = camObj->GetComponent<platform::Camera>();
  return system;
}

void CameraCullSystem::Start() {
  if (cam == nullptr) cam = GetComponent<platform::Camera>();
  if (cam == nullptr) {
    platform::Debug::LogError("Must set a Camera!");
    SetEnabled(false);
    return;
  }
  // Update watches this object's own transform, which follows the camera only when it is the
  // camera's direct child. Anywhere else the component removes itself.
  platform::Transform* parent = GetTransform().Parent();
  if (parent == nullptr || parent != &cam->GetGameObject().GetTransform()) {
    platform::Object::Destroy(this);
    return;
  }
  camRef_ = cam;
  // Worked out once, so a later change of the rate has no effect. Zero or a negative rate counts
  // as 30.
  frameInterval_ = 1.0f / static_cast<float>(udpateFrameSpeed > 0 ? udpateFrameSpeed : 30);
  lastTime_ = -frameInterval_;
  changed_ = true;
  TransformChanged();
  started_ = true;
  CameraCullHelper::TrySetup(cam);
}

// Also stores the new pose, so a movement is reported by one call only.
bool CameraCullSystem::TransformChanged() {
  const platform::Transform& t = GetTransform();
  const platform::Vector3 pos = t.Position();
  const platform::Quaternion rot = t.Rotation();
  const platform::Vector3 scale = t.LossyScale();
  const bool moved = !(pos == lastPos_) || !(rot == lastRot_) || !(scale == lastScale_);
  lastPos_ = pos;
  lastRot_ = rot;
  lastScale_ = scale;
  return moved;
}

void CameraCullSystem::Update() {
  if (!started_ || !camRef_) return;
  const float now = platform::Time::CurrentTime();
  if (TransformChanged()) changed_ = true;
  // At 30 a second the interval is about 0.033 s: with still frames of 20 ms, 0.02 is too short
  // and 0.04 submits, so every second frame does. A submit caused by movement restarts the
  // interval as well.
  if (now - lastTime_ > frameInterval_ || changed_) {
    lastTime_ = now;
    changed_ = false;
    CameraCullHelper::Submit(cam);
  }
}

void CameraCullSystem::OnEnable() {
  // Enabling can come before Start, when no provider has been set up by this system yet.
  if (started_ && camRef_) CameraCullHelper::Enable(cam, true);
}

void CameraCullSystem::OnDisable() {
  if (started_ && camRef_) CameraCullHelper::Enable(cam, false);
}

void CameraCullSystem::OnDestroy() {
  // A misplaced component removed itself before started_ was set, so it leaves the real camera's
  // providers alone.
  if (started_) CameraCullHelper::Dispose(camRef_.Get());
}

}  // namespace view
