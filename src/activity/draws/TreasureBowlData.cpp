#include "activity/draws/TreasureBowlData.h"

#include <algorithm>
#include <limits>
#include <map>
#include <type_traits>
#include <unordered_map>

#include "activity/ActivitySend.h"
#include "config/ActivityTreasurePotTable.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "net/ProtoEvent.h"
#include "platform/engine/Random.h"

namespace activity {

namespace detail_TreasureBowlData {

std::int32_t Saturate(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The row behind an opened pot; null when the table or the row is missing.
const config::ActivityTreasurePot* Row(const config::ActivityTreasurePotTable* table, const pbproto::TreasurePotInfo& pot) {
  return table ? table->Get(pot.TreasurePotID) : nullptr;
}

bool IsItemPot(const config::ActivityTreasurePotTable* table, const pbproto::TreasurePotInfo& pot) {
  const config::ActivityTreasurePot* row = Row(table, pot);
  return row && row->IsItem == 1;
}

// GameDataNodeHelper::AddOrUpdateWithDirty's list merge (a full push replaces the list; otherwise
// each record replaces the first held one of its key or is appended; every merged record is
// marked), with the held keys indexed once, so that an update of a history of a thousand
// records does not compare each one with every held record.
template <class Record, class Key>
void MergeByKey(std::vector<Record>& held, const std::vector<Record>& pushed, bool isInit, Key key) {
  if (isInit) {
    held = pushed;
    for (Record& r : held) {
      r.OnUpdate(nullptr);
      r.SetIsDirty(true);
    }
    return;
  }
  std::unordered_map<std::int32_t, std::size_t> place;
  place.reserve(held.size() + pushed.size());
  for (std::size_t i = 0; i < held.size(); ++i) place.try_emplace(key(held[i]), i);
  for (const Record& incoming : pushed) {
    auto [it, added] = place.try_emplace(key(incoming), held.size());
    Record record = incoming;
    if (added) {
      record.OnUpdate(nullptr);
      held.push_back(std::move(record));
    } else {
      record.OnUpdate(&held[it->second]);
      held[it->second] = std::move(record);
    }
    held[it->second].SetIsDirty(true);
  }
}

// The history's merge: MergeByKey's result (a full push replaces the list; otherwise each record
// replaces the first held one of its HistoryTS or is appended; every merged record is marked),
// ordered newest first by a stable sort on HistoryTS, which the list keeps between pushes. The
// records are copied once, in their final order and over the held ones (whose award lists keep
// their storage): a history of a thousand records is not sorted again when it is already in order,
// and a held record is found by a binary search of the ordered list instead of through a table
// of every held key.
using History = pbproto::TreasurePotHistoryInfo;

bool NewerFirst(const History& a, const History& b) { return a.HistoryTS > b.HistoryTS; }

// A record that keeps DirtyInfo's OnUpdate compares nothing with the record it replaces, so an
// update is assigned over the held record in place.
constexpr bool kPlainHistoryUpdate =
    std::is_same_v<decltype(&History::OnUpdate), void (pbproto::DirtyInfo::*)(const pbproto::IDirtyInfo*)>;

void ReplaceHistory(std::vector<History>& held, const std::vector<History>& pushed) {
  const std::size_t n = pushed.size();
  // The pushed records' places newest first: as they came, reversed, or sorted (stably).
  std::vector<std::uint32_t> order;
  bool reversed = false;
  if (!std::is_sorted(pushed.begin(), pushed.end(), NewerFirst)) {
    reversed = std::adjacent_find(pushed.begin(), pushed.end(),
                                  [](const History& a, const History& b) { return a.HistoryTS >= b.HistoryTS; }) == pushed.end();
    if (!reversed) {
      order.resize(n);
      for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
      std::stable_sort(order.begin(), order.end(),
                       [&](std::uint32_t a, std::uint32_t b) { return NewerFirst(pushed[a], pushed[b]); });
    }
  }
  held.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t from = !order.empty() ? order[i] : reversed ? n - 1 - i : i;
    History& record = held[i];
    record = pushed[from];
    record.OnUpdate(nullptr);
    record.SetIsDirty(true);
  }
}

void UpdateHistory(std::vector<History>& held, const std::vector<History>& pushed) {
  // Held in order after every push; put in order first otherwise, which keeps the first held
  // record of each HistoryTS the first (the sort is stable).
  if (!std::is_sorted(held.begin(), held.end(), NewerFirst)) std::stable_sort(held.begin(), held.end(), NewerFirst);
  const std::size_t ordered = held.size();
  // The appended records by HistoryTS (a push may name a new record twice).
  std::unordered_map<std::int32_t, std::size_t> appended;
  for (const History& incoming : pushed) {
    std::size_t at = held.size();
    const auto it = std::lower_bound(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(ordered), incoming, NewerFirst);
    if (it != held.begin() + static_cast<std::ptrdiff_t>(ordered) && it->HistoryTS == incoming.HistoryTS) {
      at = static_cast<std::size_t>(it - held.begin());
    } else if (const auto a = appended.find(incoming.HistoryTS); a != appended.end()) {
      at = a->second;
    }
    if (at == held.size()) {
      History record = incoming;
      record.OnUpdate(nullptr);
      appended.emplace(incoming.HistoryTS, at);
      held.push_back(std::move(record));
    } else if constexpr (kPlainHistoryUpdate) {
      held[at] = incoming;
    } else {
      History record = incoming;
      record.OnUpdate(&held[at]);
      held[at] = std::move(record);
    }
    held[at].SetIsDirty(true);
  }
  if (held.size() > ordered) {
    // The new records after the held ones of the same HistoryTS, as a stable sort of the whole puts them.
    const auto tail = held.begin() + static_cast<std::ptrdiff_t>(ordered);
    std::stable_sort(tail, held.end(), NewerFirst);
    std::inplace_merge(held.begin(), tail, held.end(), NewerFirst);
  }
}

const std::vector<pbproto::TreasurePotInfo> kNoPots;
const std::vector<pbproto::TreasurePotHistoryInfo> kNoHistory;

}  // namespace detail_TreasureBowlData

namespace dtb = detail_TreasureBowlData;

void TreasureBowlData::OnActivityTreasurePotNotify(const pbproto::ActivityTreasurePotNotify& notify) {
  // The history is read newest first, row by row: it is kept in that order.
  if (notify.IsInit) {
    dtb::ReplaceHistory(HistoryList, notify.History);
  } else {
    dtb::UpdateHistory(HistoryList, notify.History);
  }
  dtb::MergeByKey(InfoList, notify.InfoList, notify.IsInit, [](const pbproto::TreasurePotInfo& r) { return r.Index; });
  SetDirty(TreasureBowlDataFlag::Base);
}

void TreasureBowlData::OnActivityTreasurePotEndNotify(const pbproto::ActivityTreasurePotEndNotify&) {
  InfoList.clear();
  SetDirty(TreasureBowlDataFlag::Clean);
}

void TreasureBowlData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify) {
  if (notify.showType != pbproto::ItemShowType::ItemShowTreasurePot) return;
  Rewards.push_back(notify.infoList);
  SetDirty(TreasureBowlDataFlag::Rewards);
}

