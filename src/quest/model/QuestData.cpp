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

bool IsPrerequisite(std::int32_t questId) {
  const auto* table = Quests();
  return table && table->PreQuest.contains(questId);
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

void QuestData::OnQuestNotify(const pbproto::QuestNotify& notify) {
  using namespace detail_QuestData;
  std::vector<const pbproto::QuestInfo*> sorted;
  sorted.reserve(notify.infoList.size());
  for (const pbproto::QuestInfo& info : notify.infoList) sorted.push_back(&info);
  std::ranges::stable_sort(sorted, {}, [](const pbproto::QuestInfo* q) { return q->QuestID; });
  if (notify.isInit) {
    core::Log::Info([&] { return "[QuestData] OnQuestNotify " + std::to_string(sorted.size()); });
    InfoDict.clear();
    InfoDict.reserve(sorted.size());
    for (const pbproto::QuestInfo* info : sorted) {
      AddToDict(*info);
      if (IsPrerequisite(info->QuestID)) PreInfos.insert_or_assign(info->QuestID, *info);
    }
    SetDirty();
    return;
  }
  for (const pbproto::QuestInfo* info : sorted) {
    AddToDict(*info);
    const bool moving = info->State == pbproto::QuestStateType::QuestStateInProcess ||
                        info->State == pbproto::QuestStateType::QuestStateComplete;
    if (moving && WantsTip(*this, *info)) QuestHelper::ShowQuestCompleteTip(info->QuestID).Forget();
    // Every update keeps the newest record of a prerequisite, banner or not, so that a claimed
    // prerequisite that moves back is seen as open again.
    if (IsPrerequisite(info->QuestID)) PreInfos.insert_or_assign(info->QuestID, *info);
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
  for (std::int32_t d = 1; d <= day; ++d) {
    const config::SevenDayQuest* row = days.Get(d);
    if (!row) continue;
    if (detail_QuestData::Contains(row->NormalQuest, quest.ID) ||
        detail_QuestData::Contains(row->ChallengeQuest, quest.ID)) {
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
