/*
 * Shows one item with the amount the player owns and a list of the places it can be had from.
 * SetInfo stores the item and sizes the list, the list then calls RenderSource for its cells, and
 * a click on an entry comes back through _customClickAction to OnItemGoClicked. That either opens
 * the dialog for using held items or jumps to the source, and then closes this one. Entries keep
 * only a jump id and look up the row when it is needed.
 */
#include "item/ItemSourceDialog.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "config/ResourceItemTable.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgentBase.h"
#include "data/BinaryBundle.h"
#include "data/TableManager.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"

namespace item {

namespace detail_ItemSourceDialog {

// The tables come from the data bundle in memory: once it is in, the load completes at once.
template <class Table>
void EnsureLoaded() {
  // Does nothing while the bundle is not in memory; the table then stays unloaded and JumpRow
  // answers null.
  if (!Table::Instance().IsLoaded() && data::BinaryBundle::Default().IsBinLoaded()) {
    data::TableManager::Instance().LoadTable<Table>().Forget();
  }
}

const config::SystemJump* JumpRow(std::int32_t id) {
  const auto& table = config::SystemJumpTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

}  // namespace detail_ItemSourceDialog

// ---- ItemSourceDialog.Item ----

void ItemSourceDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_goBtn", _goBtn, "GButton");
}

void ItemSourceDialog::Item::InitComponent() {
  if (!_goBtn) return;
  // The action is read at click time, so it may be set after this runs, as RenderSource does.
  _goBtn->OnClick().Add([this](platform::EventContext&) {
    if (_customClickAction) {
      // Runs a copy, so the callable stays alive even if the action replaces the member or closes
      // the dialog during the call.
      auto action = _customClickAction;
      action(*this);
    }
  });
}

void ItemSourceDialog::Item::Assign(const config::SystemJump* row) {
  if (!row) return;
  JumpId = row->ID;
  if (_title) _title->SetText(row->Name);
  if (_desc) _desc->SetText(row->Desc);
  // Set both ways on each assignment, because a reused cell may still have the button state of
  // another source.
  if (_goBtn) _goBtn->SetVisible(!row->JumpDialog.empty());
}

const config::SystemJump* ItemSourceDialog::Item::Config() const {
  // A JumpId of 0 stands for an entry that has not been given a row.
  return JumpId != 0 ? detail_ItemSourceDialog::JumpRow(JumpId) : nullptr;
}

// ---- ItemSourceDialog ----

platform::Task<bool> ItemSourceDialog::WaitReady() {
  detail_ItemSourceDialog::EnsureLoaded<config::SystemJumpTable>();
  detail_ItemSourceDialog::EnsureLoaded<config::ResourceItemTable>();
  // Answers true even when a table could not be loaded, so missing tables do not hold the dialog
  // back.
  co_return true;
}

void ItemSourceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBgBtn", _backBgBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_item", _item, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void ItemSourceDialog::InitComponent() {
  UIDialog::InitComponent();
  // The background and the back button both close the dialog, and either may be absent from the
  // layout.
  for (platform::GButton* back : {_backBgBtn, _backBtn}) {
    if (back) back->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderSource(index, cell); });
}

void ItemSourceDialog::SetInfo(const ItemWrapInfo& info, std::int64_t target) {
  // Must be stored before the list is refreshed, since RenderSource reads the item from _info and
  // not from a parameter.
  _info = info;
  _target = target;
  const config::Item* row = info.ItemConfig();
  if (!row) return;
  if (auto* cell = dynamic_cast<UnitItem*>(_item)) {
    cell->SetInfo(info);
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // The owned amount comes from the default agent; without one it shows as 0.
    const std::int64_t owned = agent ? BuyHelper::GetMoneyNum(*agent, info.ID()) : 0;
    // Comes after SetInfo so that the number left on the cell is the owned amount.
    cell->SetNum(player::UITextHelper::GetItemNum(*row, owned));
  }
  if (_name) _name->SetText(row->Name);
  if (_desc) _desc->SetText(row->Desc);
  if (_list) {
    ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(row->Source.size()));
    // Asks for a redraw even if the new item has as many sources as the previous one, where the
    // count alone would not change.
    _list->RefreshVirtualList();
  }
}

void ItemSourceDialog::RenderSource(int index, platform::GObject* cell) {
  const config::Item* row = _info.ItemConfig();
  // The index must fit the current item's sources: with three of them, 0 to 2 pass and 3 is
  // ignored.
  if (!row || !cell || index < 0 || static_cast<std::size_t>(index) >= row->Source.size()) return;
  // Entries are kept per cell, not per index, because the list reuses cells; a cell seen for the
  // first time gets an empty slot here and is bound below.
  std::shared_ptr<Item>& entry = rows_[cell];
  if (!ui::ListRows::BoundTo(entry, cell)) {
    entry = ui::ListRows::Bound<Item>(cell);
    entry->_customClickAction = [this](Item& clicked) { OnItemGoClicked(clicked); };
  }
  // Runs on every render, also for a cell already bound, since it may now stand for another index.
  entry->Assign(detail_ItemSourceDialog::JumpRow(row->Source[static_cast<std::size_t>(index)]));
}

void ItemSourceDialog::OnItemGoClicked(Item& entry) {
  const config::SystemJump* jump = entry.Config();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!jump || !agent) return;
  // This id leads to no other screen: it offers to turn held items into the resource. If none can
  // be used, a tip appears and the dialog stays open for another choice.
  if (jump->ID == kUseResourceJump) {
    if (!ItemHelper::CanResFromItem(*agent, _info.ID())) {
      ui::UIHelper::ShowTipWithKey("NoneItemCanUse");
      return;
    }
    // Hands on the target given to SetInfo; the task is not awaited, so this dialog closes without
    // waiting for the other.
    SystemJumpHelper::OpenPropsUseDialog(_info.ID(), _target).Forget();
    Close();
    return;
  }
  SystemJumpHelper::Jump(*agent, jump).Forget();
  Close();
}

}  // namespace item
