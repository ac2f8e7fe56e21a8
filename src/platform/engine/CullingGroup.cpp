/*
 * Keeps a visible flag for each of the first count_ spheres and reports the ones that change. The
 * owner hands over the array, then the count, and calls Evaluate, which tests the spheres against
 * the camera and compares the result with the stored flags.
 */
#include "platform/engine/CullingGroup.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace platform {

void CullingGroup::SetBoundingSpheres(std::shared_ptr<std::vector<BoundingSphere>> spheres) { spheres_ = std::move(spheres); }

// Clamped to the array held at this call, so the array is handed over first: with 64 spheres, 100
// becomes 64 and -3 becomes 0. Newly covered spheres start as not visible.
void CullingGroup::SetBoundingSphereCount(int count) {
  count_ = count < 0 ? 0 : count;
  if (spheres_ && count_ > static_cast<int>(spheres_->size())) count_ = static_cast<int>(spheres_->size());
  visible_.resize(static_cast<std::size_t>(count_), 0);
}

void CullingGroup::EraseSwapBack(int index) {
  if (index < 0 || index >= count_) return;
  const auto last = static_cast<std::size_t>(count_ - 1);
  if (spheres_ && last < spheres_->size()) (*spheres_)[static_cast<std::size_t>(index)] = (*spheres_)[last];
  visible_[static_cast<std::size_t>(index)] = visible_[last];
  --count_;
  visible_.resize(static_cast<std::size_t>(count_));
}

bool CullingGroup::IsVisible(int index) const {
  return index >= 0 && index < count_ && visible_[static_cast<std::size_t>(index)] != 0;
}

void CullingGroup::Evaluate() {
  if (!enabled_ || disposed_ || !spheres_) return;
  ++evaluations_;
  Camera* cam = camera_.Get();
  for (int i = 0; i < count_; ++i) {
    const BoundingSphere& s = (*spheres_)[static_cast<std::size_t>(i)];
    bool now = true;
    if (cam == nullptr) {
      now = false;
    } else if (cam->orthographic) {
      const Vector3 c = cam->GetTransform().Position();
      const float halfH = cam->orthographicSize;
      const float halfW = halfH * cam->aspect;
      // Touching counts as inside: at size 5 and aspect 2 the half-width is 10, so a sphere of
      // radius 1 is seen up to 11 units away in x.
      now = std::fabs(s.position.x - c.x) <= halfW + s.radius && std::fabs(s.position.y - c.y) <= halfH + s.radius;
    }
    const bool was = visible_[static_cast<std::size_t>(i)] != 0;
    if (now == was) continue;
    visible_[static_cast<std::size_t>(i)] = now ? 1 : 0;
    if (onStateChanged) onStateChanged({i, now, was});
  }
}

void CullingGroup::Dispose() {
  disposed_ = true;
  onStateChanged = nullptr;
  spheres_.reset();
  count_ = 0;
  visible_.clear();
}

}  // namespace platform
