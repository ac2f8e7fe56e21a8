// What the table queries need of later subsystems, filled at start-up by those that own it:
// the server clock's zone offset and day start (the session), and the player's quest records
// (the quest data). An empty slot answers the neutral value: offset 0, day start 0, no quest.
//
//   config::TableServices::Get().serverZoneOffset = [] { return net::ServerTimeHelper::SerTzong; };
//   config::TableServices::Get().questInfo = [&](std::int32_t id) { return quests.GetInfo(id); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace pbproto {
class QuestInfo;
}

namespace config {

struct TableServices {
  // The server's time-zone offset from UTC, in seconds.
  std::function<std::int32_t()> serverZoneOffset;
  // Unix seconds of the start of the server's current day plus `hour` hours.
  std::function<std::int64_t(std::int32_t hour)> bjTimeHour;
  // The player's record of a quest; null when the player has none.
  std::function<const pbproto::QuestInfo*(std::int32_t questID)> questInfo;

  // The player's season id; nullopt until the player's profile has arrived.
  std::function<std::optional<std::int32_t>()> playerSeasonId;

  static TableServices& Get();

  std::int32_t SerTzong() const { return serverZoneOffset ? serverZoneOffset() : 0; }
  std::int64_t BJTimeHour(std::int32_t hour) const { return bjTimeHour ? bjTimeHour(hour) : 0; }
  const pbproto::QuestInfo* QuestInfo(std::int32_t questID) const { return questInfo ? questInfo(questID) : nullptr; }
  std::optional<std::int32_t> PlayerSeasonId() const { return playerSeasonId ? playerSeasonId() : std::nullopt; }
};

}  // namespace config
