// The player's quests as the server keeps them: the latest record of every quest, and a second
// map of the records of quests that are some other quest's prerequisite. Filled only by
// QuestNotify; an update that makes a quest claimable (or, for the types of the client parameter
// QuestShowType, moves it on) marks the quest for the completion banner, which the banner's
// presenter (quest/ui/QuestBannerPresenter.h) starts. Readers go through QuestHelper.
//
//   const pbproto::QuestInfo* info = QuestHelper::GetInfo(agent, 1001);   // null without a record
//   if (agent.Get<quest::QuestData>().IsDirty()) Refresh();              // a push came this frame
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/quest.pb.h"

namespace config {
class Quest;
}

namespace quest {

class QuestData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using InfoMap = std::unordered_map<std::int32_t, pbproto::QuestInfo>;

  void OnQuestNotify(const pbproto::QuestNotify& notify);
  // Stores the record under its QuestID, replacing an older one.
  void AddToDict(const pbproto::QuestInfo& info);
  // A seven-day quest belongs to a day that has begun.
  bool CheckSevenDay(const config::Quest& quest) const;
  // An activity quest belongs to an activity running now (by the server clock).
  bool CheckActivityDay(const config::Quest& quest) const;
  void OnReset() override;

  // Every quest's latest record, by QuestID.
  InfoMap InfoDict;
  // The records of quests that are a prerequisite (keys of the Quest table's PreQuest index).
  InfoMap PreInfos;
  // Scratch of QuestHelper::GetAchievementList: one record per achievement group, in insertion
  // order; pushes and resets leave it alone.
  std::vector<std::pair<std::int32_t, pbproto::QuestInfo>> AchievementInfos;
  // The quests of this frame's updates that start the completion banner, in the pushes' order
  // (an id once for each record that moved it); emptied at the frame's end and by the presenter
  // that starts their banners.
  std::vector<std::int32_t> BannerQuestIds;

 protected:
  void OnClearDirty() override { BannerQuestIds.clear(); }
};

}  // namespace quest
