/*
 * Registers the equipment widgets and dialogs, then fills two process-wide slots through which
 * battle and item code reach these screens.
 */
#include "game/EquipScreensWiring.h"

#include "battle/units/HeroHelper.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "gear/equipment/ui/EquipScreens.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroUpgradeJump.h"
#include "item/ItemServices.h"

namespace game {

void InstallEquipScreens() {
  gear::RegisterEquipScreenWidgets();
  for (ui::DialogType& type : gear::EquipDialogTypes()) DialogRegistry::Add(std::move(type));
  battle::HeroHelper::jumpToHeroUpgradeDialog = [](const std::string& uid) {
    // The agent is looked up at each call, since every start of the game makes a new one; without
    // one the jump does nothing.
    if (core::GameAgent* agent = core::GameAgent::Default()) hero::JumpToHeroUpgradeDialog(*agent, uid).Forget();
  };
  // The item tips' equipment bubble (page 2) of an item id; other kinds keep their opener.
  item::ItemServices& items = item::ItemServices::Get();
  // The old opener is captured before the slot is overwritten, so other tip kinds still reach it.
  items.openTip = [previous = items.openTip](item::ItemTipKind kind, std::int32_t id) {
    if (kind != item::ItemTipKind::Equip) {
      if (previous) previous(kind, id);
      return;
    }
    hero::OpenDialogByName("EquipDetailDialog", [id](ui::UIDialog& dialog) {
      if (auto* detail = dynamic_cast<gear::EquipDetailDialog*>(&dialog)) {
        detail->SetAsBubble(2, std::nullopt);
        detail->Assign(id, false);
      }
    }).Forget();
  };
}

}  // namespace game
