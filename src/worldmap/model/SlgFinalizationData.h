// The season's finalization: the clan leader sorts members into the reward classes of the
// season's award table, and each allocated member claims its class's reward.
// SlgFinalizationData holds the server's allocations and times; SlgFinalizationHelper
// answers the season reward screens, sends the allocation and claim requests and decides
// the red dot of the season's entries. The login reset empties all of it.
//
//   if (worldmap::SlgFinalizationHelper::ShowRedDot()) ShowRedDot();
//   worldmap::SlgFinalizationHelper::Allocation(selected, cls);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "net/messages/slgterritory.pb.h"

namespace core {
class GameAgentBase;
}

namespace worldmap {

class SlgFinalizationData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::SlgFinalizationPlayer> finalizationPlayerInfos;
  std::int32_t ConditionId = 0;
  std::int64_t FinalizationTime = 0;
  std::int64_t FinalizationEndTime = 0;

  void OnSlgFinalizationNotify(const pbproto::SlgFinalizationNotify& message);
  void OnReset() override;
};

class SlgFinalizationHelper {
 public:
  static std::int32_t GetConditionId(core::GameAgentBase& agent);
  static std::int64_t GetFinalizationTime(core::GameAgentBase& agent);
  static std::int64_t GetFinalizationEndTime(core::GameAgentBase& agent);
  // The allocations of the class, in list order.
  static std::vector<pbproto::SlgFinalizationPlayer> GetFinalizationInfo(std::int32_t cls);
  // Allocations per class; meInfo = the player's own allocation (the last one), or null.
  static std::map<std::int32_t, std::int32_t> GetFinalizationCount(const pbproto::SlgFinalizationPlayer** meInfo);
  static std::vector<std::string> GetFinalizationPlayerUid();
  static void Allocation(const std::vector<pbproto::SlgClanMemberInfo>& uids, std::int32_t curClass);
  static void ReceiveReward(const std::string& playUid, const std::string& clanUid);
  // The player has an allocation whose reward is not claimed.
  static bool HadAward();
  // The leader still has members to allocate to a class with room.
  static bool AllocationRedDot();
  static bool ShowRedDot() { return AllocationRedDot() || HadAward(); }
};

}  // namespace worldmap
