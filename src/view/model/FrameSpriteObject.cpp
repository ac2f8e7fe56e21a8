/*
 * Plays named sprite actions on an instance that the base class loads, spawns and pools. Requests
 * made before the load are remembered, and OnLoadedInit replays them on the new instance together
 * with tint, flip and pivot. Actions whose frames are not loaded yet go through a coroutine that
 * checks, once the frames arrive, that the object still shows the same resource. Hit flashes
 * switch keywords on a material, and a second coroutine restores the shared one when the flash
 * ends.
 */
#include "view/model/FrameSpriteObject.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace view {

void FrameSpriteObject::Start(IModelObjectFactory* factory) {
  if (Res()) ModelGameObject::Start(factory);
}

// An action without an entry runs at speed 1.
float FrameSpriteObject::SpeedOf(const std::string& action) const {
  auto it = AnimSpeed.find(action);
  return it == AnimSpeed.end() ? 1.0f : it->second;
}

void FrameSpriteObject::PlayWith(const SpriteActionData& data, const std::string& action, bool loop) {
  platform::GameObject* obj = Instance();
  SpriteAnim* anim = anim_.Get();
  if (!obj || !anim) return;
  // The frames are set up first; layer, loop and speed follow and must be in place before Play
  // starts. A layer of -1 means none was chosen.
  SpriteHelper::SetupPrefab(obj, data);
  if (CustomLayerID() != -1) anim->layerID = CustomLayerID();
  anim->isLoop = loop;
  anim->Speed = SpeedOf(action);
  anim->Play();
}

// Returns the configured length of the action, or 0 when the request is only remembered or is
// refused.
float FrameSpriteObject::Play(const std::string& action, AniMode aniMode, bool loop) {
  SpriteAnim* anim = anim_.Get();
  if (!anim) {
    // Played at the load.
    action_ = action;
    aniMode_ = aniMode;
    loop_ = loop;
    return 0;
  }
  // After an action played with a mode other than None, a running animation is not interrupted,
  // and an Atomic request for the same action is ignored even when it has ended.
  if (aniMode_ != AniMode::None) {
    if (anim->IsPlaying()) return 0;
    if (aniMode == AniMode::Atomic && anim->action == action) return 0;
  }
  // This is a substring match: while "attack_2" runs, a request for "attack" is ignored. An empty
  // name matches whatever is running.
  if (anim->IsPlaying() && anim->action.find(action) != std::string::npos) return 0;
  const LoadStatus status = LoadedStatus();
  // Checked before the fields below change, so a refused request leaves the remembered action as
  // it was.
  if (!Instance() || status == LoadStatus::None || status == LoadStatus::Loading || status == LoadStatus::Fail) return 0;
  action_ = action;
  aniMode_ = aniMode;
  loop_ = loop;
  std::shared_ptr<SpriteActionData> data = SpriteHelper::GetActionData(Res()->res, action);
  if (data->status == LoadStatus::None || data->status == LoadStatus::Loading) {
    // The length is returned at once, although the picture starts only when the frames have
    // arrived. The shared pointer keeps this object alive until then.
    PlayImpl(std::static_pointer_cast<FrameSpriteObject>(shared_from_this()), data, loop).Forget();
    return data->cfgDuraTime;
  }
  PlayWith(*data, action, loop);
  return data->cfgDuraTime;
}

platform::Task<> FrameSpriteObject::PlayImpl(std::shared_ptr<FrameSpriteObject> self, std::shared_ptr<SpriteActionData> data,
                                             bool loop) {
  platform::Task<> frames = SpriteHelper::LoadSpriteFrames(data);
  co_await frames;
  // During the wait the object may have been destroyed or given another resource, and these frames
  // would then belong to the wrong unit.
  if (data->status != LoadStatus::Success || !self->Res() || self->Res()->res != data->rawUnit) co_return;
  if (core::ModelPrefabPoolItem* item = self->PoolItem()) item->AddAssetHandle(data->PoolHandle());
  if (self->Instance()) self->PlayWith(*data, data->action.value_or(""), loop);
}

