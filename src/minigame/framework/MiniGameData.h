// The server's record of the player's mini-game progress: per award id (a MiniGame row's
// AwardId) the highest passed level number and the highest level number whose reward was drawn.
// Filled by MiniGameNotify (isInit replaces the record), dirty for the frame of each push.
//
//   const pbproto::MiniInfo* info = agent.Get<minigame::MiniGameData>().Find(awardId);
#pragma once

#include <cstdint>
#include <map>

#include "core/GameDataNode.h"
#include "net/messages/minigame.pb.h"

namespace minigame {

class MiniGameData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::map<std::int32_t, pbproto::MiniInfo> _miniInfo;

  void OnSlotNotify(const pbproto::MiniGameNotify& notify);
  // Before a game login: state 0 and the last account's progress dropped, so that another
  // account never reports against it.
  void OnReset() override;
  // The record of the award id; null without one.
  const pbproto::MiniInfo* Find(std::int32_t awardId) const;
};

}  // namespace minigame
