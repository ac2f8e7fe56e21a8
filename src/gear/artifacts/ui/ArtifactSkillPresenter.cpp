#include "gear/artifacts/ui/ArtifactSkillPresenter.h"

#include <utility>
#include <vector>

#include "core/GameAgentBase.h"
#include "gear/artifacts/ArtifactData.h"
#include "hero/ui/HeroScreenCells.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace gear {

void ArtifactSkillPresenter::LateUpdate() {
  if (!agent) return;
  ArtifactData& artifacts = agent->Get<ArtifactData>();
  if (artifacts.SkillOffers.empty()) return;
  // Taken before the screens open, so that none is opened twice.
  for (pbproto::ArtifactToSelectSkillNotify& offer : std::exchange(artifacts.SkillOffers, {})) {
    if (offer.skillIDList.empty()) {
      ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NoSkills")).Forget();
      continue;
    }
    hero::OpenDialogAs<IArtifactSkillDialog>(
        "Unit_ArtifacSkill", [uid = std::move(offer.heroUid), index = offer.index,
                              skills = std::move(offer.skillIDList)](IArtifactSkillDialog& d) { d.Assign(uid, index, skills); });
  }
}

}  // namespace gear
