#include "social/friends/FriendsTipPresenter.h"

#include "core/NodeIns.h"
#include "social/friends/FriendsData.h"
#include "ui/UIHelper.h"

namespace social {

void FriendsTipPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  const FriendsData* friends = core::NodeIns<FriendsData>::node.Get();
  if (!friends) return;
  if (friends->IsDirty(FriendsFlag::SearchFoundNobody)) ui::UIHelper::ShowTipWithKey("FriendsSearchListEmpty");
}

}  // namespace social
