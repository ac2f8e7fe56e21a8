// QuestHelper's read side: records, display states, progress, the prerequisite links and the lists.
#include "quest/model/QuestHelper.h"

#include <algorithm>

#include "config/DailyQuestSeasonTable.h"
#include "core/Log.h"
#include "net/LoginHelper.h"
#include "player/UITextHelper.h"
#include "quest/model/QuestHelperDetail.h"

namespace quest {

using namespace detail_QuestHelper;
using pbproto::QuestStateType;

const pbproto::QuestInfo* QuestHelper::GetInfo(core::GameAgent& agent, std::int32_t questID) {
  return GetInfo(agent.Get<QuestData>(), questID);
}

// The pointer aims into InfoDict itself. It survives rehashing, but not the erasing of its id by a
// push or a reset, and a later push of the same quest rewrites the record under it. Copy the
// record to keep it longer.
const pbproto::QuestInfo* QuestHelper::GetInfo(const QuestData& data, std::int32_t questID) {
  auto it = data.InfoDict.find(questID);
  return it == data.InfoDict.end() ? nullptr : &it->second;
}

QuestStateType QuestHelper::GetState(core::GameAgent& agent, std::int32_t questID) {
  return GetState(agent.Get<QuestData>(), questID);
}

// A quest without a record reads as QuestStateNone, so a caller that must tell the two apart has
// to use GetInfo.
QuestStateType QuestHelper::GetState(const QuestData& data, std::int32_t questID) {
  const pbproto::QuestInfo* info = GetInfo(data, questID);
  return info ? info->State : QuestStateType::QuestStateNone;
}

// Complete means claimable and gives 1, Award means claimed and gives 2. In process and none share
// the default 0, so 0 does not prove that a record exists.
int QuestHelper::GetStateById(std::int32_t id) {
  switch (StateOf(id)) {
    case QuestStateType::QuestStateComplete:
      return 1;
    case QuestStateType::QuestStateAward:
      return 2;
    case QuestStateType::QuestStateLocked:
      return 3;
    default:
      return 0;
  }
}

// The table's PreQuest index is keyed by the prerequisite, the reverse of the row field of that
// name: if row 1002 has PreQuest 1001, the entry 1001 leads to 1002. Null also comes back when the
// following quest has no record yet.
const pbproto::QuestInfo* QuestHelper::GetNext(core::GameAgent& agent, std::int32_t questID) {
  const auto* table = Quests();
  if (!table) return nullptr;
  auto it = table->PreQuest.find(questID);
  return it == table->PreQuest.end() ? nullptr : GetInfo(agent, it->second);
}

// The mirror of GetNext: NextQuest is keyed by the later quest and leads back to the earlier one.
const pbproto::QuestInfo* QuestHelper::GetPrevious(core::GameAgent& agent, std::int32_t questID) {
  const auto* table = Quests();
  if (!table) return nullptr;
  auto it = table->NextQuest.find(questID);
  return it == table->NextQuest.end() ? nullptr : GetInfo(agent, it->second);
}

// A record in any state counts, a claimed or locked one included.
bool QuestHelper::HadQuestType(pbproto::QuestType type) {
  const auto* table = Quests();
  if (!table) return false;
  for (std::int32_t id : table->GetListByType(type)) {
    if (Record(id)) return true;
  }
  return false;
}

float QuestHelper::GetBarNum(std::int32_t id) {
  const pbproto::QuestInfo* info = Record(id);
  const config::Quest* row = Row(id);
  if (!info || !row) return 0;
  // A target of 0 is a table fault: an empty bar rather than an infinite one.
  if (row->CheckTarget == 0) return 0;
  // Both sides are cast before dividing, so 3 of 4 gives 0.75 and not 0. The result is not capped:
  // 15 of 10 gives 1.5.
  return static_cast<float>(info->Progress) / static_cast<float>(row->CheckTarget);
}

std::string QuestHelper::GetBarNumText(std::int32_t id) {
  const config::Quest* row = Row(id);
  if (!row) {
    core::Log::Error("[QuestHelper] GetBarNumText: no Quest row " + std::to_string(id));
    return {};
  }
  const std::string target = player::UITextHelper::GetMoney(row->CheckTarget);
  // A missing record still yields a text with progress 0, while a missing row is logged and yields
  // an empty one.
  if (const pbproto::QuestInfo* info = Record(id)) return player::UITextHelper::GetMoney(info->Progress) + "/" + target;
  return "0/" + target;
}

bool QuestHelper::IsInCurrentSeason(std::int32_t questId) {
  const auto* seasons = Loaded(config::DailyQuestSeasonTable::Instance());
  const config::DailyQuestSeason* row = seasons ? seasons->Get(questId) : nullptr;
  // A quest without a season row, or with fewer than two bounds, counts as in season; so does
  // every quest while the season table is not loaded.
  if (!row || row->Season.size() < 2) return true;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  // Both bounds are inclusive: a row of 3 and 5 holds in seasons 3, 4 and 5.
  return row->Season[0] <= season && season <= row->Season[1];
}

namespace detail_QuestHelper {

// Hidden while its prerequisite has a record that is not claimed.
bool WaitsForPrerequisite(const QuestData& node, const config::Quest& row) {
  if (row.PreQuest == 0) return false;
  auto it = node.PreInfos.find(row.PreQuest);
  // A prerequisite without an entry in PreInfos does not hide the quest. With PreQuest 1001, the
  // quest is hidden while 1001 is in process or claimable, and shown once 1001 is claimed.
  return it != node.PreInfos.end() && it->second.State != QuestStateType::QuestStateAward;
}

// Walks `ids`, keeps the records whose row passes `keep` (and the prerequisite rule when asked).
template <class Keep>
QuestHelper::Infos Walk(const std::vector<std::int32_t>& ids, bool prerequisite, bool needSort, Keep keep) {
  // The result holds copies, so later pushes leave it alone. Unsorted, it keeps the order of
  // `ids`.
  QuestHelper::Infos out;
  const QuestData* node = Node();
  const auto* table = Quests();
  if (!node || !table) return out;
  for (std::int32_t id : ids) {
    const config::Quest* row = table->Get(id);
    if (!row || !keep(*row)) continue;
    auto it = node->InfoDict.find(id);
    if (it == node->InfoDict.end()) continue;
    if (prerequisite && WaitsForPrerequisite(*node, *row)) continue;
    out.push_back(it->second);
  }
  if (needSort) QuestHelper::Sort(out);
  return out;
}

// A null selection lets every id pass, whereas an empty one lets none pass.
bool Selected(const QuestHelper::Ids* select, std::int32_t id) { return !select || Contains(*select, id); }

const std::vector<std::int32_t>& ByType(pbproto::QuestType type) {
  // Returned by reference, so the empty list must outlive the call.
  static const std::vector<std::int32_t> empty;
  const auto* table = Quests();
  return table ? table->GetListByType(type) : empty;
}

}  // namespace detail_QuestHelper

QuestHelper::Infos QuestHelper::GetQuestListByType(pbproto::QuestType type, std::int32_t group, bool needSort) {
  return Walk(ByType(type), true, needSort, [&](const config::Quest& row) { return row.Type == type && row.Group == group; });
}

QuestHelper::Infos QuestHelper::GetQuestListByType(config::QuestShowType type, bool needSort) {
  const auto* table = Quests();
  if (!table) return {};
  return Walk(table->GetListByShowType(type), true, needSort, [&](const config::Quest& row) { return row.ShowType == type; });
}

QuestHelper::Infos QuestHelper::GetQuestListByType(pbproto::QuestType type, pbproto::QuestCheckType checkType, bool needSort) {
  return Walk(ByType(type), true, needSort,
              [&](const config::Quest& row) { return row.Type == type && row.CheckType == checkType; });
}

// Of the type lists, this one also applies the season rule; GetQuestListActivity is the same walk
// without it.
QuestHelper::Infos QuestHelper::GetQuestListByType(pbproto::QuestType type, bool needSort, const Ids* SelectIds) {
  return Walk(ByType(type), true, needSort, [&](const config::Quest& row) {
    return row.Type == type && Selected(SelectIds, row.ID) && IsInCurrentSeason(row.ID);
  });
}

QuestHelper::Infos QuestHelper::GetQuestListActivity(pbproto::QuestType type, bool needSort, const Ids* SelectIds) {
  return Walk(ByType(type), true, needSort,
              [&](const config::Quest& row) { return row.Type == type && Selected(SelectIds, row.ID); });
}

QuestHelper::Infos QuestHelper::GetQuestListByTypeAndGroup(pbproto::QuestType type, bool needSort, const Ids* SelectIds,
                                                           std::int32_t group) {
  // The false turns the prerequisite rule off: quests still waiting for an earlier one are listed
  // too.
  return Walk(ByType(type), false, needSort,
              [&](const config::Quest& row) { return row.Type == type && row.Group == group && Selected(SelectIds, row.ID); });
}

QuestHelper::Infos QuestHelper::GetQuestListBySubType(pbproto::QuestSubType type, bool needSort) {
  const auto* table = Quests();
  if (!table) return {};
  return Walk(table->GetListBySubType(type), false, needSort, [&](const config::Quest& row) { return row.SubType == type; });
}

// Follows the order of `ids`, and a repeated id gives its record twice. Neither the quest's row
// nor its prerequisite is checked.
QuestHelper::Infos QuestHelper::GetQuestListByIds(const Ids* ids) {
  Infos out;
  if (!ids) return out;
  for (std::int32_t id : *ids) {
    if (const pbproto::QuestInfo* info = Record(id)) out.push_back(*info);
  }
  return out;
}

namespace detail_QuestHelper {
// Claimable quests come first and claimed ones last; the other states, locked included, share the
// middle.
int Band(QuestStateType state) {
  if (state == QuestStateType::QuestStateComplete) return 0;
  if (state == QuestStateType::QuestStateAward) return 2;
  return 1;
}
}  // namespace detail_QuestHelper

// Orders by band, then by ascending QuestID: claimed 5, in process 9 and claimable 12 sort as 12,
// 9, 5. A null equals everything, which is no consistent order for sorting, so Sort passes only
// addresses of real records.
int QuestHelper::CompareQuestInfo(const pbproto::QuestInfo* x, const pbproto::QuestInfo* y) {
  if (!x || !y) return 0;
  const int bx = Band(x->State), by = Band(y->State);
  if (bx != by) return bx < by ? -1 : 1;
  if (x->QuestID == y->QuestID) return 0;
  return x->QuestID < y->QuestID ? -1 : 1;
}

void QuestHelper::Sort(Infos& infos) {
  std::stable_sort(infos.begin(), infos.end(),
                   [](const pbproto::QuestInfo& a, const pbproto::QuestInfo& b) { return CompareQuestInfo(&a, &b) < 0; });
}

// Gives one record per achievement group: the open quest with the lowest id, or a made-up claimed
// record of the group's top quest if none is open. With 301 claimed and 302 and 303 in process,
// the group shows 302; with all three claimed it shows 303.
QuestHelper::Infos QuestHelper::GetAchievementList(bool needSort) {
  Infos out;
  QuestData* node = Node();
  const auto* table = Quests();
  if (!node || !table) return out;
  auto& groups = node->AchievementInfos;
  // The scratch list lives in the data node and outlasts the call, so leftovers of the previous
  // call must go first.
  groups.clear();
  auto find = [&](std::int32_t group) {
    return std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
  };
  for (std::int32_t id : table->GetListByType(pbproto::QuestType::QuestAchievement)) {
    const config::Quest* row = table->Get(id);
    if (!row || row->Type != pbproto::QuestType::QuestAchievement) continue;
    auto rec = node->InfoDict.find(id);
    if (rec == node->InfoDict.end()) continue;
    const QuestStateType state = rec->second.State;
    // Claimed quests are passed over here, which is what lets a finished group reach the filler
    // step below.
    if (state != QuestStateType::QuestStateInProcess && state != QuestStateType::QuestStateComplete) continue;
    auto held = find(row->Group);
    if (held == groups.end()) {
      groups.emplace_back(row->Group, rec->second);
    } else if (held->second.QuestID > id) {
      held->second = rec->second;
    }
  }
  // Groups in ascending group order, so the filler records come in a stable order.
  std::vector<std::pair<std::int32_t, std::int32_t>> tops(table->GetAchievementMaxList().begin(),
                                                          table->GetAchievementMaxList().end());
  std::sort(tops.begin(), tops.end());
  for (const auto& [group, topId] : tops) {
    if (find(group) != groups.end()) continue;
    pbproto::QuestInfo full;
    full.QuestID = topId;
    full.State = QuestStateType::QuestStateAward;
    const config::Quest* row = table->Get(topId);
    // Progress equals the target, so the filler reads as full.
    full.Progress = row ? row->CheckTarget : 0;
    groups.emplace_back(group, full);
  }
  // Unsorted, groups with an open quest come first, in the order they were met, then the fillers.
  // Sorting moves the fillers behind the open ones too, since they count as claimed.
  for (const auto& [group, info] : groups) out.push_back(info);
  if (needSort) Sort(out);
  return out;
}

// Takes the first main quest in list order that is open, or that has no record and needs no
// prerequisite. A new player without records thus gets the first quest whose PreQuest is below 1.
std::int32_t QuestHelper::GetCurrentMainId() {
  const auto& ids = ByType(pbproto::QuestType::QuestMain);
  for (std::int32_t id : ids) {
    const pbproto::QuestInfo* info = Record(id);
    const QuestStateType state = info ? info->State : QuestStateType::QuestStateNone;
    if (state == QuestStateType::QuestStateInProcess || state == QuestStateType::QuestStateComplete) return id;
    if (state == QuestStateType::QuestStateNone) {
      const config::Quest* row = Row(id);
      if (row && row->PreQuest < 1) return id;
    }
  }
  // When no quest qualifies, as when all are claimed, the highest id stands in. The empty check
  // must come first, because max_element of an empty list gives the end iterator, which cannot be
  // read.
  return ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
}

}  // namespace quest
