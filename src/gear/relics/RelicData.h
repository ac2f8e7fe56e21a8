// The player's relics as the server keeps them: one record per relic id in the order first
// received. A non-initial push first works out what it newly reaches against the records held
// (each suit's highest newly completed suit level, each relic's grown multiplier) and shows the
// completion tips for them a frame later; an initial push replaces every record and shows none.
// Emptied before each game login.
//
//   const pbproto::RelicInfo* relic = agent.Get<gear::RelicData>().GetInfo(relicId);
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/relic.pb.h"

namespace gear {

class RelicData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void HandleEvent(const pbproto::RelicNotify& msg);
  void OnReset() override;

  const pbproto::RelicInfo* GetInfo(std::int32_t relicId) const;
  // Every owned relic, in the order first received.
  const std::vector<pbproto::RelicInfo>& Infos() const { return infos_; }

  // What the last non-initial push newly reached: relic id → new multiplier, suit id → the
  // star threshold of its highest newly completed suit level.
  std::map<std::int32_t, std::int32_t> MulUpRelic;
  std::map<std::int32_t, std::int32_t> SuitUpRelic;

 private:
  void Detect(const pbproto::RelicNotify& msg);

  std::vector<pbproto::RelicInfo> infos_;
  std::unordered_map<std::int32_t, std::size_t> byId_;
};

}  // namespace gear
