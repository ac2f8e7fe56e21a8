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

#include "net/messages/enums.pb.h"

namespace config {
class SlgVersion;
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
  // The member's grade and title in the player's alliance (UnionData.Members); 0 when not listed.
  static std::int32_t GetGrade(core::GameAgentBase& agent, const std::string& playerUid);
  static pbproto::UnionTitleType GetTitle(core::GameAgentBase& agent, const std::string& playerUid);
};

}  // namespace clan
