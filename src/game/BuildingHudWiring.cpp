/*
 * Makes the camp's building HUD parts available by registering their component classes and adding
 * their dialogs to DialogRegistry under the row names used to open them. It also fills the home
 * screen's chapter slot, through which home code can update a camp panel while knowing it only as
 * a GObject.
 */
#include "game/BuildingHudWiring.h"

#include "camp/base/SLBDialogOpArea.h"
#include "camp/base/SLBHudBuilding.h"
#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/base/SlgOpWorkItems.h"
#include "camp/base/SlgServiceHuds.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingScoreDialog.h"
#include "camp/buildings/SlgBuildingTownGateDialog.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "ui/UIDialogManager.h"

namespace game {

void BuildingHudWiring::Install() {
  camp::RegisterHomeHud();
  camp::RegisterCampHud();
  camp::RegisterServiceHud();
  camp::SlgOpWorkItem::Register();
  camp::SlgOpWaitWorkItem::Register();
  camp::SlgOpTraingItem::Register();
  camp::UnitSlgBarTechItem::Register();
  camp::SlgChapterPanel::Register();
  camp::SlgBuildingCoachTips::Register();
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingCoachDialog>("SlgBuildingCoachDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingCivilianResidenceTipsDialog>("SlgBuildingCivilianResidenceTipsDialog"));
  camp::UnitScoreListItem::Register();
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingScoreDialog>("SlgBuildingScoreDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingScoreTipsDialog>("SlgBuildingScoreTipsDialog"));
  camp::GateTip::Register();
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingTownGateDialog>("SlgBuildingTownGateDialog"));
  // The main screen's chapter panel: a panel of another class is left as it is.
  home::HomeServices::Get().panels.assignSlgChapter = [](platform::GObject& panel, std::int32_t chapterId) {
    // The pointer form of dynamic_cast gives null on a mismatch, where the reference form would
    // throw, so the class check and the skip are one step.
    if (auto* chapter = dynamic_cast<camp::SlgChapterPanel*>(&panel)) chapter->Assign(chapterId);
  };
}

}  // namespace game
