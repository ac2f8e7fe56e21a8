/*
 * Fills the amount selector and the voyage progress from the trade data and turns taps, holds and
 * typed text into one clamped amount. BindFields has to run first in each ConstructFromResource,
 * because the handlers and setters work on the controls it binds. Taps, the held-button step and
 * typing change _value and then go through RefreshTxt, which writes the text back and raises
 * IsDirty for the owner to pick up. The one-argument Assign sets both the value and its upper
 * bound, while the two-argument one only displays a price. The voyage's curIndex decides which
 * page the amount selector and the progress boxes show.
 */
#include "activity/trade/TradeWidgets.h"

#include <algorithm>
#include <memory>

#include "activity/events/EventCellParts.h"
#include "activity/trade/UnitDicePlay.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/StringConvert.h"
#include "item/ItemHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_TradeWidgets {

core::GameAgentBase* WidgetTradeAgent() { return core::GameAgentBase::Default(); }

void SelectBoxPage(platform::GComponent* box, int page) {
  platform::uitk::SelectPage(box ? box->GetController("state") : nullptr, page);
}

// A typed amount: a 32-bit integer by the platform's number rule (surrounding white space and a
// leading sign allowed), else 0.
std::int64_t ParseAmount(const std::string& text) { return core::StringConvert::To<std::int32_t>(text); }

}  // namespace detail_TradeWidgets

using namespace detail_TradeWidgets;

// Has to run before the package items are created, since the factory picks the class while it
// builds the object.
void RegisterTradeWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension(UnitDicePlay::kUrl, [] { return std::make_shared<UnitDicePlay>(); });
  platform::UIObjectFactory::SetPackageItemExtension(UnitTradeSetting::kUrl, [] { return std::make_shared<UnitTradeSetting>(); });
  platform::UIObjectFactory::SetPackageItemExtension(UnitTradeProgress::kUrl,
                                                     [] { return std::make_shared<UnitTradeProgress>(); });
  // The hub's two ticket counts (`_moneyRes`, `_moneyRes2`) are the shared currency cell.
  widget::MoneyResItem::Register("ui://Trade/Unit_Money");
}

// ---- UnitTradeSetting ----

void UnitTradeSetting::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_btnAdd) {
    _btnAdd->OnClick().Add([this](platform::EventContext&) { OnClickAdd(); });
    // A touch only arms the repeat and its direction. The single step of a short tap comes from
    // the click handler, so a tap counts once however briefly the button is held.
    _btnAdd->OnTouchBegin().Add([this](platform::EventContext&) {
      _isTouching = true;
      _div = 1;
    });
  }
  if (_btnSub) {
    _btnSub->OnClick().Add([this](platform::EventContext&) { OnClickSub(); });
    _btnSub->OnTouchBegin().Add([this](platform::EventContext&) {
      _isTouching = true;
      _div = -1;
    });
  }
  for (platform::GButton* button : {_btnAdd, _btnSub}) {
    if (!button) continue;
    // Clearing _deltaT makes the next hold wait the full touch time again instead of carrying on
    // from this one.
    button->OnTouchEnd().Add([this](platform::EventContext&) {
      _isTouching = false;
      _deltaT = 0;
    });
  }
  if (_input) _input->OnChanged().Add([this](platform::EventContext&) { OnInputChanged(); });
}

void UnitTradeSetting::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txt", _txt, "GTextField");
  f.Control("_txt2", _txt2, "GTextField");
  f.Control("_btnAdd", _btnAdd, "GButton");
  f.Control("_btnSub", _btnSub, "GButton");
  f.Control("_icon", _icon, "GLoader");
  f.Controller("_state", _state);
  f.Control("_input", _input, "GTextInput");
}

// The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when its
// bounds are reversed. With _max at -3 every value becomes 0.
std::int64_t UnitTradeSetting::Clamp(std::int64_t value) const {
  return std::clamp<std::int64_t>(value, 0, std::max<std::int64_t>(_max, 0));
}

void UnitTradeSetting::OnUpdate() {
  if (!_isTouching) return;
  _deltaT += platform::Time::DeltaTime();
  if (_deltaT < _touchTime) return;
  // Held past the touch time: one step a frame until the button is let go.
  _value = Clamp(_value + _div);
  RefreshTxt();
}

void UnitTradeSetting::RefreshTxt() {
  IsDirty = true;
  const std::string text = std::to_string(_value);
  if (_txt2) _txt2->SetText(text);
  if (_input) _input->SetText(text);
}

