#include "activity/ServerListPresenter.h"

#include <utility>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "core/NodeIns.h"
#include "ui/UIHelper.h"

namespace activity {

void ServerListPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  ActivityTemplateData* seasons = core::NodeIns<ActivityTemplateData>::node.Get();
  if (!seasons) return;
  if (seasons->ServerLists.empty()) return;
  // Taken before the dialogs open, so that none is opened twice.
  for (const pbproto::ActivityLoopServerListNotify& list : std::exchange(seasons->ServerLists, {})) {
    ui::UIHelper::ShowServerDialog(&list.ServerList, list.infoList).Forget();
  }
}

}  // namespace activity
