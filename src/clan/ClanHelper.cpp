#include "clan/ClanHelper.h"

#include "clan/ClanBattleData.h"
#include "clan/ClanBossData.h"
#include "clan/ClanData.h"
#include "clan/ClanMemberData.h"
#include "clan/UnionData.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/PlayerData.h"

namespace clan {

bool ClanHelper::HadClan(core::GameAgentBase& agent) {
  const player::PlayerData& me = agent.Get<player::PlayerData>();
  return me.HasProfile() && !me.GetClanUID().empty();
}

bool ClanHelper::HadClan() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && HadClan(*agent);
}

bool ClanHelper::OnlyOneClanMember(core::GameAgentBase& agent) {
  const auto& members = agent.Get<ClanMemberData>().members;
  return !members || members->size() < 2;
}

bool ClanHelper::IsSameClan(core::GameAgentBase& agent, const std::string& uid) {
  const auto& members = agent.Get<ClanMemberData>().members;
  return members && members->contains(uid);
}

std::vector<pbproto::ClanMemberInfo> ClanHelper::GetMemberList(core::GameAgentBase& agent) {
  std::vector<pbproto::ClanMemberInfo> out;
  const auto& members = agent.Get<ClanMemberData>().members;
  if (!members) return out;
  out.reserve(members->size());
  for (const auto& [uid, member] : *members) out.push_back(member);
  return out;
}

pbproto::ClanTitleType ClanHelper::GetTitle(core::GameAgentBase& agent, const std::string& playUid) {
  const auto& members = agent.Get<ClanMemberData>().members;
  if (!members) return pbproto::ClanTitleType::ClanTitleMember;
  auto it = members->find(playUid);
  return it == members->end() ? pbproto::ClanTitleType::ClanTitleMember : it->second.titile;
}

void ClanHelper::ClanReqClanReqClanChargeMemberName(core::GameAgentBase& agent, const std::vector<std::int32_t>& param) {
  if (param.size() < 2) return;
  pbproto::ClanRequest req;
  req.reqType = pbproto::ClanReqType::ClanReqClanPay;
  req.SetclanUid("");
  req.SetplayerID("");
  req.SetstringParam("");
  req.Setparam1(param[0]);
  req.Setparam2(param[1]);
  req.Setparam3(-1);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void RegisterClanModule() { RegisterClanModule(core::AgentModule::Game()); }

void RegisterClanModule(core::AgentModule& module) {
  module.AddNode<ClanBossData>().AddNode<UnionData>().AddNode<ClanMemberData>().AddNode<ClanBattleData>().AddNode<ClanData>();
}

}  // namespace clan
