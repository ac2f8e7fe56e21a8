/*
 * Holds the one shared registry, created on first use; a kind without an address yields an empty
 * string.
 */
#include "item/ItemCells.h"

namespace item {

ItemCells& ItemCells::Get() {
  static ItemCells cells;
  return cells;
}

std::string ItemCells::Url(ItemCellKind kind) const {
  auto it = urls.find(kind);
  return it == urls.end() ? std::string() : it->second;
}

}  // namespace item
