#include "quest/model/QuestData.h"

#include <algorithm>
#include <string>

#include "config/ActivityTable.h"
#include "config/QuestTable.h"
#include "config/SevenDayQuestTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/QuestModel.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestServices.h"

namespace quest {

namespace detail_QuestData {

const config::QuestTable* Quests() {
  const auto& table = config::QuestTable::Instance();
  return table.IsLoaded() ? &table : nullptr;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Whether an update of this record starts the completion banner.
bool WantsTip(const QuestData& node, const pbproto::QuestInfo& info) {
  using pbproto::QuestType;
  const auto* table = Quests();
  const config::Quest* row = table ? table->Get(info.QuestID) : nullptr;
  if (!row) return false;
  if (row->Type == QuestType::QuestDailyLiveness || row->Type == QuestType::QuestWeeklyLiveness) return false;
  if (info.State == pbproto::QuestStateType::QuestStateInProcess &&
      !Contains(config::ClientParameterTable::QuestShowType, static_cast<std::int32_t>(row->Type))) {
    return false;
  }
  if (row->Type == QuestType::QuestSevenDay && !node.CheckSevenDay(*row)) return false;
  if (row->Type == QuestType::QuestActivity && !node.CheckActivityDay(*row)) return false;
  return true;
}

}  // namespace detail_QuestData

void QuestData::AddToDict(const pbproto::QuestInfo& info) { InfoDict.insert_or_assign(info.QuestID, info); }

namespace detail_QuestData {

// The push's records in QuestID order (stable: records of one id keep the push's order). A push
// already in that order, or in its reverse without a repeated id, is taken as it is, unsorted.
std::vector<const pbproto::QuestInfo*> ByQuestId(const std::vector<pbproto::QuestInfo>& list) {
  std::vector<const pbproto::QuestInfo*> sorted;
  sorted.reserve(list.size());
  const auto byId = [](const pbproto::QuestInfo& a, const pbproto::QuestInfo& b) { return a.QuestID < b.QuestID; };
  if (std::is_sorted(list.begin(), list.end(), byId)) {
    for (const pbproto::QuestInfo& info : list) sorted.push_back(&info);
  } else if (std::adjacent_find(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.QuestID <= b.QuestID; }) ==
             list.end()) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) sorted.push_back(&*it);
  } else {
    for (const pbproto::QuestInfo& info : list) sorted.push_back(&info);
    std::ranges::stable_sort(sorted, {}, [](const pbproto::QuestInfo* q) { return q->QuestID; });
  }
  return sorted;
}

std::int32_t IdOf(std::int32_t id) { return id; }
std::int32_t IdOf(const pbproto::QuestInfo* info) { return info->QuestID; }

// What InfoDict.clear() and insert_or_assign of every record make (each pushed id with its last
// record, nothing else), with the held records of ids the push names again assigned in place:
// an initial push of thousands of quests, which comes at every login and mostly names the quests
// held already, then frees and allocates none of them. `records` is in QuestID order.
void ReplaceAll(QuestData::InfoMap& dict, const std::vector<const pbproto::QuestInfo*>& records) {
  const std::size_t heldBefore = dict.size();
  std::size_t named = 0;  // held ids the push names
  dict.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const pbproto::QuestInfo& info = *records[i];
    auto [it, added] = dict.try_emplace(info.QuestID, info);
    if (added) continue;
    it->second = info;
    // A repeated id follows its first record (the order is by id): only the first counts.
    if (i == 0 || records[i - 1]->QuestID != info.QuestID) ++named;
  }
  if (named == heldBefore) return;
  const auto pushed = [&](std::int32_t id) {
    return std::binary_search(records.begin(), records.end(), id, [](const auto& a, const auto& b) { return IdOf(a) < IdOf(b); });
  };
  std::erase_if(dict, [&](const auto& entry) { return !pushed(entry.first); });
}

}  // namespace detail_QuestData

