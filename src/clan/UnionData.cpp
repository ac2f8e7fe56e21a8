#include "clan/UnionData.h"

#include "net/ProtoEvent.h"
#include "net/messages/slgunion.pb.h"

namespace clan {

void UnionData::OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify) {
  if (notify.ShouldSerializeBriefInfo() && !notify.BriefInfo->UnionId().empty()) {
    UnionID = notify.BriefInfo->UnionId();
  } else {
    UnionID.reset();
  }
  SetDirty();
}

void UnionData::OnReset() {
  GameDataNode::OnReset();
  UnionID.reset();
}

}  // namespace clan

NET_PROTO_EVENTS(clan::UnionData, &clan::UnionData::OnSlgUnionPlayerBriefNotify)
