// Display objects that show an object template loaded by address: the
// ModelPrefabObject (type "m") plays the template's legacy clips by short
// action names ("X_attack" plays as "attack"); the PrefabSpriteObject (type
// "ms") is a frame sprite whose renderer and frames live in a template.
// DynamicLayerCtrl keeps every renderer of a template in sorting step.
//
//   auto fx = manager->Create(view::ModelResHelper::ParseRes("M:vfx_hit#time:1"), view::InitFlag::None);
//   dynamic_cast<view::ISpriteBody*>(fx->Body())->Play("attack", view::AniMode::None, false);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Renderer.h"
#include "view/model/FrameSpriteObject.h"
#include "view/model/ModelGameObject.h"

namespace view {

class DynamicLayerCtrl : public platform::Component {
 public:
  void SetSortingLayer(int layer);
  void SetSortingOrder(int order);
  std::size_t RendererCount() const { return renderers_.size(); }
  // The control on the instance, or a new one capturing its renderers.
  static DynamicLayerCtrl* GetOrAddLayerCtrl(platform::GameObject* instance);
  std::unique_ptr<platform::Component> Clone() const override { return nullptr; }

 protected:
  void Awake() override;

 private:
  std::vector<platform::Ref<platform::Renderer>> renderers_;
  std::vector<int> renderersOffset_;
};

class ModelPrefabObject : public ModelGameObject, public ISpriteBody {
 public:
  std::string Name() const override { return ModelGameObject::Name(); }
  void CreateObj() override { ShowFromPoolOrLoad(); }
  void Destroy() override;
  IModelPart* Body() override { return this; }
  bool DynamicSortOrderEnable() const override { return false; }
  void SetDynamicSortOrderEnable(bool) override {}

  float Play(const std::string& action, AniMode aniMode, bool loop) override;
  float PlayHit(int, const std::string&) override { return 0; }
  bool IsPlaying() override;
  bool IsPlaying(const std::string& action);
  void Stop() override;
  std::string Acton() const override { return action_; }
  AnimParam ActionParam() const override { return AnimParam{action_, aniMode_, loop_}; }
  bool HasAction(const std::string& action) override { return actionMap_.count(action) != 0; }
  float CustomHitHard() const override { return customHitHard_; }
  void SetCustomHitHard(float seconds) override { customHitHard_ = seconds; }
  float TimeScale() const override { return timeScale_; }
  void SetTimeScale(float scale) override { timeScale_ = scale; }
  bool FlipX() const override { return flipX_; }
  void SetFlipX(bool flip) override;
  bool FlipY() const override { return flipY_; }
  void SetFlipY(bool flip) override { flipY_ = flip; }
  platform::Color GetColor() const override { return color_; }
  void SetColor(platform::Color color) override { color_ = color; }
  platform::Vector3 Pivot() const override { return pivot_; }
  void SetPivot(platform::Vector3 pivot) override { pivot_ = pivot; }
  void SetTimeScale(const std::string& animName, float speed) override;

  const std::map<std::string, std::string, std::less<>>& ActionMap() const { return actionMap_; }
  std::map<std::string, float, std::less<>> AnimSpeed;

 protected:
  void UpdateLayerID() override;
  void UpdateSortOrder(std::int32_t order) override;
  void OnLoadedInit() override;
  platform::Task<LoadResult> LoadImpl(std::string res) override;
  DynamicLayerCtrl* LayerCtrl();

  platform::Ref<platform::Animation> anim_;

 private:
  std::string action_;
  AniMode aniMode_ = AniMode::None;
  bool loop_ = false;
  std::map<std::string, std::string, std::less<>> actionMap_;
  std::map<std::string, float, std::less<>> actionDuraMap_;
  platform::Ref<DynamicLayerCtrl> dynamicLayerCtrl_;
  bool flipX_ = false;
  bool flipY_ = false;
  float timeScale_ = 0.0f;
  platform::Color color_ = platform::Color::White();
  platform::Vector3 pivot_;
  float customHitHard_ = 0.0f;
};

class PrefabSpriteObject : public FrameSpriteObject {
 public:
  void Destroy() override;

 protected:
  void UpdateLayerID() override;
  void UpdateSortOrder(std::int32_t order) override;
  platform::Task<LoadResult> LoadImpl(std::string res) override;

 private:
  DynamicLayerCtrl* LayerCtrl();
  platform::Ref<DynamicLayerCtrl> dynamicLayerCtrl_;
};

// Loads a template by address in a later frame, as asset loads arrive; the pool
// item of `rawRes` keeps the handle. Null on failure.
platform::Task<platform::GameObject*> LoadTemplateForPool(std::string address, std::weak_ptr<core::ModelPrefabPools> pools,
                                                          std::string rawRes);

}  // namespace view
