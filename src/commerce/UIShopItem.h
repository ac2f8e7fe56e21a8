// A goods cell of an in-game shop: a tap opens the purchase dialog of its slot, the quantity
// dialog (BuyItemDialog) while purchases remain or are unlimited, the confirmation
// (BuyConfirmDialog) for goods sold one at a time; a sold-out slot opens nothing.
//
//   auto cell = ui::UIObjectWrap<platform::GComponent>::Create<commerce::UIShopItem>(component);
//   cell->Assign(shopId, slot);
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/shop.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace commerce {

class UIShopItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "UIShopItem"; }
  void InitComponent() override;
  void Assign(std::int32_t shopId, const pbproto::ShopItemInfo& slot);
  // Opens the slot's purchase dialog (not awaited).
  void OnClick();

  std::int32_t _shopId = 0;
  pbproto::ShopItemInfo _slot;
};

}  // namespace commerce
