/*
 * Gathers what the artifact screens need to be opened: a list pairing each dialog class with its
 * name, and one call that registers the widgets used inside them. The test fixture registers the
 * widgets first and then adds the dialog list to the "Artifact" package.
 */
#include "gear/artifacts/ui/ArtifactScreens.h"

#include "gear/artifacts/ui/AltarTabWidget.h"
#include "gear/artifacts/ui/ArtifContAppointDialog.h"
#include "gear/artifacts/ui/ArtifContResultDialog.h"
#include "gear/artifacts/ui/ArtifactAwakeDialog.h"
#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "gear/artifacts/ui/ArtifactContractFormationDialog.h"
#include "gear/artifacts/ui/ArtifactDetailDialog.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "gear/artifacts/ui/HeroArtifactDialog.h"
#include "gear/artifacts/ui/HeroArtifactRiseDialog.h"
#include "gear/artifacts/ui/Unit_ArtifacSkill.h"

namespace gear {

// The list is built anew on each call. A dialog opened by name is looked up by the string given
// here, so a new artifact dialog needs an entry whose string matches the name its callers use.
std::vector<ui::DialogType> ArtifactDialogTypes() {
  return {
      ui::MakeDialogType<Unit_ArtifacSkill>("Unit_ArtifacSkill"),
      ui::MakeDialogType<ArtifactDetailDialog>("ArtifactDetailDialog"),
      ui::MakeDialogType<HeroArtifactDialog>("HeroArtifactDialog"),
      ui::MakeDialogType<HeroArtifactRiseDialog>("HeroArtifactRiseDialog"),
      ui::MakeDialogType<ArtifactAwakeDialog>("ArtifactAwakeDialog"),
      ui::MakeDialogType<AltarTabWidget>("AltarTabWidget"),
      ui::MakeDialogType<ArtifContResultDialog>("ArtifContResultDialog"),
      ui::MakeDialogType<ArtifactContractDialog>("ArtifactContractDialog"),
      ui::MakeDialogType<ArtifactContractFormationDialog>("ArtifactContractFormationDialog"),
      ui::MakeDialogType<ArtifContAppointDialog>("ArtifContAppointDialog"),
      ui::MakeDialogType<ArtifContRemoveDialog>("ArtifContRemoveDialog"),
  };
}

void RegisterArtifactScreenWidgets() {
  RegisterArtifactSkillWidgets();
  RegisterArtifactAwakeWidgets();
  RegisterArtifactContractWidgets();
}

}  // namespace gear
