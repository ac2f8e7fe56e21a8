#include "activity/pages/SeasonPages.h"

#include "activity/pages/CollectionGiftTemplate.h"
#include "activity/pages/CrazyHatShop.h"
#include "activity/pages/HuntingTemplate.h"
#include "activity/pages/MoneyGiftTemple.h"
#include "activity/pages/ShopTemplate.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> SeasonPageTypes() {
  return {ui::MakeDialogType<ShopTemplate>("ShopTemplate"), ui::MakeDialogType<ShopTemplate1>("ShopTemplate1"),
          ui::MakeDialogType<CrazyHatShopDialog>("CrazyHatShopDialog"),
          ui::MakeDialogType<CrazyHatShopListDialog>("CrazyHatShopListDialog"),
          ui::MakeDialogType<MoneyGiftTemple>("MoneyGiftTemple"),
          ui::MakeDialogType<CollectionGiftTemplate>("CollectionGiftTemplate"),
          ui::MakeDialogType<TemplateCollectionGiftDialog>("TemplateCollectionGiftDialog"),
          ui::MakeDialogType<HuntingTemplate>("HuntingTemplate"),
          ui::MakeDialogType<HuntingShopTemplate>("HuntingShopTemplate"),
          ui::MakeDialogType<HuntingGiftTemplate>("HuntingGiftTemplate")};
}

void RegisterSeasonPageComponents() {
  TemplateShopItem::Register("ui://SeasonPages/Unit_ShopItem");
  UICHShopItem::Register("ui://SeasonPages/Unit_CHShopItem");
  UICHShopItemList::Register("ui://SeasonPages/Unit_CHShopItemList");
  MoneyGiftTemplateItem::Register("ui://SeasonPages/Unit_GiftItem");
}

}  // namespace activity
