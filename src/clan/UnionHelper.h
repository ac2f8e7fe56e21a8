// The alliance questions and requests other features ask: the player's alliance permissions
// (the SlgUnionPermission rows of the player's own title in the world-map version's tables) and
// the request for the whole alliance state. The caller decides whether the alliance applies
// (alliance mode belongs to the world map's season, a later library).
//
//   if (clan::UnionHelper::MeHadPermission(agent, pbproto::UnionPermissionType::UnionPermissionSetSlgMark,
//                                          worldmap::SlgTableHelper::Version())) ShareMark();
//   clan::UnionHelper::RequestFullUnion(agent);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"

namespace config {
class SlgVersion;
}
namespace pbproto {
enum class SlgUnionOperationType : std::int32_t;  // slgunion.pb.h
}
namespace core {
class GameAgentBase;
}

namespace clan {

class UnionHelper {
 public:
  // The player is in an alliance and the version's SlgUnionPermission rows of the player's title
  // grant the permission; false without a version or its table.
  static bool MeHadPermission(core::GameAgentBase& agent, pbproto::UnionPermissionType permission,
                              const config::SlgVersion* version);
  // Asks for the alliance state, then its member list: two SlgUnionTerritoryRequest (UnionInfo,
  // then MemberList) on the main connection.
  static void RequestFullUnion(core::GameAgentBase& agent);
  // Sends one SlgUnionTerritoryRequest of the operation with its parameters on the main connection;
  // outside alliance mode (UnionServices.useUnion) nothing at all is sent.
  static void RequestData(core::GameAgentBase& agent, pbproto::SlgUnionOperationType type,
                          std::vector<std::int32_t> intParams = {}, std::vector<std::string> stringParams = {});
  // The alliance's own requests, through RequestData: make the castle on the tile the main castle;
  // change the notice; set the two chat contact ids; start, or agree to, an impeachment of the leader.
  static void SetMainCity(core::GameAgentBase& agent, std::int32_t tileIndex);
  static void ChangeNoticeReg(core::GameAgentBase& agent, const std::string& notice);
  static void ReqWXQQSetting(core::GameAgentBase& agent, std::int32_t qqId, const std::string& wechatId);
  static void UnionTickReq(core::GameAgentBase& agent);
  static void UnionAgreeTickReq(core::GameAgentBase& agent);
  // The chest screen's claim-all: opens the first of the player's open chests
  // (UnionChestData::OpenChests), as many as the player may still open today (the setting
  // SlgUnionSnakeBoxLimit less today's count, PlayerValueUnionSnakeBoxDailyCount), at most all of
  // them, in one SnakeBox request; below one, nothing is sent and the tip "SnakeBoxDrawMax" shows.
  static void OneClickClaim(core::GameAgentBase& agent);
  // The alliance chests the player can still open today: the open ones (not drawn, not expired),
  // at most the daily draws left (SlgUnionSnakeBoxLimit less today's count, held to the limit).
  static std::int64_t ChestsToOpenToday(core::GameAgentBase& agent);
  // The member's grade and title in the player's alliance (UnionData.Members); 0 when not listed.
  static std::int32_t GetGrade(core::GameAgentBase& agent, const std::string& playerUid);
  static pbproto::UnionTitleType GetTitle(core::GameAgentBase& agent, const std::string& playerUid);
};

}  // namespace clan
