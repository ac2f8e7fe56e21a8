/*
 * Returns the dialog types by value for the caller to register, while the component function calls
 * Register itself, so start-up code has to use both.
 */
#include "activity/adventure/nodepath/SaveAQiuStrongholdScreens.h"

#include "activity/adventure/nodepath/MonsterStrongholdDialog.h"
#include "activity/adventure/nodepath/SaveAQiuSupervalueGiftDialog.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuStrongholdScreenTypes() {
  return {ui::MakeDialogType<MonsterStrongholdDialog>(MonsterStrongholdDialog::kName),
          ui::MakeDialogType<SaveAQiuSupervalueGiftDialog>(SaveAQiuSupervalueGiftDialog::kName)};
}

void RegisterSaveAQiuStrongholdComponents() { SaveAQiuOhterPlayerItem::Register(SaveAQiuOhterPlayerItem::kUrl); }

}  // namespace activity
