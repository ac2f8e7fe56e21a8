/*
 * Ties the part widget classes to their package items and lists the part dialogs for the dialog
 * registry; the two functions share no state.
 */
#include "camp/parts/PartScreens.h"

#include "camp/parts/PartCells.h"
#include "camp/parts/PartCompose.h"
#include "camp/parts/PartComposeDialogs.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/PartWorkShopDialog.h"
#include "camp/parts/SlgPart.h"
#include "ui/UIDialogManager.h"

namespace camp {

// Field binding and the dynamic_casts in the list renderers look for these classes, so this
// belongs before the first part screen is built.
void RegisterPartWidgets() {
  PartItemComp::Register();
  PartAttr::RegisterAll();
  PartDetail::Register();
  PartComposeCase::Register();
  PartCompose::Register();
  SynthesisListItem::Register();
  PartSlotItem::Register();
  PartAllAttr::Register();
  SlgPart::Register();
}

std::vector<ui::DialogType> PartDialogTypes() {
  return {
      ui::MakeDialogType<PartDetailDialog>("PartDetailDialog"),
      ui::MakeDialogType<PartItemChooseDialog>("PartItemChooseDialog"),
      ui::MakeDialogType<PartInheritResultDialog>("PartInheritResultDialog"),
      ui::MakeDialogType<PartWorkShopDialog>("PartWorkShopDialog"),
      ui::MakeDialogType<PartOneStepSynthesisDialog>("PartOneStepSynthesisDialog"),
  };
}

}  // namespace camp
