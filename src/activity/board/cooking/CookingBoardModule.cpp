/*
 * Supplies the cooking board's dialog types and binds its cell classes to the package items they
 * are built from. The two functions do not depend on each other: one hands back a list for the
 * caller to register, the other registers straight away.
 */
#include "activity/board/cooking/CookingBoardModule.h"

#include <string>

#include "activity/board/cooking/CuisineMainDialog.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "activity/board/cooking/StadiumDialog.h"
#include "activity/board/cooking/StadiumRecordDialogs.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> CookingBoardTypes() {
  return {ui::MakeDialogType<CuisineMainDialog>("CuisineMainDialog"),
          ui::MakeDialogType<CuisineMaxShowDialog>("CuisineMaxShowDialog"),
          ui::MakeDialogType<CuisineSettlementDialog>("CuisineSettlementDialog"),
          ui::MakeDialogType<CuisineResultDialog>("CuisineResultDialog"),
          ui::MakeDialogType<StadiumDialog>("StadiumDialog"),
          ui::MakeDialogType<CountdownDialog>("CountdownDialog"),
          ui::MakeDialogType<StadiumPopupsDialog>("StadiumPopupsDialog"),
          ui::MakeDialogType<StadiumRecordsDialog>("StadiumRecordsDialog")};
}

void RegisterCookingBoardComponents() {
  const std::string pkg = std::string("ui://") + kCuisinePackage + "/";
  // CuisineMainDialog creates its floating cells from these same two constants and casts them to
  // this class, so this must run before the page makes one.
  CuisineMainSideDishItem::Register(pkg + kCuisineSideDishCell);
  CuisineMainDishItem::Register(pkg + "Unit_ItemFood");
  CuisineResultItem::Register(pkg + "Unit_ItemFoodResult");
  StadiumItem::Register(pkg + "Unit_StadiumSeat");
  StadiumPlayerItem::Register(pkg + "Unit_StadiumPlayer");
  RecordItem::Register(pkg + "Unit_StadiumRecord");
}

}  // namespace activity
