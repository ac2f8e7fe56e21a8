#include "item/ItemUIHelper.h"

#include "config/ItemTable.h"
#include "item/ItemCells.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIHelper.h"

namespace item {

void ItemUIHelper::SetGLoaderInfo(platform::GLoader* loader, const ItemWrapInfo& info, bool ShowNum, bool canClick) {
  const config::Item* row = info.ItemConfig();
  if (!row) return;
  ItemCellKind kind = ItemCellKind::Item;
  switch (row->Style) {
    case config::ItemStyle::Piece: kind = ItemCellKind::Piece; break;
    case config::ItemStyle::Hero: kind = ItemCellKind::Role; break;
    case config::ItemStyle::Equip: kind = ItemCellKind::Equip; break;
    case config::ItemStyle::Relic: kind = ItemCellKind::TreasureItem; break;
    case config::ItemStyle::Gem: kind = ItemCellKind::GemStone; break;
    default: break;
  }
  if (!loader) return;
  loader->SetUrl(ItemCells::Get().Url(kind));
  IItemCell* cell = ItemCells::Get().CellOf(loader->Component());
  if (!cell) return;
  // The relic component is filled only when it is a plain item cell.
  const ItemCellKind expected = kind == ItemCellKind::TreasureItem ? ItemCellKind::Item : kind;
  if (cell->Kind() != expected) return;
  cell->SetInfo(info);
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

platform::Task<std::shared_ptr<ItemSourceDialog>> ItemUIHelper::ShowItemSourceDialog(ItemWrapInfo info) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ItemSourceDialog>(ui::UIDialog::Args{}, false, false);
  if (dialog) dialog->SetInfo(info, false);
  co_return dialog;
}

platform::Task<std::shared_ptr<CommonRedeemDialog>> ItemUIHelper::ShowRedeemDialog(
    std::int32_t id, std::int64_t num, std::string title, std::function<void(std::int32_t)> onOkAction,
    std::int32_t MaxTimes) {
  auto dialog = co_await ui::UIHelper::OpenDialog<CommonRedeemDialog>(ui::UIDialog::Args{}, false, false);
  if (dialog) dialog->Assign(id, num, std::move(title), std::move(onOkAction), MaxTimes);
  co_return dialog;
}

}  // namespace item
