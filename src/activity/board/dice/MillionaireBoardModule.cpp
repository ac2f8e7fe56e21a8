/*
 * Supplies the dialog type of the dice board's screen and ties the item URLs of its UI package to
 * their C++ classes; registration has to come before objects of the package are created, or they
 * lack these classes.
 */
#include "activity/board/dice/MillionaireBoardModule.h"

#include <string>

#include "activity/board/dice/MillionaireDialog.h"
#include "activity/board/dice/MillionaireGrid.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/travel/BoardWidgets.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> MillionaireBoardTypes() { return {ui::MakeDialogType<MillionaireDialog>("MillionaireDialog")}; }

void RegisterMillionaireBoardComponents() {
  const std::string pkg = std::string("ui://") + kMillionaireBoardPackage + "/";
  MillionaireGrid::Register(pkg + "Unit_Grid");
  MillionaireHero::Register(pkg + "Unit_Hero");
  MillionaireBubble::Register(pkg + "Unit_Bubble");
  RegisterEventTip(kMillionaireBoardPackage);
}

}  // namespace activity
