#include "quest/ui/QuestBannerPresenter.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/NodeIns.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"

namespace quest {

void QuestBannerPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  QuestData* quests = core::NodeIns<QuestData>::node.Get();
  if (!quests) return;
  if (quests->BannerQuestIds.empty()) return;
  // Taken before the banners start, so that a banner's own step cannot see them again.
  const std::vector<std::int32_t> ids = std::exchange(quests->BannerQuestIds, {});
  for (std::int32_t id : ids) QuestHelper::ShowQuestCompleteTip(id).Forget();
}

}  // namespace quest
