// The game server's check of a battle end: the check code a BattleEndRequest
// must carry, computed from the request's own fields and the account's
// creation time, as MD5 (32 lower-case hex digits) of the text
//   battleUid "_" param3 "_" passed "_" time "_" drops "_" createTime
// where param3 is 0 when absent, passed is 1 or 0, drops are "itemID:itemNum"
// in the request's order joined by ",", and numbers are plain decimals.
//
//   bool ok = devserver::BattleEndCheck::Holds(decodedFields, player.createTime);
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class BattleEndCheck {
 public:
  // The code the decoded BattleEndRequest fields call for; empty when a field has the wrong kind.
  static std::string Expected(const nlohmann::json& fields, std::uint32_t createTime);
  // The request's checkCode equals the expected code.
  static bool Holds(const nlohmann::json& fields, std::uint32_t createTime);
};

}  // namespace devserver
