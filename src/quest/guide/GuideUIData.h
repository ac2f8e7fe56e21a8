// The tutorial runner's state on the agent: the group and step being shown, the group's steps
// left after the step filter, the groups the player has started (kept in per-user local storage
// under the client parameter GuidePref as an ascending JSON array) and the last finished step of
// every group as the server reports it (player values of type PlayerValueGuide).
//
//   auto& guide = agent.Get<quest::GuideUIData>();
//   if (guide.curGuideGroup == 0) ...                       // idle
//   guide.SetGuideCache(12, true);                          // group 12 started, list saved
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"

namespace pbproto {
class PlayerValueNotify;
}

namespace quest {

class GuideUIData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  // The group being shown; 0 when idle.
  std::int32_t curGuideGroup = 0;
  // The step being shown; 0 when none.
  std::int32_t curGuideId = 0;
  // The current group's steps after the step filter; none when idle.
  std::optional<std::vector<std::int32_t>> guideIdList;
  // The last finished step id per group, as the server reports it.
  std::map<std::int32_t, std::int32_t> data;

  // The started groups; the first read after a reset loads them from local storage.
  const std::vector<std::int32_t>& GuideCache();
  // Adds the group unless present (no storage read first), then saves when autoSave.
  void SetGuideCache(std::int32_t group, bool autoSave);
  // Sorts the started groups ascending and writes them under GuidePref.
  void Save();
  void HandleEvent(const pbproto::PlayerValueNotify& msg);
  void OnReset() override;

  // A stored list as read: "[3,1]" gives 3 and 1; an absent, empty or unreadable text gives none.
  static std::optional<std::vector<std::int32_t>> ParseCache(const std::string& text);

 private:
  std::vector<std::int32_t> _guideCache;
  bool _isInit = false;
};

}  // namespace quest
