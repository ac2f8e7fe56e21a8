/*
 * Holds three dialogs that confirm a purchase and leave the buying itself to a callback. One sells
 * a fixed bundle, one a chosen number of units at a cost, and one redeems a chosen number with no
 * cost shown. In each, Assign stores the values and the callback and draws; the confirm button
 * then runs the callback and closes. The two with a cost compare it with what the player owns both
 * when drawing and again at the click.
 */
#include "commerce/BuyCommonDialogs.h"

#include <algorithm>

#include "commerce/BuyDialogParts.h"
#include "commerce/DrawCardHelper.h"
#include "config/ConsumeTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithCost.h"
#include "widget/IntSlider.h"

namespace commerce {

namespace detail_BuyCommonDialogs {

using detail_BuyDialogParts::Owned;
using detail_BuyDialogParts::ShowItem;

// Looks on the child named "widget", not on the root. A missing child, or one that is not a
// component, gives null, so the callers' fields can be null.
platform::Controller* WidgetController(platform::GComponent* root, std::string_view name) {
  platform::GObject* widget = root ? root->GetChildByPath("widget") : nullptr;
  platform::GComponent* com = widget ? widget->AsCom() : nullptr;
  return com ? com->GetController(name) : nullptr;
}

// Reads a short config list as if filled up with zeros: index 1 of a one-entry list gives 0.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace detail_BuyCommonDialogs

// ---- BuyCommonDialog ----

void BuyCommonDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_item", _item, "GComponent");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_num", _num, "GTextField");
  f.Control("_pctnum", _pctnum, "GTextField");
  UIDialog::DescribeFields(f);
}

// The base runs first, then the bound buttons get their handlers. A button the layout lacks is
// skipped.
void BuyCommonDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOK(); });
  _state = detail_BuyCommonDialogs::WidgetController(Content.get(), "state");
  _max = detail_BuyCommonDialogs::WidgetController(Content.get(), "max");
}

void BuyCommonDialog::Assign(std::int32_t costId, std::int32_t costNum, std::int32_t awardId, std::int32_t awardNum,
                             std::function<void()> onClick) {
  _costId = costId;
  _costNum = costNum;
  _awardId = awardId;
  _awardNum = awardNum;
  _onClickBuy = std::move(onClick);
  ShowContent();
}

// Adds a purchase limit to the display and leaves the rest to the shorter overload. The limit is
// only shown: ClickOK compares the cost alone.
void BuyCommonDialog::Assign(std::int32_t costId, std::int32_t costNum, std::int32_t awardId, std::int32_t awardNum,
                             std::int32_t maxNum, std::int32_t remainNum, std::function<void()> onClick) {
  // Selects the second page only where there is one, so a layout with a single page keeps it.
  if (_max && _max->PageCount() > 1) _max->SetSelectedIndex(1);
  _maxNum = maxNum;
  _remainNum = remainNum;
  Assign(costId, costNum, awardId, awardNum, std::move(onClick));
  if (_pctnum) _pctnum->SetText(player::UITextHelper::GetStr("MaxNum", remainNum, maxNum));
}

// Page 1 means the player can pay, page 0 that he cannot, and an exact match is enough: at a cost
// of 100, owning 100 gives page 1 and 99 gives page 0. A cost item without a table row leaves icon
// and number alone, but the page is still chosen.
void BuyCommonDialog::ShowContent() {
  detail_BuyCommonDialogs::ShowItem(_item, _awardId, _awardNum);
  if (config::ItemTable::Instance().Get(_costId)) {
    if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(_costId).value_or(""));
    if (_num) _num->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(_costNum)));
  }
  platform::uitk::SelectPage(_state, detail_BuyCommonDialogs::Owned(_costId) >= _costNum ? 1 : 0);
}

// Reads the owned amount again, as it may have changed since the dialog was drawn. When it falls
// short the dialog stays open, shows a tip and, if there is an agent, opens the sources of the
// cost item.
void BuyCommonDialog::ClickOK() {
  if (detail_BuyCommonDialogs::Owned(_costId) >= _costNum) {
    // Runs a copy, so a callback that calls Assign on this dialog does not destroy the function
    // being executed.
    auto action = _onClickBuy;
    if (action) action();
    Close();
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NotResources")).Forget();
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, _costId, 0).Forget();
  }
}

// ---- BuyCommonMoreDialog ----

void BuyCommonMoreDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_buyNum", _buyNum, "GTextField");
  f.Control("_item", _item, "GComponent");
  f.Wrap("_okBtn", _okBtn);
  f.Wrap("_slider", _slider);
  UIDialog::DescribeFields(f);
}

void BuyCommonMoreDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn && _okBtn->Content()) _okBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
}

