// The arena's requests and line-up questions. Requests are sent once on the main connection and
// wait for nothing: the answers arrive as pushes to ArenaData (the challenge list through its
// one waiting receiver) and, for a fight, to the combat node's one waiting receiver.
//
//   contest::ArenaHelper::RequestChallengeList(shownUids, [](const auto* list) { if (list) Fill(*list); });
//   contest::ArenaHelper::RequestChallenge(opponent.PlayerUid, opponent.RegionID, onResult);
//   if (!contest::ArenaHelper::CheckPlan()) OpenLineUp();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contest/arena/ArenaData.h"
#include "replay/CombatData.h"

namespace contest {

class ArenaHelper {
 public:
  // Asks for a new challenge list: the player's own uid first, then the uids now shown. A receiver
  // still waiting is called with no list first.
  static void RequestChallengeList(const std::vector<std::string>& playerUidList, ChallengeListEvent callBack);
  // Claims the reached daily milestones; the server decides what is granted.
  static void RequestDailyReward();
  // The arena line-up passes the line-up check.
  static bool CheckPlan();
  // Saves the arena line-up (one hero uid per seat, empty for an empty seat) after the line-up
  // check, which shows "GroupFail" when it fails.
  static void SavePlan(const std::vector<std::string>& heroes, const std::vector<std::int32_t>& wallSkills);
  // Makes callBack the receiver of the next fight result, then challenges the opponent.
  static void RequestChallenge(const std::string& playerUid, std::int32_t regionId, replay::CombatNotifyEvent callBack);
  // Replays one arena fight; the replay ends with the arena's result dialog.
  static void OpenCombat(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& result);
};

}  // namespace contest
