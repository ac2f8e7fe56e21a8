// The player's jewelry as the server keeps it: one record per piece uid in push
// order, and whether the last re-roll was a lucky one. A push merges by uid (an
// initial push replaces the list), removes the uids of delList and marks the node
// changed. The list is owned here and read in place by the screens.
//
//   for (const pbproto::JewelryInfo& piece : agent.Get<gear::JewelryData>().InfoList) ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/jewelry.pb.h"

namespace gear {

class JewelryData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnJewelryNotify(const pbproto::JewelryNotify& msg);
  // Before each game login: the last account's pieces and luck go, in place.
  void OnReset() override;

  std::vector<pbproto::JewelryInfo> InfoList;
  bool IsLuckey = false;

  // What the slot red dots read, worked out once per push (again when the list was resized or
  // moved): whether the bag holds a piece and its highest item id, and each hero's first piece
  // per slot index (item ids).
  struct SlotFacts {
    bool anyBag = false;
    std::int32_t bestBag = 0;
    std::unordered_map<std::string, std::map<std::int32_t, std::int32_t>> worn;
  };
  const SlotFacts& CurrentSlotFacts();

 private:
  SlotFacts facts_;
  bool factsValid_ = false;
  const pbproto::JewelryInfo* factsData_ = nullptr;
  std::size_t factsSize_ = 0;
};

}  // namespace gear
