/*
 * Converts between local and world space and finds and orders the nodes of the object tree. Only
 * local position, rotation and scale are used as the source: world values are worked out on each
 * call by going through the parents, so moving a parent needs no update of its children.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject_.engine_->SetParent(*this, parent, worldPositionStays);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// The walk begins at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Follows direct children one name at a time, so "Body/Arm" needs a child Body with a child Arm.
// The first match at each level is final: if two children are called Body and just the second has
// an Arm, the result is null.
Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* t = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : t->children_) {
      if (child->gameObject_.Name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const Scene scene = gameObject_.GetScene();
    const auto roots = scene.GetRootGameObjects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
      if (roots[i] == &gameObject_) return static_cast<int>(i);
    }
    return 0;
  }
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // the order of root objects is the order they were made in
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index is clamped after the removal, so it means the final place: in A, B, C, moving A to 1
  // gives B, A, C, and moving it to 5 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

// Scale, then rotation, then translation, then the same in the parent. Unrotated at x = 3 with
// scale 2, local x = 1 becomes 5.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order, outermost parent first: x = 5 gives (5 - 3) / 2 =
// 1. An axis with zero scale has no inverse and yields 0 instead of infinity.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vector3 q = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(q.x, localScale_.x), div(q.y, localScale_.y), div(q.z, localScale_.z)};
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

Quaternion Transform::Rotation() const {
  Quaternion r = localRotation_;
  // Each parent multiplies from the left, as rotations do not commute; the root's ends up
  // outermost.
  for (const Transform* t = parent_; t; t = t->parent_) r = t->localRotation_ * r;
  return r;
}

void Transform::SetRotation(Quaternion world) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * world : world;
}

// Multiplies the scales axis by axis and leaves rotation out, so under a rotated parent with
// uneven scale the result is an approximation.
Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
  return s;
}

}  // namespace platform
