/*
 * Passes the base dialog a callable that reads the goods id when invoked.
 */
#include "home/building/BuildingVIPBuyDialog.h"

#include "data/params/HomeBuilding.h"

namespace home {

BuildingVIPBuyDialog::BuildingVIPBuyDialog()
    : commerce::BattleVIPBuyDialog([] { return std::string(data::ClientParameterFields::MonthBuildingCardGoodId); }) {}

}  // namespace home
