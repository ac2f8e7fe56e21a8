// The message board helper's screen half: the tips of a message the board refuses, beside the
// screens rather than in the board's data node file.
#include <string>

#include "camp/buildings/SlgBMsgBoardData.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "ui/UIHelper.h"

namespace camp {

bool SlgBMsgBoardHelper::CheckCanLeaveMsg(Agent& agent, const std::string& uid, const std::string& clanUid) {
  const pbproto::PlayerMsgBoardInfo* info = agent.Get<SlgBMsgBoardData>().GetBoardInfo(uid);
  if (!info) return false;
  if (info->onlyFriend && !CheckPermission(agent, uid, clanUid)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLeaveMsgLimit);
    return false;
  }
  if (IsTodayLeaveMsg(agent, uid)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLeaveMsgAlready);
    return false;
  }
  return true;
}

}  // namespace camp
