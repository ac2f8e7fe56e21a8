#include "game/CampFlagsWiring.h"

#include <memory>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "camp/flags/CampFlags.h"
#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/SlgFlagScreens.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "camp/flags/SlgTownGateFlag.h"
#include "game/DialogRegistry.h"
#include "item/ItemServices.h"
#include "platform/uitk/GObject.h"
#include "social/rank/RankScreenServices.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_CampFlagsWiring {

// The slot rows made for the town-gate screens' panels, one per panel, each kept while its panel
// lives (its list and star button call the row); a panel no shared pointer owns keeps its row.
struct GateRow {
  platform::GObject* raw = nullptr;
  std::weak_ptr<platform::GObject> panel;
  bool tracked = false;
  std::shared_ptr<camp::SlgTownGateFlag> row;
};

std::vector<GateRow>& GateRows() {
  static std::vector<GateRow> rows;
  return rows;
}

camp::SlgTownGateFlag& RowFor(platform::GObject& panel) {
  auto& rows = GateRows();
  std::erase_if(rows, [](const GateRow& r) { return r.tracked && r.panel.expired(); });
  for (GateRow& r : rows) {
    if (r.raw == &panel) return *r.row;
  }
  GateRow entry;
  entry.raw = &panel;
  entry.panel = panel.weak_from_this();
  entry.tracked = !entry.panel.expired();
  entry.row = ui::UIObjectWrap<platform::GComponent>::Create<camp::SlgTownGateFlag>(&panel);
  rows.push_back(entry);
  return *rows.back().row;
}

platform::Task<> OpenFlagPreview(std::int32_t flagId) {
  auto tip = co_await ui::UIHelper::OpenDialog<camp::SlgFlagPreviewDialog>("SlgFlagPreviewDialog");
  if (tip) tip->Assign(flagId);
}

}  // namespace detail_CampFlagsWiring

void CampFlagsWiring::Install() {
  for (const ui::DialogType& type : camp::FlagDialogTypes()) DialogRegistry::Add(type);
  camp::RegisterFlagCells();
  auto& camp = camp::CampServices::Get();
  // The flag-slot HUD opens the info or the planting screen by row name and hands it the slot.
  camp.assignFlagSlot = [](ui::UIDialog& dialog, const pbproto::CampFlagSlotInfo& slot) {
    if (auto* info = dynamic_cast<camp::SlgFlagInfoDialog*>(&dialog)) {
      info->Assign(slot);
    } else if (auto* plant = dynamic_cast<camp::SlgPlantFlagDialog*>(&dialog)) {
      plant->Assign(slot);
    }
  };
  // The town-gate screen's flag panel is the slot row; its taps open the slot's screen.
  camp.assignGateFlags = [](platform::GObject& flags, std::int32_t curPeek, std::int32_t preSelectFlagId) {
    detail_CampFlagsWiring::RowFor(flags).Assign(curPeek, preSelectFlagId, {});
  };
  // The town-gate screen's overview popup is the flag overview.
  camp.assignFlagOverview = [](platform::GObject& popup) {
    if (auto* overview = dynamic_cast<camp::SlgFlagOverviewPopup*>(&popup)) overview->Assign();
  };
  // The item tips of flag items are the flag preview.
  item::ItemServices& items = item::ItemServices::Get();
  items.openTip = [previous = items.openTip](item::ItemTipKind kind, std::int32_t id) {
    if (kind != item::ItemTipKind::SlgFlag) {
      if (previous) previous(kind, id);
      return;
    }
    detail_CampFlagsWiring::OpenFlagPreview(id).Forget();
  };
  // The rank titles' attribute cells are flag attribute lines.
  social::RankScreenServices::Get().assignFlagAttr = [](platform::GObject* cell, std::int32_t attrId, double value) {
    if (auto* line = dynamic_cast<camp::UnitFlagAttrItem*>(cell)) line->Assign(attrId, value);
  };
}

}  // namespace game
