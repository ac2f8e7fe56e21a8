#include "game/MillionaireBoardWiring.h"

#include "activity/board/dice/MillionaireBoardModule.h"
#include "activity/board/dice/MillionaireDialogs.h"
#include "activity/board/dice/MillionaireGrid.h"
#include "game/DialogRegistry.h"

namespace game {

void MillionaireBoardWiring::Install() {
  for (const ui::DialogType& type : activity::MillionaireBoardTypes()) DialogRegistry::Add(type);
  activity::RegisterMillionaireBoardComponents();
  // The information and quality-rise dialogs preview a cell as the board's own cell widget shows
  // it: a preview made from another component is left as the package has it.
  activity::MillionaireDialogHooks::previewGrid = [](platform::GObject* grid, const config::ActivityMillionaire& row,
                                                     const pbproto::MillionaireInfo* info) {
    auto* cell = dynamic_cast<activity::MillionaireGrid*>(grid);
    if (!cell) return;
    cell->SetConfig(row);
    cell->Assign(info);
  };
}

}  // namespace game
