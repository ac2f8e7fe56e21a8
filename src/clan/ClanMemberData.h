// The members of the player's clan as the server last pushed them, by player uid;
// none before the first member list arrives (and again after a login reset).
//
//   const auto& members = agent.Get<clan::ClanMemberData>().members;
//   if (members && members->size() < 2) ShowAlone();
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/GameDataNode.h"
#include "net/messages/clan.pb.h"

namespace clan {

class ClanMemberData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::optional<std::map<std::string, pbproto::ClanMemberInfo>> members;

  void OnClanMemberNotify(const pbproto::ClanMemberNotify& msg);
  void OnReset() override;
};

}  // namespace clan
