/*
 * Keeps what the server pushes about the housekeeper and answers lookups on it. Each push handler
 * stores its message and marks its node dirty, which tells readers that something changed. Planned
 * stamina has a dirty count of its own that the end-of-frame step lowers. A reset empties the
 * nodes for the next login, and the event tables at the end connect message types to the handlers.
 */
#include "home/housekeeper/HouseKeeperData.h"

#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"

namespace home {

void CoachPrecostStamina::SetValue(std::int32_t coachIndex, std::int32_t playIndex, std::int64_t value) {
  // An index out of range is ignored and does not mark the plan as changed.
  if (playIndex < 0 || playIndex >= kSlots || coachIndex < 0 || coachIndex >= kTeams) return;
  _data[static_cast<std::size_t>(playIndex)][static_cast<std::size_t>(coachIndex)] = value;
  // The end-of-frame step takes 2 to 1 and the next one takes 1 to 0, so a reader that runs
  // earlier in the frame than the change still sees it in the following frame.
  DirtyCount = 2;
}

std::int64_t CoachPrecostStamina::GetValue(std::int32_t coachIndex) const {
  if (coachIndex < 0 || coachIndex >= kTeams) return 0;
  std::int64_t sum = 0;
  // The planned stamina comes from the server's costs: the sum is held at the ends of the range.
  for (const auto& slot : _data) sum = core::ServerNumber::HeldSum(sum, slot[static_cast<std::size_t>(coachIndex)]);
  return sum;
}

void CoachPrecostStamina::Clear() {
  for (auto& slot : _data) slot.fill(0);
  DirtyCount = 2;
}

void HouseKeeperData::SettingEvent(const pbproto::HousekeeperSettingNotify& msg) {
  // A push replaces the whole map, so a key it does not carry is gone afterwards.
  settings.clear();
  for (const pbproto::HousekeeperSetting& s : msg.settings) settings[s.key] = s;
  SetDirty();
}

void HouseKeeperData::ResultEvent(const pbproto::HousekeeperOutputNotify& msg) {
  Results = msg.infoList;
  // Results keeps the last push while ShowAllResults grows: pushes of 2 and 3 outputs in one frame
  // leave 3 in the former and 5 in the latter.
  for (pbproto::HousekeeperOutput& copy : DeepCopyRecord(msg.infoList)) ShowAllResults.push_back(std::move(copy));
  SetDirty();
}

// Inserts or overwrites one entry and, unlike SettingEvent, does not mark the node dirty.
void HouseKeeperData::Setting(const pbproto::HousekeeperSetting& value) { settings[value.key] = value; }

// The pointer leads into the map, so do not keep it past the next SettingEvent or reset, which
// clear the map. An unknown key gives null.
const pbproto::HousekeeperSetting* HouseKeeperData::GetSetting(const std::string& key) const {
  auto it = settings.find(key);
  return it == settings.end() ? nullptr : &it->second;
}

std::vector<pbproto::HousekeeperSetting> HouseKeeperData::GetSettings() const {
  std::vector<pbproto::HousekeeperSetting> out;
  for (const auto& [key, s] : settings) out.push_back(s);
  return out;
}

const std::vector<pbproto::HousekeeperOutput>& HouseKeeperData::GetResult() const {
  return ShowAllResults.empty() ? Results : ShowAllResults;
}

// The messages own their fields by value: a copy shares nothing with the original.
std::vector<pbproto::HousekeeperOutput> HouseKeeperData::DeepCopyRecord(const std::vector<pbproto::HousekeeperOutput>& list) {
  return list;
}

void HouseKeeperData::OnEndOfFrame() {
  GameDataNode::OnEndOfFrame();
  // Without this step the dirty count would stay above 0 and the plan would look changed forever.
  CoachPrecost.Tick();
}

// Every game login starts without settings, plan or results, so that a second account
// never sees the first one's outputs.
void HouseKeeperData::OnReset() {
  GameDataNode::OnReset();
  settings.clear();
  // Clearing also sets the dirty count, so readers of the plan notice the reset.
  CoachPrecost.Clear();
  Results.clear();
  ShowAllResults.clear();
}

void HouseKeeperReportData::HandleNotify(const pbproto::HousekeeperLoginNotify& msg) {
  TaskState = msg.SLGMissionWorking;
  SetDirty();
}

void HouseKeeperReportData::HandleNotify(const pbproto::HousekeeperReportNotify& msg) {
  // A report with an empty list still sets the optional; no value at all means that no report has
  // come or that it was cleared.
  _records = msg.info;
  SetDirty();
}

void HouseKeeperReportData::OnReset() {
  GameDataNode::OnReset();
  _records.reset();
  TaskState = pbproto::HouseKeeperTaskState::None;
}

void HouseKeeperSkinData::HouseKeeperSkinInfo(const pbproto::HousekeeperSkinNotify& msg) {
  HouseKeeperSkins = msg.infoList;
  // Despite its name the member holds a skin id, which GetSelectedSkinId returns.
  _selectedHouseKeeperSkinIndex = msg.selectSkinId;
  _skinInfos.clear();
  for (const pbproto::HousekeeperSkinInfo& skin : msg.infoList) {
    _skinInfos[skin.skinId] = skin;
    _skinsStar[skin.skinId] = skin.star;
  }
  SetDirty();
}

// The 0 for an unknown skin looks the same as a skin with 0 stars; IsSkinActive tells the two
// apart.
std::int32_t HouseKeeperSkinData::GetSkinStar(std::int32_t skinId) const {
  auto it = _skinsStar.find(skinId);
  return it == _skinsStar.end() ? 0 : it->second;
}

// The pointer is good until the next skin push or reset, since both clear the map.
const pbproto::HousekeeperSkinInfo* HouseKeeperSkinData::GetSkinInfo(std::int32_t skinId) const {
  auto it = _skinInfos.find(skinId);
  return it == _skinInfos.end() ? nullptr : &it->second;
}

// Every game login starts without skins, so that a second account never owns the first
// one's.
void HouseKeeperSkinData::OnReset() {
  GameDataNode::OnReset();
  HouseKeeperSkins.clear();
  _skinInfos.clear();
  _skinsStar.clear();
  _selectedHouseKeeperSkinIndex = 0;
}

void RegisterHouseKeeperNodes(core::AgentModule& module) {
  module.AddNode<HouseKeeperData>().AddNode<HouseKeeperReportData>().AddNode<HouseKeeperSkinData>();
}

}  // namespace home

// HandleNotify is overloaded, so its address alone is ambiguous; the casts choose the overload for
// each message type.
NET_PROTO_EVENTS(home::HouseKeeperData, &home::HouseKeeperData::SettingEvent, &home::HouseKeeperData::ResultEvent)
NET_PROTO_EVENTS(home::HouseKeeperReportData,
                 static_cast<void (home::HouseKeeperReportData::*)(const pbproto::HousekeeperLoginNotify&)>(
                     &home::HouseKeeperReportData::HandleNotify),
                 static_cast<void (home::HouseKeeperReportData::*)(const pbproto::HousekeeperReportNotify&)>(
                     &home::HouseKeeperReportData::HandleNotify))
NET_PROTO_EVENTS(home::HouseKeeperSkinData, &home::HouseKeeperSkinData::HouseKeeperSkinInfo)
