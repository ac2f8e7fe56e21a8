// The item cells that loaders show (UnitItem and its kin come with the reward and
// shop screens): their package addresses by kind and the way to reach the cell
// behind a loaded component, both filled at start-up. Loaders pick the cell kind
// from the item's Style; gift cells and tips fill it through IItemCell.
//
//   item::ItemCells::Get().urls[item::ItemCellKind::Item] = "ui://Common/Unit_Item";
//   item::ItemUIHelper::SetGLoaderInfo(loader, info, true, false);
#pragma once

#include <functional>
#include <map>
#include <string>

#include "item/ItemWrapInfo.h"

namespace platform {
class GComponent;
class GLoader;
}  // namespace platform

namespace item {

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

struct ItemCells {
  std::map<ItemCellKind, std::string> urls = {
      {ItemCellKind::Item, "ui://Common/Unit_Item"},
      {ItemCellKind::TreasureItem, "ui://Common/Unit_TreasureItem"},
  };
  // The cell behind a loaded component; null when it is none.
  std::function<IItemCell*(platform::GComponent*)> cellOf;

  static ItemCells& Get();
  static void Reset() { Get() = ItemCells{}; }

  std::string Url(ItemCellKind kind) const;
  IItemCell* CellOf(platform::GComponent* component) const { return cellOf && component ? cellOf(component) : nullptr; }
};

}  // namespace item
