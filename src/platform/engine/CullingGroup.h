// A data-only sphere-visibility group: it reads an array of bounding spheres
// that its owner fills, decides for the first `count` of them whether they are
// inside the target camera's view, and reports changes through its callback.
// The real engine evaluates every frame; here Evaluate() is called by whoever
// pumps it (tests, or a culling owner once per submit).
//
//   auto spheres = std::make_shared<std::vector<platform::BoundingSphere>>(64);
//   platform::CullingGroup group;
//   group.SetTargetCamera(camera); group.SetBoundingSpheres(spheres); group.SetBoundingSphereCount(1);
//   group.onStateChanged = [](const platform::CullingGroupEvent& e) { ... };
//   group.Evaluate();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Vector.h"

namespace platform {

struct BoundingSphere {
  Vector3 position;
  float radius = 0.0f;
};

struct CullingGroupEvent {
  int index = 0;
  bool isVisible = false;
  bool wasVisible = false;
};

class CullingGroup {
 public:
  CullingGroup() = default;
  CullingGroup(const CullingGroup&) = delete;
  CullingGroup& operator=(const CullingGroup&) = delete;

  std::function<void(const CullingGroupEvent&)> onStateChanged;

  Camera* TargetCamera() const { return camera_.Get(); }
  void SetTargetCamera(Camera* camera) { camera_ = camera; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }

  // The group reads the array in place (its owner may grow it and hand it over again).
  void SetBoundingSpheres(std::shared_ptr<std::vector<BoundingSphere>> spheres);
  void SetBoundingSphereCount(int count);
  int BoundingSphereCount() const { return count_; }
  // Moves the last sphere over `index` and shortens the count by one (with its visibility).
  void EraseSwapBack(int index);

  // The last evaluated visibility of sphere `index` (false outside the count).
  bool IsVisible(int index) const;
  // Re-evaluates every sphere against the target camera's view (an orthographic
  // camera sees the rectangle of its size and aspect; any other sees all) and
  // raises onStateChanged for each change. Nothing while disabled or disposed.
  void Evaluate();
  int EvaluateCount() const { return evaluations_; }

  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  Ref<Camera> camera_;
  std::shared_ptr<std::vector<BoundingSphere>> spheres_;
  std::vector<char> visible_;
  int count_ = 0;
  int evaluations_ = 0;
  bool enabled_ = true;
  bool disposed_ = false;
};

}  // namespace platform
