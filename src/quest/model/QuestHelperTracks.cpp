// QuestHelper's point-chest tracks (daily and weekly liveness, the seven-day points) and the
// region rank milestones.
#include <algorithm>

#include "config/SevenDayAwardTable.h"
#include "net/messages/activity.pb.h"
#include "player/PlayerValueData.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestHelperDetail.h"
#include "quest/model/RegionQuestData.h"

namespace quest {

using namespace detail_QuestHelper;
using pbproto::QuestStateType;
using pbproto::QuestType;

namespace detail_QuestHelper {

// Null means there is no default agent; the pointer otherwise leads into the agent's own node and
// is not a copy.
const pbproto::SevenDayNotify* SevenDay() {
  auto* agent = core::GameAgent::Default();
  return agent ? &agent->Get<Day7QuestData>().sevenDayNotify : nullptr;
}

// Daily and Week are the two tracks whose chests are quests; any other track, or an unloaded quest
// table, gives null.
const std::vector<std::int32_t>* LivenessList(UIQuestType t) {
  const auto* table = Quests();
  if (!table) return nullptr;
  if (t == UIQuestType::Daily) return &table->GetListByType(QuestType::QuestDailyLiveness);
  if (t == UIQuestType::Week) return &table->GetListByType(QuestType::QuestWeeklyLiveness);
  return nullptr;
}

const config::SevenDayAward* Award(std::int32_t id) {
  const auto* awards = Loaded(config::SevenDayAwardTable::Instance());
  return awards ? awards->Get(id) : nullptr;
}

bool Drawn(const pbproto::SevenDayNotify& goal, std::int32_t id) { return Contains(goal.drawList, id); }

std::int64_t PlayerCounter(pbproto::PlayerValueType type, std::int32_t subType) {
  auto* agent = core::GameAgent::Default();
  return agent ? static_cast<std::int64_t>(agent->Get<player::PlayerValueData>().GetValue(type, subType)) : 0;
}

}  // namespace detail_QuestHelper

// The early return also protects the seven-day case: SevenDay() is null just when there is no
// default agent, so its result can be read directly here.
std::int32_t QuestHelper::GetNumByQuestType(UIQuestType uiQuestType) {
  auto* agent = core::GameAgent::Default();
  if (!agent) return 0;
  switch (uiQuestType) {
    case UIQuestType::Daily:
      return agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueDailyLiveness, 0);
    case UIQuestType::Week:
      return agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueWeeklyLiveness, 0);
    case UIQuestType::SevenDayQuest:
      return SevenDay()->point;
    default:
      return 0;
  }
}

std::int32_t QuestHelper::GetIdByIndex(int index, UIQuestType uiQuestType) {
  // Seven-day chests are numbered from 1, so index 0 gives id 1. No range check happens here; an
  // id without an award row reads as 0 in GetNumById_Type.
  if (uiQuestType == UIQuestType::SevenDayQuest) return index + 1;
  const auto* list = LivenessList(uiQuestType);
  // An index outside the list gives 0, so a view with more slots than chests gets an id it can
  // treat as none. The sign is tested before the cast, which would turn -1 into a huge value.
  if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return 0;
  return (*list)[static_cast<std::size_t>(index)];
}

// The points a chest asks for: CheckTarget for liveness quests, Value for seven-day awards, and 0
// when the row is missing.
std::int64_t QuestHelper::GetNumById_Type(std::int32_t id, UIQuestType uiQuestType) {
  if (uiQuestType == UIQuestType::Daily || uiQuestType == UIQuestType::Week) {
    const config::Quest* row = Row(id);
    return row ? row->CheckTarget : 0;
  }
  if (uiQuestType == UIQuestType::SevenDayQuest) {
    const config::SevenDayAward* award = Award(id);
    return award ? award->Value : 0;
  }
  return 0;
}

// Answers 2 for a claimed chest, 1 for a claimable one and 0 otherwise. Liveness chests take this
// from their quest record's state, while seven-day chests derive it from the draw list and the
// points.
std::int32_t QuestHelper::IsGetById_Type(std::int32_t id, UIQuestType uiQuestType) {
  if (uiQuestType == UIQuestType::Daily || uiQuestType == UIQuestType::Week) {
    switch (StateOf(id)) {
      case QuestStateType::QuestStateAward:
        return 2;
      case QuestStateType::QuestStateComplete:
        return 1;
      default:
        return 0;
    }
  }
  if (uiQuestType == UIQuestType::SevenDayQuest) {
    const pbproto::SevenDayNotify* goal = SevenDay();
    if (!goal) return 0;
    // The draw list is tested before the points, so a drawn chest reads 2 even if the points are
    // below its value or its row is missing.
    if (Drawn(*goal, id)) return 2;
    const config::SevenDayAward* award = Award(id);
    return award && goal->point >= award->Value ? 1 : 0;
  }
  return 0;
}

