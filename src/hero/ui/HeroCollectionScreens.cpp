/*
 * Lists the dialog classes under their registry names and connects two notice slots to the dialogs
 * that show them. RegisterHeroCollectionScreens is the start-up entry: it passes on the types,
 * then installs the slots. The slots open their dialogs by class.
 */
#include "hero/ui/HeroCollectionScreens.h"

#include "data/Record.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/EquipOtherDetailDialog.h"
#include "hero/ui/HeroAltarDialog.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroBondsMainDialog.h"
#include "hero/ui/HeroInfoDialog.h"
#include "hero/ui/HeroSelectBondDialog.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "item/ItemServices.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace hero {

std::vector<ui::DialogType> HeroCollectionDialogTypes() {
  return {
      ui::MakeDialogType<HeroBondsMainDialog>("HeroBondsMainDialog"),
      ui::MakeDialogType<HeroSelectBondDialog>("HeroSelectBondDialog"),
      ui::MakeDialogType<HeroBagDialog1>("HeroBagDialog1"),
      ui::MakeDialogType<HeroAltarDialog>("HeroAltarDialog"),
      ui::MakeDialogType<HeroAltarSuccessDialog>("HeroAltarSuccessDialog"),
      ui::MakeDialogType<HeroStarUpDialog>("HeroStarUpDialog"),
      ui::MakeDialogType<HeroInfoDialog>("HeroInfoDialog"),
      ui::MakeDialogType<EquipOtherDetailDialog>("EquipOtherDetailDialog"),
      ui::MakeDialogType<HeroBagMaxDialog>("HeroBagMaxDialog"),
      ui::MakeDialogType<HeroBagMaxtipDialog>("HeroBagMaxtipDialog"),
  };
}

void RegisterHeroCollectionScreens(const std::function<void(ui::DialogType)>& add) {
  // An empty `add` skips only the dialog types; the notice slots are still installed.
  if (add) {
    for (ui::DialogType& type : HeroCollectionDialogTypes()) add(std::move(type));
  }
  InstallHeroCollectionServices();
}

void InstallHeroCollectionServices() {
  // The bag-full notices: the server's report (hero-limit node) and the other features' check.
  HeroServices::Get().openHeroBagMaxTip = [] { ui::UIHelper::OpenDialog<HeroBagMaxtipDialog>().Forget(); };
  // Forget leaves the open task to run by itself, so the caller neither waits for the dialog nor
  // gets it back. Installing again just replaces the slot's function.
  item::ItemServices::Get().openHeroBagMaxDialog = [] { ui::UIHelper::OpenDialog<HeroBagMaxDialog>().Forget(); };
}

}  // namespace hero
