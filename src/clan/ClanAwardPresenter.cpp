#include "clan/ClanAwardPresenter.h"

#include <utility>
#include <vector>

#include "clan/ClanData.h"
#include "core/GameAgentBase.h"
#include "ui/UIHelper.h"

namespace clan {

void ClanAwardPresenter::LateUpdate() {
  if (!agent) return;
  ClanData& clan = agent->Get<ClanData>();
  if (clan.DiscountAwards.empty()) return;
  // Taken before the boxes open, so that none is opened twice.
  for (std::vector<pbproto::ItemShowInfo>& rewards : std::exchange(clan.DiscountAwards, {})) {
    ui::UIHelper::OpenGetRewardDialog(std::move(rewards), {}).Forget();
  }
}

}  // namespace clan
