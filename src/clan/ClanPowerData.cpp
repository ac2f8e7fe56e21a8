/*
 * Holds one list of stage awards fed by four server pushes. The territory push replaces the whole
 * list, while the other three go through Merge, so awards they do not mention stay held. Both
 * paths mark the node dirty.
 */
#include "clan/ClanPowerData.h"

#include <utility>

#include "net/ProtoEvent.h"
#include "net/messages/slgunion.pb.h"

namespace clan {

void ClanPowerData::Merge(std::span<const pbproto::SlgUnionStageAwardInfo> awards) {
  for (const pbproto::SlgUnionStageAwardInfo& in : awards) {
    // The alliance pushes use their own award type, so the fields are copied into the territory's
    // type that the list holds.
    pbproto::StageAwardInfo award;
    award.ID = in.ID();
    award.Grade = in.Grade();
    award.Fetch = in.Fetch();
    bool replaced = false;
    for (pbproto::StageAwardInfo& held : StageList) {
      // Holding IDs 4 and 7, a push of 7 and 9 gives 4, 7, 9, with 7 updated in its place.
      if (held.ID != award.ID) continue;
      held = award;
      replaced = true;
      break;
    }
    if (!replaced) StageList.push_back(std::move(award));
  }
  SetDirty();
}

void ClanPowerData::OnSlgPlayerTerritoryNotify(const pbproto::SlgPlayerTerritoryNotify& notify) {
  StageList = notify.StageList;
  ClanMaxFaction = notify.ClanMaxFaction();
  SetDirty();
}

void ClanPowerData::OnSlgUnionStageAwardInfoNotify(const pbproto::SlgUnionStageAwardInfoNotify& notify) {
  Merge(notify.InfoList);
}

void ClanPowerData::OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify) {
  if (notify.ShouldSerializeBriefInfo()) Merge(notify.BriefInfo->StageList);
}

void ClanPowerData::OnSlgUnionDetailNotify(const pbproto::SlgUnionDetailNotify& notify) {
  // Both levels are checked before they are dereferenced; if either is absent, the node is not
  // marked dirty.
  if (notify.ShouldSerializeDetailInfo() && notify.DetailInfo->ShouldSerializeMine()) {
    Merge(notify.DetailInfo->Mine->StageList);
  }
}

void ClanPowerData::OnReset() {
  GameDataNode::OnReset();
  StageList.clear();
  ClanMaxFaction = 0;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanPowerData, &clan::ClanPowerData::OnSlgPlayerTerritoryNotify,
                 &clan::ClanPowerData::OnSlgUnionStageAwardInfoNotify, &clan::ClanPowerData::OnSlgUnionPlayerBriefNotify,
                 &clan::ClanPowerData::OnSlgUnionDetailNotify)
