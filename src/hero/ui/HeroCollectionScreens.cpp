#include "hero/ui/HeroCollectionScreens.h"

#include "hero/ui/HeroBondsMainDialog.h"
#include "hero/ui/HeroSelectBondDialog.h"
#include "ui/UIDialogManager.h"

namespace hero {

std::vector<ui::DialogType> HeroCollectionDialogTypes() {
  return {
      ui::MakeDialogType<HeroBondsMainDialog>("HeroBondsMainDialog"),
      ui::MakeDialogType<HeroSelectBondDialog>("HeroSelectBondDialog"),
  };
}

void RegisterHeroCollectionScreens(const std::function<void(ui::DialogType)>& add) {
  if (!add) return;
  for (ui::DialogType& type : HeroCollectionDialogTypes()) add(std::move(type));
}

}  // namespace hero
