/*
 * Draws purchase offers and turns a confirming tap into a request. Assign stores the ids and
 * counts first, since the drawing methods read them back from the fields, then fills the item, the
 * slider range and the cost. The dialogs keep row ids and no row pointers, and look the row up
 * again for a slider move or a tap, so a table reload in between is picked up. What was drawn is
 * only a preview: the tap compares the price with the currency held at that moment before it
 * sends.
 */
#include "commerce/BuyDialogs.h"

#include <algorithm>

#include "commerce/BuyDialogParts.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/ShopData.h"
#include "config/ConsumeTable.h"
#include "config/ItemTable.h"
#include "config/ShopItemTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "hero/ui/HeroCollectionDialogs.h"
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

namespace detail_BuyDialogs {

using detail_BuyDialogParts::Owned;
using detail_BuyDialogParts::ShowItem;

// An item for which GetIcon has no value gives an empty string.
std::string IconOf(std::int32_t itemId) { return item::ItemHelper::GetIcon(itemId).value_or(""); }

// The cost button: "x {total}" and page 1 of its state when the total is owned.
void ShowCost(widget::ButtonWithCost* button, std::int64_t total, std::int32_t costItem) {
  // The second argument says that the player is short. Holding exactly the total counts as enough:
  // 140 held for 140 is affordable, 100 is not.
  if (button) button->SetCostValue(total, Owned(costItem) < total);
}

// A child by a path written "widget/state" (the toolkit separates with dots).
platform::Controller* ControllerAt(platform::GComponent* root, std::string_view path) {
  // Only the part after the last slash names the controller; what stands before it is the path of
  // the owning child. So "a/b/state" looks for the controller "state" on the child "a.b", and a
  // path with no slash is looked up on the root itself. A missing root, a missing child or a child
  // that is no component gives null.
  if (!root) return nullptr;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return root->GetController(path);
  std::string owner(path.substr(0, slash));
  std::replace(owner.begin(), owner.end(), '/', '.');
  platform::GObject* child = root->GetChildByPath(owner);
  platform::GComponent* com = child ? child->AsCom() : nullptr;
  return com ? com->GetController(path.substr(slash + 1)) : nullptr;
}

// The goods' row as the ShopItem table holds it now; none when gone or the table is not loaded.
const config::ShopItem* ShopItemOf(std::int32_t id) {
  const config::ShopItemTable& table = config::ShopItemTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

}  // namespace detail_BuyDialogs

// ---- BuyButton ----

void BuyButton::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num);
  f.Control("_icon", _icon);
}

void BuyButton::Assign(std::int32_t num, const std::string& icon) {
  if (_num) _num->SetText(std::to_string(num));
  if (_icon) _icon->SetUrl(icon);
}

// ---- BuyDialog ----

platform::Task<bool> BuyDialog::WaitReady() {
  // CosItem reads the Consume table with no loaded check of its own, so the load is awaited here.
  co_await data::TableHelper::LoadTable<config::ConsumeTable>();
  co_return true;
}

void BuyDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_okBtn", _okBtn);
  f.Wrap("_slider", _slider);
  f.Control("_towercard", _towercard, "GButton");
  f.Controller("_state", _state);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

// The tap handlers are added here and not in Assign, so a second Assign on the same dialog does
// not make one tap buy twice.
void BuyDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn && _okBtn->Content()) _okBtn->Content()->OnClick().Add([this](platform::EventContext&) { Buy(); });
  if (_towercard) _towercard->OnClick().Add([this](platform::EventContext&) { GoShop().Forget(); });
}

void BuyDialog::Assign(std::int32_t id, std::int32_t buyNum, std::function<void()> onOkAction, std::int32_t CurTimes,
                       std::int32_t MaxTimes) {
  onOkClick = std::move(onOkAction);
  _buyNum = buyNum;
  _id = id;
  _curTimes = CurTimes;
  _maxTimes = MaxTimes;
  // Without the row the new values stay stored, but nothing is drawn.
  if (!CosItem()) return;
  Show();
  if (_towercard) platform::uitk::SelectPage(_towercard->GetController("unlock"), 1);
}

const config::Consume* BuyDialog::CosItem() const { return config::ConsumeTable::Instance().Get(_id); }

void BuyDialog::Show() {
  const config::Consume* cos = CosItem();
  // Value is used as a pair, the received item and its count; a row with any other length leaves
  // the item cell as it was.
  if (cos && cos->Value.size() == 2) {
    detail_BuyDialogs::ShowItem(_item, cos->Value[0], cos->Value[1]);
  }
  // The range and the starting count go first, because the button's first total is worked out from
  // the slider.
  ShowBuyNum();
  ShowBuyBtn();
  platform::uitk::SelectPage(_state, _id == 2001 ? 1 : 0);
}

