#include "battle/testing/RecordingDisplay.h"

#include <algorithm>

namespace battle::testkit {

IModelObjectFactory* RecordedModel::Factory() const { return factory_; }

std::shared_ptr<IModelObject> RecordingDisplay::Create(std::string_view res, std::int32_t flag) {
  if (res.empty()) return nullptr;
  auto obj = std::make_shared<RecordedModel>(this, std::string(res), static_cast<std::int32_t>(created.size()) + 1,
                                             flag);
  created.push_back(obj);
  return obj;
}

void RecordingDisplay::Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) {
  if (!obj) return;
  if (auto* model = dynamic_cast<RecordedModel*>(obj.get())) model->destroyed = true;
  destroyed.push_back(obj);
}

std::shared_ptr<IModelObject> RecordingDisplay::GetOneShotObject(std::int32_t id) {
  for (const auto& obj : created) {
    if (obj->ID() == id && !obj->destroyed) return obj;
  }
  return nullptr;
}

std::size_t RecordingDisplay::LiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(created.begin(), created.end(), [](const auto& obj) { return !obj->destroyed; }));
}

void RecordingAudio::PlaySound(std::string_view res, AudioType type, float delay) {
  if (res.empty()) return;
  sounds.push_back({std::string(res), type, delay});
}

void RecordingAudio::SwitchBGM(std::string_view bgmRes, std::string_view ambientRes) {
  bgms.emplace_back(bgmRes);
  ambients.emplace_back(ambientRes);
}

}  // namespace battle::testkit
