// The player's equipment as the server keeps it: one record per piece uid, in
// the order the server sent them. A push merges by uid (an initial push replaces
// the list), then removes the uids of delList, and marks the node changed for
// the frame. Records are replaced, never changed in place: references into
// infolist hold until the next push.
//
//   auto& equips = agent.Get<gear::EquipData>();
//   for (const pbproto::EquipInfo& piece : equips.infolist) ...
//   equips.SendReq(putOn);   // a request the caller filled
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/equip.pb.h"

namespace gear {

class EquipData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void HandleEvent(const pbproto::EquipNotify& msg);
  void OnReset() override;

  // Sent on the main connection as the caller filled them; dropped while it is closed.
  void SendReq(const pbproto::EquipPutOnRequest& req);
  void SendReq(const pbproto::EquipTakeOffRequest& req);
  void SendReq(const pbproto::EquipForgeRequest& req);
  void SendReq(const pbproto::EquipWordRequest& req);
  void SendReq(const pbproto::EquipSetLockRequest& req);
  void SendReq(const pbproto::EquipAwakeEatRequest& req);
  void SendReq(const pbproto::EquipAwakeRequest& req);

  std::vector<pbproto::EquipInfo> infolist;

  // What the checks read of a record's Equip row, copied once per push: the walks over the bag
  // read no row. `found` false: the record has no row.
  struct RowFacts {
    bool found = false;
    std::int32_t type = 0, quality = 0, star = 0, eatExp = 0, awakeExp = 0;
  };
  // The records by wearer and the unworn ones by their row's type, as indexes into infolist in
  // list order, with each record's row facts; built on first use after a push (or after the
  // list was resized or moved).
  struct Index {
    std::vector<RowFacts> rows;
    std::unordered_map<std::string, std::vector<std::size_t>> byOwner;
    std::unordered_map<std::int32_t, std::vector<std::size_t>> bagByType;
    // The uids of the unworn records, and per (type, quality, star) of a forged piece the
    // highest running total of its food's experience in list order (filled on first use).
    std::unordered_set<std::string> bagUids;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int64_t> forgeFoodPeak;
    const std::vector<std::size_t>& Owned(const std::string& owner) const;
    const std::vector<std::size_t>& Bag(std::int32_t type) const;
  };
  Index& GetIndex();

  // The power of the record at an index of infolist, with its own words, for a wearer's race
  // (0 to 7); computed once per push. `compute` gives it when not yet known.
  template <class F>
  std::int64_t CachedForce(std::size_t index, std::int32_t race, F&& compute) {
    if (race < 0 || race >= kRaces || index >= infolist.size()) return compute();
    auto& cache = forceCache_[race];
    if (cache.size() != infolist.size()) cache.assign(infolist.size(), kUnknown);
    if (cache[index] == kUnknown) cache[index] = compute();
    return cache[index];
  }

 private:
  static constexpr std::int32_t kRaces = 8;
  static constexpr std::int64_t kUnknown = -1;
  void ClearForces();
  std::vector<std::int64_t> forceCache_[kRaces];
  Index index_;
  bool indexBuilt_ = false;
  const pbproto::EquipInfo* indexData_ = nullptr;
  std::size_t indexSize_ = 0;
};

}  // namespace gear
