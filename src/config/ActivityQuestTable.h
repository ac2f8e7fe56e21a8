// A season's quests (ActivityQuest rows by ID; nested in each ActivitySeason row). After the
// season's nest loads, the rows carry global quest ids; the queries answer the player's quest
// records (TableServices::questInfo) of one display type.
//
//   const auto& quests = season.ActivityQuestTable()->GetQuestListByType(2, 0);
//
// The query answers are lists the table reuses: the next call of the same query changes them.
#pragma once

#include <cstdint>
#include <vector>

#include "config/IResetKey.h"
#include "config/gen/ActivityQuestTableGen.h"

namespace pbproto {
class QuestInfo;
}

namespace config {

class ActivityQuestTable : public ActivityQuestTableGen, public IResetKey {
 public:
  using QuestList = std::vector<const pbproto::QuestInfo*>;

  void ResetKey(std::int32_t activity, std::int32_t turn) override;
  bool ResetKeyFits(std::int32_t activity, std::int32_t turn) const override;

  // The player's quests of display type `type` (and of activity `subId` when above 0) in
  // table order; a quest with a PreQuest only once that quest's reward is claimed.
  const QuestList& GetQuestListByType(std::int32_t type, std::int32_t subId) const;
  // As above, also filtered by SubType `questSub` when `type` is 1. With `showLess` and type
  // 1, one quest per group: the first one not yet claimed, or the group's last task. With
  // `includePreQuest`, quests whose PreQuest is not claimed are kept.
  const QuestList& GetQuestListByTypeAndGroup(std::int32_t type, std::int32_t subId, std::int32_t questSub, bool includePreQuest,
                                              bool showLess) const;

 private:
  mutable QuestList byType_;
  mutable std::vector<std::int32_t> groups_;
  mutable QuestList byGroup_;
};

}  // namespace config
