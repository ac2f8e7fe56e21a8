// The trade voyage's loop: the login finds the ship on its first sea map with three dice not yet
// rolled and a map event of two steps (testdata/server/trade-run.json). The player opens the
// voyage from its season entry, taps the hub's map button and, on the sea map, the roll button:
// the road announces the roll (the server marks the map viewed), plays the three dice, walks the
// ship point by point over their sum, shows the map event's steps and walks on, and the landing
// point's rate opens the settlement, closed by a tap beside it, which closes the sea map too.
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/trade/TradeDialogs.h"
#include "activity/trade/TradeMainDialog.h"
#include "activity/trade/TradeRoadDialog.h"
#include "companion/trade/TradeData.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "ui/UIDialogManager.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptTrade {

const pbproto::DiamondShipMapInfo* CurrentMap() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<companion::TradeData>().GetMapInfo() : nullptr;
}

}  // namespace detail_DemoScriptTrade

platform::Task<bool> DemoScript::SailTradeMap() {
  using detail_DemoScript::WaitFor;
  using detail_DemoScriptTrade::CurrentMap;
  widget::SysFuncButton* entry =
      co_await detail_DemoScript::WaitSeasonEntry(config::SystemUnlockID::Trade, "the trade voyage's entry");
  if (!entry) co_return false;
  const std::int32_t season = entry->Impl()->Config()->Param.empty()
                                  ? 0
                                  : activity::ActivityTemplateHelper::FindSeasonId(entry->Impl()->Config()->Param[0]);
  if (!TapButton(entry, "the trade voyage's entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::TradeMainDialog> hub;
  auto atSea = [&] {
    hub = Visible<activity::TradeMainDialog>("TradeMainDialog");
    const pbproto::DiamondShipMapInfo* map = CurrentMap();
    return hub && map && !map->view && map->diceInfo.size() == 3;
  };
  if (!co_await WaitFor(atSea, "the trade voyage's hub with the ship on a sea map not yet rolled", {})) co_return false;
  // The hub's ticket count is the shared currency cell, showing the ticket item and its count.
  if (hub->_moneyRes && hub->_moneyRes->ItemId() != 0 && hub->_moneyRes->num && !hub->_moneyRes->num->Text().empty()) {
    core::Log::Info("[Demo] reach: the trade hub's ticket count shown in its currency cell (item " +
                    std::to_string(hub->_moneyRes->ItemId()) + ": " + hub->_moneyRes->num->Text() + ")");
  } else {
    core::Log::Warn("[Demo] the trade hub shows no ticket count in a currency cell");
  }
  if (!TapButton(hub->_btnMap, "the trade hub's map button")) co_return false;
  hub.reset();

  std::shared_ptr<activity::TradeRoadDialog> road;
  auto mapShown = [&] {
    road = Visible<activity::TradeRoadDialog>("TradeRoadDialog");
    return road && !road->_restingStates.empty();
  };
  if (!co_await WaitFor(mapShown, "the sea map's points", {})) co_return false;
  const std::size_t points = road->_restingStates.size();
  if (!TapButton(road->_btnGo, "the sea map's roll button")) co_return false;

  bool eventShown = false;
  std::int32_t firstAim = 0;
  std::shared_ptr<activity::TradeSettlementDialog> settled;
  auto arrived = [&] {
    if (road && road->_result && road->_result->Visible()) eventShown = true;
    if (road && firstAim == 0 && road->_isMove) firstAim = road->_aimIdx;
    settled = Visible<activity::TradeSettlementDialog>("TradeSettlementDialog");
    return settled != nullptr;
  };
  auto state = [&] {
    return "ship at point " + std::to_string(road ? road->_preIndex : -1) + " aiming at " +
           std::to_string(road ? road->_aimIdx : -1) + (eventShown ? ", the map event shown" : "") +
           "; dialog stack:" + DialogStack();
  };
  if (!co_await WaitFor(arrived, "the voyage's settlement after the ship's walk", state)) co_return false;
  const std::int32_t landing = road->_aimIdx;
  const pbproto::DiamondShipMapInfo* map = CurrentMap();
  const bool viewed = map && map->view;
  const float rate = settled->_settlement.Rate;
  const std::int64_t goods = settled->_settlement.Value;
  if (!eventShown || !viewed || firstAim <= 0 || landing <= firstAim) {
    core::Log::Error("[Demo] the sea map's roll ended at point " + std::to_string(landing) + " after a walk of " +
                     std::to_string(firstAim) + (eventShown ? "" : " with no map event shown") +
                     (viewed ? "" : ", the server's map not viewed"));
    co_return false;
  }
  road.reset();
  if (!detail_DemoScript::TapMaskUnder(*settled, "the voyage's settlement")) co_return false;
  settled.reset();
  auto closed = [] {
    return !ui::UIDialogManager::Instance().GetDialog("TradeSettlementDialog") &&
           !ui::UIDialogManager::Instance().GetDialog("TradeRoadDialog");
  };
  if (!co_await WaitFor(closed, "the settlement and the sea map to close", {})) co_return false;
  core::Log::Info("[Demo] reach: trade voyage's sea map rolled: " + std::to_string(points) +
                  " points, the dice walked the ship " + std::to_string(firstAim) +
                  " points, the map event moved it on to point " + std::to_string(landing) + ", the settlement showed the rate " +
                  std::to_string(static_cast<int>(rate)) + " % on " + std::to_string(goods) + " goods");
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"TradeMainDialog", "TradeRoadDialog"}, "the trade voyage", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
