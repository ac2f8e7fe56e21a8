/*
 * Stands in for the view layer by storing what the battle asks of it instead of drawing or playing
 * anything. The display creates models and keeps them in its list even after they are given back,
 * so a test can inspect them at any later point. A model made while late loads are on queues its
 * callbacks until FinishLoad is called.
 */
#include "battle/testing/RecordingDisplay.h"

#include <algorithm>
#include <charconv>

namespace battle::testkit {

// Defined here because the conversion to the interface needs the complete RecordingDisplay, which
// the header only declares ahead of RecordedModel.
IModelObjectFactory* RecordedModel::Factory() const { return factory_; }

bool RecordedModel::HasAction(std::string_view action) const {
  return spriteBody && (actions.empty() || std::find(actions.begin(), actions.end(), action) != actions.end());
}

void RecordedModel::PlayAnim(std::string_view action, bool loop, AniMode mode) {
  anims.push_back({std::string(action), mode, loop});
}

void RecordedModel::SetPart(const std::shared_ptr<IModelObject>& part, std::int32_t mask) {
  if (part) parts.push_back({part, mask});
}

bool RecordedModel::HasPart(std::string_view partName) const {
  for (const Part& p : parts) {
    // The match is on the name given through SetName, not on the resource. Parts that are not
    // recorded models are passed over.
    if (auto* view = dynamic_cast<const RecordedModel*>(p.object.get()); view && view->name == partName) return true;
  }
  return false;
}

void RecordedModel::WhenLoaded(std::function<void(IUnitModelView&)> callback) {
  // A destroyed model drops the callback for good, whether or not it had loaded.
  if (destroyed) return;
  if (loaded) {
    callback(*this);
  } else {
    waiting.push_back(std::move(callback));
  }
}

void RecordedModel::FinishLoad() {
  // Setting the flag and moving the queue out first means that a callback which calls WhenLoaded
  // again runs at once and does not touch the list being walked. The destroyed test is repeated
  // because one callback may destroy the model before the next.
  loaded = true;
  std::vector<std::function<void(IUnitModelView&)>> run = std::move(waiting);
  waiting.clear();
  for (auto& callback : run) {
    if (!destroyed) callback(*this);
  }
}

bool RecordedModel::SetSeparateGroupDirect(const std::string& group, bool v) {
  if (!loaded || !activeSetuper) return false;
  separateGroups.emplace_back(group, v);
  return true;
}

namespace {
// The length a model resource gives itself ("fx#time:0.3"), as the view's resources read it; 0 without one.
float ResourceDuration(std::string_view res) {
  constexpr std::string_view key = "#time:";
  const std::size_t at = res.find(key);
  if (at == std::string_view::npos) return 0;
  const std::string_view rest = res.substr(at + key.size());
  float value = 0;
  // For "fx#time:0.3" the key is found at 2 and the text from 8 on parses to 0.3. Parsing stops at
  // the first character that is not part of the number; a failed parse or a negative value gives
  // 0.
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  return ec == std::errc() && value > 0 ? value : 0;
}
}  // namespace

std::shared_ptr<IModelObject> RecordingDisplay::Create(std::string_view res, std::int32_t flag) {
  if (res.empty()) return nullptr;
  // Ids are the position in created plus one, so they start at 1 and stay unique as long as
  // nothing is removed from that list. SetAsOneShot can therefore use 0 for a null object.
  auto obj = std::make_shared<RecordedModel>(this, std::string(res), static_cast<std::int32_t>(created.size()) + 1, flag);
  obj->duration = ResourceDuration(res);
  obj->loaded = !lateLoads;
  obj->spriteBody = spriteBodies;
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

std::vector<std::shared_ptr<RecordedModel>> RecordingDisplay::Made(std::string_view res) const {
  std::vector<std::shared_ptr<RecordedModel>> made;
  for (const auto& obj : created) {
    if (obj->Res() == res) made.push_back(obj);
  }
  return made;
}

std::size_t RecordingDisplay::LiveCount() const {
  // Counting by flag keeps the result right even if an object is given back twice, which would add
  // two entries to destroyed.
  return static_cast<std::size_t>(std::count_if(created.begin(), created.end(), [](const auto& obj) { return !obj->destroyed; }));
}

void RecordingAudio::PlaySound(std::string_view res, AudioType type, float delay) {
  if (res.empty()) return;
  sounds.push_back({std::string(res), type, delay});
}

void RecordingAudio::SwitchBGM(std::string_view bgmRes, std::string_view ambientRes) {
  // Both names are stored on each switch, empty or not, so equal indexes in the two lists belong
  // to the same call.
  bgms.emplace_back(bgmRes);
  ambients.emplace_back(ambientRes);
}

}  // namespace battle::testkit
