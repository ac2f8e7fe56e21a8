// The display object of model resource strings without type: a copy of a
// sprite template whose frames come from the sprite configuration, with named
// actions and play modes, hit flashes through material keywords, flips, tint,
// a pivot that anchors the picture (with CreateRoot) and per-action speeds.
// Actions asked for before the load are kept and played at the load.
//
//   auto unit = manager->Create(view::ModelResHelper::ParseRes("soldier01"), view::InitFlag::None);
//   auto* body = dynamic_cast<view::ISpriteBody*>(unit->Body());
//   body->Play("attack", view::AniMode::Atomic, false);   // 0 until loaded, then the action's length
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "view/model/ModelGameObject.h"
#include "view/model/SpriteAnim.h"
#include "view/model/SpriteHelper.h"

namespace view {

// The material keywords of the hit flash styles 0, 1 and 2.
struct HitStyles {
  static constexpr const char* KEYS[3] = {"_HIT_VFX_0", "_HIT_VFX_1", "_HIT_VFX_2"};
  // The keyword of a style; a style outside 0 to 2 takes the nearest one.
  static const char* Key(int style) { return KEYS[style < 0 ? 0 : (style > 2 ? 2 : style)]; }
};

class FrameSpriteObject : public ModelGameObject, public ISpriteBody {
 public:
  std::string Name() const override { return ModelGameObject::Name(); }
  void Start(IModelObjectFactory* factory) override;
  void CreateObj() override { ShowFromPoolOrLoad(); }
  void Destroy() override;
  IModelPart* Body() override { return this; }

  float Play(const std::string& action, AniMode aniMode, bool loop) override;
  float PlayHit(int style, const std::string& hitAction) override;
  bool IsPlaying() override;
  void Stop() override;
  std::string Acton() const override { return action_; }
  AnimParam ActionParam() const override { return AnimParam{action_, aniMode_, loop_}; }
  bool HasAction(const std::string& action) override;
  float CustomHitHard() const override { return customHitHard_; }
  void SetCustomHitHard(float seconds) override { customHitHard_ = seconds; }
  float TimeScale() const override { return timeScale_; }
  void SetTimeScale(float scale) override { timeScale_ = scale; }
  bool FlipX() const override { return flipX_; }
  void SetFlipX(bool flip) override;
  bool FlipY() const override { return flipY_; }
  void SetFlipY(bool flip) override;
  platform::Color GetColor() const override { return color_; }
  void SetColor(platform::Color color) override;
  platform::Vector3 Pivot() const override { return pivot_; }
  void SetPivot(platform::Vector3 pivot) override;
  void SetTimeScale(const std::string& animName, float speed) override;

  SpriteAnim* Animator() const { return anim_.Get(); }
  platform::SpriteRenderer* Renderer() const { return render_.Get(); }
  std::map<std::string, float, std::less<>> AnimSpeed;

 protected:
  void UpdateLayerID() override;
  void UpdateSortOrder(std::int32_t order) override;
  void OnLoadedInit() override;
  platform::Task<LoadResult> LoadImpl(std::string res) override;
  void ResetRender();
  float SpeedOf(const std::string& action) const;

 private:
  static platform::Task<> PlayImpl(std::shared_ptr<FrameSpriteObject> self, std::shared_ptr<SpriteActionData> data, bool loop);
  static platform::Task<> DelayReset(std::shared_ptr<FrameSpriteObject> self);
  void PlayWith(const SpriteActionData& data, const std::string& action, bool loop);

  std::string action_;
  AniMode aniMode_ = AniMode::None;
  bool loop_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  platform::Color color_ = platform::Color::White();
  platform::Vector3 pivot_;
  platform::Ref<platform::SpriteRenderer> render_;
  platform::Ref<SpriteAnim> anim_;
  float hitEndTime_ = 0.0f;
  float hitHardTime_ = 0.0f;
  std::shared_ptr<platform::Material> instMat_;
  float timeScale_ = 0.0f;
  float customHitHard_ = 0.0f;
};

}  // namespace view
