// The player's clan as the server last described it: Info is the clan record
// of the last ClanInfoNotify, none before it arrives and after a login reset.
// A record with an empty uid means the player has no clan. ClanPayList holds the members'
// payment totals of the last ClanPayNotify (an init push replaces it, others update by member,
// activity and turn or append).
//
//   const auto& info = agent.Get<clan::ClanData>().Info;
//   std::string uid = info ? info->Uid : std::string();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/clan.pb.h"

#include "core/GameDataNode.h"

namespace clan {

// The ClanData change flags: RedPacket is raised when the clan's red packets changed.
enum class ClanEnumFlag : std::int32_t { None = 0, RedPacket = 1 };

class ClanData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::shared_ptr<const pbproto::ClanInfo> Info;
  std::vector<pbproto::ClanPayInfo> ClanPayList;

  // The clan uid of Info; empty without a clan or before the record arrives.
  std::string Uid() const;
  void OnClanInfoNotify(const pbproto::ClanInfoNotify& msg);
  void OnClanPayNotify(const pbproto::ClanPayNotify& msg);
  void OnReset() override;
};

}  // namespace clan
