/*
 * Copies each pushed TrialNotify over the node's server fields and marks the node dirty, which
 * makes an open TowerDialog redraw itself.
 */
#include "modes/tower/TowerData.h"

#include "net/ProtoEvent.h"
#include "net/messages/trial.pb.h"

namespace modes {

void TowerData::OnTrialNotify(const pbproto::TrialNotify& msg) {
  TrialId = msg.TrialID;
  BattleNum = msg.BattleNum;
  Life = msg.Lifte;
  StartTime = static_cast<std::int64_t>(msg.StartTime);
  IsAward = msg.isAward;
  SetDirty();
}

}  // namespace modes

NET_PROTO_EVENTS(modes::TowerData, &modes::TowerData::OnTrialNotify)
