/*
 * Chooses the packs of each currency page, draws them in cells and starts the purchase on a tap.
 * Refresh collects goods ids from the store table, ShowList sizes the list, and the renderer hands
 * each id to the cell kept for that list object. The cell then draws from its table row and the
 * purchase counter. A tap only sends the purchase off; the look changes later, when OnUpdate finds
 * PayInfoData dirty and refreshes the page. WaitReady loads the store table these lookups depend
 * on.
 */
#include "commerce/MoneyPages.h"

#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Commerce.h"
#include "player/UITextHelper.h"
#include "sdk/GravityEngineHelper.h"
#include "ui/ListRows.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/MoneyResWidget.h"

namespace commerce {

namespace detail_MoneyPages {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Without an agent the count is 0, so the pack is drawn as a first purchase.
std::int32_t BoughtCount(const std::string& goodsId) {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<PayInfoData>().GetCount(goodsId) : 0;
}

}  // namespace detail_MoneyPages

// ---- cells ----

void MoneyItemBase::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_first", _first);
  f.Controller("_dy", _dy);
  f.Control("_costNum", _costNum);
  f.Control("_costNum2", _costNum2);
  f.Control("_freeContent", _freeContent);
  f.Control("_icon", _icon);
  f.Control("_icon3", _icon3);
}

// The handler calls the virtual ClickGet, so the derived cell decides which purchase path the tap
// takes.
void MoneyItemBase::InitComponent() {
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
}

// The row pointer is kept for later refreshes, so the table has to stay loaded while the cell is
// in use.
void MoneyItemBase::Assign(const std::string& goodId) {
  _goodId = goodId;
  _store = config::PayStoreTable::Instance().Get(goodId);
  Refresh();
}

void MoneyItemBase::Refresh() {
  // An id without a row leaves the earlier drawing in place. The check also covers both
  // ShowDiscShow overrides, which use _store without testing it.
  if (_goodId.empty() || !_store) return;
  if (_freeContent) {
    // Price is divided by 100 for display, so 600 shows as 6; anything below 1 shows the free text
    // instead.
    _freeContent->SetText(_store->Price < 1 ? player::UITextHelper::GetStr("FreeName")
                                            : player::UITextHelper::GetStr("Price_1", _store->Price / 100));
  }
  if (_icon3) _icon3->SetUrl("");
  // The second entry is the amount. An award of any other length leaves the label untouched.
  if (_costNum && _store->PayAward.size() == 2) _costNum->SetText(std::to_string(_store->PayAward[1]));
  if (_first) {
    // Page 1 is the first-purchase look, page 0 the bought one. The page count is checked first,
    // so a controller with a single page is not sent to page 1.
    const int page = detail_MoneyPages::BoughtCount(_goodId) <= 0 ? 1 : 0;
    if (page < _first->PageCount()) _first->SetSelectedIndex(page);
  }
  if (_icon) _icon->SetUrl(_store->Icon);
  ShowDiscShow();
}

void Money2Item::ShowDiscShow() {
  if (_costNum2 && _store->FirstPayAward.size() == 2)
    _costNum2->SetText(core::CompositeFormat::Format("+{0}", _store->FirstPayAward[1]));
}

void Money2Item::ClickGet() {
  if (core::GameAgentBase* agent = detail_MoneyPages::Agent())
    PayHelper::MakeDirectPay(*agent, _goodId, pbproto::PayType::PayDefault, "");
}

// The bonus repeats the amount already in _costNum: an award of 60 shows "60" and "+60".
void MoneyItem::ShowDiscShow() {
  if (_costNum2 && _store->PayAward.size() == 2) _costNum2->SetText(core::CompositeFormat::Format("+{0}", _store->PayAward[1]));
}

void MoneyItem::ClickGet() {
  if (core::GameAgentBase* agent = detail_MoneyPages::Agent())
    PayHelper::MakePay(*agent, _goodId, pbproto::PayType::PayDefault, "");
}

// ---- pages ----

void MoneyPageBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_widget", _widget);
  UIDialog::DescribeFields(f);
}

void MoneyPageBase::InitComponent() {
  UIDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderMoney(i, item); });
}

platform::Task<bool> MoneyPageBase::WaitReady() {
  co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  co_return true;
}

// This is the only trigger while the page stays open. A feature that unlocks without a purchase
// counter change does not refresh the list.
void MoneyPageBase::OnUpdate() {
  core::GameAgentBase* agent = detail_MoneyPages::Agent();
  if (agent && agent->Get<PayInfoData>().IsDirty()) Refresh();
}

void MoneyPageBase::RenderMoney(int index, platform::GObject* item) {
  if (index < 0 || !item) return;
  // A reference into the map, so binding below stores the new cell. A failed bind leaves an empty
  // entry, and the next render of that object tries again.
  std::shared_ptr<MoneyItemBase>& cell = cells_[item];
  if (!ui::ListRows::BoundTo(cell, item)) {
    cell = ui::ListRows::Bind(MakeCell(), item);
    if (!cell) return;
    cell->SetPayload(item);
  }
  const auto i = static_cast<std::size_t>(index);
  if (i < _goodIds.size()) cell->Assign(_goodIds[i]);
}

void MoneyPageBase::ShowList() {
  if (!_list) return;
  ui::ListRows::SetNumItems(_list, cells_, static_cast<int>(_goodIds.size()));
  // The ids can change while their number stays the same, so the rows are redrawn as well as
  // counted.
  _list->RefreshVirtualList();
}

void Money2Component::DescribeFields(ui::BindFieldList& f) {
  MoneyPageBase::DescribeFields(f);
  f.Wrap("_money", _money);
}

void Money2Component::InitComponent() {
  MoneyPageBase::InitComponent();
  if (_money) _money->SetShowList(config::ClientParameterTable::CashMoneyList);
}

void Money2Component::OnOpen() {
  sdk::GravityEngineHelper::TrackMPOpenShop(std::string_view(dialogName));
  Refresh();
}

// Keeps the order of the tab. Ids without a row are skipped, and a pack with an empty LockId needs
// no unlock check. The ids are cleared first, so a tab without goods gives an empty list.
void Money2Component::Refresh() {
  _goodIds.clear();
  core::GameAgentBase* agent = detail_MoneyPages::Agent();
  if (const std::vector<std::string>* goods =
          config::PayStoreTable::Instance().GetGoodsByLab(pbproto::PayShowType::PayShowCash)) {
    for (const std::string& id : *goods) {
      const config::PayStore* row = config::PayStoreTable::Instance().Get(id);
      if (!row) continue;
      if (!row->LockId.empty() && !unlock::SystemUnlockHelper::CheckUnlock(agent, row->LockId, false)) continue;
      _goodIds.push_back(id);
    }
  }
  ShowList();
  if (_money) _money->Refresh(true);
}

// Takes the tab as it is: unlike the cash page, it does not look at LockId.
void MoneyComponent::Refresh() {
  _goodIds.clear();
  if (const std::vector<std::string>* goods = config::PayStoreTable::Instance().GetGoodsByLab(pbproto::PayShowType::PayShowGem))
    _goodIds = *goods;
  ShowList();
}

}  // namespace commerce