void BuyDialog::ShowBuyNum() {
  const config::Consume* cos = CosItem();
  if (!cos || !_slider) return;
  std::int32_t max = cos->Max;
  // The allowance can only lower the row's cap: with a cap of 50 and 4 of 6 bought, min(50, 2)
  // offers 2. The server's numbers may lie at the ends of the int range, so the difference is held
  // there and cannot wrap.
  if (_maxTimes != 0) max = std::min(max, core::ServerNumber::HeldDifference(_maxTimes, _curTimes));
  std::int64_t start = 1;
  // Starts at what is still missing: 10 needed and 3 owned gives 7. Owning 12 gives -2, and Buy
  // then refuses until the player picks a count of at least 1.
  if (cos->Value.size() == 2) start = _buyNum - detail_BuyDialogs::Owned(cos->Value[0]);
  _slider->SetMax(max, start);
}

void BuyDialog::ShowBuyBtn() {
  const config::Consume* cos = CosItem();
  if (!cos || cos->Cost.size() < 2) return;
  if (_okBtn) _okBtn->SetCostIcon(cos->Cost[0]);
  // The callback serves later slider moves; the direct call after it draws the first total.
  if (_slider) _slider->SetChange([this] { ShowCostButtonNum(); });
  ShowCostButtonNum();
}

void BuyDialog::ShowCostButtonNum() {
  const config::Consume* cos = CosItem();
  if (!cos || cos->Cost.size() < 2 || !_slider) return;
  // A count of 0 or below is priced as one unit, so the button shows a real price before a count
  // is chosen. The 64-bit count keeps the product from overflowing: 7 x 150 gives 1050.
  const std::int64_t n = std::max(1, _slider->GetNum());
  // Judged by the owned amount of the cost item, bag items included, as Buy pays it.
  detail_BuyDialogs::ShowCost(_okBtn.get(), n * cos->Cost[1], cos->Cost[0]);
}

// Reads the row, the count and the currency afresh, and does nothing when the row is gone or the
// count is below 1. With 1000 gems at 150 each, 7 units cost 1050 and lead to the source dialog,
// while 6 cost 900 and are bought.
void BuyDialog::Buy() {
  const config::Consume* cos = CosItem();
  if (!cos || cos->Cost.size() < 2 || !_slider) return;
  const std::int32_t value = _slider->GetNum();
  if (value < 1) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (item::BuyHelper::GetMoneyNum(*agent, cos->Cost[0]) >= static_cast<std::int64_t>(cos->Cost[1]) * value) {
    // The caller's action replaces the request and takes no argument, so it is not told the chosen
    // count.
    if (onOkClick) {
      onOkClick();
    } else {
      DrawCardHelper::ConsumeReq(*agent, _id, value);
    }
    Close();
    return;
  }
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, cos->Cost[0], 0).Forget();
}

platform::Task<> BuyDialog::GoShop() {
  // The caller drops the task, so this reference keeps the dialog alive until the other one has
  // opened and Close can run.
  auto self = std::static_pointer_cast<BuyDialog>(shared_from_this());
  co_await hero::OpenDialogByName("TowerVIPBuyDialog");
  self->Close();
}

// ---- BuyItemDialog ----

void BuyItemDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_buyNum", _buyNum, "GTextField");
  f.Control("_item", _item, "GComponent");
  f.Wrap("_okBtn", _okBtn);
  f.Wrap("_slider", _slider);
  UIDialog::DescribeFields(f);
}

void BuyItemDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn && _okBtn->Content()) _okBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
}

void BuyItemDialog::Assign(std::int32_t shopId, std::int32_t index, std::int32_t shopItemId, std::int32_t buyCount) {
  _shopId = shopId;
  _index = index;
  _buyCount = buyCount;
  _shopItemId = shopItemId;
  const config::ShopItem* row = ShopItemRow();
  // The shop cells open it only for goods that have their row.
  if (!row) return;
  if (_name) _name->SetText(item::ItemHelper::GetItemName(row->ItemID).value_or(""));
  core::GameAgent* agent = core::GameAgent::Default();
  // This is how many of the goods the player already has, not the currency; it shows 0 without an
  // agent.
  if (_num) _num->SetText(std::to_string(agent ? item::ItemHelper::GetItemNumByID(*agent, row->ItemID) : 0));
  detail_BuyDialogs::ShowItem(_item, row->ItemID, row->ItemNum);
  ShowBuyNum();
  if (_okBtn) _okBtn->SetCostIcon(row->NeedItemId);
  if (_slider) _slider->SetChange([this] { ShowCostButtonNum(); });
  ShowCostButtonNum();
}

