// What every skin of the dream-tree screen shares: the season row and its tiers, the prize-list
// row of a tier, the draw button's state for a count, and the reward dialog's cell filler and
// summary setter.
//
//   DreamTreeParts::RenderTierRow(*tiers, index, item);
//   const bool enough = DreamTreeParts::ShowBtn(_get.get(), cost, count);
#pragma once

#include <cstdint>
#include <vector>

#include "activity/ActParam.h"
#include "platform/uitk/GObject.h"

namespace commerce {
class DrawBtn;
class TenGoodItem;
}  // namespace commerce

namespace config {
class ActivityButterflyTable;
class ActivitySeason;
}  // namespace config

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class DreamTreeParts {
 public:
  static const config::ActivitySeason* Season(std::int32_t seasonId);
  // The season's tier table; null without a season row or without tier rows.
  static const config::ActivityButterflyTable* Tiers(const config::ActivitySeason* season);
  // The season's ButterflyDrawCost (item id, amount per draw); empty without tiers.
  static std::vector<std::int32_t> Cost(const config::ActivitySeason* season);
  // The tier's slots less its taken positions, not below 0.
  static std::int32_t FreeSlots(std::int32_t qualifyId, std::int32_t gridNum);
  // Prize-list row `index`: its "style" page, "title" the tier name, "num" the free slots.
  static void RenderTierRow(const config::ActivityButterflyTable& tiers, int index, platform::GObject* item);
  // How many draws the player can pay: the owned amount over the amount per draw.
  static std::int64_t Affordable(const std::vector<std::int32_t>& cost);
  // The draw button for `count` draws; true when they are affordable. Nothing without the cost
  // item's row.
  static bool ShowBtn(commerce::DrawBtn* btn, const std::vector<std::int32_t>& cost, std::int32_t count,
                      const std::string& title);
  // The reward dialog's cell filler: entry `index` of the last dream-tree reward.
  static void ShowLoader(commerce::TenGoodItem& item, std::int32_t index, std::int32_t id);
  // The reward dialog's summary: "state" page 1 after a grand-prize draw.
  static void ShowDesc(platform::GComponent* item, const std::vector<std::int32_t>& ids);
  // The countdown to the season's end (its closing once past it); at zero the season's pages of
  // the sub id close.
  static void ShowTime(widget::TimeFieldCountDown* time, const ActParam& actParam);
};

}  // namespace activity
