/*
 * Loads prefab templates through the shared pools and drives what is particular to prefab
 * instances: clip animation, mirroring, and the sorting of all their renderers. A load ends in a
 * later frame, so state such as the flip is kept in the object and applied by OnLoadedInit when an
 * instance appears. Destroy clears that state because the object is used again from a class pool.
 * One class plays animation clips, and the other puts a frame sprite into the prefab.
 */
#include "view/model/ModelPrefabObject.h"

#include <cmath>

#include "platform/assets/AssetManager.h"
#include "platform/tasks/Delay.h"

namespace view {

// Arguments are taken by value because the coroutine goes on after its caller's frame has moved
// on. The pools are held weakly, so a pending load does not keep them alive past the manager.
platform::Task<platform::GameObject*> LoadTemplateForPool(std::string address, std::weak_ptr<core::ModelPrefabPools> pools,
                                                          std::string rawRes) {
  co_await platform::Yield();  // the asset arrives in a later frame
  auto& assets = platform::AssetManager::Current();
  std::shared_ptr<platform::AssetHandle> handle = assets.LoadTemplate(address);
  if (!handle || !handle->Template()) co_return nullptr;
  auto live = pools.lock();
  if (!live) {
    // With the pools gone, nothing would own the handle, so it is released here.
    handle->Release();
    co_return nullptr;
  }
  // The pool entry takes the handle, which ties the template's lifetime to the pool and not to the
  // object that asked for it.
  live->GetItem(rawRes)->AddAssetHandle(handle);
  co_return handle->Template();
}

// ---- DynamicLayerCtrl ----

void DynamicLayerCtrl::Awake() {
  for (platform::Renderer* r : GetGameObject().GetComponentsInChildren<platform::Renderer>(true)) {
    renderers_.emplace_back(r);
    // The order set in the prefab becomes an offset, so the renderers keep their order among
    // themselves. Offsets 0 and 2 with an order of 100 give 100 and 102. Both lists grow together
    // and share an index.
    renderersOffset_.push_back(r->sortingOrder);
  }
}

void DynamicLayerCtrl::SetSortingLayer(int layer) {
  for (auto& r : renderers_) {
    if (platform::Renderer* renderer = r.Get()) renderer->sortingLayerID = layer;
  }
}

void DynamicLayerCtrl::SetSortingOrder(int order) {
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    // A destroyed renderer is skipped but keeps its slot, so the offsets still line up.
    if (platform::Renderer* renderer = renderers_[i].Get()) renderer->sortingOrder = order + renderersOffset_[i];
  }
}

DynamicLayerCtrl* DynamicLayerCtrl::GetOrAddLayerCtrl(platform::GameObject* instance) {
  if (!instance) return nullptr;
  // An existing controller has to be reused: a second one on the same instance would read orders
  // that were already shifted and take them as offsets.
  if (auto* ctrl = instance->GetComponent<DynamicLayerCtrl>()) return ctrl;
  return instance->AddComponent<DynamicLayerCtrl>();
}

// ---- ModelPrefabObject ----

platform::Task<LoadResult> ModelPrefabObject::LoadImpl(std::string res) {
  // Arguments of an awaited call are plain locals (GCC 12 mishandles temporaries there).
  std::string rawRes;
  if (Res()) rawRes = Res()->rawRes;
  platform::Task<platform::GameObject*> load = LoadTemplateForPool(res, prefabPool_, rawRes);
  platform::GameObject* tplt = co_await load;
  if (!tplt) co_return LoadResult{};
  co_return LoadResult{LoadStatus::Success, tplt};
}

DynamicLayerCtrl* ModelPrefabObject::LayerCtrl() {
  // Looked up again once the cached controller is gone, as happens when its instance is replaced.
  if (!dynamicLayerCtrl_.Get()) dynamicLayerCtrl_ = DynamicLayerCtrl::GetOrAddLayerCtrl(Instance());
  return dynamicLayerCtrl_.Get();
}

void ModelPrefabObject::UpdateLayerID() {
  // The value -1 means no custom layer, so the prefab's own layers stay.
  if (CustomLayerID() == -1) return;
  if (DynamicLayerCtrl* ctrl = LayerCtrl()) ctrl->SetSortingLayer(CustomLayerID());
}

