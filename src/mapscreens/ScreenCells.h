// Small fills the world-map screens share: a text's variable, and a list of item cells.
//
//   mapscreens::ScreenCells::SetVarText(_txtTime, "time", "12:00");
//   mapscreens::ScreenCells::BindItems(_awardList, _awards);   // once; _awards outlives the list
//   _awardList->SetNumItems(static_cast<int>(_awards.size()));
#pragma once

#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace mapscreens {

struct ScreenCells {
  // Sets the variable and shows the text; nothing without a text.
  static void SetVarText(platform::GTextField* text, const char* var, const std::string& value);
  // The list draws entry i of `items` into its item cell (UnitItem, tap shows the item). The
  // renderer keeps a reference: `items` must outlive the list.
  static void BindItems(platform::GList* list, const std::vector<config::ItemEntity>& items);
};

}  // namespace mapscreens
