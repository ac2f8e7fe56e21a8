#include "view/model/SpriteColorTweener.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace view {

void SpriteColorTweener::OnEnable() {
  if (objsByCount != nullptr) objsByCount->SetActiveID({0});
  if (platform::GameObject* o = vfx.Get()) o->SetActive(false);
}

void SpriteColorTweener::AssignCount(int count) {
  if (count == count_) return;
  count_ = count;
  if (objsByCount != nullptr) objsByCount->SetActiveID({count});
}

void SpriteColorTweener::AssignDura(int id, float normalTime) {
  const float t = std::clamp(normalTime, 0.0f, 1.0f);
  const platform::Color tint = color.Evaluate(t);
  if (objsByID == nullptr) return;
  objsByID->GetCompsInChildren(sprites_, id, cache_);
  for (platform::SpriteRenderer* sprite : sprites_) {
    if (sprite == nullptr || !sprite->GetGameObject().ActiveInHierarchy()) continue;
    sprite->color = tint;
    platform::GameObject* fx = vfx.Get();
    if (id == 1 && fx != nullptr) {
      fx->SetActive(t >= 0.98f);
      fx->GetTransform().SetLocalRotation(sprite->GetTransform().LocalRotation());
    }
  }
}

void SpriteColorTweener::Test() {
  AssignCount(3);
  AssignDura(1, 0.8f);
  AssignDura(2, 0.5f);
  AssignDura(3, 0.2f);
}

void SpriteColorTweener::Test2() {
  test_ = true;
  AssignCount(1);
  AssignDura(1, testTime);
}

void TrailWidthScaler::Update() {
  platform::GameObject* reference = stdTrans.Get();
  if (reference == nullptr) return;
  const float scale = reference->GetTransform().LossyScale().x;
  for (auto& r : lineRenderers) {
    if (r) r->widthMultiplier = lineWidth * scale;
  }
}

}  // namespace view
