/*
 * Gathers the start-up registrations of the building board, so that the caller adds the data node,
 * the dialog types and the component classes through three calls.
 */
#include "activity/board/building/BuildingBoardModule.h"

#include "activity/board/building/ActChoiSanDauDialog.h"
#include "activity/board/building/ActChoiSanRouteDialog.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauGrid.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/travel/BoardWidgets.h"
#include "contest/arena/CommonRewardCamp.h"
#include "core/AgentModule.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace activity {

void RegisterBuildingBoardNodes(core::AgentModule& module) { module.AddNode<ChoiSanDauData>(); }

std::vector<ui::DialogType> BuildingBoardTypes() {
  // The strings are the names the dialogs are opened by; the replay's must stay equal to the one
  // its callers pass to OpenDialog.
  return {ui::MakeDialogType<ActChoiSanDauDialog>("ActChoiSanDauDialog"),
          ui::MakeDialogType<ActChoiSanRouteDialog>("ActChoiSanRouteDialog")};
}

void RegisterBuildingBoardComponents() {
  ChoiSanDauGrid::Register();
  MillionaireHero::Register();
  RegisterEventTip("Activity1017_ChoiSanDau");
  ActBuildShopItem::Register();
  // These shared widget classes are tied to a component of this board's package by its resource
  // address, so renaming the component there means changing it here.
  contest::CommonRewardBox::Register("ui://Activity1017_ChoiSanDau/Btn_Gift5");
  widget::MoneyResItem::Register("ui://Activity1017_ChoiSanDau/Unit_Money");
}

}  // namespace activity
