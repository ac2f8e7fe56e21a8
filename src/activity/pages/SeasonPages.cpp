/*
 * Ties names to classes for the season pages: dialog names to page classes, and package item URLs
 * to cell classes. The dialog types are returned for the caller to register, while the cells are
 * registered directly by the second function. That one has to run before the pages' lists create
 * their cells, since a cell made earlier would not be of its class.
 */
#include "activity/pages/SeasonPages.h"

#include "activity/events/MonthSignInDialog.h"
#include "activity/pages/ActivitySignIn.h"
#include "activity/pages/BattlePassMultiTemplate.h"
#include "activity/pages/BattlePassTemplate.h"
#include "activity/pages/CollectionGiftTemplate.h"
#include "activity/pages/CrazyHatShop.h"
#include "activity/pages/HuntingTemplate.h"
#include "activity/pages/MoneyGiftTemple.h"
#include "activity/pages/ShopTemplate.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

// Builds a new list on each call and registers nothing itself. A new page needs an entry here
// under the name its table rows use.
std::vector<ui::DialogType> SeasonPageTypes() {
  return {ui::MakeDialogType<ShopTemplate>("ShopTemplate"),
          ui::MakeDialogType<ShopTemplate1>("ShopTemplate1"),
          ui::MakeDialogType<CrazyHatShopDialog>("CrazyHatShopDialog"),
          ui::MakeDialogType<CrazyHatShopListDialog>("CrazyHatShopListDialog"),
          ui::MakeDialogType<ActivitySignInDialog>("ActivitySignInDialog"),
          ui::MakeDialogType<BattlePassTemplate>("BattlePassTemplate"),
          ui::MakeDialogType<HalloweenBPDialog>("HalloweenBPDialog"),
          ui::MakeDialogType<BattlePassMultiTemplate>("BattlePassMultiTemplate"),
          ui::MakeDialogType<MultiBattlePassDialog>("MultiBattlePassDialog"),
          ui::MakeDialogType<MoneyGiftTemple>("MoneyGiftTemple"),
          ui::MakeDialogType<CollectionGiftTemplate>("CollectionGiftTemplate"),
          ui::MakeDialogType<TemplateCollectionGiftDialog>("TemplateCollectionGiftDialog"),
          ui::MakeDialogType<HuntingTemplate>("HuntingTemplate"),
          ui::MakeDialogType<HuntingShopTemplate>("HuntingShopTemplate"),
          ui::MakeDialogType<HuntingGiftTemplate>("HuntingGiftTemplate")};
}

// A URL has to match the item's name in its package. If the two differ, the list creates a cell of
// another class, and a renderer that casts to the expected one leaves it unfilled.
void RegisterSeasonPageComponents() {
  TemplateShopItem::Register("ui://SeasonPages/Unit_ShopItem");
  UICHShopItem::Register("ui://SeasonPages/Unit_CHShopItem");
  UICHShopItemList::Register("ui://SeasonPages/Unit_CHShopItemList");
  ActivityMonthSignInItem::Register("ui://SeasonSignIn/Unit_DaySignInItem");
  UnitMonthSignInTab::Register("ui://SeasonSignIn/Unit_MonthSignInTab");
  TemplateBattlePassItem::Register("ui://SeasonPass/Unit_BattlePassItem");
  item::UnitItem::Register("ui://SeasonPass/Unit_Item");
  TemplateBattlePassMultiItem::Register("ui://SeasonPass/Unit_BattlePassMultiItem");
  MoneyGiftTemplateItem::Register("ui://SeasonPages/Unit_GiftItem");
}

}  // namespace activity
