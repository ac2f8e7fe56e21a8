// The strategy layer's running buffs by buff id; each frame drops the buffs whose
// expiry time the server clock has passed.
//
//   for (const auto& [id, buff] : agent.Get<camp::SlgBBuffData>().Buffs()) Show(id, buff.ExpireTime);
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/slgbuff.pb.h"

namespace camp {

class SlgBBuffData : public core::GameDataNode, public core::IPreloadNode {
 public:
  const std::map<std::int32_t, pbproto::SlgBuffInfo>& Buffs() const { return _buff; }

  void HandleEvent(const pbproto::SlgBuffNotify& msg);
  void OnReset() override;
  // The expiry pass: runs once per frame.
  void Update() override;

 private:
  std::map<std::int32_t, pbproto::SlgBuffInfo> _buff;
  std::vector<std::int32_t> _remove;
};

}  // namespace camp