void ModelPrefabObject::UpdateSortOrder(std::int32_t order) {
  if (DynamicLayerCtrl* ctrl = LayerCtrl()) ctrl->SetSortingOrder(order);
}

void ModelPrefabObject::OnLoadedInit() {
  actionMap_.clear();
  actionDuraMap_.clear();
  platform::GameObject* obj = Instance();
  anim_ = obj ? obj->GetComponentInChildren<platform::Animation>(true) : nullptr;
  platform::Animation* anim = anim_.Get();
  if (!anim) return;
  // The clip of the first action entered, in the component's order (the map itself is sorted by name).
  std::string firstClip;
  // Only a component with several clips gets actions from its state names; a single clip is
  // reached through the idle entry below.
  if (anim->ClipCount() > 1) {
    for (const std::string& state : anim->StateOrder()) {
      // The action is the part after the last underscore: tree_idle gives idle, and a_b_run gives
      // run. A name without one is used whole. If two states end alike, the later one wins.
      const std::size_t cut = state.rfind('_');
      const std::string action = cut == std::string::npos ? state : state.substr(cut + 1);
      if (firstClip.empty()) firstClip = state;
      actionMap_[action] = state;
      actionDuraMap_[action] = anim->GetState(state)->Length();
    }
  }
  // Play falls back to idle for unknown actions, so an entry is made from the default clip or else
  // from the first state.
  if (actionMap_.count("idle") == 0) {
    if (!anim->defaultClip.empty()) {
      actionMap_["idle"] = anim->defaultClip;
    } else if (!firstClip.empty()) {
      actionMap_["idle"] = firstClip;
    }
  }
  // Applies a flip that was set while there was no instance.
  SetFlipX(flipX_);
  if (action_.empty()) {
    auto idle = actionMap_.find("idle");
    // The component already plays this clip by itself, so a Play here would only fade it into
    // itself.
    if (anim->playAutomatically && idle != actionMap_.end() && idle->second == anim->defaultClip) return;
    Play("idle", AniMode::None, true);
  } else {
    Play(action_, AniMode::None, loop_);
  }
}

// Returns the clip's length, or 0 if nothing was started or the length is not known, as with a
// single clip.
float ModelPrefabObject::Play(const std::string& action, AniMode aniMode, bool loop) {
  platform::Animation* anim = anim_.Get();
  if (!anim) return 0;
  // An atomic action cannot be interrupted while IsPlaying holds. Once it is over, the same action
  // is still refused as atomic, so repeated requests do not replay it.
  if (aniMode_ == AniMode::Atomic) {
    if (IsPlaying()) return 0;
    if (aniMode == AniMode::Atomic && action == action_) return 0;
  }
  if (anim->IsPlaying(action)) return 0;
  action_ = action;
  aniMode_ = aniMode;
  loop_ = loop;
  // An unknown action plays idle, but action_ keeps the name that was asked for.
  std::string key = actionMap_.count(action) ? action : "idle";
  auto clip = actionMap_.find(key);
  if (clip == actionMap_.end()) return 0;
  anim->CrossFade(clip->second, 0.15f);
  anim->wrapMode = loop ? platform::WrapMode::Loop : platform::WrapMode::Once;
  // Default leaves the repeat mode to the component, where it was just set and where IsPlaying
  // reads it.
  if (platform::AnimationClipState* state = anim->GetState(clip->second)) state->wrapMode = platform::WrapMode::Default;
  if (platform::AnimationClipState* state = anim->GetState(key)) {
    auto speed = AnimSpeed.find(key);
    state->speed = speed == AnimSpeed.end() ? 1.0f : speed->second;
  }
  auto dura = actionDuraMap_.find(key);
  return dura == actionDuraMap_.end() ? 0.0f : dura->second;
}

bool ModelPrefabObject::IsPlaying() {
  platform::Animation* anim = anim_.Get();
  if (!anim || !anim->IsPlaying()) return false;
  auto clip = actionMap_.find(action_);
  if (anim->wrapMode == platform::WrapMode::Loop || clip == actionMap_.end()) return true;
  platform::AnimationClipState* state = anim->GetState(clip->second);
  // Also keeps the division below from using a length of zero.
  if (!state || state->Length() <= 0) return false;
  // A clip counts as finished at 95 percent, so a one-second clip gives way to the next atomic
  // action from 0.95 seconds on.
  return state->enabled && state->time / state->Length() < 0.95f;
}

