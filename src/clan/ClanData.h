// The player's clan as the server last described it: Info is the clan record
// of the last ClanInfoNotify, none before it arrives and after a login reset.
// A record with an empty uid means the player has no clan. ClanPayList holds the members'
// payment totals of the last ClanPayNotify (an init push replaces it, others update by member,
// activity and turn or append); MiningMarks the mine slots the clan marked in the mining contest.
//
//   const auto& info = agent.Get<clan::ClanData>().Info;
//   std::string uid = info ? info->Uid : std::string();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/clan.pb.h"
#include "net/messages/item.pb.h"

#include "core/GameDataNode.h"

namespace clan {

// The ClanData change flags: RedPacket is raised when the clan's red packets changed, MiningMark
// when a push changed the clan's marks of mining-contest mine slots, DiscountAward when the clan
// discount's award came (DiscountAwards; its reward box: ClanAwardPresenter).
enum class ClanEnumFlag : std::int32_t { None = 0, RedPacket = 1, MiningMark = 2, DiscountAward = 4 };

class ClanData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::shared_ptr<const pbproto::ClanInfo> Info;
  std::vector<pbproto::ClanPayInfo> ClanPayList;
  // The clan's mining-contest marks by mine slot key ("<mine id>_<slot>"): true when marked.
  std::map<std::string, bool> MiningMarks;
  // The rewards of this frame's clan discount awards, one list a push, waiting for the reward box;
  // emptied at the frame's end and by the presenter that shows them.
  std::vector<std::vector<pbproto::ItemShowInfo>> DiscountAwards;

  // The clan uid of Info; empty without a clan or before the record arrives.
  std::string Uid() const;
  void OnClanInfoNotify(const pbproto::ClanInfoNotify& msg);
  void OnClanPayNotify(const pbproto::ClanPayNotify& msg);
  // An init push replaces the marks, others set them by mine slot; MiningMark only on a change.
  void OnClanMiningMarkNotify(const pbproto::ClanMiningMarkNotify& msg);
  // The award push of the clan discount (show type 7) keeps its rewards for the reward box.
  void OnItemShowNotify(const pbproto::ItemShowNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override { DiscountAwards.clear(); }
};

}  // namespace clan
