/*
 * Gathers what start-up registers for the welfare and event screens: data nodes, dialog classes by
 * name, and cell classes by component URL. The functions keep no state here: one adds to the
 * module it is given, one returns a new list for the caller to register, and one hands the cell
 * classes to the UI toolkit. Names and URLs are plain strings, so a mismatch with the UI data does
 * not show up when compiling.
 */
#include "activity/events/WelfareModule.h"

#include "activity/events/BonusTabWidget.h"
#include "activity/events/CongratulatoryGiftDialog.h"
#include "activity/events/DailyOfferDialog.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/events/DiamondReturnDialog.h"
#include "activity/events/MonthSignInDialog.h"
#include "activity/events/OnlineRewardsDialog.h"
#include "activity/events/ParadiseCollectionDialog.h"
#include "activity/events/ParadiseData.h"
#include "activity/events/ParadiseSignInDialog.h"
#include "activity/events/PopGiftDialog.h"
#include "activity/events/RechargeData.h"
#include "activity/events/RechargeDialog.h"
#include "activity/events/SeasonPreviewData.h"
#include "activity/events/SpringSignInDialog.h"
#include "activity/events/WelfarePages.h"
#include "core/AgentModule.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

// Screens read these nodes from the agent, as SpringSignInDialog does with ParadiseSignInData on
// each update, so the nodes have to be added before such a screen runs.
void RegisterWelfareNodes(core::AgentModule& module) {
  module.AddNode<RechargeData>().AddNode<DiamondReturnData>().AddNode<ParadiseData>().AddNode<ParadiseSignInData>();
  module.AddNode<SeasonPreviewData>();
}

// The key is the class's own name throughout, so a variant with its own class, such as an Alice
// page, needs its own entry.
std::vector<ui::DialogType> WelfarePageTypes() {
  return {ui::MakeDialogType<BonusTabWidget>("BonusTabWidget"),
          ui::MakeDialogType<MonthSignInDialog>("MonthSignInDialog"),
          ui::MakeDialogType<KiloRakedDialog>("KiloRakedDialog"),
          ui::MakeDialogType<DayPriceDialog>("DayPriceDialog"),
          ui::MakeDialogType<TotalPriceDialog>("TotalPriceDialog"),
          ui::MakeDialogType<TotalPriceSeasonDialog>("TotalPriceSeasonDialog"),
          ui::MakeDialogType<OnlineRewardsDialog>("OnlineRewardsDialog"),
          ui::MakeDialogType<PopGiftDialog>("PopGiftDialog"),
          ui::MakeDialogType<DailyOfferDialog>("DailyOfferDialog"),
          ui::MakeDialogType<DailyOfferChooseDialog>("DailyOfferChooseDialog"),
          ui::MakeDialogType<ParadiseCollectionDialog>("ParadiseCollectionDialog"),
          ui::MakeDialogType<AliceCongratulatoryGiftDialog>("AliceCongratulatoryGiftDialog"),
          ui::MakeDialogType<SpringSignInDialog>("SpringSignInDialog"),
          ui::MakeDialogType<ParadiseSignInDialog>("ParadiseSignInDialog"),
          ui::MakeDialogType<RechargeDialog>("RechargeDialog"),
          ui::MakeDialogType<DiamondReturnDialog>("DiamondReturnDialog"),
          ui::MakeDialogType<AliceDiamondReturnDialog>("AliceDiamondReturnDialog"),
          ui::MakeDialogType<DiamondBuyRecordDialog>("DiamondBuyRecordDialog"),
          ui::MakeDialogType<AliceDiamondBuyRecordDialog>("AliceDiamondBuyRecordDialog"),
          ui::MakeDialogType<NewYearCongratulatoryGiftDialog>("NewYearCongratulatoryGiftDialog"),
          ui::MakeDialogType<AliceParadiseSignInDialog>("AliceParadiseSignInDialog")};
}

// Has to run before the cells are created. Renderers such as RendererDay cast a cell to its class
// and skip one of another class, so an unregistered URL shows as unfilled cells and not as an
// error.
void RegisterWelfareComponents() {
  UnitMonthSignInItem::Register("ui://Bonus/Unit_MonthSignInItem");
  // A registration covers one URL, so a cell class used by several packages is registered once for
  // each.
  for (const char* url : {"ui://Bonus/Unit_MonthSignInTab", "ui://Common/Unit_ItemSignInTab",
                          "ui://Activity1024_CarrotSignIn/Unit_MonthSignInTab"}) {
    UnitMonthSignInTab::Register(url);
  }
  UnitItemBonus::Register("ui://Bonus/Unity_BonusDialog");
  UnitItemKiloRaked::Register("ui://Bonus/Unit_ItemKiloRaked");
  OnlineRewardsItem::Register("ui://Bonus/Unit_ItemOnlineRewards");
  for (const char* url : {"ui://Bonus/Unit_Top-upitem", "ui://Tower/Unit_Top-upitem2"}) UnitTopupitem::Register(url);
  Dailyitem::Register("ui://Bonus/Unit_ItemDailyDialog");
  DailyChooseItem::Register("ui://Bonus/Unit_HeroChooseItem");
  UnitBox::Register("ui://Bonus/Unit_CollectionBox");
  CollectionListItem::Register("ui://Bonus/Unit_CollectionItem");
  // The class comes from the item module; SpringSignInDialog's reward renderer casts its cells to
  // it.
  item::UnitItem::Register("ui://Bonus/Unit_Item");
  CongratulatoryGiftItem::Register("ui://Bonus/Unit_CongratulatoryGiftItem");
  for (const char* url : {"ui://Activity1017_SignIn/Unit_ParaItemSignIn", "ui://Bonus/Unit_ParaItemSignIn"})
    SpringSignInItem::Register(url);
  ParaItemSignIn::Register("ui://Bonus/Unit_ParaSignInDay");
  AliceParaItemSignIn::Register("ui://Bonus/Unit_AliceParaSignInDay");
  for (const char* url : {"ui://Activity1007_Recharge/Unit_RechargeItem", "ui://Bonus/Unit_RechargeItem"})
    RechargeItem::Register(url);
  DiamondBuyRecordItem::Register("ui://Bonus/Unit_DiamondBuyRecordItem");
}

}  // namespace activity
