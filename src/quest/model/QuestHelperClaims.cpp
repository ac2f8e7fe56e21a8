// QuestHelper's red dots and claims: is anything claimable, the claimable ids of a kind, and the
// one request per claim (sent also when empty: the server's answer decides).
#include <algorithm>

#include "config/AchievementAwardTable.h"
#include "config/ActivityTable.h"
#include "config/SevenDayQuestTable.h"
#include "core/ServerNumber.h"
#include "player/PlayerValueData.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestHelperDetail.h"
#include "sdk/TrackHelper.h"

namespace quest {

using namespace detail_QuestHelper;
using pbproto::QuestStateType;
using pbproto::QuestType;

namespace detail_QuestHelper {

// Stops at the first quest of `ids` whose row passes `match` and whose state passes `state`.
template <class Match, class State>
bool Any(const std::vector<std::int32_t>& ids, Match match, State state) {
  // No default agent, an unloaded Quest table, an empty list and a list without a matching row all
  // end in false. AllAward and NoFinish negate this result, so for them the same cases read as
  // true.
  const QuestData* node = Node();
  const auto* table = Quests();
  if (!node || !table) return false;
  for (std::int32_t id : ids) {
    const config::Quest* row = table->Get(id);
    if (!row || !match(*row)) continue;
    auto it = node->InfoDict.find(id);
    // A quest without a record is tested as QuestStateNone instead of being skipped. One such
    // matching row is therefore enough to make AllAward false.
    const QuestStateType s = it == node->InfoDict.end() ? QuestStateType::QuestStateNone : it->second.State;
    if (state(s)) return true;
  }
  return false;
}

bool IsComplete(QuestStateType s) { return s == QuestStateType::QuestStateComplete; }

// Returns a reference, so the unloaded case needs a static empty vector that outlives the call.
const std::vector<std::int32_t>& BySubType(pbproto::QuestSubType type) {
  static const std::vector<std::int32_t> empty;
  const auto* table = Quests();
  return table ? table->GetListBySubType(type) : empty;
}

std::int32_t Counter(pbproto::PlayerValueType type, std::int32_t subType) {
  auto* agent = core::GameAgent::Default();
  if (!agent) return 0;
  return agent->Get<player::PlayerValueData>().GetIntValue(type, subType);
}

// All ids travel in a single message. They are not compared with the local state here, so the
// callers decide what is claimed.
void SendAward(const std::vector<std::int32_t>& ids) {
  pbproto::QuestRequest req;
  req.reqType = pbproto::QuestRequestType::QuestRequestAward;
  req.questIDList = ids;
  SendOnMain(req);
}

// The empty fallback lets the batch claims report an id even when its row cannot be found.
std::string NameOf(const config::Quest* row) { return row ? std::string(row->Name) : std::string(); }

}  // namespace detail_QuestHelper

// A null SelectIds means no filter, while an empty list selects nothing. Activity and achievement
// quests follow the prerequisite rule: a complete quest counts only once its prerequisite is
// claimed. With quest 12 requiring quest 11 and both complete, 12 is passed over, and the answer
// is true only if 11 itself is in the list and qualifies.
bool QuestHelper::HasReward(QuestType questType, const Ids* SelectIds) {
  const QuestData* node = Node();
  const auto* table = Quests();
  if (!node || !table) return false;
  const bool chained = questType == QuestType::QuestActivity || questType == QuestType::QuestAchievement;
  // The ids come from the table's own list of the type, so their rows exist and match: the row
  // is read only where its prerequisite matters.
  for (std::int32_t id : table->GetListByType(questType)) {
    if (SelectIds && !Contains(*SelectIds, id)) continue;
    auto it = node->InfoDict.find(id);
    const bool complete = it != node->InfoDict.end() && IsComplete(it->second.State);
    if (!chained) {
      if (complete) return true;
      continue;
    }
    const config::Quest* row = table->Get(id);
    if (!row) continue;
    if (row->PreQuest != 0) {
      auto pre = node->PreInfos.find(row->PreQuest);
      // Without an entry in PreInfos the prerequisite's state is unknown, and the quest is judged
      // by its own state below.
      if (pre != node->PreInfos.end()) {
        if (complete && pre->second.State == QuestStateType::QuestStateAward) return true;
        continue;
      }
    }
    if (complete) return true;
  }
  return false;
}

// Unlike the SelectIds overload, this one looks at the quest's own state alone and ignores
// prerequisites, even for activity and achievement quests.
bool QuestHelper::HasReward(QuestType questType, std::int32_t groupId) {
  return Any(
      ByType(questType), [&](const config::Quest& r) { return r.Type == questType && r.Group == groupId; }, IsComplete);
}

bool QuestHelper::HasReward(config::QuestShowType showType) {
  const auto* table = Quests();
  if (!table) return false;
  return Any(
      table->GetListByShowType(showType), [&](const config::Quest& r) { return r.ShowType == showType; }, IsComplete);
}

bool QuestHelper::HasReward(QuestType questType, pbproto::QuestCheckType checkType) {
  return Any(
      ByType(questType), [&](const config::Quest& r) { return r.Type == questType && r.CheckType == checkType; }, IsComplete);
}

bool QuestHelper::HasReward(pbproto::QuestSubType questSubType) {
  return Any(
      BySubType(questSubType), [&](const config::Quest& r) { return r.SubType == questSubType; }, IsComplete);
}

// Searches for a counterexample, the first quest that is not claimed. States Award, Complete stop
// at the second quest and give false; a subtype without quests gives true.
bool QuestHelper::AllAward(pbproto::QuestSubType questSubType) {
  return !Any(
      BySubType(questSubType), [&](const config::Quest& r) { return r.SubType == questSubType; },
      [](QuestStateType s) { return s != QuestStateType::QuestStateAward; });
}

// Claimed quests count as finished too. This is not the opposite of AllAward: with states Award
// and None both return false.
bool QuestHelper::NoFinish(pbproto::QuestSubType questSubType) {
  return !Any(
      BySubType(questSubType), [&](const config::Quest& r) { return r.SubType == questSubType; },
      [](QuestStateType s) { return s == QuestStateType::QuestStateComplete || s == QuestStateType::QuestStateAward; });
}

// A negative counter reads as 0, so HasAchievementPointAward then starts from the first award.
std::int32_t QuestHelper::GetCurrentAchievementAwardId() {
  return std::max(0, Counter(pbproto::PlayerValueType::PlayerValueAchievementDraw, 0));
}

std::int32_t QuestHelper::GetCurrentAchievementAwardPoint() {
  return std::max(0, Counter(pbproto::PlayerValueType::PlayerValueAchievementPoint, 0));
}

// Tests only the award one id after the last drawn one, which relies on award ids being
// consecutive. When no such row exists, as after the last award, the answer is false.
bool QuestHelper::HasAchievementPointAward() {
  const auto* awards = Loaded(config::AchievementAwardTable::Instance());
  const config::AchievementAward* next =
      awards ? awards->Get(core::ServerNumber::HeldSum(GetCurrentAchievementAwardId(), 1)) : nullptr;
  return next && GetCurrentAchievementAwardPoint() >= next->Point;
}

// The meaning of param depends on type: a SevenDayQuest day, an Activity id, or ignored for other
// types. subType matters only for seven-day quests. An unknown day or activity is logged and gives
// an empty list.
QuestHelper::Ids QuestHelper::GetCompleteListByType(QuestType type, std::int32_t param, pbproto::QuestSubType subType) {
  Ids out;
  // Stays null for the other types, which turns off the list filter in the loop. Otherwise it
  // points into a table row and is used only within this call.
  const std::vector<std::int32_t>* listed = nullptr;
  if (type == QuestType::QuestSevenDay) {
    const auto* days = Loaded(config::SevenDayQuestTable::Instance());
    const config::SevenDayQuest* day = days ? days->Get(param) : nullptr;
    if (!day) {
      core::Log::Error("[QuestHelper] GetCompleteListByType: no SevenDayQuest day " + std::to_string(param));
      return out;
    }
    // Every subtype other than QuestSubSevenDayNormal selects the challenge list.
    listed = subType == pbproto::QuestSubType::QuestSubSevenDayNormal ? &day->NormalQuest : &day->ChallengeQuest;
  } else if (type == QuestType::QuestActivity) {
    const auto* activities = Loaded(config::ActivityTable::Instance());
    const config::Activity* activity = activities ? activities->Get(param) : nullptr;
    if (!activity) {
      core::Log::Error("[QuestHelper] GetCompleteListByType: no Activity " + std::to_string(param));
      return out;
    }
    listed = &activity->QuestList;
  }
  for (std::int32_t id : ByType(type)) {
    const config::Quest* row = Row(id);
    if (!row || row->Type != type || !IsComplete(StateOf(id))) continue;
    // Applied in addition to the day's list, so a quest filed under another subtype is left out
    // even if that list names it.
    if (type == QuestType::QuestSevenDay && row->SubType != subType) continue;
    if (listed && !Contains(*listed, id)) continue;
    out.push_back(id);
  }
  return out;
}

QuestHelper::Ids QuestHelper::GetCompleteListByType(QuestType questType, std::int32_t group) {
  Ids out;
  for (std::int32_t id : ByType(questType)) {
    const config::Quest* row = Row(id);
    if (row && row->Type == questType && row->Group == group && IsComplete(StateOf(id))) out.push_back(id);
  }
  return out;
}

// The ids are collected once, so the request and the reports cover the same quests. No local state
// changes here: until the records are updated, another call collects the same ids again.
void QuestHelper::SendQuestRequest(QuestType questType, std::int32_t param, pbproto::QuestSubType subType) {
  const Ids ids = GetCompleteListByType(questType, param, subType);
  SendAward(ids);
  for (std::int32_t id : ids) {
    sdk::ReportHelper::QuestFinish(static_cast<std::int32_t>(questType), id, NameOf(Row(id)));
  }
}

// The quest's state is not checked, and the request goes out even without a Quest row; the row is
// needed only for the report.
void QuestHelper::SendQuestRequest(std::int32_t id) {
  SendAward({id});
  if (const config::Quest* row = Row(id)) sdk::ReportHelper::QuestFinish(static_cast<std::int32_t>(row->Type), id, row->Name);
}

void QuestHelper::SendQuestRequest(QuestType questType, std::int32_t group) {
  const Ids ids = GetCompleteListByType(questType, group);
  SendAward(ids);
  for (std::int32_t id : ids) {
    sdk::ReportHelper::QuestFinish(static_cast<std::int32_t>(questType), id, NameOf(Row(id)));
  }
}

void QuestHelper::SendQuestRequest(const Ids& questIdList) {
  SendAward(questIdList);
  // front() on an empty vector is undefined, so this return must stay ahead of the look-up.
  if (questIdList.empty()) return;
  const config::Quest* first = Row(questIdList.front());
  // The request has already been sent at this point; a missing first row only drops the reports.
  if (!first) return;
  for (std::int32_t id : questIdList) {
    sdk::ReportHelper::QuestFinish(static_cast<std::int32_t>(first->Type), id, first->Name);
  }
}

void QuestHelper::SendAchievementAwardRequest(std::int32_t id) {
  pbproto::AchievementAwardRequest req;
  req.achievementID = id;
  SendOnMain(req);
}

}  // namespace quest
