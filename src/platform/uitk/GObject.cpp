#include "platform/uitk/GObject.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace platform {

GObject::~GObject() = default;

void GObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

void GObject::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Keep ourselves alive while the parent lets go of us.
  auto self = weak_from_this().lock();
  RemoveFromParent();
}

GComponent* GObject::AsCom() { return dynamic_cast<GComponent*>(this); }

GComponent::~GComponent() {
  for (auto& child : children_) child->parent_ = nullptr;
}

GObject* GComponent::GetChildAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

GObject* GComponent::GetChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

void GComponent::AddChild(std::shared_ptr<GObject> child) {
  if (!child) return;
  if (child->IsDisposed()) {
    Debug::LogError("[UI] AddChild: " + child->Name() + " is disposed");
    return;
  }
  for (GObject* p = this; p; p = p->Parent()) {
    if (p == child.get()) {
      Debug::LogError("[UI] AddChild: " + child->Name() + " cannot become a child of itself or its own descendant");
      return;
    }
  }
  if (child->parent_ == this) return;
  child->RemoveFromParent();
  child->parent_ = this;
  children_.push_back(std::move(child));
}

std::shared_ptr<GObject> GComponent::RemoveChild(GObject* child, bool dispose) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::shared_ptr<GObject> removed = std::move(*it);
  children_.erase(it);
  removed->parent_ = nullptr;
  if (dispose) removed->Dispose();
  return removed;
}

void GComponent::RemoveChildren(bool dispose) {
  auto children = std::move(children_);
  children_.clear();
  for (auto& child : children) {
    child->parent_ = nullptr;
    if (dispose) child->Dispose();
  }
}

void GComponent::Dispose() {
  if (IsDisposed()) return;
  RemoveChildren(true);
  GObject::Dispose();
}

}  // namespace platform
