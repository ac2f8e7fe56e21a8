#include "commerce/ShopDialog.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "commerce/ShopData.h"
#include "commerce/UIShopItem.h"
#include "config/ShopItemTable.h"
#include "config/ShopTable.h"
#include "config/SystemUnlock.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/SystemFuncList.h"

namespace commerce {

namespace detail_ShopDialog {

// The shop id of a tab's row: the first value of its Param; 0 without one.
std::int32_t ShopOf(const widget::SystemFuncList::Handler& handler) {
  const config::SystemUnlock* row = handler ? handler->Config() : nullptr;
  return row && !row->Param.empty() ? row->Param.front() : 0;
}

const std::vector<widget::SystemFuncList::Handler>* Tabs(const std::shared_ptr<widget::SystemFuncList>& list) {
  return list ? &list->FinaList() : nullptr;
}

}  // namespace detail_ShopDialog

void ShopDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_tabList", _tabList);
  f.Wrap("_childTabList", _childTabList);
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ShopDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ShopTable, config::ShopItemTable>();
  co_return true;
}

void ShopDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // The currency entries answer their own tap with nothing: the screen takes the list's tap.
  if (_tabList) {
    _tabList->Setup(kTabGroup, nullptr);
    if (platform::GList* tabs = _tabList->Content()) {
      tabs->OnClickItem().Add([this](platform::EventContext& ctx) {
        if (const int* index = std::any_cast<int>(&ctx.data)) SelectTab(*index);
      });
    }
  }
  if (_childTabList && _childTabList->Content()) {
    _childTabList->Content()->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* index = std::any_cast<int>(&ctx.data)) SelectChildTab(*index);
    });
  }
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderGoods(index, item); });
}

void ShopDialog::EnsureTabs() {
  if (_tabsFetched || !_tabList) return;
  _tabList->Refresh(true);
  _tabsFetched = true;
}

void ShopDialog::OnShow() {
  EnsureTabs();
  SettleTabs();
}

void ShopDialog::OnUpdate() {
  // The entries' rows load in the frames after the lists ask for them: the tab a jump asked for,
  // or the first one, is selected once its row is there.
  SettleTabs();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<ShopData>().IsDirty()) RefreshGoods();
}

void ShopDialog::SettleTabs() {
  const auto* tabs = detail_ShopDialog::Tabs(_tabList);
  // An entry shows once its configuration has loaded: the handler then marks itself changed and
  // the lists, stepped with the screen, read their entries again.
  if (!tabs || tabs->empty()) return;
  if (_pendingShop > 0) {
    const std::int32_t shopId = _pendingShop;
    if (SelectShop(shopId)) {
      if (_childTab >= 0 || ChildGroupOf(_tab) <= 0) _pendingShop = 0;
      return;
    }
    // Rows still loading may hold it: a few frames' grace before the index is given up.
    if (++_pendingFrames < kPendingFrames) return;
    _pendingShop = 0;
    core::Log::Warn("[ShopDialog] JumpIndex: no tab holds shop " + std::to_string(shopId));
  }
  if (_tab < 0) {
    SelectTab(0);
  } else if (_childTab < 0 && ChildGroupOf(_tab) > 0 && _childTabList && !_childTabList->FinaList().empty()) {
    SelectChildTab(0);
  }
}

std::int32_t ShopDialog::ChildGroupOf(int index) const {
  const auto* tabs = detail_ShopDialog::Tabs(_tabList);
  if (!tabs || index < 0 || static_cast<std::size_t>(index) >= tabs->size()) return 0;
  const config::Shop* shop = config::ShopTable::Instance().Get(detail_ShopDialog::ShopOf((*tabs)[index]));
  return shop ? shop->ChildTabGroupID : 0;
}

void ShopDialog::SelectTab(int index) {
  const auto* tabs = detail_ShopDialog::Tabs(_tabList);
  if (!tabs || index < 0 || static_cast<std::size_t>(index) >= tabs->size()) return;
  const bool changed = index != _tab;
  _tab = index;
  if (_tabList->Content()) _tabList->Content()->SetSelectedIndex(index);
  const std::int32_t childGroup = ChildGroupOf(index);
  if (changed || childGroup <= 0) _childTab = -1;
  if (_childTabList && changed) {
    _childTabList->SetVisible(childGroup > 0);
    _childTabList->Setup(childGroup, nullptr);
    _childTabList->Refresh(true);
  }
  if (childGroup > 0) {
    // The child tabs' rows may still be loading: the first child is selected once they are there.
    if (_childTabList && !_childTabList->FinaList().empty()) SelectChildTab(std::max(_childTab, 0));
    return;
  }
  ShowShop(detail_ShopDialog::ShopOf((*tabs)[static_cast<std::size_t>(index)]));
}