bool ModelPrefabObject::IsPlaying(const std::string& action) {
  platform::Animation* anim = anim_.Get();
  return anim && anim->IsPlaying(action);
}

void ModelPrefabObject::Stop() {
  if (platform::Animation* anim = anim_.Get()) anim->Stop();
}

void ModelPrefabObject::SetTimeScale(const std::string& animName, float speed) {
  platform::Animation* anim = anim_.Get();
  if (anim && anim->IsPlaying(animName)) {
    if (platform::AnimationClipState* state = anim->GetState(animName)) state->speed = speed;
  }
  // Stored even when the clip is not playing, because Play looks the speed up when it starts an
  // action.
  AnimSpeed[animName] = speed;
}

void ModelPrefabObject::SetFlipX(bool flip) {
  flipX_ = flip;
  platform::GameObject* obj = Instance();
  if (!obj) return;
  platform::Transform& t = obj->GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    // The children are mirrored and not the instance itself, whose own scale is left as it is.
    // Taking the absolute value first makes repeated calls harmless: 2 becomes -2, stays -2 on a
    // second flip, and returns to 2.
    platform::Transform* child = t.GetChild(i);
    platform::Vector3 s = child->LocalScale();
    s.x = std::fabs(s.x) * (flip ? -1.0f : 1.0f);
    child->SetLocalScale(s);
  }
}

// What is cleared here would otherwise carry over to the object's next use, for example a flip or
// an action that OnLoadedInit would start again.
void ModelPrefabObject::Destroy() {
  ModelGameObject::Destroy();
  dynamicLayerCtrl_ = nullptr;
  anim_ = nullptr;
  action_.clear();
  flipX_ = false;
  aniMode_ = AniMode::None;
  loop_ = false;
  actionMap_.clear();
  actionDuraMap_.clear();
}

// ---- PrefabSpriteObject ----

platform::Task<LoadResult> PrefabSpriteObject::LoadImpl(std::string res) {
  // Holds the object through both waits, since its members are read after them.
  std::shared_ptr<ModelGameObject> keep = shared_from_this();
  std::string rawRes;
  if (Res()) rawRes = Res()->rawRes;
  platform::Task<platform::GameObject*> load = LoadTemplateForPool(res, prefabPool_, rawRes);
  platform::GameObject* tplt = co_await load;
  // The object may have been destroyed during the wait, which leaves it without a resource.
  if (!tplt || !Res()) co_return LoadResult{};
  const std::string name = !Res()->sprite.empty() ? Res()->sprite : Res()->res;
  std::shared_ptr<SpriteActionData> data = SpriteHelper::GetActionData(name, std::nullopt);
  platform::Task<platform::GameObject*> sprite = SpriteHelper::LoadSprite(data);
  co_await sprite;
  // The sprite is set up on the template, after its load has ended, so instances made from the
  // template already have it.
  SpriteHelper::SetupPrefab(tplt, *data);
  // The sprite's handle joins the prefab's pool entry, so both stay loaded together.
  if (auto pools = prefabPool_.lock()) pools->GetItem(rawRes)->AddAssetHandle(data->PoolHandle());
  co_return LoadResult{LoadStatus::Success, tplt};
}

DynamicLayerCtrl* PrefabSpriteObject::LayerCtrl() {
  if (!dynamicLayerCtrl_.Get()) dynamicLayerCtrl_ = DynamicLayerCtrl::GetOrAddLayerCtrl(Instance());
  return dynamicLayerCtrl_.Get();
}

void PrefabSpriteObject::UpdateLayerID() {
  if (CustomLayerID() == -1) return;
  if (DynamicLayerCtrl* ctrl = LayerCtrl()) ctrl->SetSortingLayer(CustomLayerID());
  FrameSpriteObject::UpdateLayerID();
}

void PrefabSpriteObject::UpdateSortOrder(std::int32_t order) {
  if (DynamicLayerCtrl* ctrl = LayerCtrl()) ctrl->SetSortingOrder(order);
}

void PrefabSpriteObject::Destroy() {
  FrameSpriteObject::Destroy();
  dynamicLayerCtrl_ = nullptr;
}

}  // namespace view
