// The display object of skeletal animations (types "sp" and "msp"): a template
// carrying a SkeletonComponent, loaded by address, with named animations and
// play modes (Force restarts, Replace restarts without blending), skins, flips,
// tint, per-action speeds and a hit flash through material keywords. The small
// components beside it turn skeleton events into effects on bones, mirror
// objects with the skeleton and switch objects by the playing animation.
//
//   auto hero = manager->Create(view::ModelResHelper::ParseRes("SP:hero01"), view::InitFlag::None);
//   auto* body = dynamic_cast<view::SpineSpriteObject*>(hero->Body());
//   body->Play("attack", view::AniMode::Force, false);   // the animation's duration once loaded
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Renderer.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "view/model/ModelGameObject.h"
#include "view/render/EffectComponents.h"

namespace view {

class SpineSpriteObject : public ModelGameObject, public ISpriteBody {
 public:
  std::string Name() const override { return ModelGameObject::Name(); }
  void CreateObj() override { ShowFromPoolOrLoad(); }
  void Destroy() override;
  IModelPart* Body() override { return this; }

  float Play(const std::string& action, AniMode aniMode, bool loop) override;
  float PlayHit(int style, const std::string& hitAction) override;
  bool IsPlaying() override;
  bool IsPlaying(const std::string& action);
  void Stop() override;
  std::string Acton() const override { return action_; }
  AnimParam ActionParam() const override { return AnimParam{action_, aniMode_, loop_}; }
  bool HasAction(const std::string& action) override;
  float CustomHitHard() const override { return customHitHard_; }
  void SetCustomHitHard(float seconds) override { customHitHard_ = seconds; }
  float TimeScale() const override { return timeScale_; }
  void SetTimeScale(float scale) override;
  bool FlipX() const override { return flipX_; }
  void SetFlipX(bool flip) override;
  bool FlipY() const override { return flipY_; }
  void SetFlipY(bool flip) override;
  platform::Color GetColor() const override { return color_; }
  void SetColor(platform::Color color) override;
  platform::Vector3 Pivot() const override { return {}; }
  void SetPivot(platform::Vector3) override {}
  void SetTimeScale(const std::string& animName, float speed) override;
  void SetSkin(const std::string& skin);

  platform::SkeletonComponent* Skeleton() const { return anim_.Get(); }
  platform::Renderer* Renderer() const { return render_.Get(); }
  std::map<std::string, float, std::less<>> AnimSpeed;

 protected:
  void UpdateLayerID() override;
  void UpdateSortOrder(std::int32_t order) override;
  void OnLoadedInit() override;
  platform::Task<LoadResult> LoadImpl(std::string res) override;

 private:
  static platform::Task<> DelayResetMat(std::shared_ptr<SpineSpriteObject> self);
  void ResetRender();

  platform::Ref<platform::SkeletonComponent> anim_;
  std::string skinName_;
  platform::Ref<platform::Renderer> render_;
  std::string action_;
  AniMode aniMode_ = AniMode::None;
  bool loop_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  float timeScale_ = 1.0f;
  float hitEndTime_ = 0.0f;
  float hitHardTime_ = 0.0f;
  platform::Color color_ = platform::Color::White();
  float customHitHard_ = 0.0f;
};

// Keeps an effect object on a bone.
class FollowBone : public platform::Component {
 public:
  void Init(std::string bone, platform::GameObject* effect, platform::SkeletonComponent* skeleton);
  void Clear() { initialized_ = false; }

 protected:
  void Update() override;

 private:
  std::string target_;
  platform::Ref<platform::GameObject> effectTsf_;
  platform::Ref<platform::SkeletonComponent> spineTsf_;
  bool initialized_ = false;
};

// Turns skeleton events named "BindAction_<action>" and "BindBone_<action>_<bone>"
// into the effect objects their text names: shown (particles played), on the
// bone for BindBone, and hidden when that action's animation ends.
class SpineEventHandler : public platform::Component {
 public:
  static constexpr const char* BindAction = "BindAction";
  static constexpr const char* BindBone = "BindBone";
  std::vector<platform::Ref<platform::GameObject>> effects;

  void Bind();
  void HandleStart(platform::TrackEntry&) {}
  void HandleEnd(platform::TrackEntry& entry);
  void HandleEvent(platform::TrackEntry& entry, const platform::SkeletonEventData& e);
  void BindActionCall(const std::string& actionName, const std::string& effectName);
  void BindBoneCall(const std::string& boneName, const std::string& actionName, const std::string& effectName);
  void PushTempEffect(const std::string& effectName, const std::string& actionName);
  void HideAllEffects();
  void ShowEffects() {}
  void Clear() {}
  // The copy in an instance of its asset keeps its effects, each the instance's own object where
  // the asset's was its own or inside it (found again when the copy wakes).
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Awake() override;
  void OnDisable() override { HideAllEffects(); }

 private:
  std::map<std::string, std::vector<platform::Ref<platform::GameObject>>, std::less<>> name2EffectDict_;
  // Per effect of a copy: where its object lies in the copy.
  std::vector<CopiedObjectPath> copiedEffects_;
  std::map<std::string, std::set<std::string>, std::less<>> tempEffects_;
  platform::Ref<platform::SkeletonComponent> skeletonAnimation_;
};

// Keeps an object's horizontal mirroring in step with a skeleton's.
class FollowSpineFlipX : public platform::Component {
 public:
  platform::Ref<platform::SkeletonComponent> anim;
  void Test();
  // The copy in an instance of its asset follows the instance's own skeleton where the asset's
  // was inside the asset (found again when the copy wakes).
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::optional<CopiedObjectPath> copiedAnim_;
};

// Shows, among its targets, those whose names contain the playing animation's name.
class SwitchVisibleOnSkeleton : public platform::Component {
 public:
  platform::Ref<platform::SkeletonComponent> skeleton;
  std::vector<platform::Ref<platform::GameObject>> targets;
  void DoSwitchImpl(const std::string& anim);
  // The copy in an instance of its asset watches the instance's own skeleton and switches the
  // instance's own targets, where the asset's were inside the asset (found again when the copy
  // wakes).
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::string lastAnim_;
  std::optional<CopiedObjectPath> copiedSkeleton_;
  std::vector<CopiedObjectPath> copiedTargets_;
};

}  // namespace view
