// The idle rewards (training) as the server last pushed them: when the accumulation
// began, its cap, the rewards so far, the amounts gained since the previous push (for the
// idle battle to fly to its collector), and today's quick collections used.
//
//   const auto& training = agent.Get<home::TrainingData>();
//   for (auto [itemId, amount] : training.newList) Fly(itemId, amount);
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/training.pb.h"

namespace home {

class TrainingData : public core::GameDataNode, public core::IPreloadNode {
 public:
  static constexpr std::int32_t GoldId = 2;

  std::int64_t startTime = 0;
  std::int64_t maxDuration = 0;
  std::vector<pbproto::TrainingDropInfo> itemList;
  std::map<std::int32_t, std::int32_t> newList;
  std::int32_t curFreeQuickTimes = 0;
  std::int32_t curPaidQuickTimes = 0;
  std::int32_t quickAdCount = 0;

  void HandleEvent(const pbproto::TrainingNotify& msg);
  void OnReset() override;
};

void RegisterIdleNodes(core::AgentModule& module);

}  // namespace home
