/*
 * Ties the farm screen's row name to its dialog class and registers the cell component under its
 * own URL.
 */
#include "activity/board/chicken/ChickenFarmModule.h"

#include "activity/board/chicken/ChickenPlayDialog.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> ChickenFarmTypes() { return {ui::MakeDialogType<ChickenPlayDialog>("ChickenPlayDialog")}; }

void RegisterChickenComponents() { ChickenPlayItem::Register(ChickenPlayItem::kUrl); }

}  // namespace activity
