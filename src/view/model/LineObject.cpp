/*
 * Keeps a two-point line renderer and its texture tiling in step with the start and end points.
 * Points set before the load are stored and drawn when OnLoadedInit calls SyncPos.
 */
#include "view/model/LineObject.h"

#include <cmath>

namespace view {

void LineObject::SetStartPos(platform::Vector3 p) {
  if ((p - startPos_).SqrMagnitude() < 9.99999944e-11f) return;
  startPos_ = p;
  SyncPos();
}

void LineObject::SetEndPos(platform::Vector3 p) {
  if ((p - endPos_).SqrMagnitude() < 9.99999944e-11f) return;
  endPos_ = p;
  SyncPos();
}

void LineObject::OnLoadedInit() {
  ModelPrefabObject::OnLoadedInit();
  platform::GameObject* obj = Instance();
  lineRenderer_ = obj ? obj->GetComponentInChildren<platform::LineRenderer>(true) : nullptr;
  if (platform::LineRenderer* line = lineRenderer_.Get()) material_ = line->GetMaterial();
  SyncPos();
}

void LineObject::SyncPos() {
  platform::LineRenderer* line = lineRenderer_.Get();
  if (!line) return;
  // The count is only raised, so a template with more points keeps them.
  if (line->PositionCount() < 2) line->SetPositionCount(2);
  line->SetPosition(0, startPos_);
  line->SetPosition(1, endPos_);
  // A width of zero would divide by zero below.
  if (!material_ || line->endWidth <= 0) return;
  const float dx = endPos_.x - startPos_.x;
  const float dy = endPos_.y - startPos_.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // From (0, 0) to (3, 4) the length is 5; a width of 0.5 gives 10 repeats. A difference in z is
  // not counted.
  material_->SetTextureScale(mainTextureProperty_, platform::Vector2(length / line->endWidth, 1.0f));
}

void LineObject::Destroy() {
  ModelPrefabObject::Destroy();
  lineRenderer_ = nullptr;
}

}  // namespace view
