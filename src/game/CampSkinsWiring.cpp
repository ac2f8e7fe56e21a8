#include "game/CampSkinsWiring.h"

#include "activity/ActivityTemplateData.h"
#include "camp/base/SLBVisitorDialog.h"
#include "commerce/SeasonData.h"
#include "game/DialogRegistry.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

void CampSkinsWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<camp::SLBVisitorDialog>("SLBVisitorDialog"));
  // The profile's visit button: the board is asked for, then the visit opens (not in a battle).
  social::PlayerInfoPanel::visitPlayer = [](const pbproto::PlayerDetailInfo& info) {
    camp::SLBVisitorDialog::Visit(info).Forget();
  };
  // The visited player's medal is the one his liveness reaches in the current season.
  camp::CampVisitServices::Get().seasonLivenessIcon = [](std::int32_t liveness) {
    return commerce::SeasonHelper::GetSeasonLivenessIconByValue(liveness,
                                                                activity::ActivityTemplateData::ActivitySeasonId);
  };
}

}  // namespace game
