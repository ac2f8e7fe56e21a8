#include "social/friends/FriendsTipPresenter.h"

#include "core/GameAgentBase.h"
#include "social/friends/FriendsData.h"
#include "ui/UIHelper.h"

namespace social {

void FriendsTipPresenter::LateUpdate() {
  if (!agent) return;
  const FriendsData& friends = agent->Get<FriendsData>();
  if (friends.IsDirty(FriendsFlag::SearchFoundNobody)) ui::UIHelper::ShowTipWithKey("FriendsSearchListEmpty");
}

}  // namespace social
