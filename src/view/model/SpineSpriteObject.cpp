/*
 * Drives a skeleton animation loaded as a model object, and holds the components that act on such
 * a skeleton. SpineSpriteObject loads a template, finds the skeleton and renderer in its instance,
 * and applies the settings its setters have stored. SpineEventHandler listens to the animation
 * state to show and hide effects, which FollowBone can keep at a bone. The other two components
 * poll the skeleton for its flip or its animation name. Components that refer to other objects
 * record paths when cloned and resolve them in Awake, so a copy works on its own parts.
 */
#include "view/model/SpineSpriteObject.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "view/model/FrameSpriteObject.h"
#include "view/model/ModelPrefabObject.h"
#include "view/model/SortLayerHelper.h"

namespace view {

platform::Task<LoadResult> SpineSpriteObject::LoadImpl(std::string res) {
  // Arguments of an awaited call are plain locals (GCC 12 mishandles temporaries there).
  std::string rawRes;
  if (Res()) rawRes = Res()->rawRes;
  platform::Task<platform::GameObject*> load = LoadTemplateForPool(res, prefabPool_, rawRes);
  platform::GameObject* tplt = co_await load;
  if (!tplt) co_return LoadResult{};
  co_return LoadResult{LoadStatus::Success, tplt};
}

// The setters store their value and also apply it if a skeleton is there. This method applies the
// stored values once the instance exists, so settings made before loading are not lost.
void SpineSpriteObject::OnLoadedInit() {
  platform::GameObject* obj = Instance();
  anim_ = obj ? obj->GetComponentInChildren<platform::SkeletonComponent>(true) : nullptr;
  platform::SkeletonComponent* anim = anim_.Get();
  if (!anim) return;
  if (!skinName_.empty()) anim->skeleton().SetSkin(skinName_);
  render_ = anim->GetGameObject().GetComponentInChildren<platform::Renderer>(true);
  if (platform::Renderer* render = render_.Get()) {
    // The layer parameter has priority, and the resource name is the fallback. If neither leads to
    // a layer, the renderer keeps the one it has.
    const std::string layerText = !Res()->layer.empty() ? Res()->layer : Res()->res;
    int id = -1;
    if (SortLayerHelper::TryParse(layerText, id)) render->sortingLayerID = id;
    if (Res()->layerSort && *Res()->layerSort != CustomSortOrder()) {
      SetCustomSortOrder(*Res()->layerSort);
    }
  }
  anim->skeleton().scaleX = flipX_ ? -1.0f : 1.0f;
  anim->skeleton().scaleY = flipY_ ? -1.0f : 1.0f;
  anim->color = color_;
  anim->timeScale = timeScale_;
  if (action_.empty()) {
    anim->SetAnimationName("idle");
  } else {
    // An action requested before loading was only remembered by Play, and is started here.
    Play(action_, aniMode_, loop_);
  }
}

// Returns the length of the animation in its own time, or 0 when nothing was started. None and
// Atomic give way to what is running, while Force and Replace rewind the track. Without a
// skeleton, None and Atomic requests are dropped, but Force and Replace requests are stored for
// OnLoadedInit.
float SpineSpriteObject::Play(const std::string& action, AniMode aniMode, bool loop) {
  platform::SkeletonComponent* anim = anim_.Get();
  if (aniMode == AniMode::None || aniMode == AniMode::Atomic) {
    if (!anim) return 0;
    // An animation started with a mode other than None holds off None and Atomic requests until it
    // is complete. One started with None can be replaced at any time by a different action.
    if (aniMode_ != AniMode::None && IsPlaying()) return 0;
    if (IsPlaying(action)) return 0;
  }
  action_ = action;
  aniMode_ = aniMode;
  loop_ = loop;
  if (!anim) return 0;
  // An action the skeleton lacks is played as "idle", while action_ keeps the requested name.
  const std::string key = anim->Data() && anim->Data()->FindAnimation(action) ? action : "idle";
  // Setting the name only on a change lets a repeated request continue the current track. The
  // rewind for Force and Replace follows separately below.
  if (anim->AnimationName() != key || anim->loop != loop) {
    anim->loop = loop;
    anim->SetAnimationName(key);
  }
  platform::TrackEntry* entry = anim->state().GetCurrent(0);
  if (!entry) return 0;
  if (aniMode == AniMode::Force || aniMode == AniMode::Replace) entry->trackTime = 0;
  if (aniMode == AniMode::Replace) {
    // No mix from the previous pose; the pose is applied at once.
    entry->mixDuration = 0;
    entry->mixBlendReplace = true;
    anim->Advance(platform::Time::DeltaTime());
  }
  // The lookup uses the name really played, so an unknown action shown as "idle" runs at the speed
  // stored for "idle".
  auto speed = AnimSpeed.find(key);
  anim->timeScale = speed == AnimSpeed.end() ? 1.0f : speed->second;
  anim->loop = loop;
  entry->loop = loop;
  return entry->animation ? entry->animation->duration : 0.0f;
}

// Shows a hit either as an animation or as a material effect, and returns how long it lasts. Hits
// that arrive before hitHardTime_ are ignored. Style 0 at time 10 without a custom value ends at
// 10.2 and blocks until 10.1, so a hit at 10.15 counts and moves the end to 10.35.
float SpineSpriteObject::PlayHit(int style, const std::string& hitAction) {
  platform::SkeletonComponent* anim = anim_.Get();
  if (!anim) return 0;
  const float now = platform::Time::CurrentTime();
  if (now < hitHardTime_) return 0;
  const float d = style == 0 ? 0.2f : 0.3f;
  hitEndTime_ = now + d;
  hitHardTime_ = customHitHard_ > 0 ? now + customHitHard_ : now + d * 0.5f;
  if (!hitAction.empty() && HasAction(hitAction)) {
    anim->loop = false;
    // Atomic lets a running animation that was started with a mode other than None finish first,
    // in which case Play returns 0.
    return Play(hitAction, AniMode::Atomic, false);
  }
  platform::Renderer* render = render_.Get();
  if (!render) return 0;
  std::shared_ptr<platform::Material> mat = render->GetMaterial();
  mat->EnableKeyword(HitStyles::Key(style));
  mat->SetFloat(platform::Shader::PropertyToID("_HitTime"), platform::Time::TimeSinceLevelLoad());
  // The task is not awaited, so it gets a shared pointer that keeps this object alive until the
  // keywords are switched off.
  DelayResetMat(std::static_pointer_cast<SpineSpriteObject>(shared_from_this())).Forget();
  return d;
}

// The end time is read anew each frame, so a task from an earlier hit also waits for a later hit's
// end instead of cutting that effect short.
platform::Task<> SpineSpriteObject::DelayResetMat(std::shared_ptr<SpineSpriteObject> self) {
  while (platform::Time::CurrentTime() <= self->hitEndTime_) co_await platform::Yield();
  self->ResetRender();
}

void SpineSpriteObject::ResetRender() {
  platform::Renderer* render = render_.Get();
  // PlayHit sets its keywords on the material from GetMaterial. A renderer without a material
  // instance of its own is left alone.
  if (!render || !render->HasMaterialInstance()) return;
  std::shared_ptr<platform::Material> mat = render->GetMaterial();
  // The style of the last hit is not stored, so the keywords of all styles are switched off.
  for (const char* key : HitStyles::KEYS) mat->DisableKeyword(key);
}

// Looks at track 0 only, the track Play works with.
bool SpineSpriteObject::IsPlaying() {
  platform::SkeletonComponent* anim = anim_.Get();
  if (!anim) return false;
  platform::TrackEntry* entry = anim->state().GetCurrent(0);
  return entry && !entry->IsComplete();
}

bool SpineSpriteObject::IsPlaying(const std::string& action) {
  platform::SkeletonComponent* anim = anim_.Get();
  if (!anim) return false;
  for (int track = 0; track < 8; ++track) {
    platform::TrackEntry* entry = anim->state().GetCurrent(track);
    if (!entry) continue;
    // The lowest track with that name decides, even if a higher track plays the same action and is
    // not complete.
    if (entry->Name() == action) return !entry->IsComplete();
  }
  return false;
}

void SpineSpriteObject::Stop() {
  if (platform::SkeletonComponent* anim = anim_.Get()) anim->state().ClearTracks();
}

bool SpineSpriteObject::HasAction(const std::string& action) {
  platform::SkeletonComponent* anim = anim_.Get();
  return anim && anim->Data() && anim->Data()->FindAnimation(action) != nullptr;
}

void SpineSpriteObject::SetSkin(const std::string& skin) {
  skinName_ = skin;
  if (platform::SkeletonComponent* anim = anim_.Get()) anim->skeleton().SetSkin(skin);
}

void SpineSpriteObject::SetTimeScale(const std::string& animName, float speed) {
  // IsPlaying returns false without a skeleton, so anim_ can be used here unchecked. The speed is
  // stored in either case, and Play picks it up on later starts.
  if (IsPlaying(animName)) anim_->timeScale = speed;
  AnimSpeed[animName] = speed;
}

void SpineSpriteObject::SetTimeScale(float scale) {
  if (scale == timeScale_) return;
  timeScale_ = scale;
  if (platform::SkeletonComponent* anim = anim_.Get()) anim->timeScale = scale;
}

void SpineSpriteObject::SetFlipX(bool flip) {
  flipX_ = flip;
  if (platform::SkeletonComponent* anim = anim_.Get()) anim->skeleton().scaleX = flip ? -1.0f : 1.0f;
}

void SpineSpriteObject::SetFlipY(bool flip) {
  flipY_ = flip;
  if (platform::SkeletonComponent* anim = anim_.Get()) anim->skeleton().scaleY = flip ? -1.0f : 1.0f;
}

void SpineSpriteObject::SetColor(platform::Color color) {
  color_ = color;
  if (platform::SkeletonComponent* anim = anim_.Get()) anim->color = color;
}

void SpineSpriteObject::UpdateLayerID() {
  // -1 stands for no custom layer, and the layer chosen in OnLoadedInit then stays.
  if (CustomLayerID() == -1) return;
  if (platform::Renderer* render = render_.Get()) render->sortingLayerID = CustomLayerID();
}

void SpineSpriteObject::UpdateSortOrder(std::int32_t order) {
  if (platform::Renderer* render = render_.Get()) render->sortingOrder = order;
}

void SpineSpriteObject::Destroy() {
  // ResetRender needs render_, so it has to run before the reference is dropped. The fields below
  // go back to their defaults, so that the next load does not take over the old action, skin,
  // flips or colour.
  ResetRender();
  ModelGameObject::Destroy();
  anim_ = nullptr;
  render_ = nullptr;
  action_.clear();
  skinName_.clear();
  timeScale_ = 1.0f;
  // A waiting DelayResetMat compares against this value, so setting it to 0 ends the wait at its
  // next check.
  hitEndTime_ = 0;
  hitHardTime_ = 0;
  aniMode_ = AniMode::None;
  flipX_ = false;
  flipY_ = false;
  color_ = platform::Color::White();
}

// ---- FollowBone ----

void FollowBone::Init(std::string bone, platform::GameObject* effect, platform::SkeletonComponent* skeleton) {
  // Calling this again just moves the effect to another bone, which BindBoneCall relies on when it
  // finds an existing follower.
  target_ = std::move(bone);
  effectTsf_ = effect;
  spineTsf_ = skeleton;
  initialized_ = true;
}

void FollowBone::Update() {
  if (!initialized_) return;
  platform::GameObject* effect = effectTsf_.Get();
  platform::SkeletonComponent* skeleton = spineTsf_.Get();
  if (!effect || !skeleton) return;
  // Only the position follows the bone. The effect keeps its own rotation and scale.
  effect->GetTransform().SetPosition(skeleton->BoneWorldPosition(target_));
}

// ---- SpineEventHandler ----

std::unique_ptr<platform::Component> SpineEventHandler::Clone() const {
  auto copy = std::make_unique<SpineEventHandler>();
  // The copied references still point at the asset's objects. The recorded paths let Awake
  // exchange them for the matching objects below the copy.
  copy->effects = effects;
  copy->copiedEffects_ = CopiedObjectPath::OfEach(GetTransform(), copy->effects);
  return copy;
}

void SpineEventHandler::Awake() {
  // The references must be resolved before the dictionary is built, or it would hold the asset's
  // objects. Effects with the same name share one entry and are switched together.
  CopiedObjectPath::FindEach(copiedEffects_, GetTransform(), effects);
  for (const auto& effect : effects) {
    if (platform::GameObject* go = effect.Get()) name2EffectDict_[go->Name()].push_back(effect);
  }
  Bind();
}

void SpineEventHandler::Bind() {
  skeletonAnimation_ = GetComponent<platform::SkeletonComponent>();
  platform::SkeletonComponent* skeleton = skeletonAnimation_.Get();
  if (!skeleton) return;
  // The callbacks live in the skeleton's state and may be called after this component is gone.
  // They therefore hold a Ref and test it, not a bare `this`.
  platform::Ref<SpineEventHandler> self(this);
  skeleton->state().OnEvent = [self](platform::TrackEntry& entry, const platform::SkeletonEventData& e) {
    if (SpineEventHandler* h = self.Get()) h->HandleEvent(entry, e);
  };
  skeleton->state().OnStart = [self](platform::TrackEntry& entry) {
    if (SpineEventHandler* h = self.Get()) h->HandleStart(entry);
  };
  skeleton->state().OnEnd = [self](platform::TrackEntry& entry) {
    if (SpineEventHandler* h = self.Get()) h->HandleEnd(entry);
  };
}

// Splits the event name at each '_'. After the prefix comes the action and, for a bone event, the
// bone: with a prefix P, "P_attack_hand" gives "attack" and "hand". Neither name can contain a '_'
// itself, as it would be cut there. The effect's name comes in the event's string value, and names
// with too few parts are ignored.
void SpineEventHandler::HandleEvent(platform::TrackEntry&, const platform::SkeletonEventData& e) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t cut = e.name.find('_', start);
    parts.push_back(e.name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  if (e.name.rfind(BindAction, 0) == 0) {
    if (parts.size() >= 2) BindActionCall(parts[1], e.stringValue);
  } else if (e.name.rfind(BindBone, 0) == 0) {
    if (parts.size() >= 3) BindBoneCall(parts[2], parts[1], e.stringValue);
  }
}

void SpineEventHandler::BindActionCall(const std::string& actionName, const std::string& effectName) {
  auto it = name2EffectDict_.find(effectName);
  if (it == name2EffectDict_.end()) return;
  for (const auto& effect : it->second) {
    platform::GameObject* go = effect.Get();
    if (!go) continue;
    go->SetActive(true);
    // Noting the effect under its action is what lets HandleEnd hide it when an animation of that
    // name ends.
    PushTempEffect(effectName, actionName);
    for (platform::ParticleSystem* ps : go->GetComponentsInChildren<platform::ParticleSystem>(true)) ps->Play();
  }
}

void SpineEventHandler::BindBoneCall(const std::string& boneName, const std::string& actionName, const std::string& effectName) {
  // The effect is shown even if the bone does not exist. In that case it simply does not follow
  // anything.
  BindActionCall(actionName, effectName);
  platform::SkeletonComponent* skeleton = skeletonAnimation_.Get();
  if (!skeleton || !skeleton->skeleton().FindBone(boneName)) return;
  auto it = name2EffectDict_.find(effectName);
  if (it == name2EffectDict_.end()) return;
  for (const auto& effect : it->second) {
    platform::GameObject* go = effect.Get();
    if (!go) continue;
    FollowBone* follow = go->GetComponent<FollowBone>();
    // A follower left from an earlier event is reused, so repeated events do not pile up
    // components that all move the same effect.
    if (!follow) follow = go->AddComponent<FollowBone>();
    follow->Init(boneName, go, skeleton);
  }
}

void SpineEventHandler::PushTempEffect(const std::string& effectName, const std::string& actionName) {
  tempEffects_[actionName].insert(effectName);
}

void SpineEventHandler::HandleEnd(platform::TrackEntry& entry) {
  // The effect is hidden only if the ending animation has exactly the action name given in the
  // event. The entry stays, and since it is a set, repeated events do not make it grow.
  auto it = tempEffects_.find(entry.Name());
  if (it == tempEffects_.end()) return;
  for (const std::string& effectName : it->second) {
    auto effectsOf = name2EffectDict_.find(effectName);
    if (effectsOf == name2EffectDict_.end()) continue;
    for (const auto& effect : effectsOf->second) {
      if (platform::GameObject* go = effect.Get()) go->SetActive(false);
    }
  }
}

void SpineEventHandler::HideAllEffects() {
  // Goes through the full list, so effects that no event has shown are hidden too.
  for (const auto& effect : effects) {
    if (platform::GameObject* go = effect.Get()) go->SetActive(false);
  }
}

// ---- FollowSpineFlipX ----

namespace detail_SpineSpriteObject {
// Where the skeleton a component of an asset refers to lies in a copy of the asset; none when there
// is no skeleton or it is outside the asset (the copy then keeps the same one).
std::optional<CopiedObjectPath> CopiedSkeleton(const platform::Transform& self, platform::SkeletonComponent* skeleton) {
  if (!skeleton) return std::nullopt;
  CopiedObjectPath copied = CopiedObjectPath::Of(self, &skeleton->GetGameObject());
  // A skeleton outside the asset has no counterpart in the copy, so no path is returned and Clone
  // keeps the direct reference.
  if (!copied.inside) return std::nullopt;
  return copied;
}

platform::SkeletonComponent* FoundSkeleton(const CopiedObjectPath& copied, platform::Transform& self) {
  platform::GameObject* obj = copied.Find(self);
  return obj ? obj->GetComponent<platform::SkeletonComponent>() : nullptr;
}
}  // namespace detail_SpineSpriteObject

std::unique_ptr<platform::Component> FollowSpineFlipX::Clone() const {
  auto copy = std::make_unique<FollowSpineFlipX>();
  copy->anim = anim;
  copy->copiedAnim_ = detail_SpineSpriteObject::CopiedSkeleton(GetTransform(), anim.Get());
  // With a path recorded, the reference is cleared so that the copy cannot act on the asset's
  // skeleton before Awake has found its own.
  if (copy->copiedAnim_) copy->anim = nullptr;
  return copy;
}

void FollowSpineFlipX::Awake() {
  if (copiedAnim_) anim = detail_SpineSpriteObject::FoundSkeleton(*copiedAnim_, GetTransform());
  // The path is needed once, and a later Clone computes a new one from the resolved skeleton.
  copiedAnim_.reset();
}

void FollowSpineFlipX::Update() {
  // The check runs on odd frames only, which halves the cost of walking up the parents but can
  // delay a reaction by a frame.
  if (platform::Time::FrameCount() % 2 == 0) return;
  platform::SkeletonComponent* skeleton = anim.Get();
  if (!skeleton) return;
  const bool skeletonNegative = skeleton->skeleton().scaleX < 0;
  platform::Transform& t = GetTransform();
  platform::Vector3 local = t.LocalScale();
  // The world x scale's sign: this object's and its parents' signs together.
  bool worldNegative = local.x < 0;
  // Each negative x scale turns the sign round again: -1 below a parent of -1 counts as positive,
  // and a third negative parent makes it negative.
  for (platform::Transform* p = t.Parent(); p; p = p->Parent()) worldNegative ^= p->LocalScale().x < 0;
  if (worldNegative == skeletonNegative) return;
  local.x = std::abs(local.x) * (skeletonNegative ? -1.0f : 1.0f);
  t.SetLocalScale(local);
}

void FollowSpineFlipX::Test() {
  if (platform::SkeletonComponent* skeleton = anim.Get()) skeleton->skeleton().scaleX = -skeleton->skeleton().scaleX;
}

// ---- SwitchVisibleOnSkeleton ----

std::unique_ptr<platform::Component> SwitchVisibleOnSkeleton::Clone() const {
  auto copy = std::make_unique<SwitchVisibleOnSkeleton>();
  copy->skeleton = skeleton;
  copy->copiedSkeleton_ = detail_SpineSpriteObject::CopiedSkeleton(GetTransform(), skeleton.Get());
  if (copy->copiedSkeleton_) copy->skeleton = nullptr;
  copy->targets = targets;
  // Targets are handled like the skeleton: paths are recorded here and looked up in Awake, before
  // Start does the first switch.
  copy->copiedTargets_ = CopiedObjectPath::OfEach(GetTransform(), copy->targets);
  return copy;
}

void SwitchVisibleOnSkeleton::Awake() {
  if (copiedSkeleton_) skeleton = detail_SpineSpriteObject::FoundSkeleton(*copiedSkeleton_, GetTransform());
  copiedSkeleton_.reset();
  CopiedObjectPath::FindEach(copiedTargets_, GetTransform(), targets);
}

void SwitchVisibleOnSkeleton::Start() {
  platform::SkeletonComponent* s = skeleton.Get();
  // Update reacts only to a change of name, so the animation already set at the start has to be
  // applied here.
  lastAnim_ = s ? s->AnimationName() : std::string();
  DoSwitchImpl(lastAnim_);
}

void SwitchVisibleOnSkeleton::Update() {
  platform::SkeletonComponent* s = skeleton.Get();
  if (!s) return;
  const std::string current = s->AnimationName();
  if (current == lastAnim_) return;
  lastAnim_ = current;
  DoSwitchImpl(current);
}

// Shows each target whose name contains the animation name and hides the rest. A target
// "idle_attack" is thus visible for both "idle" and "attack", but hidden for "attack2". With an
// empty name nothing is switched, because an empty string is found in every name and would show
// all targets.
void SwitchVisibleOnSkeleton::DoSwitchImpl(const std::string& anim) {
  if (targets.empty() || anim.empty()) return;
  for (const auto& target : targets) {
    if (platform::GameObject* go = target.Get()) go->SetActive(go->Name().find(anim) != std::string::npos);
  }
}

}  // namespace view
