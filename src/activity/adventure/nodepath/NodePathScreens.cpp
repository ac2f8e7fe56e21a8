#include "activity/adventure/nodepath/NodePathScreens.h"

#include "activity/adventure/nodepath/ChangeHeroesDialog.h"
#include "activity/adventure/nodepath/InjuryRankingDialog.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> NodePathScreenTypes() {
  return {ui::MakeDialogType<InjuryRankingDialog>("InjuryRankingDialog"),
          ui::MakeDialogType<InjuryBossRankingDialog>("InjuryBossRankingDialog"),
          ui::MakeDialogType<ChangeHeroesDialog>("ChangeHeroesDialog")};
}

void RegisterNodePathScreenComponents() {
  InjuryRankingDialog::RegisterComponents();
  SaveAQiuHero::Register(SaveAQiuHero::kUrl);
}

}  // namespace activity
