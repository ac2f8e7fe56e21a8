// The trial tower as the server pushed it (the highest floor cleared, battles
// counted, hearts and their recovery, the daily award), plus the client-only
// auto-challenge state: on or off, whether a heart is bought when none is
// left, the losses in a row and the countdown's start.
//
//   const auto& tower = agent.Get<modes::TowerData>();
//   std::int32_t next = tower.TrialId + 1;      // the floor to challenge
#pragma once

#include <cstdint>

#include "core/GameDataNode.h"

namespace pbproto {
class TrialNotify;
}

namespace modes {

class TowerData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::int32_t TrialId = 0;
  std::int32_t BattleNum = 0;
  std::int32_t Life = 0;
  std::int64_t StartTime = 0;
  bool IsAward = false;
  bool autoChallenge = false;
  bool autoBuy = false;
  std::int32_t failTime = 0;
  // Unix milliseconds (server-corrected clock) of the current countdown's start.
  std::int64_t autoChallengeStartTime = 0;

  void OnTrialNotify(const pbproto::TrialNotify& msg);
};

}  // namespace modes
