/*
 * Answers the screens' questions about the player's clan from the data nodes and sends the clan's
 * requests to the server. The queries read what earlier pushes left behind and fall back to a
 * fixed answer while that is missing. The request calls change no local data: their effect shows
 * when the server pushes new state. Edits shared by clan and alliance choose their route by the
 * view the player is in. Some calls take an agent, while the others use the default one and must
 * cope with there being none.
 */
#include "clan/ClanHelper.h"

#include <algorithm>

#include "clan/ClanBattleData.h"
#include "clan/ClanBossData.h"
#include "clan/ClanData.h"
#include "clan/ClanMemberData.h"
#include "clan/ClanPowerData.h"
#include "clan/ClanRedPacketData.h"
#include "clan/UnionChestData.h"
#include "clan/UnionData.h"
#include "clan/UnionHelper.h"
#include "config/ClanPermission.h"
#include "config/ClanPermissionTable.h"
#include "config/ClanRedPacketTable.h"
#include "config/rules/Home.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/rank.pb.h"
#include "net/messages/slgunion.pb.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "ui/UIHelper.h"

namespace clan {

// Reads the profile and not ClanData::Info, so the answer does not wait for the clan record.
bool ClanHelper::HadClan(core::GameAgentBase& agent) {
  const player::PlayerData& me = agent.Get<player::PlayerData>();
  return me.HasProfile() && !me.GetClanUID().empty();
}

bool ClanHelper::HadClan() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && HadClan(*agent);
}

// A list that has not arrived counts as being alone, the same as a list of none or one.
bool ClanHelper::OnlyOneClanMember(core::GameAgentBase& agent) {
  const auto& members = agent.Get<ClanMemberData>().members;
  return !members || members->size() < 2;
}

// Without a member list the answer is false, even for the player's own uid.
bool ClanHelper::IsSameClan(core::GameAgentBase& agent, const std::string& uid) {
  const auto& members = agent.Get<ClanMemberData>().members;
  return members && members->contains(uid);
}

// Returns copies, so the result stays usable after later member pushes; it is empty while there is
// no list.
std::vector<pbproto::ClanMemberInfo> ClanHelper::GetMemberList(core::GameAgentBase& agent) {
  std::vector<pbproto::ClanMemberInfo> out;
  const auto& members = agent.Get<ClanMemberData>().members;
  if (!members) return out;
  out.reserve(members->size());
  for (const auto& [uid, member] : *members) out.push_back(member);
  return out;
}

// An unknown uid and a missing list both read as an ordinary member, so this cannot be used to
// test for membership; IsSameClan does that.
pbproto::ClanTitleType ClanHelper::GetTitle(core::GameAgentBase& agent, const std::string& playUid) {
  const auto& members = agent.Get<ClanMemberData>().members;
  if (!members) return pbproto::ClanTitleType::ClanTitleMember;
  auto it = members->find(playUid);
  return it == members->end() ? pbproto::ClanTitleType::ClanTitleMember : it->second.titile;
}

// 0 stands for an unknown uid as well as for a missing list.
std::int32_t ClanHelper::GetGrade(core::GameAgentBase& agent, const std::string& playUid) {
  const auto& members = agent.Get<ClanMemberData>().members;
  if (!members) return 0;
  auto it = members->find(playUid);
  return it == members->end() ? 0 : it->second.Grade;
}

// Can be null. The returned pointer keeps its record alive even when a newer push replaces it in
// the node.
std::shared_ptr<const pbproto::ClanInfo> ClanHelper::GetMyClan(core::GameAgentBase& agent) { return agent.Get<ClanData>().Info; }

bool ClanHelper::MeHadPermission(core::GameAgentBase& agent, pbproto::ClanPermissionType permission) {
  // Must come before the title lookup: GetTitle gives a player without a clan the ordinary
  // member's title, which would then grant that title's permissions.
  if (!HadClan(agent)) return false;
  const pbproto::ClanTitleType title = GetTitle(agent, agent.Get<player::PlayerData>().GetPlayerUID());
  // A title has one row for each permission it grants, so the first match settles it; null rows
  // are passed over.
  for (const config::ClanPermission* row : config::ClanPermissionTable::Instance().Get(title)) {
    if (row && row->Permission == permission) return true;
  }
  return false;
}

std::int32_t ClanHelper::MiningMark(core::GameAgentBase& agent, const std::string& key) {
  if (!HadClan(agent)) return 0;
  const auto& marks = agent.Get<ClanData>().MiningMarks;
  auto it = marks.find(key);
  // An unmarked slot can stay in the map as false, so finding the key is not enough.
  return it != marks.end() && it->second ? 1 : 0;
}