void TreasureBowlData::OnReset() {
  GameDataNode::OnReset();
  HistoryList.clear();
  InfoList.clear();
  Rewards.clear();
}

void TreasureBowlHelper::DoActivityTreasurePotRequest(std::int32_t activityId, std::int32_t index,
                                                      pbproto::TreasurePotReqType type) {
  pbproto::ActivityTreasurePotRequest req;
  req.TplID = activityId;
  req.SetIndex(index);
  req.ReqType = type;
  SendOnMain(req);
}

std::int32_t TreasureBowlHelper::GetRamdomPosIndex(std::int32_t allCount) {
  if (allCount <= 0) return 0;
  std::vector<std::int32_t> candidates;
  for (std::int32_t i = 1; i <= allCount; ++i) {
    if (!CheckIndexIsOpened(i)) candidates.push_back(i);
  }
  if (candidates.empty()) return 0;
  return candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
}

bool TreasureBowlHelper::CheckIndexIsOpened(std::int32_t index) { return GetTreasurePotInfo(index) != nullptr; }

const pbproto::TreasurePotInfo* TreasureBowlHelper::GetTreasurePotInfo(std::int32_t index) {
  for (const pbproto::TreasurePotInfo& pot : GeTreasurePotInfos()) {
    if (pot.Index == index) return &pot;
  }
  return nullptr;
}

const std::vector<pbproto::TreasurePotInfo>& TreasureBowlHelper::GeTreasurePotInfos() {
  const TreasureBowlData* data = Data();
  return data ? data->InfoList : dtb::kNoPots;
}

