/*
 * Turns server pushes into the contest's state and keeps the lookups derived from it in step. A
 * mine slot push is merged into Infos first; the index by occupant, the player's defending heroes
 * and the dominant clans are then derived from the result, in that order, because each step reads
 * what an earlier one wrote. The other handlers copy or merge their message independently. All but
 * the rewards handler end in SetDirty, which also settles whether the defending heroes changed.
 * OnReset empties the whole node between accounts.
 */
#include "contest/mining/LodeData.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "player/PlayerData.h"

namespace contest {

// Each field is overwritten, lists included, so a push replaces the earlier facts and merges
// nothing.
void LodeData::OnBaseInfoNotify(const pbproto::MiningNotify& msg) {
  // The wire's times are unsigned 32 bits: widened without sign extension.
  _StartTime = static_cast<std::int64_t>(msg.StartTime);
  _EndTime = static_cast<std::int64_t>(msg.EndTime);
  _ShowEndTime = static_cast<std::int64_t>(msg.ShowEndTime);
  _ServerList = msg.ServerList;
  regionInfos = msg.InfoList;
  _Ticker = msg.Ticker;
  _BuffId = msg.ItemId;
  _ExtraAddEndTime = static_cast<std::int64_t>(msg.ExtraAddEndTime);
  _Turn = msg.Turn();
  _RankAwardSeason = msg.RankAwardSeason();
  SetDirty();
}

// SlotClanInfos keeps pointers into the pits of slots a push did not name; growing Infos must move
// the slots' pit maps (their nodes stay where they are), never copy them.
static_assert(std::is_nothrow_move_constructible_v<MiningSlot>);

namespace detail_LodeData {

// The id fills the upper 32 bits and the slot the lower: id 3, slot 1 gives 3 * 2^32 + 1 =
// 12884901889. The unsigned cast stops a negative slot from spreading its sign over the id.
std::int64_t SlotIndexKey(std::int32_t id, std::int32_t slot) {
  return (static_cast<std::int64_t>(id) << 32) | static_cast<std::uint32_t>(slot);
}

}  // namespace detail_LodeData

void LodeData::OnSlotNotify(const pbproto::MiningSlotNotify& msg) {
  const std::vector<std::size_t> touched = UpDateInfos(msg);
  RebuildPlayInfos();
  UpdateOurUpHeroUIDs();
  // A slot the push did not name keeps its pits, so its dominant clan stands; an init push names
  // every slot it keeps.
  if (msg.isInit) SlotClanInfos.clear();
  // The touched slots come as positions, not pointers, because Infos may have moved its elements
  // while it grew.
  for (std::size_t at : touched) UpdateSlotClan(Infos[at]);
  SetDirty();
}

std::vector<std::size_t> LodeData::UpDateInfos(const pbproto::MiningSlotNotify& msg) {
  using detail_LodeData::SlotIndexKey;
  // The index holds positions in Infos, so the two are emptied together.
  if (msg.isInit) {
    Infos.clear();
    _slotIndex.clear();
  }
  std::vector<std::size_t> touched;
  for (const pbproto::MiningSlotInfo& info : msg.infoList) {
    if (!info.playerInfo) {
      core::Log::Error([&] {
        return "[LodeData] MiningSlotNotify: pit " + std::to_string(info.index) + " of " + MiningSlot::Key(info.Id, info.slot) +
               " without its record, dropped";
      });
      continue;
    }
    // Infos.size() is the position the new slot is about to take, so the emplace_back below has to
    // follow directly when the key was added. For a known slot the stored position is kept.
    auto [it, added] = _slotIndex.try_emplace(SlotIndexKey(info.Id, info.slot), Infos.size());
    if (added) {
      MiningSlot& slot = Infos.emplace_back();
      slot.Id = info.Id;
      slot.Slot = info.slot;
    }
    // Overwrites a known pit's record where it stands; pits the push does not name keep theirs.
    Infos[it->second].infoList.insert_or_assign(info.index, *info.playerInfo);
    // This check just skips runs of the same slot. Positions 0, 0, 2, 0 are collected as 0, 2, 0,
    // and the sort and unique below reduce them to 0, 2.
    if (touched.empty() || touched.back() != it->second) touched.push_back(it->second);
  }
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  return touched;
}

void LodeData::RebuildPlayInfos() {
  // Emptied in place: the occupants' entries keep their storage from push to push.
  for (auto& [player, pits] : PlayInfos) pits.clear();
  for (const MiningSlot& slot : Infos) {
    for (const auto& [index, pit] : slot.infoList) PlayInfos[pit.playerID].push_back(&pit);
  }
  // Occupants who left their last pit are removed, so finding a player in PlayInfos means that
  // player holds a pit.
  std::erase_if(PlayInfos, [](const auto& entry) { return entry.second.empty(); });
}

void LodeData::UpdateSlotClan(const MiningSlot& slot) {
  // Per clan: the number of its pits and the first of them in pit order. The keys view strings
  // inside the slot, which outlives this call.
  std::unordered_map<std::string_view, std::pair<std::size_t, const pbproto::MiningPlayerInfo*>> groups;
  for (const auto& [index, pit] : slot.infoList) {
    if (pit.clanUID.empty()) continue;  // players without a clan never dominate
    auto& group = groups[pit.clanUID];
    if (group.first++ == 0) group.second = &pit;
  }
  const pbproto::MiningPlayerInfo* dominant = nullptr;
  const std::size_t pits = slot.infoList.size();
  // Two clans cannot both hold more than half, so the unordered walk still gives a definite
  // result. Of four pits, 2 are not enough (4 > 4 fails) and 3 are (6 > 4).
  for (const auto& [clan, group] : groups) {
    // More than half of all pits, free ones included.
    if (group.first * 2 > pits) {
      dominant = group.second;
      break;
    }
  }
  // Null is stored too, so a clan that lost its majority does not linger.
  SlotClanInfos[slot.Key()] = dominant;
}

// Works on PlayInfos through MyPits, so RebuildPlayInfos has to run first. The change against the
// previous pass is judged later, in SetDirty.
void LodeData::UpdateOurUpHeroUIDs() {
  ourUpHeroUIDs.Clear();
  const auto& mine = MyPits();
  for (const pbproto::MiningPlayerInfo* pit : mine) {
    if (!pit->battlePlan) continue;
    for (const pbproto::HeroInfo& hero : pit->battlePlan->heroList) ourUpHeroUIDs.Add(hero.HeroUid);
  }
}

const std::vector<const pbproto::MiningPlayerInfo*>& LodeData::MyPits() const {
  static const std::vector<const pbproto::MiningPlayerInfo*> kNone;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return kNone;
  const std::string& me = agent->Get<player::PlayerData>().GetPlayerUID();
  // Free pits are indexed under the empty id; looking it up would return them as the player's own.
  if (me.empty()) return kNone;
  auto it = PlayInfos.find(me);
  return it == PlayInfos.end() ? kNone : it->second;
}

void LodeData::SetDirty() {
  if (ourUpHeroUIDs.EndUpdate()) GameDataNode::SetDirty(Flag::MyLodeUp);
  GameDataNode::SetDirty();
}

void LodeData::OnGiftInfoNotify(const pbproto::PlayerGiftNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      giftData, msg.infoList, msg.isInit,
      [](const pbproto::GiftInfo& held, const pbproto::GiftInfo& got) { return held.ID == got.ID; });
  SetDirty();
}

