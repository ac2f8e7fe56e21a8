/*
 * Pairs each of these screens with the row name it is opened by, and binds the classes of their
 * rows and buttons to component urls. The list only describes the dialog types and leaves adding
 * them to the caller, while the component registration takes effect when called.
 */
#include "activity/adventure/nodepath/NodePathScreens.h"

#include "activity/adventure/nodepath/ChangeHeroesDialog.h"
#include "activity/adventure/nodepath/InjuryRankingDialog.h"
#include "activity/adventure/nodepath/SaveAQiuBuffDialogs.h"
#include "activity/adventure/nodepath/SaveAQiuHeroSelectDialog.h"
#include "activity/adventure/nodepath/SaveAQiuSysFuncButton.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> NodePathScreenTypes() {
  return {ui::MakeDialogType<InjuryRankingDialog>("InjuryRankingDialog"),
          ui::MakeDialogType<InjuryBossRankingDialog>("InjuryBossRankingDialog"),
          ui::MakeDialogType<ChangeHeroesDialog>("ChangeHeroesDialog"),
          ui::MakeDialogType<SaveAQiuChooseBuffDialog>("SaveAQiuChooseBuffDialog"),
          ui::MakeDialogType<SaveAQiuGetBuffDialog>("SaveAQiuGetBuffDialog"),
          ui::MakeDialogType<SaveAQiuHeroSelectDialog>("SaveAQiuHeroSelectDialog")};
}

void RegisterNodePathScreenComponents() {
  // Run these before the first such component is built: one already built keeps its class.
  // InjuryRankingDialog registers its own component classes.
  InjuryRankingDialog::RegisterComponents();
  SaveAQiuHero::Register(SaveAQiuHero::kUrl);
  SaveAQiuBuffHero::Register(SaveAQiuBuffHero::kUrl);
  SaveAQiuChooseHero::Register(SaveAQiuChooseHero::kUrl);
  SaveAQiuSysFuncButton::Register(SaveAQiuSysFuncButton::kUrl);
}

}  // namespace activity
