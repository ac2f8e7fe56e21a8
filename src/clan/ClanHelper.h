// The clan facts other features ask: whether the player is in a clan (and not alone in it), and the
// clan module that adds the clan nodes to the game agent.
//
//   clan::RegisterClanModule();                 // at start-up
//   bool inClan = clan::ClanHelper::HadClan(agent);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/clan.pb.h"
#include "net/messages/enums.pb.h"

namespace core {
class AgentModule;
class GameAgentBase;
}  // namespace core

namespace clan {

class ClanHelper {
 public:
  // The profile names a clan (its clan uid is set); false without a profile.
  static bool HadClan(core::GameAgentBase& agent);
  static bool HadClan();
  // The clan's member list has not arrived or holds fewer than 2 members.
  static bool OnlyOneClanMember(core::GameAgentBase& agent);
  // The uid is in the clan's member list; false before the list has arrived.
  static bool IsSameClan(core::GameAgentBase& agent, const std::string& uid);
  // The clan's members (by uid); empty without a clan or before the list has arrived.
  static std::vector<pbproto::ClanMemberInfo> GetMemberList(core::GameAgentBase& agent);
  // The member's title in the player's clan; ClanTitleMember when the uid is not listed.
  static pbproto::ClanTitleType GetTitle(core::GameAgentBase& agent, const std::string& playUid);
  // The member's grade in the player's clan; 0 when the uid is not listed.
  static std::int32_t GetGrade(core::GameAgentBase& agent, const std::string& playUid);
  // The player's clan record (Name, Decoration); null before it arrives.
  static std::shared_ptr<const pbproto::ClanInfo> GetMyClan(core::GameAgentBase& agent);
  // The player is in a clan and the ClanPermission rows of the player's own title grant the permission.
  static bool MeHadPermission(core::GameAgentBase& agent, pbproto::ClanPermissionType permission);
  // ---- the clan's marks of mining-contest mine slots (ClanData.MiningMarks) ----
  // 1 when the player has a clan and it marked the mine slot key ("<mine id>_<slot>"), else 0.
  static std::int32_t MiningMark(core::GameAgentBase& agent, const std::string& key);
  // The player has a clan and fewer than two of its mine-slot marks are set.
  static bool MiningCanMark(core::GameAgentBase& agent);
  // Sends ClanMiningSetRequest {miningID, slot, mark}; the server checks the permission and the
  // limit, and answers with ClanMiningMarkNotify.
  static void CallSerMiningMark(core::GameAgentBase& agent, std::int32_t miningId, std::int32_t slotId, bool mark);
  // Asks for the members' payment totals of a pay activity ({activityId, turn}): ClanRequest
  // ClanReqClanPay with param3 -1 on the main connection; ClanPayNotify answers. A list without
  // both values sends nothing.
  static void ClanReqClanReqClanChargeMemberName(core::GameAgentBase& agent, const std::vector<std::int32_t>& param);

  // ---- the management screens' changes ----
  // While the screens show the alliance (UnionData.IsInUnionView) each goes through
  // UnionHelper::RequestData (nothing outside alliance mode); otherwise as the clan's ClanRequest.
  // A member's grade (ClanReqChangeGrade / PermissionGradeChange [grade] [uid]).
  static void ChangeGradeReq(core::GameAgentBase& agent, const std::string& playerUid, std::int32_t grade);
  // A member's title, a ClanTitleType or UnionTitleType value (ClanReqSetTitle / PermissionTitleChange).
  static void ChangeTitleReq(core::GameAgentBase& agent, const std::string& playerUid, std::int32_t title);
  // The new name (ClanReqClanChangeName / PermissionNameChange [] [name]).
  static void ClanChangeNameReq(core::GameAgentBase& agent, const std::string& name);
  // The flag's icon and box decoration ids (ClanReqEditDecoration / PermissionDecoration [icon, box, 0]).
  static void SettingChangeReq(core::GameAgentBase& agent, std::int32_t icon, std::int32_t box);

  // ---- the clan boss ----
  // Asks for the fight details of player `uid` on the clan-boss ranking `rankType`
  // (ClanBossDetailRequest); RankClanBossDetailNotify answers (ClanBossData::HandleEvent).
  static void ReqClanBossDetail(core::GameAgentBase& agent, pbproto::RankType rankType, const std::string& uid);
  // Hides the player's own clan-boss line-up from others, or shows it (ClanBossSetRequest).
  static void ReqClanBossSet(core::GameAgentBase& agent, bool isHide);

  // Clan sign-ins are left today: the count made (PlayerValueClanSignInCount) is below
  // ClanSignInMax plus the AdditionClanSignMax addition. One of the clan entry's red dots.
  static bool CanSign(core::GameAgentBase& agent);

  // ---- the clan's red packets (ClanRedPacketData) ----
  // The Desc of the packet's ClanRedPacket row; empty for an unknown packet or row.
  static std::string GetRedPacketName(const std::string& packetUid);
  // The packet is not listed, fully taken, or the player has taken from it.
  static bool IsGetRedPacket(const std::string& packetUid);
  // The packet is not listed or its expiry time has passed.
  static bool RedPacketExpire(const std::string& packetUid);
  // A listed packet the player can still take (the red dot).
  static bool RedPacketRed();
  // Opens the clan red-packet list (row "ClanRedPacketListDialog"); not awaited.
  static void GoRedPacket();
  // Opens the red packet with that uid (openRedPacket, filled where its screen lives).
  static void OpenRedPacket(const std::string& packetUid);
  static inline std::function<void(const std::string& packetUid)> openRedPacket;
};

void RegisterClanModule();
void RegisterClanModule(core::AgentModule& module);

}  // namespace clan
