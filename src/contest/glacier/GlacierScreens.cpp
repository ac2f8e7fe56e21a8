/*
 * Ties the glacier classes to the UI: one function binds component classes to package item URLs,
 * the other lists the dialog classes under their names. Dialogs get their panels and list items
 * from the package, so the bindings must be in place before the first listed dialog opens. Nothing
 * is stored here; the caller passes the list on to the dialog manager.
 */
#include "contest/glacier/GlacierScreens.h"

#include "contest/glacier/GlacierDialog.h"
#include "contest/glacier/GlacierEventDialogs.h"
#include "contest/glacier/GlacierInfoScreens.h"
#include "modes/chapter/MonsterItem.h"

namespace contest {

// An item built without its binding lacks the class, and a dynamic_cast to it gives null.
// GlacierCellItem names no URL here and relies on its own default.
void RegisterGlacierScreens() {
  GlacierSkillIcon::Register("ui://Glacier/Unit_SkillIcon");
  GlacierMonsterItem::Register("ui://Glacier/Unit_MonsterItem");
  GlacierBuffItem::Register("ui://Glacier/Unit_BuffItem");
  GlacierRandomItem::Register("ui://Glacier/Unit_RandomItem");
  modes::Tagskillaim::Register("ui://Glacier/Unit_Tag");
  GlacierCellItem::Register();
  GlacierRole::Register("ui://Glacier/Role");
  GlacierGiftLabel::Register("ui://Glacier/GiftLabel");
  GlacierCellsPanel::Register("ui://Glacier/CellsPanel");
  GlacierHealthBar::Register("ui://Glacier/HealthBar");
  GlacierInfoBuffPanel::Register("ui://Glacier/InfoBuffPanel");
  GlacierInfoBuffItem::Register("ui://Glacier/Unit_InfoBuffItem");
  GlacierInfoSkillPanel::Register("ui://Glacier/InfoSkillPanel");
  GlacierInfoSkillItem::Register("ui://Glacier/Unit_InfoSkillItem");
}

std::vector<ui::DialogType> GlacierDialogTypes() {
  return {ui::MakeDialogType<GlacierDialog>(GlacierDialog::DialogName),
          ui::MakeDialogType<GlacierConfirmDialog>(GlacierConfirmDialog::DialogName),
          ui::MakeDialogType<GlacierAwardDialog>(GlacierAwardDialog::DialogName),
          ui::MakeDialogType<GlacierChallengeDialog>(GlacierChallengeDialog::DialogName),
          ui::MakeDialogType<GlacierBuffDialog>(GlacierBuffDialog::DialogName),
          ui::MakeDialogType<GlacierRandomDialog>(GlacierRandomDialog::DialogName),
          ui::MakeDialogType<GlacierInfoDialog>(GlacierInfoDialog::DialogName),
          ui::MakeDialogType<GlacierMopUpDialog>(GlacierMopUpDialog::DialogName),
          ui::MakeDialogType<GlacierVIPBuyDialog>(GlacierVIPBuyDialog::DialogName)};
}

}  // namespace contest
