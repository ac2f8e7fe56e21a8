#include "game/GearScreensWiring.h"

#include "activity/draws/ActivityHeroProbabilityDialog.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "commerce/RelicDialog.h"
#include "commerce/RelicDrawDialog.h"
#include "commerce/TreasureSelectTopList.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "gear/halidoms/ui/HalidomEngraveDialog.h"
#include "gear/halidoms/ui/HalidomScreens.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/JewelryScreens.h"
#include "gear/pets/ui/PetScreens.h"
#include "gear/relics/ui/NewRelicDialog.h"
#include "gear/relics/ui/RelicScreens.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"

namespace game {

void InstallGearScreens() {
  gear::RegisterJewelryScreenWidgets();
  for (ui::DialogType& type : gear::JewelryDialogTypes()) DialogRegistry::Add(std::move(type));
  gear::RegisterPetScreenWidgets();
  for (ui::DialogType& type : gear::PetDialogTypes()) DialogRegistry::Add(std::move(type));
  gear::RegisterHalidomScreenWidgets();
  for (ui::DialogType& type : gear::HalidomDialogTypes()) DialogRegistry::Add(std::move(type));
  // The engraving screen's camp score: the camp node's total.
  gear::HalidomScreenServices::Get().campTotalScore = [] { return camp::SlgBuildingHelper::GetTotalScore(); };
  // The item tips' preview of a kind of jewelry; other kinds keep their opener.
  item::ItemServices& items = item::ItemServices::Get();
  items.openTip = [previous = items.openTip](item::ItemTipKind kind, std::int32_t id) {
    if (kind != item::ItemTipKind::Jewelry) {
      if (previous) previous(kind, id);
      return;
    }
    gear::JewelryHelper::OpenPreviewDialog(id);
  };
  // The relic screens.
  for (ui::DialogType& type : commerce::RelicDialogTypes()) DialogRegistry::Add(std::move(type));
  gear::RegisterRelicScreenWidgets();
  for (ui::DialogType& type : gear::RelicScreenTypes()) DialogRegistry::Add(std::move(type));
  // The relic draw and its chance list.
  for (ui::DialogType& type : commerce::RelicDrawDialogTypes()) DialogRegistry::Add(std::move(type));
  for (ui::DialogType& type : activity::RelicProbabilityDialogTypes()) DialogRegistry::Add(std::move(type));
  // The reward display's notice of a relic obtained for the first time (no follow-up action).
  item::ItemShowServices::Get().openNewRelicDialog = [](std::int32_t itemId) {
    hero::OpenDialogAs<gear::NewRelicDialog>("NewRelicDialog", [itemId](gear::NewRelicDialog& d) { d.Assign(itemId, {}); });
  };
  // The selection boxes' choices in the item tip and the item use dialog.
  items.assignTreasureList = [](platform::GComponent* panel, const std::vector<item::ItemWrapInfo>& gifts, std::int32_t boxType) {
    commerce::TreasureSelectTopList::AssignPanel(panel, gifts, boxType);
  };
}

}  // namespace game
