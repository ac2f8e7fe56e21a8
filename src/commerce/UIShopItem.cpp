/*
 * Turns a tap on a shop cell into the purchase dialog that fits the goods' BuyNum and the slot's
 * count of purchases.
 */
#include "commerce/UIShopItem.h"

#include "commerce/BuyDialogs.h"
#include "config/ShopItemTable.h"
#include "ui/UIHelper.h"

namespace commerce {

namespace detail_UIShopItem {

// The slot is copied, since the dialog may arrive after the cell was assigned another one.
platform::Task<> OpenQuantity(std::int32_t shopId, pbproto::ShopItemInfo slot) {
  auto dialog = co_await ui::UIHelper::OpenDialog<BuyItemDialog>();
  if (dialog) dialog->Assign(shopId, slot.index, slot.tplId, slot.buyCount);
}

platform::Task<> OpenConfirm(std::int32_t shopId, pbproto::ShopItemInfo slot) {
  auto dialog = co_await ui::UIHelper::OpenDialog<BuyConfirmDialog>();
  if (dialog) dialog->Assign(shopId, slot.index, slot.tplId);
}

}  // namespace detail_UIShopItem

void UIShopItem::InitComponent() {
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void UIShopItem::Assign(std::int32_t shopId, const pbproto::ShopItemInfo& slot) {
  _shopId = shopId;
  _slot = slot;
}

// A negative BuyNum means no limit. With BuyNum 5 and 3 bought, 2 remain and the quantity dialog
// opens; with 5 bought nothing does.
void UIShopItem::OnClick() {
  const config::ShopItem* row = config::ShopItemTable::Instance().Get(_slot.tplId);
  if (!row) return;
  if (row->BuyNum == 1) {
    if (_slot.buyCount < 1) detail_UIShopItem::OpenConfirm(_shopId, _slot).Forget();
    return;
  }
  if (row->BuyNum < 0 || row->BuyNum - _slot.buyCount > 0) detail_UIShopItem::OpenQuantity(_shopId, _slot).Forget();
}

}  // namespace commerce
