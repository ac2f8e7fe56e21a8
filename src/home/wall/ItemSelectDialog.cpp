/*
 * The list, the selected recipe id, the mode and the callback live in fields, and each drawing is
 * made from them alone. Assign and a tap both change fields and then call Show, which has the list
 * call the renderer installed in InitComponent. ClickGet is the one place where the id goes back
 * to the caller. Gestures are kept per cell object across drawings, and only their action is
 * replaced.
 */
#include "home/wall/ItemSelectDialog.h"

#include "camp/buildings/CampScreenControls.h"
#include "commerce/MonthCardAwardItem.h"
#include "config/ItemForgeTable.h"
#include "data/TableHelper.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "ui/ListRows.h"

namespace home {

void ItemSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_list", _list, "GList");
}

platform::Task<bool> ItemSelectDialog::WaitReady() {
  // RenderCell looks recipes up without waiting, so the table has to be in memory before the first
  // Assign draws anything.
  co_await data::TableHelper::LoadTable<config::ItemForgeTable>();
  co_return true;
}

void ItemSelectDialog::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderCell(index, cell); });
    _list->OnClickItem().Clear();
    _list->OnClickItem().Add([this](platform::EventContext& context) { OnClickCell(context); });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
}

void ItemSelectDialog::Assign(const std::vector<std::int32_t>& itemList, std::function<void(std::int32_t)> okAction,
                              std::int32_t itemForgeId, bool isReverse) {
  _itemForgeList = itemList;
  _okAction = std::move(okAction);
  _itemForgeId = itemForgeId;
  isReverseItem = isReverse;
  Show();
}

void ItemSelectDialog::Show() {
  // A shorter list destroys its last cells: their long presses go with them.
  ui::ListRows::SetNumItems(_list, _presses, static_cast<int>(_itemForgeList.size()));
}

void ItemSelectDialog::ClickGet() {
  // The callback runs while the dialog is still open; an empty one is allowed and just leaves the
  // closing.
  if (_okAction) _okAction(_itemForgeId);
  Close();
}

platform::LongPressGesture* ItemSelectDialog::PressOf(platform::GObject* cell) const {
  auto it = _presses.find(cell);
  return it == _presses.end() ? nullptr : it->second.get();
}

void ItemSelectDialog::OnClickCell(platform::EventContext& context) {
  // any_cast on a pointer gives null for a payload of another type instead of throwing, so such an
  // event is dropped like an index out of range.
  const int* index = std::any_cast<int>(&context.data);
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= _itemForgeList.size()) return;
  _itemForgeId = _itemForgeList[static_cast<std::size_t>(*index)];
  // The full redraw also puts the previously selected cell back to state 0.
  Show();
}

void ItemSelectDialog::RenderCell(int index, platform::GObject* object) {
  auto* cell = dynamic_cast<commerce::MonthCardAwardItem*>(object);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _itemForgeList.size()) return;
  const std::int32_t key = _itemForgeList[static_cast<std::size_t>(index)];
  const config::ItemForge* row = config::ItemForgeTable::Instance().Get(key);
  if (!row) return;
  // With CostItems {7, 10} and ItemAwards {8, 1} the cell shows item 7, or item 8 in reverse mode;
  // an empty list gives id 0.
  const std::vector<std::int32_t>& items = isReverseItem ? row->ItemAwards : row->CostItems;
  const std::int32_t id = items.empty() ? 0 : items.front();
  cell->SetItem(item::ItemWrapInfo(id, 0, 0, 0), false);
  // Recipe ids are compared, not item ids, so two recipes that show the same item are not both
  // marked.
  cell->SetState(key == _itemForgeId ? 1 : 0);
  // One long press per cell, for the item it shows now.
  std::unique_ptr<platform::LongPressGesture>& press = _presses[object];
  if (!press) {
    // The item cell is what the finger touches (the row itself without one).
    press = std::make_unique<platform::LongPressGesture>(cell->_item ? static_cast<platform::GObject*>(cell->_item) : object);
    press->interval = PressInterval;
  }
  // Without the clearing each redraw would add one more action, and a press would also open tips
  // of items shown earlier. The id is captured by value for the same reason: it belongs to this
  // drawing.
  press->OnAction().Clear();
  press->OnAction().Add([id](platform::EventContext&) {
    // The agent is looked up when the press fires, not when the cell is drawn; without one no tip
    // opens.
    core::GameAgentBase* agent = camp::ScreenAgent();
    if (agent) item::ItemHelper::ShowItemTipAndUse(*agent, id, item::BuyHelper::GetMoneyNum(*agent, id)).Forget();
  });
}

}  // namespace home
