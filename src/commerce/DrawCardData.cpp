/*
 * Maintains the list of draw records from two server messages, one carrying the whole list and one
 * a single record matched by drawId. Both handlers mark the node dirty after a change, and Find
 * searches the same list.
 */
#include "commerce/DrawCardData.h"

#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "sdk/GravityEngineHelper.h"

namespace commerce {

void DrawCardData::DrawNotifyEvent(const pbproto::DrawNotify& notify) {
  DrawInfos = notify.infoList;
  SetDirty();
}

void DrawCardData::DrawUpdateNotifyEvent(const pbproto::DrawUpdateNotify& notify) {
  const pbproto::DrawInfo* update = notify.info.get();
  // A message without a record leaves the list untouched and the node unmarked.
  if (!update) {
    core::Log::Error("[DrawCardData] DrawUpdateNotify without its record");
    return;
  }
  bool replaced = false;
  for (pbproto::DrawInfo& info : DrawInfos) {
    if (info.drawId == update->drawId) {
      info = *update;
      replaced = true;
      break;
    }
  }
  if (!replaced) DrawInfos.push_back(*update);
  // The draw counter is reported for every pool held, not only the one that changed.
  for (const pbproto::DrawInfo& info : DrawInfos) sdk::GravityEngineHelper::TrackMPDraw(info.drawId, info.TotalNum);
  SetDirty();
}

// The pointer leads into DrawInfos, and either handler may invalidate it, so look the record up
// again after a push.
const pbproto::DrawInfo* DrawCardData::Find(std::int32_t drawId) const {
  for (const pbproto::DrawInfo& info : DrawInfos) {
    if (info.drawId == drawId) return &info;
  }
  return nullptr;
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::DrawCardData, &commerce::DrawCardData::DrawNotifyEvent, &commerce::DrawCardData::DrawUpdateNotifyEvent)
