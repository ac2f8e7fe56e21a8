// The alliance's chests (SnakeBox) as the server last listed them: the chest pushes merged by
// chest uid, or the chest list of the alliance brief.
//
//   for (const pbproto::SlgUnionSnakeBoxInfo& chest : agent.Get<clan::UnionChestData>().Chests)
//     if (chest.ExpireTime() > now) ShowChest(chest.Uid());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/slgunion.pb.h"

namespace clan {

class UnionChestData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::SlgUnionSnakeBoxInfo> Chests;

  // With isInit the list replaces the chests; otherwise each chest replaces the one with the same
  // Uid or is appended. The push's delList is not read.
  void OnSlgUnionSnakeBoxNotify(const pbproto::SlgUnionSnakeBoxNotify& notify);
  // The brief's chests become the chest list; a brief without its record changes nothing.
  void OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify);
  // The details' Mine is the player's brief: its chests become the chest list the same way.
  void OnSlgUnionDetailNotify(const pbproto::SlgUnionDetailNotify& notify);
  void OnReset() override;

  // The chests open to the player: not drawn by `playerUid` and not expired at `now` (server
  // seconds), by ExpireTime and then BoxID, both ascending (copies).
  std::vector<pbproto::SlgUnionSnakeBoxInfo> OpenChests(const std::string& playerUid, std::int64_t now) const;
};

}  // namespace clan
