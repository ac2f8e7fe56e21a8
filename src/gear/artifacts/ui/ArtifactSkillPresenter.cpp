#include "gear/artifacts/ui/ArtifactSkillPresenter.h"

#include <utility>
#include <vector>

#include "core/NodeIns.h"
#include "gear/artifacts/ArtifactData.h"
#include "hero/ui/HeroScreenCells.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace gear {

void ArtifactSkillPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  ArtifactData* artifacts = core::NodeIns<ArtifactData>::node.Get();
  if (!artifacts) return;
  if (artifacts->SkillOffers.empty()) return;
  // Taken before the screens open, so that none is opened twice.
  for (pbproto::ArtifactToSelectSkillNotify& offer : std::exchange(artifacts->SkillOffers, {})) {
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
