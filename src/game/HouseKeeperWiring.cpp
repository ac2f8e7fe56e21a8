#include "game/HouseKeeperWiring.h"

#include "game/DialogRegistry.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperCoachItems.h"
#include "home/housekeeper/HouseKeeperCoachWidgets.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperOptionItems.h"
#include "home/housekeeper/HouseKeeperReportDialog.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "home/housekeeper/HouseKeeperShopItem.h"
#include "home/housekeeper/HouseKeeperTabDialog.h"
#include "home/housekeeper/ResultDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

void HouseKeeperWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperDialog>("HouseKeeperDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::HouseKeeperReportDialog>("HouseKeeperReportDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::ResultDialog>("ResultDialog"));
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
}

}  // namespace game
