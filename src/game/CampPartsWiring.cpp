/*
 * Connects the part screens to the rest of the game by adding their widgets and dialogs to the
 * shared registries and filling two service slots. The panel slot hands a camp to a part tab, and
 * the tip slot starts a coroutine that opens the part detail on an item's table row.
 */
#include "game/CampPartsWiring.h"

#include <utility>

#include "camp/buildings/CampServices.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/PartScreens.h"
#include "camp/parts/SlgPart.h"
#include "config/AccessoryTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "game/DialogRegistry.h"
#include "item/ItemServices.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_CampPartsWiring {

// The item tip of a part shows its row, for viewing only.
platform::Task<> OpenPartTip(std::int32_t itemId) {
  auto dialog = co_await ui::UIHelper::OpenDialog<camp::PartDetailDialog>();
  if (!dialog) co_return;
  const config::Accessory* row = config::AccessoryTable::Instance().Get(itemId);
  if (!row) core::Log::Warn("[Part] no Accessory row for the item tip of " + std::to_string(itemId));
  dialog->OnlyShow(row);
}

}  // namespace detail_CampPartsWiring

void CampPartsWiring::Install() {
  camp::RegisterPartWidgets();
  for (ui::DialogType& type : camp::PartDialogTypes()) DialogRegistry::Add(std::move(type));
  camp::CampServices::Get().assignPartPanel = [](platform::GObject& part, std::int32_t campId, bool first,
                                                 std::function<void(std::int32_t)> changeBtnDone) {
    if (auto* tab = dynamic_cast<camp::SlgPart*>(&part)) {
      tab->Assign(campId, first ? 1 : 0, std::move(changeBtnDone));
    } else {
      core::Log::Error("[Part] the part panel \"" + part.Name() + "\" is no part tab");
    }
  };
  item::ItemServices& items = item::ItemServices::Get();
  // The handler already in the slot is copied before the assignment and still gets the other tip
  // kinds, which would otherwise stop opening.
  items.openTip = [previous = items.openTip](item::ItemTipKind kind, std::int32_t id) {
    if (kind != item::ItemTipKind::Accessory) {
      if (previous) previous(kind, id);
      return;
    }
    // The slot returns nothing to wait on, so the task is left to finish by itself.
    detail_CampPartsWiring::OpenPartTip(id).Forget();
  };
}

}  // namespace game
