/*
 * Fills a list with one cell per row of an odds table, showing each row's award and its share of
 * the summed weights. InitComponent binds the controls and hooks the renderer; Assign then keeps
 * the table, sums its weights and sets the cell count, and RenderItem reads both back for each
 * cell.
 */
#include "activity/draws/FlipCardProbabilityDialog.h"

#include "config/ActivityPainterBoxTable.h"
#include "core/CompositeFormat.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace activity {

void FlipCardProbabilityDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void FlipCardProbabilityDialog::InitComponent() {
  // Binding comes first: the two checks below test pointers that it fills.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderItem(i, cell); });
}

void FlipCardProbabilityDialog::Assign(const config::ActivityPainterBoxTable* table) {
  curTable = table;
  allRate = 0;
  if (!table) return;
  for (const config::ActivityPainterBox& row : table->RawData()) allRate += static_cast<float>(row.Weight);
  // Set last, since rendering a cell reads curTable and allRate. Weights 1 and 3 give allRate 4,
  // so the second row's share is 0.75.
  if (_list) _list->SetNumItems(table->Count());
}

void FlipCardProbabilityDialog::RenderItem(int index, platform::GObject* cell) {
  platform::GComponent* com = cell ? cell->AsCom() : nullptr;
  const config::ActivityPainterBox* row = curTable && com ? curTable->Get(index + 1) : nullptr;
  if (!row) return;
  // The size check guards the two reads of Award below.
  if (auto* unit = dynamic_cast<item::UnitItem*>(com->GetChild("item")); unit && row->Award.size() >= 2) {
    unit->SetInfo(item::ItemWrapInfo(row->Award[0], row->Award[1]));
    unit->SetClickDefault(true);
  }
  if (auto* content = dynamic_cast<platform::GTextField*>(com->GetChild("content"))) {
    // A total weight of 0 shows every chance as 0.
    const double share = allRate > 0 ? static_cast<double>(row->Weight) / allRate : 0.0;
    content->SetText(core::CompositeFormat::Format("{0:p}", share));
  }
}

}  // namespace activity