// Draws the item once and leaves the total to ShowCostButtonNum, which depends on the slider.
void BuyCommonMoreDialog::Assign(std::int32_t costId, std::int32_t costNum, std::int32_t awardId, std::int32_t awardNum,
                                 std::int32_t maxNum, std::function<void(std::int32_t)> onClick) {
  _costId = costId;
  _costNum = costNum;
  _awardId = awardId;
  _awardNum = awardNum;
  _maxNum = maxNum;
  _onClickBuy = std::move(onClick);
  if (_name) _name->SetText(item::ItemHelper::GetItemName(awardId).value_or(""));
  core::GameAgent* agent = core::GameAgent::Default();
  if (_num) _num->SetText(std::to_string(agent ? item::ItemHelper::GetItemNumByID(*agent, awardId) : 0));
  detail_BuyCommonDialogs::ShowItem(_item, awardId, awardNum);
  if (_buyNum) _buyNum->SetText(std::to_string(maxNum));
  if (_slider) _slider->SetMax(maxNum, 1);
  if (_okBtn && _okBtn->icon) _okBtn->icon->SetUrl(item::ItemHelper::GetIcon(costId).value_or(""));
  // Attached after SetMax, so on a first Assign setting the range cannot trigger a redraw; the
  // direct call below draws the first total.
  if (_slider) _slider->SetChange([this] { ShowCostButtonNum(); });
  ShowCostButtonNum();
}

// Prices at least one unit: at a cost of 50, slider 3 shows 150 and slider 0 still shows 50.
void BuyCommonMoreDialog::ShowCostButtonNum() {
  if (!_slider || !_okBtn) return;
  // Widened before multiplying: 50000 units at 100000 each make 5000000000, more than 32 bits
  // hold.
  const std::int64_t total = static_cast<std::int64_t>(std::max(1, _slider->GetNum())) * _costNum;
  if (_okBtn->num) _okBtn->num->SetText(core::CompositeFormat::Format(config::ClientParameterTable::FormatXNumber, total));
  platform::uitk::SelectPage(_okBtn->state, detail_BuyCommonDialogs::Owned(_costId) >= total ? 1 : 0);
}

// A count below 1 does nothing and keeps the dialog open, and so does a shortfall, after a tip.
// Otherwise the callback gets the count, not the total cost.
void BuyCommonMoreDialog::ClickBuy() {
  if (!_slider) return;
  const std::int32_t value = _slider->GetNum();
  if (value < 1) return;
  if (detail_BuyCommonDialogs::Owned(_costId) < static_cast<std::int64_t>(_costNum) * value) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NotMoney")).Forget();
    return;
  }
  auto action = _onClickBuy;
  if (action) action(value);
  Close();
}

// Opens the dialog from a Consume row, whose Cost and Value lists each start with an item id and a
// number. Cost 3, 50 and Value 8, 1 offer one of item 8 for 50 of item 3. Gives null for an
// unknown id, which is logged, or when the dialog does not open.
platform::Task<std::shared_ptr<BuyCommonMoreDialog>> BuyCommonMoreDialog::OpenByConsumeId(std::int32_t consumeId,
                                                                                          std::int32_t max) {
  co_await data::TableHelper::LoadTable<config::ConsumeTable>();
  const config::Consume* row = config::ConsumeTable::Instance().Get(consumeId);
  if (!row) {
    core::Log::Error(core::CompositeFormat::Format("找不到Consume配置：{0}", consumeId));
    co_return nullptr;
  }
  using detail_BuyCommonDialogs::At;
  const std::int32_t costId = At(row->Cost, 0), costNum = At(row->Cost, 1);
  const std::int32_t awardId = At(row->Value, 0), awardNum = At(row->Value, 1);
  // Only a negative max falls back to the row's own limit; 0 is taken as given.
  const std::int32_t maxNum = max < 0 ? row->Max : max;
  auto dialog = co_await ui::UIHelper::OpenDialog<BuyCommonMoreDialog>();
  if (!dialog) co_return nullptr;
  // Captures the id alone and asks for the agent at the tap, so the callback holds no pointer to
  // the row, the dialog or the agent.
  dialog->Assign(costId, costNum, awardId, awardNum, maxNum, [consumeId](std::int32_t count) {
    if (core::GameAgent* agent = core::GameAgent::Default()) DrawCardHelper::ConsumeReq(*agent, consumeId, count);
  });
  co_return dialog;
}

// ---- CommonRedeemDialog ----

platform::Task<bool> CommonRedeemDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ConsumeTable>();
  co_return true;
}

void CommonRedeemDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_item", _item, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_okBtn", _okBtn);
  f.Wrap("_slider", _slider);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void CommonRedeemDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn && _okBtn->Content()) _okBtn->Content()->OnClick().Add([this](platform::EventContext&) { Buy(); });
}

// Receives no cost, so there is none to draw or check; the callback gets the chosen count.
void CommonRedeemDialog::Assign(std::int32_t id, std::int32_t num, const std::string& title,
                                std::function<void(std::int32_t)> onOkAction, std::int32_t MaxTimes) {
  if (_title) _title->SetText(title);
  onOkClick = std::move(onOkAction);
  _id = id;
  _num = num;
  _maxTimes = MaxTimes;
  if (_slider) _slider->SetMax(MaxTimes, 1);
  Show();
}

void CommonRedeemDialog::Show() {
  detail_BuyCommonDialogs::ShowItem(_item, _id, _num);
  if (_okBtn) _okBtn->SetEmpty();
}

// Ignores a count below 1 and stays open. Otherwise it runs a copy of the callback, as in the
// other dialogs, and then closes.
void CommonRedeemDialog::Buy() {
  if (!_slider) return;
  const std::int32_t value = _slider->GetNum();
  if (value < 1) return;
  auto action = onOkClick;
  if (action) action(value);
  Close();
}

}  // namespace commerce
