// The mining contest as the server pushed it: its times and servers, every mine slot with its
// pits, the pits indexed by occupant, the dominant clan of each mine slot, the heroes defending
// the player's own pits, the gift shop's purchase counts, the mining fight records and the last
// mining rewards until the result screen takes them. It changes only through server pushes.
//
//   auto& lode = agent.Get<contest::LodeData>();
//   if (lode.IsDirty()) Refresh();                                   // a screen, each frame
//   if (lode.IsDirty(contest::LodeData::Flag::MyLodeUp)) Remark();   // the defending heroes moved
//   const pbproto::MiningPlayerInfo* clan = lode.SlotClanInfo(3, 1); // null: no dominant clan
//
// PlayInfos and SlotClanInfos point into Infos and are rebuilt after every mine slot push, so a
// pointer taken from them lives until the next MiningSlotNotify.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "contest/mining/MiningSlot.h"
#include "core/GameDataNode.h"
#include "hero/data/UIDStore.h"
#include "net/messages/activity.pb.h"
#include "net/messages/combat.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/mining.pb.h"
#include "net/messages/player.pb.h"

namespace contest {

class LodeData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class Flag : std::int32_t { None = 0, MyLodeUp = 1 };
  using GameDataNode::SetDirty;

  // Every mine slot known, in the order in which the server first sent it.
  std::vector<MiningSlot> Infos;
  // The pits by occupant's player id (free pits under the empty id), in slot and pit order.
  std::unordered_map<std::string, std::vector<const pbproto::MiningPlayerInfo*>> PlayInfos;
  // The heroes defending the player's own pits: this pass and the one before.
  hero::UIDStore ourUpHeroUIDs;
  // Per mine slot key: a pit of the slot's dominant clan, or null when no clan dominates.
  std::map<std::string, const pbproto::MiningPlayerInfo*> SlotClanInfos;
  // Mining fights used (against MiningFightFreeTimes).
  std::int32_t _Ticker = 0;
  // Unix seconds; _StartTime 0: no contest scheduled. Widened from the wire's unsigned 32 bits.
  std::int64_t _StartTime = 0;
  std::int64_t _EndTime = 0;
  std::int64_t _ShowEndTime = 0;
  std::vector<std::int32_t> _ServerList;
  std::vector<pbproto::RegionInfo> regionInfos;
  // The item id of the player's output buff and the Unix second it ends.
  std::int32_t _BuffId = 0;
  std::int64_t _ExtraAddEndTime = 0;
  std::int32_t _Turn = 0;
  std::int32_t _RankAwardSeason = 0;
  std::vector<pbproto::GiftInfo> giftData;
  std::vector<pbproto::CombatRecordInfo> recordInfos;

  void OnBaseInfoNotify(const pbproto::MiningNotify& msg);
  void OnSlotNotify(const pbproto::MiningSlotNotify& msg);
  void OnGiftInfoNotify(const pbproto::PlayerGiftNotify& msg);
  // Mining fight records only (CombatType Mining); others are ignored.
  void HandleNotify(const pbproto::CombatRecordsNotify& msg);
  // Keeps the rewards of show type ItemShowMining; does not mark the node dirty.
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg);

  // The kept rewards, handed out once; empty when none are kept.
  std::vector<pbproto::ItemShowInfo> TakeRewards();
  bool HasRewards() const { return _hasRewards; }
  // _StartTime <= now <= _EndTime by the server clock.
  bool InTime() const;
  // Rebuilds ourUpHeroUIDs from the player's own pits.
  void UpdateOurUpHeroUIDs();
  // Sets MyLodeUp when the defending heroes changed, then marks the node changed this frame.
  void SetDirty() override;

  // The mine slot of that mine and slot number; null when unknown.
  const MiningSlot* FindSlot(std::int32_t id, std::int32_t slot) const;
  // The dominant clan's pit of the mine slot; null when none dominates or the slot is unknown.
  const pbproto::MiningPlayerInfo* SlotClanInfo(std::int32_t id, std::int32_t slot) const;
  // The player's own pits (empty without any).
  const std::vector<const pbproto::MiningPlayerInfo*>& MyPits() const;

  // Before a login: everything held belongs to the account that leaves.
  void OnReset() override;

 private:
  // Merges the pits; returns the positions in Infos of the slots the push touched.
  std::vector<std::size_t> UpDateInfos(const pbproto::MiningSlotNotify& msg);
  void RebuildPlayInfos();
  void UpdateSlotClan(const MiningSlot& slot);

  // The position in Infos of each mine slot, keyed by id and slot number.
  std::unordered_map<std::int64_t, std::size_t> _slotIndex;

  std::vector<pbproto::ItemShowInfo> _rewards;
  bool _hasRewards = false;
};

}  // namespace contest
