/*
 * Connects the housekeeper's screens to the rest of the program: dialogs join DialogRegistry under
 * their names, row and figure classes are bound to package items, and three hooks owned by other
 * classes are filled. Install only records these links; the dialogs, rows and hooks come to life
 * later, when a screen is opened, an item is created or a hook is called. It therefore has to run
 * before the registry's types are handed to the dialog manager and before the package items are
 * created. The hooks that need a game agent look up the default one at each call, so none has to
 * exist during Install.
 */
#include "game/HouseKeeperWiring.h"

#include <algorithm>
#include <vector>

#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/GetRewardDialog.h"
#include "home/HomeServices.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperCoachItems.h"
#include "home/housekeeper/HouseKeeperCoachWidgets.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperOptionItems.h"
#include "home/housekeeper/HouseKeeperReportDialog.h"
#include "home/housekeeper/HouseKeeperRoleDialog.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "home/housekeeper/HouseKeeperShopItem.h"
#include "home/housekeeper/HouseKeeperSkinDialog.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "home/housekeeper/HouseKeeperTabDialog.h"
#include "home/housekeeper/ResultDialog.h"
#include "item/ItemWrapInfo.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

namespace detail_HouseKeeperWiring {

// Runs on a reward's items and passes them on to the skin helper, which announces a housekeeper
// skin that is new. Without a default agent there is no player state to check against, and the
// rewards are passed over silently.
void NewHouseKeeperSkinCheck(const std::vector<item::ItemWrapInfo>& rewards) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default())
    home::HouseKeeperSkinViewHelper::CheckHasNewHouseKeeperSkin(*agent, rewards);
}

}  // namespace detail_HouseKeeperWiring

void HouseKeeperWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperDialog>("HouseKeeperDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperReportDialog>("HouseKeeperReportDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::ResultDialog>("ResultDialog"));
  // The address is package, then item: creating Unit_Mission from the HouseKeeper package now
  // builds a HouseKeeperBaseItem. The strings are not checked by the compiler, so renaming an item
  // in the package means changing it here too.
  home::HouseKeeperBaseItem::Register("ui://HouseKeeper/Unit_Mission");
  home::HouseKeeperClanSignInItem::Register("ui://HouseKeeper/Unit_ClanSignIn");
  home::HouseKeeperMonthCardItem::Register("ui://HouseKeeper/Unit_MonthCard");
  home::HouseKeeperUnit_CompBabelTowerItem::Register("ui://HouseKeeper/Unit_BabelTower");
  home::HouseKeeperShopChooseItem::Register("ui://HouseKeeper/Unit_ShopChoose");
  home::HouseKeeperShopItem::Register("ui://HouseKeeper/Unit_Shop");
  home::HouseKeeperCoachChoose::Register("ui://HouseKeeper/Unit_CoachChoose");
  home::HouseKeeperCoachBar::Register("ui://HouseKeeper/Unit_CoachBar");
  home::HouseKeeperUnitCoach::Register("ui://HouseKeeper/Unit_Coach");
  home::HouseKeeperRhinoItem::Register("ui://HouseKeeper/Unit_Rhino");
  home::HouseKeeperSnakeItem::Register("ui://HouseKeeper/Unit_Snake");
  home::HouseKeeperSnowMonsterItem::Register("ui://HouseKeeper/Unit_SnowMonster");
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperTabDialog>("HouseKeeperTabDialog"));
  // The housekeeper's skins: the notices after a reward, the detail, the preview, the profile's
  // figure and the skin entry's red dot.
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperNewSkinDialog>("HouseKeeperNewSkinDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperSkinDetailDialog>("HouseKeeperSkinDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperSkinPreviewDialog>("HouseKeeperSkinPreviewDialog"));
  home::HouseKeeperInMassage::Register("ui://Common/Unit_HouseKeeperInMassage");
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperSkinDialog>("HouseKeeperSkinDialog"));
  home::HouseKeeperSkinItem::Register("ui://HouseKeeperSkin/Item_Skin");
  home::AdditionTipWindow::Register("ui://HouseKeeperSkin/Unit_tip");
  // The profile panel hands over a plain GObject. The cast gives null for a null figure or one of
  // another class, and then nothing is assigned.
  social::PlayerInfoPanel::assignHousekeeper = [](platform::GObject* figure, std::int32_t skinId) {
    if (auto* massage = dynamic_cast<home::HouseKeeperInMassage*>(figure)) massage->Assign(skinId);
  };
  // Asked for the skin entry's red dot. With no agent the answer is false, and the && keeps the
  // null pointer from being dereferenced.
  home::HomeServices::Get().houseKeeper.haveSkinCanUp = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && home::HouseKeeperSkinViewHelper::HaveSkinCanUp(*agent);
  };
  // The figure on the home screen, opened as a widget by the rows that list it.
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperRoleDialog>("HouseKeeperRoleDialog"));
  home::HouseKeeperDragItem::Register("ui://HouseKeeper/HouseKeeperDragItem");
  // RewardCheckSlot returns a reference to the stored hook, so this assignment sets it and
  // replaces whatever was there for NewHouseKeeperSkin.
  home::GetRewardDialog::RewardCheckSlot(home::GetRewardDialog::RewardCheck::NewHouseKeeperSkin) =
      &detail_HouseKeeperWiring::NewHouseKeeperSkinCheck;
}

}  // namespace game
