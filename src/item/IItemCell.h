// One item cell as the loaders and gift cells fill it (UnitItem and its kin implement it), and
// the kinds of cell; the cells' addresses and the way to reach a loaded one are ItemCells.
//
//   if (item::IItemCell* cell = item::ItemCells::Get().CellOf(component)) cell->SetInfo(info);
#pragma once

#include <cstdint>

namespace item {

class ItemWrapInfo;

enum class ItemCellKind { Item, Piece, Role, Equip, TreasureItem, GemStone, DrawCard };

// One item cell as the loaders and gift cells fill it.
class IItemCell {
 public:
  virtual ~IItemCell() = default;
  virtual ItemCellKind Kind() const = 0;
  virtual void SetInfo(const ItemWrapInfo& info) = 0;
  // Shows the count (UnitItem.SetHasNum; UnitPiece.SetHasNumPiece for pieces).
  virtual void SetHasNum(bool value) = 0;
  // The cell's tap opens the item's tip.
  virtual void SetClickDefault(bool enabled) = 0;
  // DrawCardItem only: a second icon with a count.
  virtual void SetIcon2(std::int32_t, std::int64_t) {}
};

}  // namespace item
