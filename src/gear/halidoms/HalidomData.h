// The player's halidoms as the server keeps them: one record per halidom id in the server's
// order, and the total power and camp score the pending engraving result would give. A push
// merges by id (an initial push replaces the list), overwrites both totals (0 when absent) and
// marks the node changed. Emptied before each game login; the login's push refills it.
//
//   for (const pbproto::HalidomInfo& h : agent.Get<gear::HalidomData>().halidomInfos) ...
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/halidom.pb.h"

namespace gear {

class HalidomData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnHalidomNotify(const pbproto::HalidomNotify& msg);
  void OnReset() override;

  std::vector<pbproto::HalidomInfo> halidomInfos;
  std::int64_t changeTotalForce = 0;
  std::int64_t changeTotalCampScore = 0;
};

}  // namespace gear
