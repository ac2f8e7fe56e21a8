// The server's per-feature overrides of the "server open days" condition of unlock rows, as
// the last PlayerPecSysUnlockNotify gave them: each push replaces them all.
//
//   auto& overrides = agent.Get<unlock::SystemUnlockData>();
//   if (auto it = overrides.SystemNameValue.find(row.Name); it != overrides.SystemNameValue.end()) days = it->second.Value;
#pragma once

#include <map>
#include <string>

#include "core/GameDataNode.h"
#include "net/messages/playervalue.pb.h"

namespace unlock {

class SystemUnlockData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // By row Name; empty after creation and every reset.
  std::map<std::string, pbproto::SysUnlockInfo, std::less<>> SystemNameValue;

  void HandlePlayerPecSysUnlockNotify(const pbproto::PlayerPecSysUnlockNotify& msg);
  void OnReset() override;
};

}  // namespace unlock