platform::Task<LoadResult> FrameSpriteObject::LoadImpl(std::string res) {
  std::shared_ptr<SpriteActionData> data = SpriteHelper::GetActionData(res, std::nullopt);
  // The object may be destroyed meanwhile; it stays alive while this runs.
  std::shared_ptr<ModelGameObject> keep = shared_from_this();
  platform::Task<platform::GameObject*> load = SpriteHelper::LoadSprite(data);
  platform::GameObject* tplt = co_await load;
  if (!tplt) co_return LoadResult{};
  // The template is switched off before copies are spawned from it, so it is not displayed itself.
  tplt->SetActive(false);
  if (core::ModelPrefabPoolItem* item = PoolItem()) item->AddAssetHandle(data->PoolHandle());
  co_return LoadResult{data->status, tplt};
}

void FrameSpriteObject::OnLoadedInit() {
  // The base class has just set Success; the status of the sprite data replaces it here, before
  // any action is replayed.
  SetLoadedStatus(SpriteHelper::GetActionData(Res()->res, std::nullopt)->status);
  platform::GameObject* obj = Instance();
  // The search includes inactive children, since the instance may still be switched off.
  anim_ = obj ? obj->GetComponentInChildren<SpriteAnim>(true) : nullptr;
  render_ = obj ? obj->GetComponent<platform::SpriteRenderer>() : nullptr;
  SpriteAnim* anim = anim_.Get();
  platform::SpriteRenderer* render = render_.Get();
  if (!anim || !render) return;
  render->flipX = flipX_;
  render->color = color_;
  anim->pivot = pivot_;
  if (CustomLayerID() != -1) anim->layerID = CustomLayerID();
  anim->Clear();
  if (action_.empty()) {
    anim->Play();
  } else {
    // Mode and loop of the remembered action; the stored mode must not block it.
    const AniMode mode = aniMode_;
    aniMode_ = AniMode::None;
    Play(action_, mode, loop_);
  }
}

void FrameSpriteObject::UpdateLayerID() {
  if (CustomLayerID() == -1) return;
  if (platform::SpriteRenderer* render = render_.Get()) render->sortingLayerID = CustomLayerID();
  if (SpriteAnim* anim = anim_.Get()) anim->layerID = CustomLayerID();
}

void FrameSpriteObject::UpdateSortOrder(std::int32_t order) {
  if (platform::SpriteRenderer* render = render_.Get()) render->sortingOrder = order;
}

bool FrameSpriteObject::IsPlaying() {
  SpriteAnim* anim = anim_.Get();
  return anim && anim->IsPlaying();
}

void FrameSpriteObject::Stop() {
  if (SpriteAnim* anim = anim_.Get()) anim->Clear();
}

bool FrameSpriteObject::HasAction(const std::string& action) { return Res() && SpriteHelper::Contain(Res()->res, action); }

// The renderer is flipped first and the pivot applied again afterwards.
void FrameSpriteObject::SetFlipX(bool flip) {
  if (flip == flipX_) return;
  flipX_ = flip;
  if (platform::SpriteRenderer* render = render_.Get()) render->flipX = flip;
  if (SpriteAnim* anim = anim_.Get()) anim->ApplyPivot();
}

void FrameSpriteObject::SetFlipY(bool flip) {
  flipY_ = flip;
  if (platform::SpriteRenderer* render = render_.Get()) render->flipY = flip;
  if (SpriteAnim* anim = anim_.Get()) anim->ApplyPivot();
}

void FrameSpriteObject::SetColor(platform::Color color) {
  color_ = color;
  if (platform::SpriteRenderer* render = render_.Get()) render->color = color;
}

void FrameSpriteObject::SetPivot(platform::Vector3 pivot) {
  // The limit is the square of about 0.00001, so a shorter move counts as no change.
  if ((pivot - pivot_).SqrMagnitude() < 9.99999944e-11f) return;
  if (!createRoot_ && pivot.SqrMagnitude() >= 9.99999944e-11f) {
    // The message does not stop the call; the pivot is stored and applied all the same.
    platform::Debug::LogError("[ModelSpriteObject] 底部为锚点，则需要CreateRoot == true ！否则不生效");
  }
  pivot_ = pivot;
  if (SpriteAnim* anim = anim_.Get()) {
    anim->pivot = pivot;
    anim->ApplyPivot();
  }
}

