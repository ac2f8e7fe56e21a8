// QuestHelper's seven-day goal: the quests of a day, its red dots and the day gift's state.
#include <algorithm>
#include <string>

#include "commerce/PayInfoData.h"
#include "config/SevenDayQuestTable.h"
#include "core/Log.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestHelperDetail.h"

namespace quest {

using namespace detail_QuestHelper;
using pbproto::QuestStateType;
using pbproto::QuestSubType;

namespace detail_QuestHelper {

// The day's row; a day the table lacks is logged and answers as empty.
const config::SevenDayQuest* DayRow(std::int32_t day, const char* asker) {
  // A null table and a missing row both end as a null row, so callers test one pointer, and the
  // log line names the caller that asked.
  const auto* days = Loaded(config::SevenDayQuestTable::Instance());
  const config::SevenDayQuest* row = days ? days->Get(day) : nullptr;
  if (!row) core::Log::Error(std::string("[QuestHelper] ") + asker + ": no SevenDayQuest day " + std::to_string(day));
  return row;
}

// Points into the agent's Day7QuestData node; without a default agent it is null, which callers
// must test before reading the day or payList.
const pbproto::SevenDayNotify* Goal() {
  auto* agent = core::GameAgent::Default();
  return agent ? &agent->Get<Day7QuestData>().sevenDayNotify : nullptr;
}

// Any type other than QuestSubSevenDayNormal reads ChallengeQuest. A quest needs a table row, a
// player record and a matching SubType to be listed, so a configured quest without a record drops
// out silently. The records are copied in table order.
QuestHelper::Infos DayList(const config::SevenDayQuest& row, QuestSubType type) {
  QuestHelper::Infos out;
  const auto& ids = type == QuestSubType::QuestSubSevenDayNormal ? row.NormalQuest : row.ChallengeQuest;
  for (std::int32_t id : ids) {
    const config::Quest* quest = Row(id);
    const pbproto::QuestInfo* info = Record(id);
    if (quest && info && quest->SubType == type) out.push_back(*info);
  }
  return out;
}

// The day's normal quests followed by its challenge quests.
QuestHelper::Infos WholeDay(const config::SevenDayQuest& row) {
  QuestHelper::Infos out = DayList(row, QuestSubType::QuestSubSevenDayNormal);
  const QuestHelper::Infos challenge = DayList(row, QuestSubType::QuestSubSevenDayChallenge);
  out.insert(out.end(), challenge.begin(), challenge.end());
  return out;
}

// An empty list answers false, so a day without records shows no reward.
bool AnyComplete(const QuestHelper::Infos& infos) {
  return std::any_of(infos.begin(), infos.end(),
                     [](const pbproto::QuestInfo& i) { return i.State == QuestStateType::QuestStateComplete; });
}

// Day7QuestGiftRedTime reads this key and Day7QuestPlayerPref writes it; changing its form would
// orphan the times already stored on devices.
std::string GiftKey(std::int32_t day) { return "Day7Quest_" + std::to_string(day); }

}  // namespace detail_QuestHelper

QuestHelper::Infos QuestHelper::GetQuestListBySubTypeDay(QuestSubType type, std::int32_t Day, bool needSort) {
  const config::SevenDayQuest* row = DayRow(Day, "GetQuestListBySubTypeDay");
  if (!row) return {};
  Infos out = DayList(*row, type);
  if (needSort) Sort(out);
  return out;
}

// The server's day gates the answer: with goal->day at 2, day 3 reads false even when its quests
// are complete.
bool QuestHelper::Day7QuestHasReward(QuestSubType questSubType, std::int32_t day) {
  const config::SevenDayQuest* row = DayRow(day, "Day7QuestHasReward");
  const pbproto::SevenDayNotify* goal = Goal();
  if (!row || !goal || goal->day < day) return false;
  return AnyComplete(DayList(*row, questSubType));
}

// Here the caller supplies the current day. It is compared before the lookup, so asking about a
// day still ahead logs no missing row.
bool QuestHelper::CheckDay7QuestHaveAward(std::int32_t Day, std::int32_t realDay) {
  if (realDay < Day) return false;
  const config::SevenDayQuest* row = DayRow(Day, "CheckDay7QuestHaveAward");
  return row && AnyComplete(WholeDay(*row));
}

// True when every recorded quest of the day is claimed. Quests without a record are not counted,
// and a day with a row but no records at all answers true.
bool QuestHelper::CheckDay7QuestAward(std::int32_t Day) {
  const config::SevenDayQuest* row = DayRow(Day, "CheckDay7QuestAward");
  if (!row) return false;
  const Infos all = WholeDay(*row);
  return std::all_of(all.begin(), all.end(),
                     [](const pbproto::QuestInfo& i) { return i.State == QuestStateType::QuestStateAward; });
}

bool QuestHelper::Day7QuestGiftBuyState(std::int32_t curDay) {
  const config::SevenDayQuest* row = DayRow(curDay, "Day7QuestGiftBuyState");
  if (!row) return false;
  // A nonzero ConsumeID means the purchase is tracked by day: the gift is bought once payList
  // contains curDay. A zero ConsumeID falls through to the purchase records.
  if (row->ConsumeID != 0) {
    const pbproto::SevenDayNotify* goal = Goal();
    return goal && std::count(goal->payList.begin(), goal->payList.end(), curDay) > 0;
  }
  // A cash gift: the player's first purchase record of its goods (exact id), with Count above 0.
  auto* agent = core::GameAgent::Default();
  if (!agent) return false;
  const auto& infos = agent->Get<commerce::PayInfoData>().PayInfos;
  const auto it =
      std::find_if(infos.begin(), infos.end(), [&](const pbproto::PayInfo& info) { return info.GoodsID == row->GoodsId; });
  return it != infos.end() && it->Count > 0;
}

// The dot goes out once the gift is bought or Day7QuestPlayerPref has stored a time, because that
// call writes a non-empty number under the same key.
bool QuestHelper::Day7QuestGiftRedTime(std::int32_t day) {
  if (!DayRow(day, "Day7QuestGiftRedTime")) return false;
  if (Day7QuestGiftBuyState(day)) return false;
  return player::UserLocalStorageHelper::GetString(GiftKey(day), "").empty();
}

// Save follows SetString so that the stored time is written out at once, and SetDirty then marks
// the node as changed, since the gift's dot depends on this value. The storing happens even
// without an agent.
void QuestHelper::Day7QuestPlayerPref(std::int32_t day, std::int64_t Time) {
  player::UserLocalStorageHelper::SetString(GiftKey(day), std::to_string(Time), core::DataValidityType::Permanent);
  player::UserLocalStorageHelper::Save();
  if (auto* agent = core::GameAgent::Default()) agent->Get<Day7QuestData>().SetDirty();
}

}  // namespace quest
