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

#include "item/IItemCell.h"
#include "item/ItemWrapInfo.h"

namespace platform {
class GComponent;
class GLoader;
}  // namespace platform

namespace item {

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
