/*
 * Shows the items of the last gem return, one cell per entry. The renderer set up at
 * initialisation reads the dialog's own copy of the list, and Assgin fills that copy before it
 * sets the item count, so the cells match it and a later push leaves them alone.
 */
#include "gear/gems/ui/GemReturnDialog.h"

#include "core/GameAgent.h"
#include "gear/gems/GemData.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"

namespace gear {

void GemReturnDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnSure", _btnSure, "GButton");
  f.Control("_materialList", _materialList, "GList");
  UIDialog::DescribeFields(f);
}

void GemReturnDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](auto&) { Close(); });
  if (_btnSure) _btnSure->OnClick().Add([this](auto&) { Close(); });
  if (!_materialList) return;
  _materialList->SetItemRenderer([this](int index, platform::GObject* obj) {
    auto* cell = dynamic_cast<item::UnitItem*>(obj);
    // An index outside the copied list leaves the cell as it was.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    const auto& [id, num] = items[static_cast<std::size_t>(index)];
    cell->SetInfo(item::ItemWrapInfo(id, num));
    cell->SetClickDefault(true);
  });
}

void GemReturnDialog::Assgin() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Without a default agent the list becomes empty and does not keep earlier entries.
  items = agent ? agent->Get<GemData>().lastReturnItems : decltype(items){};
  if (_materialList) _materialList->SetNumItems(static_cast<int>(items.size()));
}

}  // namespace gear
