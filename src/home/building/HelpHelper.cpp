/*
 * Answers questions about camp help from HelpData, the player's clan and the config limits, and
 * sends the one-key help request. Nothing here writes to HelpData: its contents change when the
 * server's pushes arrive. Limits are a config base plus an addition, with sums held at the int's
 * ends instead of wrapping. The yes-or-no queries share one scan that stops at the first match,
 * while the request list is gathered separately.
 */
#include "home/building/HelpHelper.h"

#include <algorithm>
#include <cmath>

#include "clan/ClanHelper.h"
#include "config/rules/Camp.h"
#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "home/building/HelpData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "social/friends/FriendsHelper.h"

namespace home {

namespace detail_HelpHelper {

// Drops the fraction: an addition of 1.9 on a base of 5 gives a limit of 6.
std::int32_t WholeAddition(core::GameAgentBase& agent, pbproto::AdditionType type, std::int32_t id) {
  // The server's addition may be any double: one outside the int's range adds nothing.
  return core::ServerNumber::Or<std::int32_t>(player::AdditionHelper::GetAdditionValue(agent, type, id), 0, "help addition");
}

// A request the player can still help: it takes more help and the player is not among its helpers.
bool Helpable(const pbproto::HelpInfo& info, const std::string& me) {
  // With a maximum of 3, a request at 2 helps passes and one at 3 does not. One sent without a
  // maximum never passes, even at 0 helps.
  return info.HelpTimes() < info.HelpTimesMax() && std::ranges::find(info.HelpList, me) == info.HelpList.end();
}

bool ScanClanRequests(core::GameAgentBase& agent) {
  const std::string& me = agent.Get<player::PlayerData>().GetPlayerUID();
  for (const auto& [type, list] : agent.Get<HelpData>().HelpMap) {
    for (const pbproto::HelpInfo& info : list) {
      // Own requests are skipped here although GetCampHelpList keeps them, so that list can hold
      // entries while HadHelp is false.
      if (info.playerUId != me && clan::ClanHelper::IsSameClan(agent, info.playerUId) && Helpable(info, me)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace detail_HelpHelper

using namespace detail_HelpHelper;

void HelpHelper::ReqCampHelp(Agent& agent) {
  pbproto::HelpRequest req;
  // With just the type set, the request names no single item or player.
  req.reqType = pbproto::HelpRequestType::HelpRequestHelp;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// The pointers refer to elements of HelpMap's vectors. A later help push or a reset can invalidate
// them, so use the list at once and do not store it.
std::vector<const pbproto::HelpInfo*> HelpHelper::GetCampHelpList(Agent& agent) {
  const std::string& me = agent.Get<player::PlayerData>().GetPlayerUID();
  std::vector<const pbproto::HelpInfo*> out;
  for (const auto& [type, list] : agent.Get<HelpData>().HelpMap) {
    for (const pbproto::HelpInfo& info : list) {
      if (clan::ClanHelper::IsSameClan(agent, info.playerUId) && Helpable(info, me)) out.push_back(&info);
    }
  }
  // Stable, so both groups keep their order by kind and then by place in the list.
  std::ranges::stable_partition(out, [&](const pbproto::HelpInfo* info) { return info->playerUId == me; });
  return out;
}

bool HelpHelper::IsInHelp(Agent& agent, pbproto::HelpType type, std::int32_t id) {
  const auto& map = agent.Get<HelpData>().AskHelpMap;
  auto it = map.find(type);
  return it != map.end() && std::ranges::find(it->second.IDList, id) != it->second.IDList.end();
}

bool HelpHelper::HadFriendOrClan(Agent& agent) {
  return social::FriendsHelper::HadFriend(agent) || clan::ClanHelper::HadClan(agent);
}

std::int32_t HelpHelper::GetHelpTimes(Agent& agent) {
  std::int32_t sum = 0;
  // The server's counts, summed held at the int's ends.
  for (const auto& [type, data] : agent.Get<HelpData>().AskHelpMap) sum = core::ServerNumber::HeldSum(sum, data.HelpTimes);
  return sum;
}

std::int32_t HelpHelper::GetHelpedTimes(Agent& agent, pbproto::HelpType type) {
  const auto& map = agent.Get<HelpData>().AskHelpMap;
  auto it = map.find(type);
  return it == map.end() ? 0 : it->second.HelpedTimes;
}

std::int32_t HelpHelper::GetTodayTotalHelpCount(Agent& agent) {
  return core::ServerNumber::HeldSum(config::ParameterTable::CampHelpTimes,
                                     WholeAddition(agent, pbproto::AdditionType::AdditionSlgAssist, 0));
}

std::int32_t HelpHelper::GetTrainHelpedTimes(Agent& agent) {
  return core::ServerNumber::HeldSum(config::ParameterTable::HelpTrainTimes,
                                     WholeAddition(agent, pbproto::AdditionType::AdditionSlgHelp, 0));
}

std::int32_t HelpHelper::GetTreatHelpedTimes(Agent& agent) {
  // Reads the addition under id 4, where training uses id 0, so the two limits can grow apart.
  return core::ServerNumber::HeldSum(config::ParameterTable::HelpTreatTimes,
                                     WholeAddition(agent, pbproto::AdditionType::AdditionSlgHelp, 4));
}

std::int32_t HelpHelper::GetRemainTrainHelpedTimes(Agent& agent) {
  // A limit of 5 less a received count of -2147483648 gives the int's maximum instead of
  // overflowing.
  return core::ServerNumber::HeldDifference(GetTrainHelpedTimes(agent), GetHelpedTimes(agent, pbproto::HelpType::HelpTrain));
}

bool HelpHelper::HadHelp(Agent& agent) { return clan::ClanHelper::HadClan(agent) && ScanClanRequests(agent); }

bool HelpHelper::HadRewardHelp(Agent& agent) {
  if (!clan::ClanHelper::HadClan(agent)) return false;
  const std::int32_t limit = core::ServerNumber::HeldSum(config::ParameterTable::CampHelpTimes,
                                                         WholeAddition(agent, pbproto::AdditionType::AdditionSlgHelp, 0));
  // Reaching the limit is enough: with 3 helps given and a limit of 3 this returns false, while
  // HadHelp can still be true.
  if (GetHelpTimes(agent) >= limit) return false;
  return ScanClanRequests(agent);
}

}  // namespace home
