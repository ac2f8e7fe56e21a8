// The player's jewelry as the server keeps it: one record per piece uid in push
// order, and whether the last re-roll was a lucky one. A push merges by uid (an
// initial push replaces the list), removes the uids of delList and marks the node
// changed. The list is owned here and read in place by the screens.
//
//   for (const pbproto::JewelryInfo& piece : agent.Get<gear::JewelryData>().InfoList) ...
#pragma once

#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/jewelry.pb.h"

namespace gear {

class JewelryData : public core::GameDataNode {
 public:
  void OnJewelryNotify(const pbproto::JewelryNotify& msg);
  // Before each game login: the last account's pieces and luck go, in place.
  void OnReset() override;

  std::vector<pbproto::JewelryInfo> InfoList;
  bool IsLuckey = false;
};

}  // namespace gear