bool ClanHelper::MiningCanMark(core::GameAgentBase& agent) {
  if (!HadClan(agent)) return false;
  const auto& marks = agent.Get<ClanData>().MiningMarks;
  // The clan may hold two marks at a time, and only entries that are true count. With "3_1" on,
  // "3_2" off and "4_1" on the count is 2, and no further mark is allowed.
  return std::count_if(marks.begin(), marks.end(), [](const auto& mark) { return mark.second; }) < 2;
}

// Only sends the wish. It does not ask MiningCanMark, so the caller does that first, and
// MiningMarks changes when the server's mark push arrives.
void ClanHelper::CallSerMiningMark(core::GameAgentBase& agent, std::int32_t miningId, std::int32_t slotId, bool mark) {
  pbproto::ClanMiningSetRequest req;
  req.miningID = miningId;
  req.slot = slotId;
  req.mark = mark;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// The answer comes separately, as a RankClanBossDetailNotify that ClanBossData handles.
void ClanHelper::ReqClanBossDetail(core::GameAgentBase& agent, pbproto::RankType rankType, const std::string& uid) {
  pbproto::ClanBossDetailRequest req;
  req.RankType = rankType;
  req.Uid = uid;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void ClanHelper::ReqClanBossSet(core::GameAgentBase& agent, bool isHide) {
  pbproto::ClanBossSetRequest req;
  req.IsHide = isHide;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

namespace detail_ClanHelper {

// The one ClanRequest builder: every field is set on every request (unused texts empty, unused
// numbers -1, a negative 64-bit argument -1).
void SendClanRequest(core::GameAgentBase& agent, pbproto::ClanReqType type, std::string playerID = {},
                     std::string stringParam = {}, const std::vector<std::int32_t>& ints = {}, std::int64_t param3 = -1) {
  pbproto::ClanRequest req;
  req.reqType = type;
  req.SetclanUid("");
  req.SetplayerID(std::move(playerID));
  req.SetstringParam(std::move(stringParam));
  // The numbers fill the parameters in order: {5} sends 5 and -1, and an empty list sends -1
  // twice. Entries after the second are not sent.
  req.Setparam1(!ints.empty() ? ints[0] : -1);
  req.Setparam2(ints.size() > 1 ? ints[1] : -1);
  req.Setparam3(param3 < 0 ? -1 : param3);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Picks the route of the shared edits: true goes through UnionHelper, false through a ClanRequest.
bool InUnionView(core::GameAgentBase& agent) { return agent.Get<UnionData>().IsInUnionView; }

}  // namespace detail_ClanHelper

void ClanHelper::ClanReqClanReqClanChargeMemberName(core::GameAgentBase& agent, const std::vector<std::int32_t>& param) {
  // A list shorter than two is dropped without a request; from a longer one only the first two
  // values are used.
  if (param.size() < 2) return;
  detail_ClanHelper::SendClanRequest(agent, pbproto::ClanReqType::ClanReqClanPay, {}, {}, {param[0], param[1]});
}

namespace detail_ClanHelper {
// A member's grade or title: the alliance's [value] [uid], or the clan's playerID and param1.
void MemberChange(core::GameAgentBase& agent, pbproto::SlgUnionOperationType unionType, pbproto::ClanReqType clanType,
                  const std::string& playerUid, std::int32_t value) {
  // The return below keeps a change made in the alliance view from also reaching the clan.
  if (InUnionView(agent)) {
    UnionHelper::RequestData(agent, unionType, {value}, {playerUid});
    return;
  }
  SendClanRequest(agent, clanType, playerUid, {}, {value});
}
}  // namespace detail_ClanHelper

// Grade and title changes differ only in the operation codes they pass to MemberChange, which
// chooses between alliance and clan.
void ClanHelper::ChangeGradeReq(core::GameAgentBase& agent, const std::string& playerUid, std::int32_t grade) {
  detail_ClanHelper::MemberChange(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_PermissionGradeChange,
                                  pbproto::ClanReqType::ClanReqChangeGrade, playerUid, grade);
}

void ClanHelper::ChangeTitleReq(core::GameAgentBase& agent, const std::string& playerUid, std::int32_t title) {
  detail_ClanHelper::MemberChange(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_PermissionTitleChange,
                                  pbproto::ClanReqType::ClanReqSetTitle, playerUid, title);
}

void ClanHelper::ClanChangeNameReq(core::GameAgentBase& agent, const std::string& name) {
  if (detail_ClanHelper::InUnionView(agent)) {
    UnionHelper::RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_PermissionNameChange, {}, {name});
    return;
  }
  // The name travels as the string parameter; the player id before it stays empty.
  detail_ClanHelper::SendClanRequest(agent, pbproto::ClanReqType::ClanReqClanChangeName, {}, name);
}

void ClanHelper::SettingChangeReq(core::GameAgentBase& agent, std::int32_t icon, std::int32_t box) {
  if (detail_ClanHelper::InUnionView(agent)) {
    // The alliance operation takes a third number, sent here as 0, while the clan request below
    // carries just the icon and the box.
    UnionHelper::RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_PermissionDecoration, {icon, box, 0});
    return;
  }
  detail_ClanHelper::SendClanRequest(agent, pbproto::ClanReqType::ClanReqEditDecoration, {}, {}, {icon, box});
}

namespace detail_ClanHelper {

// The result is null without a default agent, so callers check it before use.
const pbproto::RedPacketInfo* FindRedPacket(const std::string& packetUid) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<ClanRedPacketData>().Find(packetUid) : nullptr;
}

// True when nothing is left for this player to draw: the packet has been drawn as often as its row
// allows, or the player is already among those who drew. With Num 3, three draws by others are
// enough. Without a row, or with a Num of 0, there is no limit and only the player's own draw
// counts.
bool RedPacketTaken(const pbproto::RedPacketInfo& packet, const std::string& myUid) {
  const config::ClanRedPacket* row = config::ClanRedPacketTable::Instance().Get(packet.PacketID);
  if (row && row->Num > 0 && static_cast<std::int64_t>(packet.InfoList.size()) >= row->Num) return true;
  return std::ranges::any_of(packet.InfoList, [&](const pbproto::RedPacketDrawInfo& d) { return d.playerUid == myUid; });
}

// Empty without a default agent.
std::string MyUid() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string();
}

}  // namespace detail_ClanHelper

