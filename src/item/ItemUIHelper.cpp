/*
 * Fills loaders with item cells and opens the source and redeem boxes. Both loader methods choose
 * a cell kind from the item's row, load that kind's url, then ask ItemCells for the cell inside
 * the loaded component and fill it only when its kind fits. When that check fails the url stays
 * set and the cell stays unfilled. The draw form also reads, and may lower, the relic needs held
 * by ItemServices, so its result depends on the calls before it.
 */
#include "item/ItemUIHelper.h"

#include "config/ItemTable.h"
#include "item/ItemCells.h"
#include "item/ItemServices.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIHelper.h"

namespace item {

void ItemUIHelper::SetGLoaderInfo(platform::GLoader* loader, const ItemWrapInfo& info, bool ShowNum, bool canClick) {
  const config::Item* row = info.ItemConfig();
  if (!row) return;
  ItemCellKind kind = ItemCellKind::Item;
  switch (row->Style) {
    case config::ItemStyle::Piece:
      kind = ItemCellKind::Piece;
      break;
    case config::ItemStyle::Hero:
      kind = ItemCellKind::Role;
      break;
    case config::ItemStyle::Equip:
      kind = ItemCellKind::Equip;
      break;
    case config::ItemStyle::Relic:
      kind = ItemCellKind::TreasureItem;
      break;
    case config::ItemStyle::Gem:
      kind = ItemCellKind::GemStone;
      break;
    default:
      break;
  }
  if (!loader) return;
  // The cell is looked up right after the url is set, so it is found only if the component is in
  // place by then.
  loader->SetUrl(ItemCells::Get().Url(kind));
  IItemCell* cell = ItemCells::Get().CellOf(loader->Component());
  if (!cell) return;
  // The relic component is filled only when it is a plain item cell.
  const ItemCellKind expected = kind == ItemCellKind::TreasureItem ? ItemCellKind::Item : kind;
  if (cell->Kind() != expected) return;
  cell->SetInfo(info);
  // An equip cell is not told about the number, so ShowNum has no effect on it.
  switch (kind) {
    case ItemCellKind::Piece:
      cell->SetClickDefault(canClick);
      cell->SetHasNum(ShowNum);
      break;
    case ItemCellKind::Equip:
      cell->SetClickDefault(canClick);
      break;
    default:
      cell->SetHasNum(ShowNum);
      cell->SetClickDefault(canClick);
      break;
  }
}

namespace detail_ItemUIHelper {
// A style without a cell of its own falls back to the plain item cell.
ItemCellKind KindOfStyleForDraw(config::ItemStyle style) {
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
}  // namespace detail_ItemUIHelper

void ItemUIHelper::SetGLoaderInfo_Draw(platform::GLoader* loader, const ItemWrapInfo& info, bool ShowNum, bool canClick,
                                       bool firstIn) {
  const config::Item* row = info.ItemConfig();
  if (!row || !loader) return;
  // This pair of type and sub type overrides the style, both here and in the filling below.
  const bool autoHero = row->Type == pbproto::ItemType::ItemBag && row->SubType == pbproto::ItemSubType::ItemSubHeroAutoToItem;
  ItemCellKind kind = autoHero ? ItemCellKind::DrawCard : detail_ItemUIHelper::KindOfStyleForDraw(row->Style);
  if (row->Type == pbproto::ItemType::ItemRelicPiece) {
    // The map belongs to the services and is changed in place, so a lowered need is seen by later
    // calls. It is keyed by the row's Value1.
    if (auto* need = ItemServices::Get().relicMaxNeedPiece) {
      auto it = need->find(row->Value1);
      if (it != need->end()) {
        // The need is tested before it is lowered, so the pieces that use it up still get their
        // normal cell. With a need of 3 and 5 pieces shown, this cell is normal and the need drops
        // to -2; the next one for that relic is a draw card. Without firstIn the need is only
        // read.
        if (it->second < 1) kind = ItemCellKind::DrawCard;
        if (firstIn) it->second -= info.Num();
      }
    }
  }
  loader->SetUrl(ItemCells::Get().Url(kind));
  IItemCell* cell = ItemCells::Get().CellOf(loader->Component());
  if (!cell) return;
  // The second icon takes two entries of Values, so a row with fewer goes without it.
  auto drawCard = [&] {
    cell->SetInfo(info);
    cell->SetHasNum(ShowNum);
    cell->SetClickDefault(canClick);
    if (row->Values.size() > 1) cell->SetIcon2(row->Values[0], row->Values[1]);
  };
  // The url followed the style, but the filling follows the type. A row whose two do not agree
  // ends at a kind check with its cell unfilled.
  switch (row->Type) {
    case pbproto::ItemType::ItemPiece:
      if (cell->Kind() != ItemCellKind::Piece) return;
      cell->SetInfo(info);
      cell->SetClickDefault(canClick);
      cell->SetHasNum(ShowNum);
      return;
    case pbproto::ItemType::ItemEquip:
      if (cell->Kind() != ItemCellKind::Equip) return;
      cell->SetInfo(info);
      cell->SetClickDefault(canClick);
      return;
    case pbproto::ItemType::ItemHero:
      if (cell->Kind() != ItemCellKind::Role) return;
      break;
    case pbproto::ItemType::ItemRelicPiece:
      if (cell->Kind() == ItemCellKind::DrawCard) {
        // Only the draw card follows ShowNum for relic pieces; the plain cell gets the item and
        // the click setting.
        drawCard();
      } else if (cell->Kind() == ItemCellKind::Item) {
        cell->SetInfo(info);
        cell->SetClickDefault(canClick);
      }
      return;
    default:
      if (autoHero) {
        if (cell->Kind() == ItemCellKind::DrawCard) drawCard();
        return;
      }
      if (cell->Kind() != ItemCellKind::Item) return;
      break;
  }
  cell->SetInfo(info);
  cell->SetHasNum(ShowNum);
  cell->SetClickDefault(canClick);
}

// The info is taken by value so that the coroutine has its own copy after the wait for the dialog.
platform::Task<std::shared_ptr<ItemSourceDialog>> ItemUIHelper::ShowItemSourceDialog(ItemWrapInfo info) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ItemSourceDialog>(ui::UIDialog::Args{}, false, false);
  // The false selects the bool overload of SetInfo, which means a target of 0.
  if (dialog) dialog->SetInfo(info, false);
  co_return dialog;
}

platform::Task<std::shared_ptr<ui::UIDialog>> ItemUIHelper::ShowRedeemDialog(std::int32_t id, std::int32_t num, std::string title,
                                                                             std::function<void(std::int32_t)> onOkAction,
                                                                             std::int32_t MaxTimes) {
  // The row's own class: the manager finds the type registered under the row's name.
  ui::UIConfig config = ui::UIHelper::GetConfig("CommonRedeemDialog");
  // No dialog name in the config means there is nothing to open.
  if (config.DialogName.empty()) co_return nullptr;
  auto dialog = co_await ui::UIHelper::OpenDialog<ui::UIDialog>(std::move(config), ui::UIDialog::Args{});
  // The cast also covers a dialog that did not open: null stays null and is returned. A dialog
  // without the IRedeemDialog interface is returned open but unassigned.
  if (auto* redeem = dynamic_cast<IRedeemDialog*>(dialog.get())) {
    redeem->Assign(id, num, title, std::move(onOkAction), MaxTimes);
  }
  co_return dialog;
}

}  // namespace item