const config::ShopItem* BuyItemDialog::ShopItemRow() const { return detail_BuyDialogs::ShopItemOf(_shopItemId); }

// Offers the smaller of what the limit leaves and what the money covers. At 20 each, 150 gems
// cover 7; with 3 allowed and 1 bought the offer is 2, however much money there is.
void BuyItemDialog::ShowBuyNum() {
  const config::ShopItem* row = ShopItemRow();
  if (!row) return;
  // A negative BuyNum means no purchase limit, and the offer then stops at 999.
  const std::int64_t remaining = row->BuyNum < 0 ? 999 : row->BuyNum - _buyCount;
  // The divisor is kept at 1 or more, so a price of 0 cannot cause a division by zero.
  const std::int64_t unitPrice = row->NeedNum < 2 ? 1 : row->NeedNum;
  const std::int64_t max = std::min(remaining, detail_BuyDialogs::Owned(row->NeedItemId) / unitPrice);
  if (_buyNum) _buyNum->SetText(std::to_string(max));
  if (_slider) _slider->SetMax(static_cast<std::int32_t>(max), 1);
}

void BuyItemDialog::ShowCostButtonNum() {
  const config::ShopItem* row = ShopItemRow();
  if (!row || !_slider) return;
  const std::int64_t total = std::int64_t{std::max(1, _slider->GetNum())} * row->NeedNum;
  detail_BuyDialogs::ShowCost(_okBtn.get(), total, row->NeedItemId);
}

void BuyItemDialog::ClickBuy() {
  // Goods a reload took away since the drawing buy nothing.
  const config::ShopItem* row = ShopItemRow();
  if (!row || !_slider) return;
  const std::int32_t value = _slider->GetNum();
  if (value < 1) return;
  // BuyNum comes from the current row, while the bought count is the one given to Assign. With 3
  // allowed and 3 bought, nothing is sent.
  if (row->BuyNum >= 0 && row->BuyNum - _buyCount <= 0) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (item::BuyHelper::GetMoneyNum(*agent, row->NeedItemId) >=
      core::ServerNumber::HeldProduct(row->NeedNum, std::int64_t{value})) {
    // The request runs on its own; the dialog closes without waiting for the answer.
    ShopHelper::BuyItem(*agent, _shopId, _index, value).Forget();
    Close();
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NotMoney")).Forget();
}

// ---- BuyConfirmDialog ----

void BuyConfirmDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_item", _item, "GComponent");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_num", _num, "GTextField");
  UIDialog::DescribeFields(f);
}

void BuyConfirmDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOK(); });
  // This controller sits on a child component, so it is found by path here and not bound in
  // DescribeFields.
  _state = detail_BuyDialogs::ControllerAt(Content.get(), "widget/state");
}

void BuyConfirmDialog::Assign(std::int32_t shopId, std::int32_t index, std::int32_t shopItemId) {
  _shopId = shopId;
  _index = index;
  _shopItemId = shopItemId;
  const config::ShopItem* row = ShopItemRow();
  if (!row) return;
  detail_BuyDialogs::ShowItem(_item, row->ItemID, row->ItemNum);
  // Without an Item row for the currency, the icon and the price keep what they showed before; the
  // page below is still chosen.
  if (config::ItemTable::Instance().Get(row->NeedItemId)) {
    if (_icon) _icon->SetUrl(detail_BuyDialogs::IconOf(row->NeedItemId));
    if (_num) _num->SetText(std::to_string(row->NeedNum));
  }
  // Page 1 means one unit is affordable: at a price of 50, holding 10 selects page 0 and holding
  // 50 selects page 1.
  platform::uitk::SelectPage(_state, detail_BuyDialogs::Owned(row->NeedItemId) >= row->NeedNum ? 1 : 0);
}

const config::ShopItem* BuyConfirmDialog::ShopItemRow() const { return detail_BuyDialogs::ShopItemOf(_shopItemId); }

void BuyConfirmDialog::ClickOK() {
  // Goods a reload took away since the drawing buy nothing.
  const config::ShopItem* row = ShopItemRow();
  if (!row) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // A missing agent ends in the same tip as a shortage, whereas BuyItemDialog returns without a
  // word.
  if (agent && item::BuyHelper::GetMoneyNum(*agent, row->NeedItemId) >= row->NeedNum) {
    ShopHelper::BuyItem(*agent, _shopId, _index, 1).Forget();
    Close();
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NotResources")).Forget();
}

}  // namespace commerce
