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
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/BattleDisplay.h"

namespace battle::testkit {

class RecordingDisplay;

class RecordedModel final : public IModelObject {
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
  void SetTimeScale(float timeScale) override { timeScales.push_back(timeScale); }
  void SetPoolCapacity(std::string_view rawRes, std::int32_t capacity) override {
    poolCapacities[std::string(rawRes)] = capacity;
  }

  // The objects made, in order, and those given back.
  std::vector<std::shared_ptr<RecordedModel>> created;
  std::vector<std::shared_ptr<IModelObject>> destroyed;
  std::vector<float> timeScales;
  std::map<std::string, std::int32_t> poolCapacities;
  // The last time scale set, 1 before any.
  float TimeScale() const { return timeScales.empty() ? 1.0f : timeScales.back(); }
  // Made and not given back.
  std::size_t LiveCount() const;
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