const std::vector<pbproto::TreasurePotHistoryInfo>& TreasureBowlHelper::GeTreasurePotHistoryInfos() {
  const TreasureBowlData* data = Data();
  return data ? data->HistoryList : dtb::kNoHistory;
}

const pbproto::TreasurePotHistoryInfo* TreasureBowlHelper::GeTreasurePotHistoryInfo(std::int32_t index) {
  TreasureBowlData* data = Data();
  if (!data) return nullptr;
  const std::vector<pbproto::TreasurePotHistoryInfo>& list = data->HistoryList;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

std::int32_t TreasureBowlHelper::GetAllTreasurePotRate(const config::ActivityTreasurePotTable* table) {
  std::int64_t rate = 1;
  for (const pbproto::TreasurePotInfo& pot : GeTreasurePotInfos()) {
    if (const config::ActivityTreasurePot* row = dtb::Row(table, pot)) rate += row->Multiplier;
  }
  return dtb::Saturate(rate);
}

std::int32_t TreasureBowlHelper::GetTreasureAwardCount(const config::ActivityTreasurePotTable* table) {
  std::int32_t count = 0;
  for (const pbproto::TreasurePotInfo& pot : GeTreasurePotInfos()) count += dtb::IsItemPot(table, pot) ? 1 : 0;
  return count;
}

bool TreasureBowlHelper::CheckIsAwardIndex(const config::ActivityTreasurePotTable* table, std::int32_t curIndex) {
  const pbproto::TreasurePotInfo* pot = GetTreasurePotInfo(curIndex);
  return pot && dtb::IsItemPot(table, *pot);
}

bool TreasureBowlHelper::CheckIsGetAllAward(const config::ActivityTreasurePotTable* table) {
  return GetTreasureAwardCount(table) == 3;
}

bool TreasureBowlHelper::CheckIsGetHaveAward(const config::ActivityTreasurePotTable* table) {
  return GetTreasureAwardCount(table) > 0;
}

bool TreasureBowlHelper::CheckIsGetCurAward(const config::ActivityTreasurePotTable* table, std::int32_t itemId) {
  for (const pbproto::TreasurePotInfo& pot : GeTreasurePotInfos()) {
    const config::ActivityTreasurePot* row = dtb::Row(table, pot);
    if (row && row->IsItem == 1 && !row->Award.empty() && row->Award[0] == itemId) return true;
  }
  return false;
}

std::int32_t TreasureBowlHelper::GetTreasureBowlAllRatew(const config::ActivityTreasurePotTable* table) {
  if (!table) return 0;
  std::int64_t total = 0;
  for (const config::ActivityTreasurePot& row : table->RawData()) total += row.Weight;
  return dtb::Saturate(total);
}

std::vector<TreasureBowlProbabilityInfo> TreasureBowlHelper::GeTreasureBowlProbabilityInfos(
    const config::ActivityTreasurePotTable* table, std::int32_t index) {
  std::vector<TreasureBowlProbabilityInfo> out;
  if (!table || (index != 0 && index != 1)) return out;
  if (index == 0) {
    for (const config::ActivityTreasurePot& row : table->RawData()) {
      if (row.IsItem == 1) out.emplace_back(0, row.Weight, true, row.Award);
    }
    return out;
  }
  std::map<std::int32_t, std::size_t> place;  // multiplier -> its row in out
  std::vector<std::int64_t> weights;
  for (const config::ActivityTreasurePot& row : table->RawData()) {
    if (row.IsItem != 0) continue;
    auto [it, added] = place.try_emplace(row.Multiplier, out.size());
    if (added) {
      out.emplace_back(row.Multiplier, 0, false, row.Award);
      weights.push_back(0);
    }
    weights[it->second] += row.Weight;
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i].Weight = dtb::Saturate(weights[i]);
  return out;
}

std::int64_t TreasureBowlHelper::GetMoneyNum(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

TreasureBowlData* TreasureBowlHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<TreasureBowlData>() : nullptr;
}

}  // namespace activity

NET_PROTO_EVENTS(activity::TreasureBowlData, &activity::TreasureBowlData::OnActivityTreasurePotNotify,
                 &activity::TreasureBowlData::OnActivityTreasurePotEndNotify, &activity::TreasureBowlData::ItemShowNotifyEvent)
