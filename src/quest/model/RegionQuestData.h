// The region rank quests: server-wide milestones of the rankings, whether each is finished and
// by whom. An initial push replaces the map; later pushes add or replace, never delete.
//
//   auto it = agent.Get<quest::RegionQuestData>().RegionQuestInfos.find(questId);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/GameDataNode.h"
#include "net/messages/quest.pb.h"

namespace quest {

class RegionQuestData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnRegionQuestNotify(const pbproto::RegionQuestNotify& notify);
  void OnReset() override;

  std::unordered_map<std::int32_t, pbproto::RegionQuestInfo> RegionQuestInfos;
};

}  // namespace quest
