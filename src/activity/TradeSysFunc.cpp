#include "activity/TradeSysFunc.h"

#include <optional>

#include "companion/trade/TradeHelper.h"
#include "home/HomeServices.h"

namespace activity {

namespace {
bool TradeSlot(const std::function<bool()>& f) { return f && f(); }
}  // namespace

void TradeSysFunc::UpdateRedPoint(bool force) {
  const home::HomeServices& services = home::HomeServices::Get();
  if (!force && !TradeSlot(services.panels.questsChanged) && !TradeSlot(services.trade.changed)) return;
  // The trade helper reads the tables and quests of its season: the entry names the running trade
  // season as the hub does from its page argument, so that a dot before the hub opens reads that
  // season and not the helper's start value.
  if (const std::int32_t season = FindSeason(); season > 0) companion::TradeHelper::ActSeasonID = season;
  bool red = TradeSlot(services.trade.taskRedDot);
  if (!red && services.trade.payAwardCount) {
    const std::optional<std::int32_t> count = services.trade.payAwardCount();
    red = count && *count > 0;
  }
  SetRedDot(red, false);
}

}  // namespace activity