// The speed is kept for later plays of the action. If it is the current one, it is started again
// at the new speed.
void FrameSpriteObject::SetTimeScale(const std::string& animName, float speed) {
  AnimSpeed[animName] = speed;
  SpriteAnim* anim = anim_.Get();
  if (anim && anim->action == animName) {
    anim->Speed = speed;
    anim->Play();
  }
}

// Plays the hit action if the resource has it, then starts a flash. Returns the flash length, or 0
// when no flash starts; the action may have been started even then.
float FrameSpriteObject::PlayHit(int style, const std::string& hitAction) {
  if (!hitAction.empty() && HasAction(hitAction)) {
    Play(hitAction, AniMode::Atomic, false);
    // With an action of its own, the hit uses flash style 0 whatever was asked for.
    style = 0;
  }
  platform::SpriteRenderer* render = render_.Get();
  if (!render) return 0;
  const float now = platform::Time::CurrentTime();
  // Hits inside the hard time start no new flash.
  if (now < hitHardTime_) return 0;
  if (!instMat_) instMat_ = render->GetMaterial();
  if (!instMat_) return 0;
  instMat_->EnableKeyword(HitStyles::Key(style));
  if (render->sprite) instMat_->SetMainTexture(render->sprite->GetTexture());
  const float duration = style == 0 ? 0.2f : 0.3f;
  render->SetMaterial(instMat_);
  hitEndTime_ = now + duration;
  // Without a custom value, a new flash may start 0.1 s before the old one ends: style 0 at time
  // 10 ends at 10.2 and blocks until 10.1. A custom value of 0.5 blocks until 10.5.
  hitHardTime_ = customHitHard_ > 0 ? now + customHitHard_ : hitEndTime_ - 0.1f;
  instMat_->SetFloat(platform::Shader::PropertyToID("_HitTime"), platform::Time::TimeSinceLevelLoad());
  DelayReset(std::static_pointer_cast<FrameSpriteObject>(shared_from_this())).Forget();
  return duration;
}

// The end time is read anew each frame, so a later hit prolongs the wait of the earlier one too.
platform::Task<> FrameSpriteObject::DelayReset(std::shared_ptr<FrameSpriteObject> self) {
  while (platform::Time::CurrentTime() <= self->hitEndTime_) co_await platform::Yield();
  self->ResetRender();
}

// Turns off the keywords of all styles, since overlapping hits may have enabled different ones,
// and puts the shared material back.
void FrameSpriteObject::ResetRender() {
  platform::SpriteRenderer* render = render_.Get();
  if (!render) return;
  if (instMat_) {
    for (const char* key : HitStyles::KEYS) instMat_->DisableKeyword(key);
  }
  if (!Res()) return;
  std::shared_ptr<SpriteActionData> data = SpriteHelper::GetActionData(Res()->res, std::nullopt);
  if (data->sharedMat) {
    render->SetSharedMaterial(data->sharedMat);
    if (render->sprite) data->sharedMat->SetMainTexture(render->sprite->GetTexture());
  }
}

void FrameSpriteObject::Destroy() {
  // This must run before the base Destroy, which clears the resource and gives the instance away;
  // the shared material could no longer be found afterwards.
  ResetRender();
  ModelGameObject::Destroy();
  action_.clear();
  loop_ = false;
  flipX_ = false;
  flipY_ = false;
  aniMode_ = AniMode::None;
  color_ = platform::Color::White();
  render_ = nullptr;
  pivot_ = platform::Vector3::Zero();
  hitEndTime_ = 0;
  hitHardTime_ = 0;
  if (SpriteAnim* anim = anim_.Get()) anim->Clear();
  anim_ = nullptr;
}

}  // namespace view
