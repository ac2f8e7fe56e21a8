#include "activity/draws/DreamTreeReward.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "activity/draws/ButterflyDreamData.h"
#include "ui/UIHelper.h"

namespace activity {

platform::Task<> OpenDreamTreeReward(ButterflyDreamData& data) {
  if (!data.ShowInfos || data.ShowInfos->empty() || !data._needShowReward) co_return;
  data._needShowReward = false;
  // The values of this push: a later push may replace them while the dialog opens.
  std::vector<std::int32_t> ids = *data.ShowInfos;
  ShowGachaAward loader = data._showLoader;
  ShowGachaDesc desc = data._showDesc;
  ShowGachaDrawBtn drawBtn = data._showDrawBtn;
  auto dialog = co_await ui::UIHelper::OpenDialog<AliceGetRewardDialog>();
  if (dialog) dialog->Assign(std::move(ids), std::move(loader), std::move(desc), std::move(drawBtn));
}

}  // namespace activity
