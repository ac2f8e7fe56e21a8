/*
 * Fills the cells that show a gift's contents. Each wrapper looks up its children by name once, in
 * the constructor, and keeps null for a child it does not find, so the loader and text pointers
 * are tested before use. For a gift choice, the item's config row picks a cell address, the loader
 * loads it, and the resulting component is reached through ItemCells and filled as an IItemCell.
 */
#include "item/GiftCells.h"

#include "config/ItemTable.h"
#include "item/ItemCells.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"

namespace item {

namespace detail_GiftCells {

// A style without a case of its own falls back to the plain item cell.
ItemCellKind KindOfStyle(config::ItemStyle style) {
  switch (style) {
    case config::ItemStyle::Piece:
      return ItemCellKind::Piece;
    case config::ItemStyle::Hero:
      return ItemCellKind::Role;
    case config::ItemStyle::Equip:
      return ItemCellKind::Equip;
    case config::ItemStyle::Relic:
      return ItemCellKind::TreasureItem;
    case config::ItemStyle::Gem:
      return ItemCellKind::GemStone;
    default:
      return ItemCellKind::Item;
  }
}

// The kinds whose cells are item cells (the plain cell and the piece, hero, equipment and gem
// cells built on it), which show any item with its count and tap.
bool IsItemCell(ItemCellKind kind) {
  switch (kind) {
    case ItemCellKind::Item:
    case ItemCellKind::Piece:
    case ItemCellKind::Role:
    case ItemCellKind::Equip:
    case ItemCellKind::GemStone:
      return true;
    default:
      return false;
  }
}

}  // namespace detail_GiftCells

GiftSelectItem::GiftSelectItem(platform::GComponent* component) {
  if (!component) return;
  item = dynamic_cast<platform::GLoader*>(component->GetChild("item"));
  state = component->GetController("state");
  _chance = dynamic_cast<platform::GTextField*>(component->GetChild("chance"));
}

void GiftSelectItem::SetInfo(const ItemWrapInfo& info, bool isSelect, bool ShowNum, bool canClick) {
  const config::Item* row = info.ItemConfig();
  if (item) {
    // The address is set before Component() is read, since the component is what that address
    // loaded. Without a row the address is emptied and no cell is filled.
    item->SetUrl(row ? ItemCells::Get().Url(detail_GiftCells::KindOfStyle(row->Style)) : std::string());
    if (IItemCell* cell = ItemCells::Get().CellOf(item->Component()); cell && row) {
      const bool equip = row->Type == pbproto::ItemType::ItemEquip;
      const bool hero = row->Type == pbproto::ItemType::ItemHero;
      // Equipment and hero items are filled only in a cell of their own kind and get no count
      // call. Other items accept any item cell, so a plain item in a piece cell still gets its
      // count and tap.
      if ((equip && cell->Kind() == ItemCellKind::Equip) || (hero && cell->Kind() == ItemCellKind::Role)) {
        cell->SetInfo(info);
        cell->SetClickDefault(canClick);
      } else if (!equip && !hero && detail_GiftCells::IsItemCell(cell->Kind())) {
        cell->SetInfo(info);
        cell->SetHasNum(ShowNum);
        cell->SetClickDefault(canClick);
      }
    }
  }
  uid = info.UID();
  platform::uitk::SelectPage(state, isSelect ? 1 : 0);
  // Clears what an earlier item left, so SetChance has to run after SetInfo.
  if (_chance) _chance->SetText("");
}

void GiftSelectItem::SetChance(const std::string& chance) {
  if (_chance) _chance->SetText(chance);
}

GiftDailyItem::GiftDailyItem(platform::GComponent* component) {
  if (!component) return;
  item = dynamic_cast<platform::GComponent*>(component->GetChild("item"));
  state = component->GetController("state");
  days = dynamic_cast<platform::GTextField*>(component->GetChild("days"));
}

void GiftDailyItem::SetInfo(const ItemWrapInfo& info, int dayState, const std::string& dayDesc) {
  // The child is the cell itself here, not a loader, so no address is chosen.
  if (IItemCell* cell = ItemCells::Get().CellOf(item)) cell->SetInfo(info);
  uid = info.UID();
  platform::uitk::SelectPage(state, dayState);
  // Without a config row the earlier text stays, though uid and the state page have already
  // changed.
  if (days && info.ItemConfig()) days->SetText(dayDesc);
}

}  // namespace item
