// The quests (Quest rows by ID, block form; registered as Tables::Quest), with the stored lists
// by type, show type, sub-type and ranking, the top quest of each achievement group and the
// chains of quests that unlock one another.
//
//   const auto& daily = config::QuestTable::Instance().GetListByType(pbproto::QuestType::QuestDaily);
//   std::int32_t next = table.PreQuest.contains(id) ? table.PreQuest.at(id) : 0;   // the quest that follows `id`
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/Quest.h"
#include "config/gen/QuestTableGen.h"

namespace config {

class QuestTable : public QuestTableGen {
 public:
  using IdList = std::vector<std::int32_t>;

  // The stored ids of that value in ascending order; an empty list when the value has none.
  const IdList& GetListByType(pbproto::QuestType type) const;
  const IdList& GetListByShowType(QuestShowType type) const;
  const IdList& GetListBySubType(pbproto::QuestSubType type) const;
  const IdList& GetListByRankType(pbproto::RankType type) const;
  const std::unordered_map<std::int32_t, std::int32_t>& GetAchievementMaxList() const { return achieve_group_questId; }

  // The ranking a region ranking quest counts for; nullopt for other quests.
  static std::optional<pbproto::RankType> GetRankTypeByQuest(const Quest& quest);

 protected:
  void OnLoaded() override;
};

}  // namespace config
