/*
 * Applies level-fund pushes to the held records and marks the node changed, with both handlers
 * tied to their messages by the macro at the end.
 */
#include "commerce/BusinessData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace commerce {

void BusinessData::OnNotifyLevelFund(const pbproto::LevelFundNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      LevelFundInfos, notify.infoList, notify.isInit,
      [](const pbproto::LevelFundInfo& held, const pbproto::LevelFundInfo& in) { return held.Id == in.Id; });
  // Runs for each push, even one that alters no record.
  SetDirty();
}

void BusinessData::OnNotifyBattlePass(const pbproto::BattlePassNotify&) { SetDirty(); }

}  // namespace commerce

NET_PROTO_EVENTS(commerce::BusinessData, &commerce::BusinessData::OnNotifyLevelFund, &commerce::BusinessData::OnNotifyBattlePass)
