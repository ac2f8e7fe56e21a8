/*
 * Writes a variable into a text and draws item entities into list cells.
 */
#include "mapscreens/ScreenCells.h"

#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"

namespace mapscreens {

void ScreenCells::SetVarText(platform::GTextField* text, const char* var, const std::string& value) {
  if (!text) return;
  text->SetVar(var, value);
  text->FlushVars();
}

void ScreenCells::BindItems(platform::GList* list, const std::vector<config::ItemEntity>& items) {
  if (!list) return;
  list->SetItemRenderer([&items](int i, platform::GObject* cell) {
    auto* unit = dynamic_cast<item::UnitItem*>(cell);
    // A cell of another class, or an index past the vector because it shrank after the count was
    // set, is left as it was.
    if (!unit || i < 0 || static_cast<std::size_t>(i) >= items.size()) return;
    const config::ItemEntity& e = items[static_cast<std::size_t>(i)];
    unit->SetInfo(item::ItemWrapInfo(e.id, e.count));
    unit->SetClickDefault(true);
  });
}

}  // namespace mapscreens
