#include "activity/TradeSysFunc.h"

#include <optional>

#include "home/HomeServices.h"

namespace activity {

namespace {
bool TradeSlot(const std::function<bool()>& f) { return f && f(); }
}  // namespace

void TradeSysFunc::UpdateRedPoint(bool force) {
  const home::HomeServices& services = home::HomeServices::Get();
  if (!force && !TradeSlot(services.panels.questsChanged) && !TradeSlot(services.trade.changed)) return;
  bool red = TradeSlot(services.trade.taskRedDot);
  if (!red && services.trade.payAwardCount) {
    const std::optional<std::int32_t> count = services.trade.payAwardCount();
    red = count && *count > 0;
  }
  SetRedDot(red, false);
}

}  // namespace activity
