#include "activity/draws/TreasureBowlData.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "activity/ActivitySend.h"
#include "config/ActivityTreasurePotTable.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "net/ProtoEvent.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_TreasureBowlData {

std::int32_t Saturate(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

platform::Task<> OpenRewardsLater(std::vector<pbproto::ItemShowInfo> rewards) {
  co_await platform::Delay(1.0);
  ui::UIHelper::OpenGetRewardDialog(std::move(rewards), {}).Forget();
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

const std::vector<pbproto::TreasurePotInfo> kNoPots;
const std::vector<pbproto::TreasurePotHistoryInfo> kNoHistory;

}  // namespace detail_TreasureBowlData

namespace dtb = detail_TreasureBowlData;

void TreasureBowlData::OnActivityTreasurePotNotify(const pbproto::ActivityTreasurePotNotify& notify) {
  dtb::MergeByKey(HistoryList, notify.History, notify.IsInit, [](const pbproto::TreasurePotHistoryInfo& r) { return r.HistoryTS; });
  // The history is read newest first, row by row: it is put in that order once per push.
  std::stable_sort(HistoryList.begin(), HistoryList.end(),
                   [](const auto& a, const auto& b) { return a.HistoryTS > b.HistoryTS; });
  dtb::MergeByKey(InfoList, notify.InfoList, notify.IsInit, [](const pbproto::TreasurePotInfo& r) { return r.Index; });
  SetDirty(TreasureBowlDataFlag::Base);
}

void TreasureBowlData::OnActivityTreasurePotEndNotify(const pbproto::ActivityTreasurePotEndNotify&) {
  InfoList.clear();
  SetDirty(TreasureBowlDataFlag::Clean);
}

void TreasureBowlData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify) {
  if (notify.showType != pbproto::ItemShowType::ItemShowTreasurePot) return;
  dtb::OpenRewardsLater(notify.infoList).Forget();
}

void TreasureBowlData::OnReset() {
  GameDataNode::OnReset();
  HistoryList.clear();
  InfoList.clear();
}

void TreasureBowlHelper::DoActivityTreasurePotRequest(std::int32_t activityId, std::int32_t index, pbproto::TreasurePotReqType type) {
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
  std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
  return candidates[pick(Random())];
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

bool TreasureBowlHelper::CheckIsGetAllAward(const config::ActivityTreasurePotTable* table) { return GetTreasureAwardCount(table) == 3; }

bool TreasureBowlHelper::CheckIsGetHaveAward(const config::ActivityTreasurePotTable* table) { return GetTreasureAwardCount(table) > 0; }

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

std::vector<TreasureBowlProbabilityInfo> TreasureBowlHelper::GeTreasureBowlProbabilityInfos(const config::ActivityTreasurePotTable* table,
                                                                                            std::int32_t index) {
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

std::mt19937& TreasureBowlHelper::Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

TreasureBowlData* TreasureBowlHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<TreasureBowlData>() : nullptr;
}

}  // namespace activity

NET_PROTO_EVENTS(activity::TreasureBowlData, &activity::TreasureBowlData::OnActivityTreasurePotNotify,
                 &activity::TreasureBowlData::OnActivityTreasurePotEndNotify, &activity::TreasureBowlData::ItemShowNotifyEvent)
