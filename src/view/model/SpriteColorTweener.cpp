/*
 * Carries the links of two effect components over when their asset is copied, and applies counts,
 * tints and widths at run time. Clone records where each linked object lies in the asset and
 * leaves links inside it null; Awake in the copy turns the records into the instance's own objects
 * and drops them. The links are therefore not ready between the two calls. Links to objects
 * outside the asset are carried over as they are.
 */
#include "view/model/SpriteColorTweener.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace view {

namespace detail_SpriteColorTweener {

// Where `component` lies in the asset of `self`, and which of its object's components of its
// kind it is.
template <class T>
CopiedComponentPlace Locate(const platform::Transform& self, T* component) {
  CopiedComponentPlace copied;
  if (component == nullptr) return copied;
  platform::GameObject& obj = component->GetGameObject();
  copied.path = CopiedObjectPath::Of(self, &obj);
  const std::vector<T*> all = obj.GetComponents<T>();
  // The index counts only components of type T on that object: the second of three gives 1. A
  // component that is not in the list gives the list's size, which Find answers with null.
  copied.index = static_cast<std::size_t>(std::find(all.begin(), all.end(), component) - all.begin());
  return copied;
}

// Resolves a place recorded by Locate, starting from the copy's transform; null when the object is
// not found or has too few components of the kind.
template <class T>
T* Find(const CopiedComponentPlace& copied, platform::Transform& self) {
  platform::GameObject* obj = copied.path.Find(self);
  if (obj == nullptr) return nullptr;
  const std::vector<T*> all = obj->GetComponents<T>();
  return copied.index < all.size() ? all[copied.index] : nullptr;
}

}  // namespace detail_SpriteColorTweener

std::unique_ptr<platform::Component> SpriteColorTweener::Clone() const {
  using namespace detail_SpriteColorTweener;
  // count_ is left at its initial -1 in the copy, so that even a first AssignCount(0) reaches the
  // switches.
  auto copy = std::make_unique<SpriteColorTweener>();
  copy->color = color;
  copy->testTime = testTime;
  copy->byCount_ = Locate(GetTransform(), objsByCount);
  copy->byID_ = Locate(GetTransform(), objsByID);
  copy->vfxPath_ = CopiedObjectPath::Of(GetTransform(), vfx.Get());
  // An object outside the asset stays the same object; one inside is the copy's to find.
  copy->objsByCount = copy->byCount_.path.inside ? nullptr : objsByCount;
  copy->objsByID = copy->byID_.path.inside ? nullptr : objsByID;
  copy->vfx = copy->vfxPath_.inside ? nullptr : vfx.Get();
  return copy;
}

void SpriteColorTweener::Awake() { FindCopiedObjects(); }

void SpriteColorTweener::FindCopiedObjects() {
  using namespace detail_SpriteColorTweener;
  if (byCount_.path.inside) objsByCount = Find<ObjActiveSetuper>(byCount_, GetTransform());
  if (byID_.path.inside) objsByID = Find<ObjActiveSetuper>(byID_, GetTransform());
  if (vfxPath_.inside) vfx = vfxPath_.Find(GetTransform());
  byCount_ = {};
  byID_ = {};
  vfxPath_ = {};
}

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
    // Sprites that are not active in the hierarchy keep their old colour until a call finds them
    // active.
    if (sprite == nullptr || !sprite->GetGameObject().ActiveInHierarchy()) continue;
    sprite->color = tint;
    platform::GameObject* fx = vfx.Get();
    // Only stack 1 drives the effect: at 0.97 it is off, at 0.98 on. With several active sprites
    // in the group, the last one sets its rotation.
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

std::unique_ptr<platform::Component> TrailWidthScaler::Clone() const {
  using namespace detail_SpriteColorTweener;
  auto copy = std::make_unique<TrailWidthScaler>();
  copy->lineWidth = lineWidth;
  copy->stdPath_ = CopiedObjectPath::Of(GetTransform(), stdTrans.Get());
  // An object outside the asset stays the same object; one inside is the copy's to find.
  copy->stdTrans = copy->stdPath_.inside ? nullptr : stdTrans.Get();
  for (const platform::Ref<platform::TrailRenderer>& trail : lineRenderers) {
    CopiedComponentPlace copied = Locate(GetTransform(), trail.Get());
    // Each trail adds one entry to both lists, null ones included, so that index i means the same
    // trail in Awake. The place is moved away only after its path has been read here.
    copy->lineRenderers.emplace_back(copied.path.inside ? nullptr : trail.Get());
    copy->trailPaths_.push_back(std::move(copied));
  }
  return copy;
}

void TrailWidthScaler::Awake() {
  using namespace detail_SpriteColorTweener;
  if (stdPath_.inside) stdTrans = stdPath_.Find(GetTransform());
  for (std::size_t i = 0; i < trailPaths_.size() && i < lineRenderers.size(); ++i) {
    if (trailPaths_[i].path.inside) lineRenderers[i] = Find<platform::TrailRenderer>(trailPaths_[i], GetTransform());
  }
  stdPath_ = {};
  trailPaths_.clear();
}

void TrailWidthScaler::Update() {
  platform::GameObject* reference = stdTrans.Get();
  if (reference == nullptr) return;
  // Only the x scale counts: a lineWidth of 0.5 under a world scale of 2 gives a multiplier of 1.
  // Without a reference object the widths stay as they were.
  const float scale = reference->GetTransform().LossyScale().x;
  for (auto& r : lineRenderers) {
    if (r) r->widthMultiplier = lineWidth * scale;
  }
}

}  // namespace view