void ShopDialog::SelectChildTab(int index) {
  const auto* tabs = detail_ShopDialog::Tabs(_childTabList);
  if (!tabs || index < 0 || static_cast<std::size_t>(index) >= tabs->size()) return;
  _childTab = index;
  if (_childTabList->Content()) _childTabList->Content()->SetSelectedIndex(index);
  ShowShop(detail_ShopDialog::ShopOf((*tabs)[static_cast<std::size_t>(index)]));
}

bool ShopDialog::SelectShop(std::int32_t shopId) {
  const auto* tabs = detail_ShopDialog::Tabs(_tabList);
  if (!tabs) return false;
  for (std::size_t i = 0; i < tabs->size(); ++i) {
    if (detail_ShopDialog::ShopOf((*tabs)[i]) == shopId) {
      SelectTab(static_cast<int>(i));
      return true;
    }
    const std::int32_t childGroup = ChildGroupOf(static_cast<int>(i));
    if (childGroup <= 0) continue;
    for (const config::SystemUnlock* row : unlock::SystemUnlockHelper::GetLayoutGroupDatas(childGroup)) {
      if (!row || row->Param.empty() || row->Param.front() != shopId) continue;
      SelectTab(static_cast<int>(i));
      const auto* children = detail_ShopDialog::Tabs(_childTabList);
      for (std::size_t j = 0; children && j < children->size(); ++j) {
        if (detail_ShopDialog::ShopOf((*children)[j]) == shopId) SelectChildTab(static_cast<int>(j));
      }
      return true;
    }
  }
  return false;
}

void ShopDialog::JumpIndex(const std::string& index) {
  core::Log::Info("JumpIndex idx:" + index);
  std::int32_t shopId = 0;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), shopId);
  if (error != std::errc() || end != index.data() + index.size() || shopId <= 0) {
    core::Log::Warn("[ShopDialog] JumpIndex: no shop id: " + index);
    return;
  }
  // A jump hands the index as soon as the screen has opened, before its entries' rows are there:
  // the shop is selected when they are (SettleTabs).
  EnsureTabs();
  _pendingShop = shopId;
  _pendingFrames = 0;
  SettleTabs();
}

void ShopDialog::ShowShop(std::int32_t shopId) {
  _shopId = shopId;
  RefreshGoods();
}

void ShopDialog::RefreshGoods() {
  _slots.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && _shopId > 0) {
    if (const auto* slots = ShopHelper::GetShopInfoById(*agent, _shopId)) _slots = *slots;
  }
  if (_list) _list->SetNumItems(static_cast<int>(_slots.size()));
}

void ShopDialog::RenderGoods(int index, platform::GObject* item) {
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _slots.size()) return;
  std::erase_if(_cells, [](const auto& cell) { return cell.first.expired(); });
  auto found = std::find_if(_cells.begin(), _cells.end(), [item](const auto& cell) { return cell.first.lock().get() == item; });
  std::shared_ptr<UIShopItem> goods;
  if (found != _cells.end()) {
    goods = found->second;
  } else {
    goods = ui::UIObjectWrap<platform::GComponent>::Create<UIShopItem>(item);
    _cells.emplace_back(item->weak_from_this(), goods);
  }
  const pbproto::ShopItemInfo& slot = _slots[static_cast<std::size_t>(index)];
  goods->Assign(_shopId, slot);
  // The goods' item in the shared item cell, when the cell has one.
  auto* cell = goods->Content() ? dynamic_cast<item::UnitItem*>(goods->Content()->GetChild("item")) : nullptr;
  const config::ShopItem* row = config::ShopItemTable::Instance().Get(slot.tplId);
  if (cell && row) cell->SetInfo(row->ItemID, row->ItemNum);
}

}  // namespace commerce