// The clamped number is written back over what was typed: with _max at 80, "900" turns into 80 and
// "-4" into 0.
void UnitTradeSetting::OnInputChanged() {
  if (!_input) return;
  _value = Clamp(ParseAmount(_input->Text()));
  RefreshTxt();
}

void UnitTradeSetting::OnClickAdd() {
  core::GameAgentBase* agent = WidgetTradeAgent();
  const std::int64_t carry = agent ? companion::TradeHelper::MaxCarry(*agent) : 0;
  // Compared before the step, so with a limit of 100 the tap from 99 to 100 shows no tip and the
  // next tap does.
  if (_value == carry) ui::UIHelper::ShowTip(player::UITextHelper::GetStr("TradeTip3", carry)).Forget();
  if (_value < _max) {
    ++_value;
    RefreshTxt();
  }
}

void UnitTradeSetting::OnClickSub() {
  if (_value <= 0) return;
  --_value;
  RefreshTxt();
}

void UnitTradeSetting::Assign(std::int64_t value) {
  core::GameAgentBase* agent = WidgetTradeAgent();
  const std::int64_t carry = agent ? companion::TradeHelper::MaxCarry(*agent) : 0;
  // Overwrites an earlier SetMax, so a different upper bound has to be set after this call.
  _value = _max = std::min(value, carry);
  const pbproto::DiamondShipInfo* info = agent ? agent->Get<companion::TradeData>().Info() : nullptr;
  IsDirty = true;
  // No voyage data, or an index below 1, means the ship is in port and the amount can be chosen.
  if (info == nullptr || info->curIndex < 1) {
    platform::uitk::SelectPage(_state, 0);
    const std::string text = std::to_string(_value);
    if (_txt2) _txt2->SetText(text);
    if (_input) _input->SetText(text);
    if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(companion::TradeHelper::GoodsMoneyId).value_or(""));
    return;
  }
  platform::uitk::SelectPage(_state, 2);
  // The agent can't be null here, because a non-null info was read from it. A rate of 1.3 shows as
  // 130%.
  if (_txt) _txt->SetText(core::CompositeFormat::Format("{0}%", companion::TradeHelper::GetRate(*agent) * 100.0f));
}

void UnitTradeSetting::Assign(std::int64_t value, std::int64_t extra) {
  _value = value;
  _extra = extra;
  platform::uitk::SelectPage(_state, 1);
  core::GameAgentBase* agent = WidgetTradeAgent();
  const float rate = agent ? companion::TradeHelper::GetRate(*agent) : 1.0f;
  const std::string text = std::to_string(_value);
  // A gain needs its plus sign written out, while a loss brings the minus with the number: 260 and
  // 60 read 260(+60), 160 and -40 read 160(-40). A rate of exactly 1 shows the bare price.
  if (rate > 1.0f) {
    const std::string shown = text + core::CompositeFormat::Format("([color=#78FF54]+{0}[/color])", _extra);
    if (_txt2) _txt2->SetText(shown);
    if (_input) _input->SetText(shown);
  } else if (rate < 1.0f) {
    if (_txt2) _txt2->SetText(text + core::CompositeFormat::Format("([color=#ff0000]{0}[/color])", _extra));
  } else if (_txt2) {
    _txt2->SetText(text);
  }
  if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(1).value_or(""));
}

// ---- UnitTradeProgress ----

void UnitTradeProgress::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_bar) _bar->SetMax(3);
}

void UnitTradeProgress::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_box1", _box1, "GComponent");
  f.Control("_box2", _box2, "GComponent");
  f.Control("_box3", _box3, "GComponent");
  f.Control("_box4", _box4, "GComponent");
}

void UnitTradeProgress::Assign(const pbproto::DiamondShipInfo* info) {
  if (info == nullptr) return;
  const std::int32_t cur = info->curIndex;
  if (_bar) _bar->SetValue(cur);
  // The port box has just two looks: page 0 while the ship is there, page 2 once it has left.
  SelectBoxPage(_box1, cur != 0 ? 2 : 0);
  platform::GComponent* maps[] = {_box2, _box3, _box4};
  for (int k = 2; k <= 4; ++k) {
    // Box k stands for map k - 1: page 0 is the current map, 1 a passed one and 2 one still to
    // come. With cur at 1 the three boxes get 0, 2, 2.
    const int map = k - 1;
    SelectBoxPage(maps[k - 2], cur == map ? 0 : (cur < map ? 2 : 1));
  }
}

}  // namespace activity
