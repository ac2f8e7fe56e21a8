/*
 * Routes gem upgrade results and item tip taps to the gem dialogs by filling two callback slots,
 * one static on GemData and one in ItemServices.
 */
#include "game/GemScreensWiring.h"

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "gear/gems/GemData.h"
#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemScreens.h"
#include "gear/gems/ui/GemShopDetailDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemServices.h"

namespace game {

void InstallGemScreens() {
  gear::RegisterGemScreenWidgets();
  for (ui::DialogType& type : gear::GemDialogTypes()) DialogRegistry::Add(std::move(type));
  gear::GemData::onGradeUp = [](const std::string& uid, bool success) {
    if (!success) {
      gear::OpenGemStoneNoticeDialog(false, {});
      return;
    }
    // With no default agent a success shows nothing, while the failure notice above needs no
    // agent.
    if (core::GameAgent* agent = core::GameAgent::Default()) gear::OpenStageUpSuccessDialog(*agent, uid);
  };
  // The item tips' gem detail of a gem item id; other kinds keep their opener.
  item::ItemServices& items = item::ItemServices::Get();
  // The capture copies the old handler before the slot is overwritten, so other kinds still reach
  // it.
  items.openTip = [previous = items.openTip](item::ItemTipKind kind, std::int32_t id) {
    if (kind != item::ItemTipKind::Gemstone) {
      if (previous) previous(kind, id);
      return;
    }
    // The row lookup runs inside the callback, so an id without a row, such as -1, still opens the
    // dialog but leaves it unfilled.
    hero::OpenDialogByName("GemShopDetailDialog", [id](ui::UIDialog& dialog) {
      auto* tip = dynamic_cast<gear::GemShopDetailDialog*>(&dialog);
      const config::Item* row = config::ItemTable::Instance().Get(id);
      if (tip && row) tip->SetInfo(gear::GemWrapInfo(row->Value1), *row);
    }).Forget();
  };
}

}  // namespace game
