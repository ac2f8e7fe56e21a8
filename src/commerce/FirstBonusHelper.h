// The first-recharge offers (client parameter FirstBonusGoodsId: index 0 the first-recharge
// bonus, 1 to 3 the tiers): whether an offer is running, and which single offer shows, the
// lowest running one. An offer runs until its completion marker, the counter
// PlayerValueFirstSpec with sub-type goods number x 10000 + (its day count + 1), is set.
//
//   if (commerce::FirstBonusHelper::FirstBonusIconShow(agent, 2)) ...   // tier 2 is the lowest running offer
//
// A goods id that is no number, or one without a PayStore row, counts as no offer (logged once).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class GameAgentBase;
}

namespace commerce {

class FirstBonusHelper {
 public:
  static bool HaveCurFirstBonus(core::GameAgentBase& agent, const std::string& goodsId);
  // False without an entry at `index`; else whether that offer is running.
  static bool CanFirstBonus(core::GameAgentBase& agent, std::size_t index);
  // False without an entry at `index` or while a lower index runs; else whether `index` runs.
  static bool FirstBonusIconShow(core::GameAgentBase& agent, std::size_t index);
  // The day-state counter of the goods and day (day 1: the base Unix time; later days: claimed).
  static std::int32_t GetCurDayState(core::GameAgentBase& agent, const std::string& goodId, std::int32_t day);
  // 2 not bought or claimed, 1 claimable now, 0 not yet: day d opens (d - 1) days after day 1's time.
  static std::int32_t GetCurDayAwardState(core::GameAgentBase& agent, const std::string& goodId, std::int32_t Day);
  // The first bonus open by server days and unfinished; 0 when none.
  static std::int32_t GetCurGoodIdIndex(core::GameAgentBase& agent);
  // The goods of the bonuses open by server days (their SystemUnlock row's ServerOpenDays, or the
  // server's value for that row), in list order.
  static std::vector<std::int32_t> GetGoodIds(core::GameAgentBase& agent);
  // Sends PayFirstSpecRequest claiming the day.
  static void GetAwardReq(core::GameAgentBase& agent, const std::string& goodId, std::int32_t day);
};

// The cash store's red-dot answers: VIP gifts, month and season cards, and free or advert
// goods of a store tab.
class MoneyShopHelper {
 public:
  // The VIP gift of some level from 0 to `vipLevel` is unclaimed (PlayerValueVipGift by level):
  // a gift is claimed when its counter, read as an int, is 1 or more.
  static bool HadVipReward(core::GameAgentBase& agent, std::int32_t vipLevel);
  // The VIP gift of some level from `vipLevel` up to the player's own level (below the number
  // of Vip rows) is unclaimed, by the same rule. Kept for the store's VIP tab, the one screen
  // its description names as a user; that tab is not built here, and the shop entry's red dot
  // asks HadVipReward, so nothing in the client calls it yet.
  static bool HadVipRewardRight(core::GameAgentBase& agent, std::int32_t vipLevel);
  // The free month card (MonthCardFree) not yet taken, or a card of MonthCardShow active with
  // today's reward unclaimed.
  static bool HadRewardMonthCard(core::GameAgentBase& agent);
  // The card of that goods is active with today's reward unclaimed.
  static bool HadRewardMonthCard(core::GameAgentBase& agent, const std::string& CardGoodId);
  // A season card (SeasonCardShow) active with today's reward unclaimed.
  static bool HadSeasonCardMonthCard(core::GameAgentBase& agent);
  // A season card is active.
  static bool HadSeasonCardMonthBuy(core::GameAgentBase& agent);
  // The store tab holds a free goods or an advert goods that can be taken now; the tab's
  // first free goods decides alone.
  static bool HadFreeItem(core::GameAgentBase& agent, std::int32_t payShow);
};

}  // namespace commerce
