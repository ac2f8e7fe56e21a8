/*
 * Works out what a walk did to the cargo's price and shows it, and offers the cargo for sale. Each
 * dialog takes its value from the open argument in OnCreate, binds and wires its controls, and
 * fills them in RefreshView when it opens. An argument of another type leaves the default value
 * and logs a warning. The sale goes out through the default agent; without one the dialog still
 * opens and closes, but sends nothing.
 */
#include "activity/trade/TradeDialogs.h"

#include <cmath>

#include "activity/events/EventCellParts.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityTrade.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroSkinLoader.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_TradeDialogs {

core::GameAgentBase* TradeAgent() { return core::GameAgentBase::Default(); }

void SelectStatePage(platform::GComponent* com, int page) {
  platform::uitk::SelectPage(com ? com->GetController("state") : nullptr, page);
}

void ShowItemIcon(platform::GObject* object, std::int32_t itemId) {
  auto* loader = dynamic_cast<platform::GLoader*>(object);
  if (loader) loader->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
}

void SetChildText(platform::GComponent* com, const char* name, const std::string& text) {
  if (auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr) field->SetText(text);
}

}  // namespace detail_TradeDialogs

using namespace detail_TradeDialogs;

std::int64_t TradeSettlement::NewPrice() const {
  // In single precision, as the rate is kept: in double the product of a factor a hair above a
  // whole step (1.1f x 10) rounds up one diamond too many. 64 bits wide, so a large cargo does not wrap.
  const float factor = Rate / 100.0f + 1.0f;
  // Rounds up, so a small loss can vanish: rate -1 on 10 gives 9.9, which becomes 10 again. The 0
  // and the label are handed to the conversion for a result that does not fit.
  return core::ServerNumber::Or<std::int64_t>(std::ceil(factor * static_cast<float>(OriginPrice)), 0, "trade price");
}

std::string TradeSettlement::PriceText() const {
  const std::int64_t v = NewPrice();
  const std::int64_t d = v - OriginPrice;
  // Both prices are whole numbers, so between the two tests only d = 0 is left, and the price then
  // stands alone. A loss needs no sign in its format, as the number brings its own minus: 875
  // against 1000 gives -125.
  if (d >= 1) return std::to_string(v) + core::CompositeFormat::Format("([color=#78FF54]+{0}[/color])", d);
  if (d < 0) return std::to_string(v) + core::CompositeFormat::Format("([color=#ff0000]{0}[/color])", d);
  return std::to_string(v);
}

// ---- TradeSellDialog ----

void TradeSellDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The cast matches the exact type: an std::int64_t in the argument yields null here, not a
  // converted amount. Callers must pass std::int32_t.
  if (const auto* value = std::any_cast<std::int32_t>(&args)) {
    _value = *value;
  } else {
    core::Log::Warn("[TradeSellDialog] opened without a goods amount: 0");
  }
}

void TradeSellDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_price", _price, "GComponent");
  f.Control("_amount", _amount, "GComponent");
  f.Control("_btn", _btn, "GButton");
  UIDialog::DescribeFields(f);
}

void TradeSellDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btn) _btn->OnClick().Add([this](platform::EventContext&) { ClickSell(); });
}

void TradeSellDialog::RefreshView() {
  SelectStatePage(_amount, 0);
  SelectStatePage(_price, 1);
  if (_amount) ShowItemIcon(_amount->GetChild("icon"), companion::TradeHelper::GoodsMoneyId);
  if (_price) ShowItemIcon(_price->GetChild("icon"), 1);
  SetChildText(_amount, "txt2", std::to_string(_value));
  core::GameAgentBase* agent = TradeAgent();
  // Without an agent the price reads 0, while the amount above still shows the real goods.
  SetChildText(_price, "txt2", std::to_string(agent ? companion::TradeHelper::GetPrice(*agent, _value) : 0));
}

void TradeSellDialog::ClickSell() {
  // The amount is the one taken at opening, not read again from the player's goods.
  if (core::GameAgentBase* agent = TradeAgent()) companion::TradeHelper::RequestSell(*agent, _value);
  Close();
}

// ---- TradeSettlementDialog ----

void TradeSettlementDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  if (const auto* settlement = std::any_cast<TradeSettlement>(&args)) {
    _settlement = *settlement;
  } else {
    core::Log::Warn("[TradeSettlementDialog] opened without a settlement");
  }
}

void TradeSettlementDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_txtRate", _txtRate, "GTextField");
  f.Control("_txtPrice", _txtPrice, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Wrap("_hero", _hero);
  UIDialog::DescribeFields(f);
}

void TradeSettlementDialog::InitComponent() {
  UIDialog::InitComponent();
  // A second binding pass, with _widget as its root. It has to follow the base call, since _widget
  // itself is filled by the first pass.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void TradeSettlementDialog::RefreshView() {
  if (_txtRate) {
    _txtRate->SetText(player::UITextHelper::GetStr("TradeTip2", companion::TradeHelper::GetRateString(_settlement.Rate)));
  }
  ShowItemIcon(_icon, 1);
  if (_txtPrice) _txtPrice->SetText(_settlement.PriceText());
  core::GameAgentBase* agent = TradeAgent();
  const pbproto::DiamondShipInfo* info = agent ? agent->Get<companion::TradeData>().Info() : nullptr;
  const auto& heroes = config::ClientParameterTable::TradeHeros;
  // curIndex counts from 1 and the hero list from 0, so map 1 takes heroes[0]. Testing for at
  // least 1 before the cast keeps a zero or negative index from turning into a huge unsigned one.
  // Outside the list the portrait is left as it was.
  if (info && _hero && info->curIndex >= 1 && static_cast<std::size_t>(info->curIndex) <= heroes.size()) {
    _hero->Assign(0, hero::SkinStyle::Cute, heroes[static_cast<std::size_t>(info->curIndex - 1)], hero::SkinUseScene::None);
  }
}

void TradeSettlementDialog::OnClickMask() {
  UIDialog::OnClickMask();
  Close();
  // The road screen is closed by name, so this dialog needs no pointer to it.
  ui::UIHelper::CloseDialog("TradeRoadDialog");
}

}  // namespace activity
