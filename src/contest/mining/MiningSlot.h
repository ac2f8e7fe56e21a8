// One mine slot of the mining contest: an instance (Slot) of mine Id with its pits by pit index.
// A pit whose record has an empty playerID is free; the pit's number shown to the player is its
// index + 1.
//
//   const contest::MiningSlot* slot = lode.FindSlot(3, 1);
//   for (const auto& [index, pit] : slot->infoList) Show(index + 1, pit.playerName);
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "net/messages/mining.pb.h"

namespace contest {

class MiningSlot {
 public:
  std::int32_t Id = 0;
  std::int32_t Slot = 0;
  std::map<std::int32_t, pbproto::MiningPlayerInfo> infoList;

  // The key that names the slot in the dominant-clan and clan-mark maps: "<Id>_<Slot>".
  static std::string Key(std::int32_t id, std::int32_t slot) { return std::to_string(id) + "_" + std::to_string(slot); }
  std::string Key() const { return Key(Id, Slot); }
  // The pit at that index; null when the slot has none.
  const pbproto::MiningPlayerInfo* Pit(std::int32_t index) const {
    auto it = infoList.find(index);
    return it == infoList.end() ? nullptr : &it->second;
  }
};

}  // namespace contest
