/*
 * Hands classes to three registries: data nodes to an agent module, dialogs as a list of name and
 * type, and cell components by package URL. The node and component functions register as they run,
 * whereas the dialog function only builds a vector, so its entries take effect once the caller
 * adds them.
 */
#include "activity/events/PawnShopModule.h"

#include "activity/events/CelebrationDialog.h"
#include "activity/events/GiftChainData.h"
#include "activity/events/GiftChainTemplate.h"
#include "activity/events/NewYearRedPacketDialogs.h"
#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopDialogs.h"
#include "activity/events/PawnShopMainDialog.h"
#include "core/AgentModule.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace activity {

void RegisterPawnShopNodes(core::AgentModule& module) { module.AddNode<PawnShopData>().AddNode<GiftChainData>(); }

// Each string repeats its class name letter for letter, NerwYearRedPacketRankDialog included.
// Changing the spelling on one side alone would break that match for lookups by row name.
std::vector<ui::DialogType> PawnShopDialogTypes() {
  return {ui::MakeDialogType<PawnShopMainDialog>("PawnShopMainDialog"),
          ui::MakeDialogType<PawnShopDealDialog>("PawnShopDealDialog"),
          ui::MakeDialogType<PawnShopSettlementDialog>("PawnShopSettlementDialog"),
          ui::MakeDialogType<PawnShopShelfDialog>("PawnShopShelfDialog"),
          ui::MakeDialogType<PawnShopNewspaperDialog>("PawnShopNewspaperDialog"),
          ui::MakeDialogType<GiftChainTemplate>("GiftChainTemplate"),
          ui::MakeDialogType<NewYearSendRedPacketDialog>("NewYearSendRedPacketDialog"),
          ui::MakeDialogType<NewYearRedPacketDownDialog>("NewYearRedPacketDownDialog"),
          ui::MakeDialogType<NewYearGetRedPacketDialog>("NewYearGetRedPacketDialog"),
          ui::MakeDialogType<NerwYearRedPacketRankDialog>("NerwYearRedPacketRankDialog"),
          ui::MakeDialogType<CelebrationDialog>("CelebrationDialog"),
          ui::MakeDialogType<CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog")};
}

void RegisterPawnShopComponents() {
  constexpr const char* kPackage = "ui://Activity1023_CarrotPawnshop/";
  PawnShopGoodsIcon::Register(std::string(kPackage) + "Unit_goodsIcon");
  // Two different package items share the one cell class.
  for (const char* item : {"Unit_goods", "Unit_itemshelf"}) PawnShopGoodsItem::Register(std::string(kPackage) + item);
  PawnShopLabel::Register(std::string(kPackage) + "Unit_label");
  PawnShopListItem::Register(std::string(kPackage) + "Unit_option");
  widget::MoneyResItem::Register(std::string(kPackage) + "Unit_money");
  // This cell lives in another package, so its URL is written out instead of being built from
  // kPackage.
  GiftChainItem::Register("ui://ActivityGiftChain/Unit_GiftChainItem");
}

}  // namespace activity
