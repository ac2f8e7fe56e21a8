// The trade road's rules: the five voyage requests (each echoing the stored voyage's activity
// and turn, so none goes out before the first voyage push), the carry limit, the price rate of
// the revealed legs, prices in diamonds and the rate texts, all from the nested tables of the
// trade season's ActivitySeason row (100100).
//
//   companion::TradeHelper::RequestGo(agent, 120);              // set out with 120 goods
//   std::int64_t diamonds = companion::TradeHelper::GetPrice(agent, goods);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {
class ActivityDiamondShipMap;
class ActivityDiamondShipMapPredict;
class ActivitySeason;
}  // namespace config

namespace core {
class GameAgentBase;
}

namespace companion {

class TradeHelper {
 public:
  // The trade season; the trade entry sets it to the running trade season and the trade hub from
  // its page argument.
  static inline std::int32_t ActSeasonID = 100100;
  static constexpr std::int32_t GoodsMoneyId = 2525;

  // The ActivitySeason row of the trade season; null when missing.
  static const config::ActivitySeason* ActSeasonTable();
  // The most goods that may be loaded: the last carry row (in table order) whose Count the
  // goods owned reach, else DiamondShipMaxCarryGood.
  static std::int32_t MaxCarry(core::GameAgentBase& agent);

  // Each sends DiamondShipRequest on the main connection; false (logged) without a stored voyage.
  static bool RequestGo(core::GameAgentBase& agent, std::int32_t value);
  static bool RequestNext(core::GameAgentBase& agent);
  static bool RequestSell(core::GameAgentBase& agent, std::int32_t value);
  static bool RquestAniPlay(core::GameAgentBase& agent);
  static bool RequestGetItem(core::GameAgentBase& agent);

  static const config::ActivityDiamondShipMapPredict* GetDiamondShipMapPredict(std::int32_t mapID);
  // Every row of the leg, in table order; null without the season's table.
  static const std::vector<const config::ActivityDiamondShipMap*>* GetActivityDiamondShipMap(std::int32_t mapID);

  // The product of (1 + multi / 10000) over the revealed legs up to the current one; 1 when none.
  static float GetRate(core::GameAgentBase& agent);
  // A trade quest of the season is complete and unclaimed.
  static bool GetTaskRedDot();
  // Diamonds for `amount` goods at the current rate (floored), and without any change.
  static std::int64_t GetPrice(core::GameAgentBase& agent, std::int64_t amount);
  static std::int64_t GetOriginPrice(std::int64_t amount);
  // "[color=#60fe36]+25%[/color]" for 25, "[color=#ff0000]-12.5%[/color]" for -12.5.
  static std::string GetRateString(float rate);

 private:
  static std::int32_t ConvertToDiamond();
};

}  // namespace companion
