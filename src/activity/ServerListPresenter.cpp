#include "activity/ServerListPresenter.h"

#include <utility>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "core/GameAgentBase.h"
#include "ui/UIHelper.h"

namespace activity {

void ServerListPresenter::LateUpdate() {
  if (!agent) return;
  ActivityTemplateData& seasons = agent->Get<ActivityTemplateData>();
  if (seasons.ServerLists.empty()) return;
  // Taken before the dialogs open, so that none is opened twice.
  for (const pbproto::ActivityLoopServerListNotify& list : std::exchange(seasons.ServerLists, {})) {
    ui::UIHelper::ShowServerDialog(&list.ServerList, list.infoList).Forget();
  }
}

}  // namespace activity
