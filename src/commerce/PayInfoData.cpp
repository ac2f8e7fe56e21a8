/*
 * Merges the server's purchase counters into PayInfos, matched by GoodsID, and answers lookups
 * with a linear scan through Find.
 */
#include "commerce/PayInfoData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace commerce {

void PayInfoData::OnNotifyPayEvent(const pbproto::PayNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      PayInfos, notify.infoList, notify.isInit,
      [](const pbproto::PayInfo& held, const pbproto::PayInfo& in) { return held.GoodsID == in.GoodsID; });
  SetDirty();
}

// The pointer goes into PayInfos, so use it at once and do not keep it: the next PayNotify may
// replace the record or move the list.
const pbproto::PayInfo* PayInfoData::Find(std::string_view goodsId) const {
  for (const pbproto::PayInfo& info : PayInfos) {
    if (info.GoodsID == goodsId) return &info;
  }
  return nullptr;
}

std::int32_t PayInfoData::GetCount(std::string_view goodsId) const {
  const pbproto::PayInfo* info = Find(goodsId);
  return info ? info->Count : 0;
}

std::int32_t PayInfoData::GetADCount(std::string_view goodsId) const {
  const pbproto::PayInfo* info = Find(goodsId);
  return info ? info->ADCount : 0;
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::PayInfoData, &commerce::PayInfoData::OnNotifyPayEvent)
