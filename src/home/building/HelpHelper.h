// The camp help rules: the help request of the one-key help, the other players'
// requests the player can still help, whether an item of the player has an open request,
// the help counts and their daily limits. Queries on absent kinds give 0, false or none.
//
//   if (home::HelpHelper::HadHelp(agent)) ShowHelpBubble();
//   home::HelpHelper::ReqCampHelp(agent);   // help every open camp request
#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/help.pb.h"

namespace core {
class GameAgentBase;
}

namespace home {

class HelpHelper {
 public:
  using Agent = core::GameAgentBase;

  static void ReqCampHelp(Agent& agent);
  // Requests of clan members that still take help and that the player has not helped; the
  // player's own first.
  static std::vector<const pbproto::HelpInfo*> GetCampHelpList(Agent& agent);
  static bool IsInHelp(Agent& agent, pbproto::HelpType type, std::int32_t id);
  static bool HadFriendOrClan(Agent& agent);
  static std::int32_t GetHelpTimes(Agent& agent);
  static std::int32_t GetHelpedTimes(Agent& agent, pbproto::HelpType type);
  static std::int32_t GetTodayTotalHelpCount(Agent& agent);
  static std::int32_t GetTrainHelpedTimes(Agent& agent);
  static std::int32_t GetTreatHelpedTimes(Agent& agent);
  // May go below 0 when more helps were received than the limit.
  static std::int32_t GetRemainTrainHelpedTimes(Agent& agent);
  static bool HadHelp(Agent& agent);
  static bool HadRewardHelp(Agent& agent);
};

}  // namespace home