void LodeData::HandleNotify(const pbproto::CombatRecordsNotify& msg) {
  // The type is checked before the merge, because an init push of another fight type would
  // otherwise wipe the mining records.
  if (msg.CombatType != pbproto::CombatType::Mining) return;
  core::GameDataNodeHelper::AddOrUpdate(recordInfos, msg.RecordList, msg.isInit,
                                        [](const pbproto::CombatRecordInfo& held, const pbproto::CombatRecordInfo& got) {
                                          return held.CombatUid == got.CombatUid;
                                        });
  SetDirty();
}

void LodeData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg) {
  if (msg.showType != pbproto::ItemShowType::ItemShowMining) return;
  // Replaces rewards not yet taken; they do not add up.
  _rewards = msg.infoList;
  _hasRewards = true;
}

std::vector<pbproto::ItemShowInfo> LodeData::TakeRewards() {
  std::vector<pbproto::ItemShowInfo> out;
  // The swap hands the list over and leaves the member empty in one step.
  out.swap(_rewards);
  _hasRewards = false;
  return out;
}

// After a reset both times are 0, so this is false for any real clock time.
bool LodeData::InTime() const {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  return _StartTime <= now && now <= _EndTime;
}

const MiningSlot* LodeData::FindSlot(std::int32_t id, std::int32_t slot) const {
  auto it = _slotIndex.find(detail_LodeData::SlotIndexKey(id, slot));
  return it == _slotIndex.end() ? nullptr : &Infos[it->second];
}

const pbproto::MiningPlayerInfo* LodeData::SlotClanInfo(std::int32_t id, std::int32_t slot) const {
  auto it = SlotClanInfos.find(MiningSlot::Key(id, slot));
  return it == SlotClanInfos.end() ? nullptr : it->second;
}

void LodeData::OnReset() {
  GameDataNode::OnReset();
  // A relogin (also a silent one, or another account) starts from nothing: the next pushes refill
  // the contest, and nothing of the account that left stays visible.
  Infos.clear();
  _slotIndex.clear();
  PlayInfos.clear();
  // A fresh store also forgets the previous pass, so the next account's heroes are not compared
  // with those of the one that left.
  ourUpHeroUIDs = hero::UIDStore();
  SlotClanInfos.clear();
  _Ticker = 0;
  _StartTime = _EndTime = _ShowEndTime = 0;
  _ServerList.clear();
  regionInfos.clear();
  _BuffId = 0;
  _ExtraAddEndTime = 0;
  _Turn = 0;
  _RankAwardSeason = 0;
  giftData.clear();
  recordInfos.clear();
  _rewards.clear();
  _hasRewards = false;
}

}  // namespace contest

NET_PROTO_EVENTS(contest::LodeData, &contest::LodeData::OnBaseInfoNotify, &contest::LodeData::OnSlotNotify,
                 &contest::LodeData::OnGiftInfoNotify, &contest::LodeData::HandleNotify, &contest::LodeData::ItemShowNotifyEvent)
