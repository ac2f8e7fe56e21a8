// What the table queries need of later subsystems, filled at start-up by those that own it:
// the server clock's zone offset and day start (the session), the player's quest records
// (the quest data), and the player, world-map and platform facts that the table queries read.
// An empty slot answers the neutral value: offset 0, day start 0, no quest, no season, 0, null.
//
//   config::TableServices::Get().serverZoneOffset = [] { return net::ServerTimeHelper::SerTzong; };
//   config::TableServices::Get().questInfo = [&](std::int32_t id) { return quests.GetInfo(id); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "config/PlatformFlag.h"

namespace pbproto {
class QuestInfo;
class SlgSkinInfo;
}  // namespace pbproto

namespace config {

class SlgVersion;

struct TableServices {
  // The server's time-zone offset from UTC, in seconds.
  std::function<std::int32_t()> serverZoneOffset;
  // Unix seconds of the start of the server's current day plus `hour` hours.
  std::function<std::int64_t(std::int32_t hour)> bjTimeHour;
  // The player's record of a quest; null when the player has none.
  std::function<const pbproto::QuestInfo*(std::int32_t questID)> questInfo;

  // The player's season id; nullopt while no player profile is known (the player state).
  std::function<std::optional<std::int32_t>()> playerSeasonId;
  // The player's total of an item (the player's items).
  std::function<std::int64_t(std::int32_t itemID)> itemTotal;
  // The player's total recharge (the player's pay records).
  std::function<std::int64_t()> totalRecharge;
  // The player's addition value of an AdditionType, by its number (the additions).
  std::function<double(std::int32_t additionType)> additionValue;
  // The player's first owned camp-skin record of a skin; null when not owned (the camp skins).
  std::function<const pbproto::SlgSkinInfo*(std::int32_t skinID)> ownedCampSkin;
  // The world map's current season stage and its current version row (the world map).
  std::function<std::int32_t()> slgCurrentStage;
  std::function<const SlgVersion*()> slgCurrentVersion;
  // Whether goods or features tagged with these platforms are offered here; `auditCheck` also
  // applies the audit-server test (the platform and session).
  std::function<bool(PlatformFlag tag, bool auditCheck)> platformAccepts;

  static TableServices& Get();

  std::int32_t SerTzong() const { return serverZoneOffset ? serverZoneOffset() : 0; }
  std::int64_t BJTimeHour(std::int32_t hour) const { return bjTimeHour ? bjTimeHour(hour) : 0; }
  const pbproto::QuestInfo* QuestInfo(std::int32_t questID) const { return questInfo ? questInfo(questID) : nullptr; }
  std::optional<std::int32_t> PlayerSeasonId() const { return playerSeasonId ? playerSeasonId() : std::nullopt; }
  std::int64_t ItemTotal(std::int32_t itemID) const { return itemTotal ? itemTotal(itemID) : 0; }
  std::int64_t TotalRecharge() const { return totalRecharge ? totalRecharge() : 0; }
  double AdditionValue(std::int32_t additionType) const { return additionValue ? additionValue(additionType) : 0.0; }
  const pbproto::SlgSkinInfo* OwnedCampSkin(std::int32_t skinID) const { return ownedCampSkin ? ownedCampSkin(skinID) : nullptr; }
  std::int32_t SlgCurrentStage() const { return slgCurrentStage ? slgCurrentStage() : 0; }
  const SlgVersion* SlgCurrentVersion() const { return slgCurrentVersion ? slgCurrentVersion() : nullptr; }
  // An empty slot offers everything: no platform is known to refuse.
  bool PlatformAccepts(PlatformFlag tag, bool auditCheck) const {
    return platformAccepts ? platformAccepts(tag, auditCheck) : true;
  }
};

}  // namespace config
