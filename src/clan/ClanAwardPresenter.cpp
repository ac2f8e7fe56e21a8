#include "clan/ClanAwardPresenter.h"

#include <utility>
#include <vector>

#include "clan/ClanData.h"
#include "core/NodeIns.h"
#include "ui/UIHelper.h"

namespace clan {

void ClanAwardPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  ClanData* clan = core::NodeIns<ClanData>::node.Get();
  if (!clan) return;
  if (clan->DiscountAwards.empty()) return;
  // Taken before the boxes open, so that none is opened twice.
  for (std::vector<pbproto::ItemShowInfo>& rewards : std::exchange(clan->DiscountAwards, {})) {
    ui::UIHelper::OpenGetRewardDialog(std::move(rewards), {}).Forget();
  }
}

}  // namespace clan
