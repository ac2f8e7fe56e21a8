#include "companion/beauty/BeautyResultPresenter.h"

#include <utility>
#include <variant>
#include <vector>

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "core/NodeIns.h"
#include "ui/UIHelper.h"

namespace companion {

namespace detail_BeautyResultPresenter {

struct Open {
  void operator()(const BeautyAptitudeRise& rise) const {
    BeautyHelper::OpenBeautyQualityImprovementDialog(rise.beautyId, rise.last, rise.current);
  }
  void operator()(const BeautyConspireShow& talk) const {
    if (talk.results.size() >= 2) {
      BeautyHelper::OpenBeautyConfideDialog(talk.results);
    } else {
      BeautyHelper::OpenBeautyRevealDialog(talk.results);
    }
  }
  void operator()(const BeautySkillUnlocked& unlocked) const {
    // The unlocking screen belongs to the cultivation screen: elsewhere the skill push alone refreshes.
    if (!ui::UIHelper::IsDialogVisible("BeautyCultivateDialog")) return;
    BeautyHelper::OpenBeautySkillUnlockingDialog(unlocked.skill.BeautyId, unlocked.skill);
  }
  void operator()(const BeautyUnlocked& unlocked) const { BeautyHelper::OpenBeautyGetDialog(unlocked.beautyId); }
  void operator()(const BeautyGiftShow& gift) const { BeautyHelper::OpenBeautyPromoteDialog(gift.results); }
};

}  // namespace detail_BeautyResultPresenter

void BeautyResultPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  BeautyData* data = core::NodeIns<BeautyData>::node.Get();
  if (!data || data->pendingShows.empty()) return;
  // Taken before any screen opens, so that none is opened twice.
  for (const BeautyShow& show : std::exchange(data->pendingShows, {})) std::visit(detail_BeautyResultPresenter::Open{}, show);
}

}  // namespace companion
