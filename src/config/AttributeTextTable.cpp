/*
 * Loading walks the rows once to sort their names into the lists; a lookup by type scans the rows
 * instead.
 */
#include "config/AttributeTextTable.h"

namespace config {

const AttributeText* AttributeTextTable::GetByType(std::int32_t attrType) const {
  for (const AttributeText& row : _data) {
    if (row.Index == attrType) return &row;
  }
  return nullptr;
}

void AttributeTextTable::Unload() {
  AttributeTextTableGen::Unload();
  baseList_.clear();
  advancedList_.clear();
  pvpList_.clear();
}

void AttributeTextTable::OnLoaded() {
  AttributeTextTableGen::OnLoaded();
  // Without these clears, a second load with no Unload between would list each name twice.
  baseList_.clear();
  advancedList_.clear();
  pvpList_.clear();
  for (const AttributeText& row : _data) {
    if (row.ShowOnly) continue;
    if (row.ShowType == 1) pvpList_.push_back(row.Attr);
    (row.IsBase ? baseList_ : advancedList_).push_back(row.Attr);
  }
}

}  // namespace config