// How full a track's bar is. Liveness bars grow in proportion to the last chest's target, while
// the seven-day bar gives each chest an equal share of the width, however far apart the values
// lie.
float QuestHelper::GetTopBarByType(UIQuestType uiQuestType) {
  if (uiQuestType == UIQuestType::Daily || uiQuestType == UIQuestType::Week) {
    const auto* list = LivenessList(uiQuestType);
    if (!list || list->empty()) return 0;
    const config::Quest* last = Row(list->back());
    if (!last || last->CheckTarget == 0) return 0;
    // The list's last chest sets the full length, so it must hold the highest target: 50 points
    // with a last target of 100 give 0.5. The result is not capped and passes 1 when the points
    // exceed that target.
    return static_cast<float>(GetNumByQuestType(uiQuestType)) / static_cast<float>(last->CheckTarget);
  }
  if (uiQuestType != UIQuestType::SevenDayQuest) return 0;
  const auto* awards = Loaded(config::SevenDayAwardTable::Instance());
  const pbproto::SevenDayNotify* goal = SevenDay();
  if (!awards || !goal) return 0;
  std::vector<float> v;
  // The loop below relies on the table listing the awards in rising Value order.
  for (const config::SevenDayAward& row : awards->RawData()) v.push_back(static_cast<float>(row.Value));
  const std::size_t n = v.size();
  if (n == 0 || v.back() == 0) return 0;
  const float share = 1.0f / static_cast<float>(n);
  const float point = static_cast<float>(goal->point);
  float fill = 0;
  // With values 10, 30 and 60 each share is 1/3. At 20 points the first chest adds 1/3 and the
  // second adds (20 - 10) / (30 - 10) of a share, 1/6, so the bar stands at 0.5. Past the last
  // value every share is added and the bar stays full.
  for (std::size_t i = 0; i < n; ++i) {
    if (point >= v[i]) {
      fill += share;
      continue;
    }
    const float before = i == 0 ? 0.0f : v[i - 1];
    fill += (point - before) / (v[i] - before) * share;
    break;
  }
  return fill;
}

// The id just selects the quest type; the claim then goes out for that type and not for this
// single chest. An unknown id sends nothing.
void QuestHelper::SendTopBarClick(std::int32_t id) {
  const config::Quest* row = Row(id);
  if (!row) return;
  SendQuestRequest(row->Type, 0, pbproto::QuestSubType::QuestSubGameClubMain);
}

// Ids of the chests that are reached but not yet drawn, in table order. The list is empty when the
// table or the agent is missing.
std::vector<std::int32_t> Day7QuestHelper::GetCompleteListByType() {
  std::vector<std::int32_t> out;
  const auto* awards = Loaded(config::SevenDayAwardTable::Instance());
  const pbproto::SevenDayNotify* goal = SevenDay();
  if (!awards || !goal) return out;
  for (const config::SevenDayAward& row : awards->RawData()) {
    if (!Drawn(*goal, row.ID) && goal->point >= row.Value) out.push_back(row.ID);
  }
  return out;
}

// One request claims all reachable chests at once through pramaList. It is sent even when the list
// is empty, with prama1 explicitly set to 0.
void Day7QuestHelper::SendTopBarClick() {
  pbproto::SevenDayRequest req;
  req.reqType = pbproto::SevenDayType::SevenDayAward;
  req.Setprama1(0);
  req.pramaList = GetCompleteListByType();
  SendOnMain(req);
}

void Day7QuestHelper::SendGiftClick(std::int32_t Param) {
  pbproto::SevenDayRequest req;
  req.reqType = pbproto::SevenDayType::SevenDayBuy;
  req.Setprama1(Param);
  SendOnMain(req);
}

// ---- region rank milestones ----

QuestHelper::Ids QuestHelper::GetQuestListByType(pbproto::RankType type) {
  const auto* table = Quests();
  return table ? table->GetListByRankType(type) : Ids{};
}

namespace detail_QuestHelper {
// The player counter acts as a high-water mark: ids up to it count as claimed, so milestone ids
// must rise in the order they are claimed. With a counter of 1003, 1003 is refused and 1004 passes
// if its record is finished.
bool Claimable(std::int32_t id, std::int64_t awarded) {
  if (id <= awarded) return false;
  const pbproto::RegionQuestInfo* info = QuestHelper::GetRegionQuestInfo(id);
  return info && info->IsFinished;
}
std::int64_t Awarded(pbproto::RankType type) {
  return PlayerCounter(pbproto::PlayerValueType::PlayerValueRegionQuestAwarded, static_cast<std::int32_t>(type));
}
}  // namespace detail_QuestHelper

// Reads the counter once and stops at the first claimable milestone; GetAwardList applies the same
// test and collects them all.
bool QuestHelper::HasAward(pbproto::RankType type) {
  const std::int64_t awarded = Awarded(type);
  for (std::int32_t id : GetQuestListByType(type)) {
    if (Claimable(id, awarded)) return true;
  }
  return false;
}

QuestHelper::Ids QuestHelper::GetAwardList(pbproto::RankType type) {
  Ids out;
  const std::int64_t awarded = Awarded(type);
  for (std::int32_t id : GetQuestListByType(type)) {
    if (Claimable(id, awarded)) out.push_back(id);
  }
  return out;
}

// The result points into the node's map, so it should be used at once and not kept across updates
// that may remove the record.
const pbproto::RegionQuestInfo* QuestHelper::GetRegionQuestInfo(std::int32_t questId) {
  auto* agent = core::GameAgent::Default();
  if (!agent) return nullptr;
  const auto& infos = agent->Get<RegionQuestData>().RegionQuestInfos;
  auto it = infos.find(questId);
  return it == infos.end() ? nullptr : &it->second;
}

// The quest id is ignored: the request carries the ranking alone, so it does not tell the server
// which milestone was pressed.
void QuestHelper::SendRegionQuestAwardRequest(std::int32_t, pbproto::RankType rankType) {
  pbproto::RegionQuestAwardRequest req;
  req.rankType = rankType;
  SendOnMain(req);
}

bool QuestHelper::CheckQuestType(const config::Quest& quest, pbproto::RankType type) {
  // The check covers the player, race, tower, hard-chapter and temple ladders; the student and
  // pet rankings are listed by the table but answered false here.
  if (type == pbproto::RankType::RankStudent || type == pbproto::RankType::RankPet) return false;
  const auto rank = config::QuestTable::GetRankTypeByQuest(quest);
  return rank && *rank == type;
}

}  // namespace quest
