/*
 * Builds the list of pet dialog types, each paired with the string name it is registered under,
 * and ties one Pet package item to its C++ class. The two functions share no state, so neither
 * relies on the other having run.
 */
#include "gear/pets/ui/PetScreens.h"

#include "gear/pets/ui/PetAwakeDialog.h"
#include "gear/pets/ui/PetChangeDialog.h"
#include "gear/pets/ui/PetDialog.h"
#include "gear/pets/ui/PetInfoDialog.h"
#include "gear/pets/ui/PetReleaseDialog.h"
#include "gear/pets/ui/PetTrainDialog.h"
#include "gear/pets/ui/PetTrainSettingDialog.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

std::vector<ui::DialogType> PetDialogTypes() {
  return {
      ui::MakeDialogType<PetDialog>("PetDialog"),
      ui::MakeDialogType<PetHandbookDialog>("PetHandbookDialog"),
      ui::MakeDialogType<PetAwakeDialog>("PetAwakeDialog"),
      ui::MakeDialogType<PetAwakeSuccessDialog>("PetAwakeSuccessDialog"),
      ui::MakeDialogType<PetChangeDialog>("PetChangeDialog"),
      ui::MakeDialogType<PetInfoDialog>("PetInfoDialog"),
      ui::MakeDialogType<PetReleaseDialog>("PetReleaseDialog"),
      ui::MakeDialogType<PetReleaseOverviewDialog>("PetReleaseOverviewDialog"),
      ui::MakeDialogType<PetTrainDialog>("PetTrainDialog"),
      ui::MakeDialogType<PetTrainSettingDialog>("PetTrainSettingDialog"),
      ui::MakeDialogType<PetTrainOverviewDialog>("PetTrainOverviewDialog"),
  };
}

void RegisterPetScreenWidgets() {
  // The factory calls this lambda to make the object for that package URL, so list cells there
  // arrive as PetChangeListItem. The URL has to match the package's item name exactly.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Pet/PetChangeListItem",
                                                     [] { return std::make_shared<PetChangeListItem>(); });
}

}  // namespace gear
