// The seven-day goal as the server last sent it: points, drawn point chests, the current day
// (from 1), its end and the days whose currency gift was bought, kept as the whole message.
//
//   const pbproto::SevenDayNotify& goal = agent.Get<quest::Day7QuestData>().sevenDayNotify;
#pragma once

#include "core/GameDataNode.h"
#include "net/messages/activity.pb.h"

namespace quest {

class Day7QuestData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnQuestNotify(const pbproto::SevenDayNotify& notify);
  // Back to an empty message: every number 0, both lists absent.
  void OnReset() override;

  pbproto::SevenDayNotify sevenDayNotify;
};

}  // namespace quest
