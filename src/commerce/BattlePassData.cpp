/*
 * Merges pushed pass records into the node, then compares the running season pass's level with the
 * one remembered from earlier to decide on the level-up notice. The service slots are shared by
 * the whole process and read when a push arrives.
 */
#include "commerce/BattlePassData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace commerce {

BattlePassServices& BattlePassServices::Get() {
  static BattlePassServices services;
  return services;
}

void BattlePassData::OnBattlePassNotifyEvent(const pbproto::BattlePassNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      Infos, notify.info, notify.isInit,
      [](const pbproto::BattlePassInfo& held, const pbproto::BattlePassInfo& in) { return held.Id == in.Id; });
  const auto& seasonPassId = BattlePassServices::Get().seasonBattlePassId;
  const std::int32_t passId = seasonPassId ? seasonPassId() : 0;
  if (passId > 0) {
    // Infos is merged by now, so this is the new level, or the unchanged held one when the push
    // concerned other passes.
    if (const pbproto::BattlePassInfo* info = GetInfo(passId)) {
      // The first push after login or a reset only records the level.
      if (_preIndex >= 0 && _preIndex < info->Index && !notify.isInit) {
        if (const auto& show = BattlePassServices::Get().showSeasonBattlePass) show();
      }
      // Stored when the level falls too: after 6 and then 4, a push of 5 counts as a rise.
      _preIndex = info->Index;
    }
  }
  SetDirty();
}

const pbproto::BattlePassInfo* BattlePassData::GetInfo(std::int32_t id) const {
  for (const pbproto::BattlePassInfo& info : Infos) {
    if (info.Id == id) return &info;
  }
  return nullptr;
}

void BattlePassData::OnReset() {
  core::GameDataNode::OnReset();
  Infos.clear();
  _preIndex = -1;
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::BattlePassData, &commerce::BattlePassData::OnBattlePassNotifyEvent)
