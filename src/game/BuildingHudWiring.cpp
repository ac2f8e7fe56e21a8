#include "game/BuildingHudWiring.h"

#include "camp/base/SLBDialogOpArea.h"
#include "camp/base/SLBHudBuilding.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/base/SlgOpWorkItems.h"
#include "camp/base/SlgServiceHuds.h"
#include "home/HomeServices.h"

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
  // The main screen's chapter panel: a panel of another class is left as it is.
  home::HomeServices::Get().panels.assignSlgChapter = [](platform::GObject& panel, std::int32_t chapterId) {
    if (auto* chapter = dynamic_cast<camp::SlgChapterPanel*>(&panel)) chapter->Assign(chapterId);
  };
}

}  // namespace game
