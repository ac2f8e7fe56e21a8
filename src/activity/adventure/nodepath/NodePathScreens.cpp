#include "activity/adventure/nodepath/NodePathScreens.h"

#include "activity/adventure/nodepath/ChangeHeroesDialog.h"
#include "activity/adventure/nodepath/InjuryRankingDialog.h"
#include "activity/adventure/nodepath/SaveAQiuBuffDialogs.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> NodePathScreenTypes() {
  return {ui::MakeDialogType<InjuryRankingDialog>("InjuryRankingDialog"),
          ui::MakeDialogType<InjuryBossRankingDialog>("InjuryBossRankingDialog"),
          ui::MakeDialogType<ChangeHeroesDialog>("ChangeHeroesDialog"),
          ui::MakeDialogType<SaveAQiuChooseBuffDialog>("SaveAQiuChooseBuffDialog"),
          ui::MakeDialogType<SaveAQiuGetBuffDialog>("SaveAQiuGetBuffDialog")};
}

void RegisterNodePathScreenComponents() {
  InjuryRankingDialog::RegisterComponents();
  SaveAQiuHero::Register(SaveAQiuHero::kUrl);
  SaveAQiuBuffHero::Register(SaveAQiuBuffHero::kUrl);
}

}  // namespace activity
