/*
 * Sorts the quest rows by ID and builds lookup maps over them: lists by type, show type, sub-type
 * and ranking, the highest ID of each achievement group, and the links between quests. OnLoaded
 * clears and refills them all, so loading again leaves no old entries. The list getters share one
 * lookup.
 */
#include "config/QuestTable.h"

#include <algorithm>

namespace config {

namespace detail_QuestTable {

// A missing key gives a static empty list, so callers get a valid reference and need no null test.
template <class Map, class Key>
const QuestTable::IdList& ListOf(const Map& map, Key key) {
  static const QuestTable::IdList empty;
  const auto it = map.find(key);
  return it == map.end() ? empty : it->second;
}

}  // namespace detail_QuestTable

const QuestTable::IdList& QuestTable::GetListByType(pbproto::QuestType type) const {
  return detail_QuestTable::ListOf(_dic, type);
}
const QuestTable::IdList& QuestTable::GetListByShowType(QuestShowType type) const {
  return detail_QuestTable::ListOf(dictShowType, type);
}
const QuestTable::IdList& QuestTable::GetListBySubType(pbproto::QuestSubType type) const {
  return detail_QuestTable::ListOf(dictSubType, type);
}
const QuestTable::IdList& QuestTable::GetListByRankType(pbproto::RankType type) const {
  return detail_QuestTable::ListOf(dictRankType, type);
}

std::optional<pbproto::RankType> QuestTable::GetRankTypeByQuest(const Quest& quest) {
  using pbproto::QuestCheckType;
  using pbproto::RankType;
  if (quest.Type != pbproto::QuestType::QuestRegionRank) return std::nullopt;
  const std::int32_t param = quest.CheckParam1;
  switch (quest.CheckType) {
    case QuestCheckType::QuestCheckRegionPlayerForce:
      return RankType::RankForce;
    case QuestCheckType::QuestCheckRegionPlayerSection:
      return RankType::RankSection;
    case QuestCheckType::QuestCheckRegionPlayerTrial:
      return RankType::RankTrial;
    case QuestCheckType::QuestCheckRegionRaceHeroForce:
      // Parameters 1 to 5 map to rankings 4 to 8, so 2 gives 5; others give none.
      if (param >= 1 && param <= 5) return static_cast<RankType>(param + 3);
      return std::nullopt;
    case QuestCheckType::QuestCheckRegionPlayerBabelTower:
      return RankType::RankBabelTower;
    case QuestCheckType::QuestCheckRegionPlayerHardSection:
      return RankType::RankHardSection;
    case QuestCheckType::QuestCheckRegionTemplePassed:
      // Here 1 to 5 map to 41 to 45, so 5 gives 45.
      if (param >= 1 && param <= 5) return static_cast<RankType>(param + 40);
      return std::nullopt;
    case QuestCheckType::QuestCheckRegionPlayerStudent:
      return RankType::RankStudent;
    case QuestCheckType::QuestCheckRegionPlayerPet:
      return RankType::RankPet;
    default:
      return std::nullopt;
  }
}

void QuestTable::OnLoaded() {
  QuestTableGen::OnLoaded();
  _dic.clear();
  dictShowType.clear();
  dictSubType.clear();
  dictRankType.clear();
  achieve_group_questId.clear();
  PreQuest.clear();
  NextQuest.clear();
  // Sorting first makes the loop below visit rows in ascending ID; rows with equal IDs keep their
  // loaded order.
  std::ranges::stable_sort(_data, {}, [](const Quest& q) { return q.ID; });
  // The key index points at the rows: rebuild it after the sort.
  QuestTableGen::OnLoaded();
  for (const Quest& row : _data) {
    _dic.Add(row.Type, row);
    dictShowType.Add(row.ShowType, row);
    dictSubType.Add(row.SubType, row);
    if (row.Type == pbproto::QuestType::QuestRegionRank) {
      if (const auto rank = GetRankTypeByQuest(row)) dictRankType.Add(*rank, row);
    }
    if (row.Type == pbproto::QuestType::QuestAchievement) {
      // try_emplace stores the ID only for a new group; otherwise the larger one wins, so 3002 and
      // then 3010 leave 3010.
      auto [it, added] = achieve_group_questId.try_emplace(row.Group, row.ID);
      if (!added && it->second < row.ID) it->second = row.ID;
    }
    // 0 means no earlier quest. Row 2002 with PreQuest 2001 stores PreQuest[2001] = 2002 and
    // NextQuest[2002] = 2001. If several rows name the same earlier quest, PreQuest keeps the
    // last, which has the highest ID.
    if (row.PreQuest != 0) {
      PreQuest[row.PreQuest] = row.ID;
      NextQuest[row.ID] = row.PreQuest;
    }
  }
}

}  // namespace config
