// The travel screens' reads of the travel state and the player's answers to the board's
// events: the current grid and event, the houses and their upgrade offer, the choice and
// pick answers, the "not today" of a house offer, the board screen's two display settings
// ("TravelSpeed", "TravelSkip") and the buffs' description texts. No state of its own.
//
//   if (!companion::TravelHelper::IsEventHouseFullMaxLv(agent, eventId, type, &houseId) &&
//       companion::TravelHelper::CanHouseUpgradeShow(agent, houseId)) OfferUpgrade(houseId);
//   companion::TravelHelper::SendSelectReq(agent, true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "net/messages/travel.pb.h"

namespace config {
class ActivitySeason;
class TravelAddition;
}  // namespace config

namespace core {
class GameAgentBase;
}

namespace companion {

class TravelHelper {
 public:
  // The current activity season; -1 before it is known.
  static std::int32_t SeasonID();
  // Its ActivitySeason row; null when missing.
  static const config::ActivitySeason* SeasonConfig();

  static std::int32_t GetCurGridID(core::GameAgentBase& agent);
  // Always 0 (the dice animation's start).
  static std::int32_t GetLastDiceID() { return 0; }
  static std::int32_t GetLastDicePoint(core::GameAgentBase& agent);
  static pbproto::TravelType GetCurEventType(core::GameAgentBase& agent);
  static std::int32_t GetCurEventID(core::GameAgentBase& agent);
  // The house; a house never seen is added at level 1.
  static pbproto::TravelHouseInfo& GetTravelHouseInfo(core::GameAgentBase& agent, std::int32_t id);
  // No TravelHouseLevel row for the house's next level.
  static bool IsHouseFullMaxLv(core::GameAgentBase& agent, std::int32_t id);
  // A house event whose house is at its highest level; *houseID is the event's house (0 when none).
  static bool IsEventHouseFullMaxLv(core::GameAgentBase& agent, std::int32_t eventID, pbproto::TravelType eventType,
                                    std::int32_t* houseID);
  // The next level is affordable and the offer was not silenced on the current UTC day.
  static bool CanHouseUpgradeShow(core::GameAgentBase& agent, std::int32_t houseId);

  // A choice event's answer: intParam [1] for yes, [0] for no.
  static void SendSelectReq(core::GameAgentBase& agent, bool agree);
  // A selection dialog's picks, as they are.
  static void SendSelectIntParam(core::GameAgentBase& agent, const std::vector<std::int32_t>& ids);
  // Silences the house's upgrade offer for the rest of the day.
  static void SendNoMentionToday(core::GameAgentBase& agent, std::int32_t buildingId);

  static std::int32_t GetSettingOnOfSpeed();
  static void SetSettingOnOfSpeed(std::int32_t value);
  static bool GetSettingOnOfSkipAni();
  static void SetSettingOnOfSkipAni(std::int32_t value);

  // The buff's AwardTip filled with the values; empty (one error line) when they do not fit.
  static std::string GetAdditionDesc(const config::TravelAddition& cfg, const std::vector<double>& param);
};

}  // namespace companion
