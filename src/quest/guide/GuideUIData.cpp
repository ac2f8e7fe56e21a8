/*
 * Keeps the list of started tutorial groups in step with per-user storage and merges in what the
 * server reports. GuideCache fills the list on its first call after a reset, SetGuideCache adds to
 * it in memory, and Save writes it back. GuideCache has to run before SetGuideCache: a later first
 * read would replace the groups added so far, and a save without that read would overwrite the
 * stored ones.
 */
#include "quest/guide/GuideUIData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "data/params/QuestGuide.h"
#include "net/ProtoEvent.h"
#include "net/messages/playervalue.pb.h"
#include "player/UserLocalStorageHelper.h"

namespace quest {

std::optional<std::vector<std::int32_t>> GuideUIData::ParseCache(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // test catches.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    core::Log::Warn("[GuideUIData] the stored tutorial groups are no list: " + text.substr(0, 64));
    return std::nullopt;
  }
  std::vector<std::int32_t> groups;
  for (const auto& v : json) {
    if (!v.is_number_integer()) {
      core::Log::Warn("[GuideUIData] the stored tutorial groups hold a non-number: " + text.substr(0, 64));
      return std::nullopt;
    }
    const auto n = v.get<std::int64_t>();
    // One entry outside the range rejects the whole list: "[3,2147483648]" gives none, not 3.
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    groups.push_back(static_cast<std::int32_t>(n));
  }
  return groups;
}

const std::vector<std::int32_t>& GuideUIData::GuideCache() {
  if (!_isInit) {
    // Set before the read, so an absent or unreadable text is tried once per reset and not on each
    // call.
    _isInit = true;
    const std::string key = config::ClientParameterTable::GuidePref;
    if (auto stored = ParseCache(player::UserLocalStorageHelper::GetString(key, ""))) _guideCache = std::move(*stored);
  }
  return _guideCache;
}

void GuideUIData::SetGuideCache(std::int32_t group, bool autoSave) {
  if (std::find(_guideCache.begin(), _guideCache.end(), group) != _guideCache.end()) return;
  _guideCache.push_back(group);
  if (autoSave) Save();
}

void GuideUIData::Save() {
  std::sort(_guideCache.begin(), _guideCache.end());
  const nlohmann::json json = _guideCache;
  player::UserLocalStorageHelper::SetString(config::ClientParameterTable::GuidePref, json.dump(),
                                            core::DataValidityType::Permanent);
}

void GuideUIData::HandleEvent(const pbproto::PlayerValueNotify& msg) {
  // The stored list is read before the server's groups join it, so that the save below keeps
  // the groups started on this device (the initial push included).
  if (msg.isInit) {
    _guideCache.clear();
    _isInit = false;
  }
  GuideCache();
  bool any = false;
  for (const pbproto::PlayerValueInfo& info : msg.infoList) {
    if (info.Type != pbproto::PlayerValueType::PlayerValueGuide) continue;
    any = true;
    // The low 32 bits are taken as signed, so 0xFFFFFFFFFFFFFFFF, the 64-bit form of -1, gives -1
    // again.
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(info.Value & 0xffffffffu));
    data[info.SubType] = value;
    // A value of 0 does not mark the group as started. Saving is left to the end, so one message
    // causes one write.
    if (value != 0) SetGuideCache(info.SubType, false);
  }
  Save();
  if (any) SetDirty();
}

void GuideUIData::OnReset() {
  GameDataNode::OnReset();
  // Makes the next GuideCache call read storage again.
  _isInit = false;
  _guideCache.clear();
  data.clear();
  // The next account must not finish and store this one's pending step.
  curGuideGroup = 0;
  curGuideId = 0;
  guideIdList.reset();
}

}  // namespace quest

NET_PROTO_EVENTS(quest::GuideUIData, &quest::GuideUIData::HandleEvent)