// The name comes from the config row of the packet's id; an unknown packet or a missing row gives
// an empty text.
std::string ClanHelper::GetRedPacketName(const std::string& packetUid) {
  const pbproto::RedPacketInfo* packet = detail_ClanHelper::FindRedPacket(packetUid);
  const config::ClanRedPacket* row = packet ? config::ClanRedPacketTable::Instance().Get(packet->PacketID) : nullptr;
  return row ? row->Desc : std::string();
}

// True does not prove that this player drew from it: a packet others have used up, or one that is
// not held, also counts as taken.
bool ClanHelper::IsGetRedPacket(const std::string& packetUid) {
  const pbproto::RedPacketInfo* packet = detail_ClanHelper::FindRedPacket(packetUid);
  return !packet || detail_ClanHelper::RedPacketTaken(*packet, detail_ClanHelper::MyUid());
}

bool ClanHelper::RedPacketExpire(const std::string& packetUid) {
  const pbproto::RedPacketInfo* packet = detail_ClanHelper::FindRedPacket(packetUid);
  // A packet is still open in the very second of its ExpireTime: at 100 it expires once the clock
  // reads 101. RedPacketRed uses the matching comparison, so the two agree.
  return !packet || static_cast<std::int64_t>(packet->ExpireTime) < net::ServerTimeHelper::unixTime();
}

bool ClanHelper::CanSign(core::GameAgentBase& agent) {
  // The limit joins the configured sign-in maximum with the player's addition to it.
  const std::int64_t max =
      core::ServerNumber::HeldSum(config::ParameterTable::ClanSignInMax,
                                  player::AdditionHelper::GetAdditionCount(agent, pbproto::AdditionType::AdditionClanSignMax, 0));
  const std::uint64_t made =
      agent.Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueClanSignInCount, 0);
  // The sign is tested before the cast, because a negative limit made unsigned would become a huge
  // one and always allow signing. With a limit of 2, one sign-in made still allows another and two
  // do not.
  return max > 0 && made < static_cast<std::uint64_t>(max);
}

bool ClanHelper::RedPacketRed() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  // Uid and time are read once before the search, so all packets are judged for the same player
  // and moment.
  const std::string me = detail_ClanHelper::MyUid();
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // One packet that is both unexpired and not yet taken is enough, and the search stops there.
  return std::ranges::any_of(agent->Get<ClanRedPacketData>().RedPackets, [&](const pbproto::RedPacketInfo& p) {
    return static_cast<std::int64_t>(p.ExpireTime) >= now && !detail_ClanHelper::RedPacketTaken(p, me);
  });
}

void ClanHelper::GoRedPacket() {
  // The dialog opens on its own; Forget lets the call return without waiting for it.
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("ClanRedPacketListDialog"), ui::UIDialog::Args{}).Forget();
}

void ClanHelper::OpenRedPacket(const std::string& packetUid) {
  // Does nothing while no opener is installed.
  if (openRedPacket) openRedPacket(packetUid);
}

void RegisterClanModule() { RegisterClanModule(core::AgentModule::Game()); }

// Taking the module as an argument lets a test register the same nodes on its own one, as
// ClanBossDataTest does. ClanAwardPresenter is not among them and is added separately.
void RegisterClanModule(core::AgentModule& module) {
  module.AddNode<ClanBossData>()
      .AddNode<UnionData>()
      .AddNode<ClanMemberData>()
      .AddNode<ClanBattleData>()
      .AddNode<ClanData>()
      .AddNode<ClanRedPacketData>();
  module.AddNode<ClanPowerData>().AddNode<UnionChestData>();
}

}  // namespace clan