void QuestData::OnQuestNotify(const pbproto::QuestNotify& notify) {
  using namespace detail_QuestData;
  const std::vector<const pbproto::QuestInfo*> sorted = ByQuestId(notify.infoList);
  // The prerequisite index of the quest table, read once for the push.
  const config::QuestTable* table = Quests();
  const auto isPrerequisite = [table](std::int32_t id) { return table && table->PreQuest.contains(id); };
  if (notify.isInit) {
    core::Log::Info([&] { return "[QuestData] OnQuestNotify " + std::to_string(sorted.size()); });
    ReplaceAll(InfoDict, sorted);
    // The records of the prerequisites the push names: InfoDict now holds exactly the pushed ids,
    // each with its last record, so the smaller of the push and the prerequisite index is walked.
    if (table && table->PreQuest.size() < sorted.size()) {
      for (const auto& [id, next] : table->PreQuest) {
        if (const auto it = InfoDict.find(id); it != InfoDict.end()) PreInfos.insert_or_assign(id, it->second);
      }
    } else {
      for (const pbproto::QuestInfo* info : sorted) {
        if (isPrerequisite(info->QuestID)) PreInfos.insert_or_assign(info->QuestID, *info);
      }
    }
    SetDirty();
    return;
  }
  for (const pbproto::QuestInfo* info : sorted) {
    AddToDict(*info);
    const bool moving =
        info->State == pbproto::QuestStateType::QuestStateInProcess || info->State == pbproto::QuestStateType::QuestStateComplete;
    if (moving && WantsTip(*this, *info)) BannerQuestIds.push_back(info->QuestID);
    // Every update keeps the newest record of a prerequisite, banner or not, so that a claimed
    // prerequisite that moves back is seen as open again.
    if (isPrerequisite(info->QuestID)) PreInfos.insert_or_assign(info->QuestID, *info);
  }
  for (std::int32_t id : notify.delList) {
    InfoDict.erase(id);
    PreInfos.erase(id);
  }
  SetDirty();
}

bool QuestData::CheckSevenDay(const config::Quest& quest) const {
  auto* agent = core::GameAgent::Default();
  if (!agent) return false;
  const std::int32_t day = agent->Get<Day7QuestData>().sevenDayNotify.day;
  const auto& days = config::SevenDayQuestTable::Instance();
  if (!days.IsLoaded()) return false;
  // The days up to the server's day are the table's rows of days 1 to `day`: walked over the rows,
  // so that a day at the int's end costs one pass over the table.
  for (const config::SevenDayQuest& row : days.RawData()) {
    if (row.Day < 1 || row.Day > day) continue;
    if (detail_QuestData::Contains(row.NormalQuest, quest.ID) || detail_QuestData::Contains(row.ChallengeQuest, quest.ID)) {
      return true;
    }
  }
  return false;
}

bool QuestData::CheckActivityDay(const config::Quest& quest) const {
  const auto& activities = config::ActivityTable::Instance();
  const auto& lookup = QuestServices::Get().activityTime;
  if (!activities.IsLoaded() || !lookup) return false;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (const config::Activity& row : activities.RawData()) {
    const auto time = lookup(row.ID);
    if (!time || !(time->StartTime <= now && now < time->EndTime)) continue;
    if (detail_QuestData::Contains(row.QuestList, quest.ID)) return true;
  }
  return false;
}

void QuestData::OnReset() {
  GameDataNode::OnReset();
  InfoDict.clear();
  PreInfos.clear();
  BannerQuestIds.clear();
}

void Day7QuestData::OnQuestNotify(const pbproto::SevenDayNotify& notify) {
  sevenDayNotify = notify;
  SetDirty();
}

void Day7QuestData::OnReset() {
  GameDataNode::OnReset();
  sevenDayNotify = pbproto::SevenDayNotify{};
}

}  // namespace quest

NET_PROTO_EVENTS(quest::QuestData, &quest::QuestData::OnQuestNotify)
NET_PROTO_EVENTS(quest::Day7QuestData, &quest::Day7QuestData::OnQuestNotify)
