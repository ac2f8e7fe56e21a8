/*
 * Creates a renderer's own material on demand and bounds-checks access to line points.
 */
#include "platform/engine/Renderer.h"

namespace platform {

std::shared_ptr<Material> Renderer::GetMaterial() {
  // The copy is kept until SetSharedMaterial drops it or SetMaterial replaces it.
  if (!instance_) instance_ = std::make_shared<Material>(shared_ ? *shared_ : Material("Default-Material"));
  return instance_;
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= PositionCount()) return;
  points_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return points_[static_cast<std::size_t>(index)];
}

}  // namespace platform
