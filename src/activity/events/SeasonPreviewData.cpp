/*
 * Copies the received days from each server push into the node and marks it dirty for its readers.
 */
#include "activity/events/SeasonPreviewData.h"

#include "net/ProtoEvent.h"

namespace activity {

void SeasonPreviewData::HandleEvent(const pbproto::ActivitySeasonPreviewInfoNotify& notify) {
  ReceivedDayList = notify.ReceivedDayList;
  SetDirty();
}

void SeasonPreviewData::OnReset() {
  GameDataNode::OnReset();
  // Back to no list at all, as before the first push.
  ReceivedDayList.reset();
}

}  // namespace activity

NET_PROTO_EVENTS(activity::SeasonPreviewData, &activity::SeasonPreviewData::HandleEvent)
