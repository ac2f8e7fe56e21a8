/*
 * Picks the player's quest records that belong to a season's quest rows. Both queries walk the
 * rows in table order and look up each record by the row's ID, so they depend on ResetKey having
 * moved the ids to the global range first. Rows without a record are left out.
 */
#include "config/ActivityQuestTable.h"

#include <algorithm>

#include "config/TableServices.h"
#include "net/messages/clan.pb.h"
#include "net/messages/quest.pb.h"

namespace config {

namespace detail_ActivityQuestTable {

// A quest without a record counts as unclaimed, so a PreQuest the player does not have keeps its
// follower hidden.
bool Claimed(const pbproto::QuestInfo* info) {
  return info != nullptr && info->State == pbproto::QuestStateType::QuestStateAward;
}

bool PreQuestClaimed(std::int32_t preQuest) { return Claimed(TableServices::Get().QuestInfo(preQuest)); }

}  // namespace detail_ActivityQuestTable

void ActivityQuestTable::ResetKey(std::int32_t activity, std::int32_t turn) {
  AddOffset(_data, activity, turn);
  // Run again because what loading builds from the ids is out of date once they have moved.
  OnLoaded();
}

bool ActivityQuestTable::ResetKeyFits(std::int32_t activity, std::int32_t turn) const { return RowsFit(_data, activity, turn); }

const ActivityQuestTable::QuestList& ActivityQuestTable::GetQuestListByType(std::int32_t type, std::int32_t subId) const {
  byType_.clear();
  const TableServices& services = TableServices::Get();
  for (const ActivityQuest& row : _data) {
    if (row.ShowType != type || (subId > 0 && row.ActivityID != subId)) continue;
    if (row.PreQuest != 0 && !detail_ActivityQuestTable::PreQuestClaimed(row.PreQuest)) continue;
    if (const pbproto::QuestInfo* info = services.QuestInfo(row.ID)) byType_.push_back(info);
  }
  return byType_;
}

const ActivityQuestTable::QuestList& ActivityQuestTable::GetQuestListByTypeAndGroup(std::int32_t type, std::int32_t subId,
                                                                                    std::int32_t questSub, bool includePreQuest,
                                                                                    bool showLess) const {
  groups_.clear();
  byGroup_.clear();
  const bool grouping = showLess && type == 1;
  const TableServices& services = TableServices::Get();
  for (const ActivityQuest& row : _data) {
    const pbproto::QuestInfo* info = services.QuestInfo(row.ID);
    if (info == nullptr) continue;
    if (row.ShowType != type) continue;
    if (type == 1 && static_cast<std::int32_t>(row.SubType) != questSub) continue;
    if (subId > 0 && row.ActivityID != subId) continue;
    if (grouping) {
      // A claimed quest is passed over without noting its group, so a later one can stand for it.
      // With quests claimed, open and last in one group, the open one is taken and the last is
      // then skipped because the group is noted.
      if (!row.IsLastTask && detail_ActivityQuestTable::Claimed(info)) continue;
      if (std::ranges::find(groups_, row.Group) != groups_.end()) continue;
    }
    // Tested before the group is noted, so that a quest held back here does not use up its group's
    // place.
    if (row.PreQuest != 0 && !includePreQuest && !detail_ActivityQuestTable::PreQuestClaimed(row.PreQuest)) continue;
    groups_.push_back(row.Group);
    byGroup_.push_back(info);
  }
  return byGroup_;
}

}  // namespace config
