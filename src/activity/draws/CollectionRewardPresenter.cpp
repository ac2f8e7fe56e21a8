#include "activity/draws/CollectionRewardPresenter.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "activity/draws/CollectionData.h"
#include "core/NodeIns.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_CollectionRewardPresenter {

platform::Task<> OpenReveal(std::vector<std::int32_t> ids, ShowGachaAward loader, ShowGachaDesc desc, ShowGachaDrawBtn drawBtn) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GachaAwardDialog>();
  if (dialog) dialog->Assign(std::move(ids), std::move(loader), std::move(desc), std::move(drawBtn));
}

}  // namespace detail_CollectionRewardPresenter

void CollectionRewardPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  CollectionData* data = core::NodeIns<CollectionData>::node.Get();
  if (!data || !data->_needShowReward) return;
  data->_needShowReward = false;
  // The values of this frame: a later push may replace them while the dialog opens.
  detail_CollectionRewardPresenter::OpenReveal(data->ShowInfos.value_or(std::vector<std::int32_t>{}), data->_showLoader,
                                               data->_showDesc, data->_showDrawBtn)
      .Forget();
}

}  // namespace activity
