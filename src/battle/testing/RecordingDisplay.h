// Recording fakes of the display factory and the audio of a battle: they keep
// every object made (with its resource and flag), every object given back,
// the time-scale and pool-capacity calls, and every sound and music switch,
// so that tests read what the battle asked of the view layer.
//
//   auto display = std::make_shared<battle::testkit::RecordingDisplay>();
//   ... world.Pause(); ...
//   EXPECT_EQ(display->timeScales.back(), 0.0f);
//   EXPECT_EQ(audio->bgms.back(), "bgm_forest");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/core/BattleDisplay.h"
#include "battle/units/ModelHelper.h"

namespace battle::testkit {

class RecordingDisplay;

// A made object as a view: it records what the rules set on it. It loads at
// once unless its factory makes late loads; then FinishLoad runs what waited.
class RecordedModel final : public IModelObject, public IUnitModelView {
 public:
  RecordedModel(RecordingDisplay* factory, std::string res, std::int32_t id, std::int32_t flag)
      : factory_(factory), res_(std::move(res)), id_(id), flag_(flag) {}
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return id_; }
  std::int32_t Tag() const override { return tag_; }
  void SetTag(std::int32_t tag) override { tag_ = tag; }
  IModelObjectFactory* Factory() const override;
  std::int32_t Flag() const { return flag_; }
  bool destroyed = false;

  // ---- the view -------------------------------------------------------------
  void SetPosition(platform::Vector3 p) override { position = p; }
  void SetScale(platform::Vector3 s) override { scale = s; }
  void SetRotationZ(float degrees) override { rotationZ = degrees; }
  void SetVisible(bool v) override {
    visible = v;
    visibility.push_back(v);
  }
  bool HasSpriteBody() const override { return spriteBody; }
  bool HasAction(std::string_view name) const override;
  void PlayAnim(std::string_view name, bool loop, AniMode mode) override;
  void SetFlipX(bool flip) override { flipX = flip; }
  void PlayHit(std::int32_t style, std::string_view name) override { hits.emplace_back(name); }
  void SetActiveID(std::int32_t id) override { activeIds.push_back(id); }
  void SetCustomHitHard(float seconds) override { customHitHard = seconds; }
  std::int32_t CustomLayerID() const override { return customLayerID; }
  void SetCustomLayerID(std::int32_t id) override { customLayerID = id; }
  float Duration() const override { return duration; }
  platform::Vector3 Position() const override { return position; }
  platform::Vector3 Scale() const override { return scale; }
  std::string Name() const override { return name; }
  void SetName(const std::string& n) override { name = n; }
  bool FlipX() const override { return flipX; }
  AnimState CurrentAnim() const override { return anims.empty() ? AnimState{} : anims.back(); }
  platform::Vector3 ResOffset() const override { return resOffset; }
  std::int32_t ResPartUpMask() const override { return resPartUpMask; }
  std::int32_t ResHitStyle() const override { return resHitStyle; }
  void SetPivot(platform::Vector3 p) override { pivot = p; }
  void SetPart(const std::shared_ptr<IModelObject>& part, std::int32_t mask) override;
  bool HasPart(std::string_view partName) const override;
  void SetOffsetPosition(platform::Vector3 offset) override { offsetPosition = offset; }
  void SetEndTime(float time) override { endTime = time; }
  void WhenLoaded(std::function<void(IUnitModelView&)> callback) override;
  void SetLineWidth(float width) override { lineWidths.push_back(width); }
  void SetLinkEnds(const LinkEnds& ends) override { links.push_back(ends); }
  bool HasColorTweener() const override { return loaded && colorTweener; }
  void AssignCount(std::int32_t count) override { tweenerCalls.push_back({0, static_cast<float>(count)}); }
  void AssignDura(std::int32_t id, float t) override { tweenerCalls.push_back({id, t}); }
  bool SetSeparateGroupDirect(const std::string& group, bool v) override;
  // Loads a late object: the callbacks that waited run, in order.
  void FinishLoad();

  platform::Vector3 position;
  platform::Vector3 scale{1, 1, 1};
  float rotationZ = 0;
  bool visible = true;
  std::vector<bool> visibility;
  bool spriteBody = false;
  // The actions a sprite body has; empty: every name.
  std::vector<std::string> actions;
  std::vector<AnimState> anims;
  std::vector<std::string> hits;
  std::vector<std::int32_t> activeIds;
  float customHitHard = 0;
  // The render layer the rules set (-1: none).
  std::int32_t customLayerID = -1;
  float duration = 0;
  std::string name;
  bool flipX = false;
  platform::Vector3 resOffset;
  std::int32_t resPartUpMask = 0;
  std::int32_t resHitStyle = -1;
  std::optional<platform::Vector3> pivot;
  struct Part {
    std::shared_ptr<IModelObject> object;
    std::int32_t mask;
  };
  std::vector<Part> parts;
  platform::Vector3 offsetPosition;
  float endTime = -1;
  bool loaded = true;
  std::vector<std::function<void(IUnitModelView&)>> waiting;
  std::vector<float> lineWidths;
  std::vector<LinkEnds> links;
  // With a buff monitor's colour tweener: AssignCount(n) recorded as {0, n}, AssignDura(id, t) as {id, t}.
  bool colorTweener = false;
  std::vector<std::pair<std::int32_t, float>> tweenerCalls;
  // With an active-child selector: every separate group switch, in order.
  bool activeSetuper = false;
  std::vector<std::pair<std::string, bool>> separateGroups;

 private:
  RecordingDisplay* factory_;
  std::string res_;
  std::int32_t id_;
  std::int32_t flag_;
  std::int32_t tag_ = 0;
};

class RecordingDisplay final : public IModelObjectFactory {
 public:
  std::shared_ptr<IModelObject> Create(std::string_view res, std::int32_t flag) override;
  void Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) override;
  std::shared_ptr<IModelObject> GetOneShotObject(std::int32_t id) override;
  void SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float seconds) override {
    oneShots.emplace_back(obj ? obj->ID() : 0, seconds);
  }
  void SetTimeScale(float timeScale) override { timeScales.push_back(timeScale); }
  void SetPoolCapacity(std::string_view rawRes, std::int32_t capacity) override {
    poolCapacities[std::string(rawRes)] = capacity;
  }

  // The objects made, in order, and those given back.
  std::vector<std::shared_ptr<RecordedModel>> created;
  std::vector<std::shared_ptr<IModelObject>> destroyed;
  std::vector<float> timeScales;
  // Every object made a one-shot effect: (its id, its seconds), in order.
  std::vector<std::pair<std::int32_t, float>> oneShots;
  std::map<std::string, std::int32_t> poolCapacities;
  // The last time scale set, 1 before any.
  float TimeScale() const { return timeScales.empty() ? 1.0f : timeScales.back(); }
  // Made and not given back.
  std::size_t LiveCount() const;
  // Objects made from now on wait for FinishLoad before they count as loaded.
  bool lateLoads = false;
  // Made with a sprite body (every action name) from now on.
  bool spriteBodies = false;
  // The objects made from `res`, in order.
  std::vector<std::shared_ptr<RecordedModel>> Made(std::string_view res) const;
};

class RecordingAudio final : public IBattleAudio {
 public:
  struct Sound {
    std::string res;
    AudioType type;
    float delay;
  };
  void PlaySound(std::string_view res, AudioType type, float delay) override;
  void SwitchBGM(std::string_view bgmRes, std::string_view ambientRes) override;

  std::vector<Sound> sounds;
  std::vector<std::string> bgms;
  std::vector<std::string> ambients;
};

}  // namespace battle::testkit
