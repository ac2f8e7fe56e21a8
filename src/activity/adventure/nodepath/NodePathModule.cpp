/*
 * Supplies two dialog types, each keyed by its row name, and binds StepItem to its url, which must
 * happen before the first such row is built.
 */
#include "activity/adventure/nodepath/NodePathModule.h"

#include "activity/adventure/nodepath/PrepareForTheWar.h"
#include "activity/adventure/nodepath/SaveAQiuDialog.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> NodePathPageTypes() {
  return {ui::MakeDialogType<SaveAQiuDialog>("SaveAQiuDialog"),
          ui::MakeDialogType<PrepareForTheWarDialog>("PrepareForTheWarDialog")};
}

void RegisterNodePathComponents() { StepItem::Register(StepItem::kUrl); }

}  // namespace activity
