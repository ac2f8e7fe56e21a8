/*
 * Keeps the tab strip's selection and its currency bar in step with the housekeeper dialog on top.
 * Showing, reopening and the end of background loading lead to RefreshTab, which redraws the list,
 * notes whether entries are still loading and applies the selection again. The list's callback
 * derives the tab from the top dialog, and Select is the one place that stores the index and
 * pushes it to both list and bar.
 */
#include "home/housekeeper/HouseKeeperTabDialog.h"

#include <vector>

#include "config/HousekeeperTable.h"
#include "data/TableHelper.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperHelper.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/SystemFuncList.h"

namespace home {

void HouseKeeperTabDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_tabList", _tabList);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> HouseKeeperTabDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HousekeeperTable>();
  co_return true;
}

void HouseKeeperTabDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([](platform::EventContext&) { HouseKeeperHelper::CloseAllDialog(); });
  if (_tabList) _tabList->Setup(kLayoutGroup, [this](widget::SystemFuncList& list) { OnRefresh(list); });
}

void HouseKeeperTabDialog::OnShow() {
  UIDialog::OnShow();
  // A selection from an earlier show is kept; tab 0 is only the start value, which OnRefresh can
  // still replace from the top dialog.
  if (_selected < 0) Select(0);
  RefreshTab();
}

void HouseKeeperTabDialog::ReOpen(const Args& args) {
  UIDialog::ReOpen(args);
  RefreshTab();
}

void HouseKeeperTabDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (!_tabList) return;
  _tabList->Update();
  // The entries load their configuration in the background: once all have, the tabs are redrawn.
  if (_configPending && !ConfigPending()) RefreshTab();
}

// Only the Loading state counts as pending, and rows without a handler are skipped, so an entry in
// another state cannot keep OnUpdate polling.
bool HouseKeeperTabDialog::ConfigPending() {
  for (const config::SystemUnlock* row : unlock::SystemUnlockHelper::GetLayoutGroupDatas(kLayoutGroup)) {
    auto handler = unlock::SysFuncHelper::GetFuncImplt(row);
    if (handler && handler->ConfigLoadState() == unlock::CfgLoadState::Loading) return true;
  }
  return false;
}

void HouseKeeperTabDialog::RefreshTab() {
  if (_tabList) _tabList->Refresh(true);
  _configPending = ConfigPending();
  Select(_selected);  // the list's items are built now: its own mark and the currency follow
}

// Both tabs can name the same dialog, so the list's index only tells whether one of them is on
// top; the goods id picks the tab. With "511" as the first edition's id, "512" selects tab 1.
void HouseKeeperTabDialog::OnRefresh(widget::SystemFuncList& list) {
  const int index = list.IndexOfTopDialog();
  if (index < 0) return;
  auto top = std::dynamic_pointer_cast<HouseKeeperDialog>(ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog());
  if (!top) return;
  Select(top->MonthCardGoodId == config::ClientParameterTable::HouseKeeperPayStoreGoodId1 ? 0 : 1);
}

std::int32_t HouseKeeperTabDialog::MoneyOf(int tabIndex) {
  // One currency per tab position (built-in id 1 for each of three tabs).
  const std::vector<std::int32_t>& money = config::ClientParameterTable::HouseKeeperMoneyList;
  return tabIndex >= 0 && tabIndex < static_cast<int>(money.size()) ? money[static_cast<std::size_t>(tabIndex)] : 0;
}

void HouseKeeperTabDialog::Select(int index) {
  _selected = index;
  if (platform::GList* list = _tabList ? _tabList->Content() : nullptr) list->SetSelectedIndex(index);
  // The bar shows exactly the selected tab's currency (the first tab's while none is selected).
  if (!_money) return;
  const std::int32_t money = MoneyOf(index < 0 ? 0 : index);
  // With currencies {1, 2}, tab 1 shows {2}; a position without an entry gives 0 and an empty bar.
  _money->SetShowList(money > 0 ? std::vector<std::int32_t>{money} : std::vector<std::int32_t>{});
  _money->Refresh(true);
}

}  // namespace home
