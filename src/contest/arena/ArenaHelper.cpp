/*
 * Builds the arena's request messages and sends them on the main connection, and wraps the line-up
 * check, line-up saving and replay start. Where an answer has a receiver, it is registered before
 * the request goes out.
 */
#include "contest/arena/ArenaHelper.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "hero/data/HeroPlanHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/PlayerData.h"
#include "replay/CombatProviders.h"

namespace contest {

namespace detail_ArenaHelper {

template <class M>
void Send(const M& req) {
  // With no agent there is no connection to use, and the request is silently dropped.
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

}  // namespace detail_ArenaHelper

void ArenaHelper::RequestChallengeList(const std::vector<std::string>& playerUidList, ChallengeListEvent callBack) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Set before sending, so the answer cannot arrive without its receiver.
  agent->Get<ArenaData>().ReplaceChallengeListEvent(std::move(callBack));
  pbproto::ArenaUpdateCombatPlayerListRequest req;
  // The first uid is always the player's own, from the profile; the caller gives only the others.
  req.PlayerUidList.push_back(agent->Get<player::PlayerData>().GetPlayerUID());
  // With "2001" and "2002" shown and own uid "1001", the request carries "1001", "2001", "2002";
  // an empty list sends just the own uid.
  req.PlayerUidList.insert(req.PlayerUidList.end(), playerUidList.begin(), playerUidList.end());
  detail_ArenaHelper::Send(req);
}

void ArenaHelper::RequestDailyReward() {
  pbproto::ArenaDailyRewardOneKeyRequest req;
  req.tempId = 1;
  detail_ArenaHelper::Send(req);
}

bool ArenaHelper::CheckPlan() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  // CheckGroupNum answers true for an incomplete line-up, hence the negation. Without an agent the
  // result is false too, as if the line-up had failed.
  return !hero::HeroPlanHelper::CheckGroupNum(*agent, {pbproto::PlanDefine::PlanDefineArena});
}

void ArenaHelper::SavePlan(const std::vector<std::string>& heroes, const std::vector<std::int32_t>& wallSkills) {
  hero::HeroPlanHelper::ForceSavePlan(heroes, wallSkills, pbproto::PlanDefine::PlanDefineArena, std::nullopt);
}

void ArenaHelper::RequestChallenge(const std::string& playerUid, std::int32_t regionId, replay::CombatNotifyEvent callBack) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // This replaces no check: callers run the challenge check first, which refuses while an earlier
  // fight request is still waiting.
  agent->Get<replay::CombatData>().RequestCombat(std::move(callBack));
  pbproto::ArenaCombatRequest req;
  req.TargetPlayerUid = playerUid;
  req.TargetPlayerRegionId = regionId;
  detail_ArenaHelper::Send(req);
}

void ArenaHelper::OpenCombat(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& result) {
  // No reference is kept here, so the replay's lifetime is not tied to the caller.
  std::make_shared<replay::ArenaCombatProvider>(info, result)->Enter().Forget();
}

}  // namespace contest
