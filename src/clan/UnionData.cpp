#include "clan/UnionData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/slgunion.pb.h"

namespace clan {

UnionServices& UnionServices::Get() {
  static UnionServices services;
  return services;
}

void UnionData::OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify) {
  const bool inUnion = notify.ShouldSerializeBriefInfo() && !notify.BriefInfo->UnionId().empty();
  if (inUnion) {
    UnionID = notify.BriefInfo->UnionId();
    MyTitle = notify.BriefInfo->ShouldSerializeMine() ? notify.BriefInfo->Mine->Title()
                                                      : pbproto::UnionTitleType::UnionTitleMember;
  } else {
    UnionID.reset();
    MyTitle = pbproto::UnionTitleType::UnionTitleMember;
  }
  if (auto& initCastleList = UnionServices::Get().initCastleList) {
    static const std::vector<pbproto::SlgUnionCastleUnitDetailInfo> none;
    initCastleList(inUnion ? notify.BriefInfo->CastleList : none);
  }
  SetDirty();
}

void UnionData::OnSlgUnionDetailNotify(const pbproto::SlgUnionDetailNotify& notify) {
  if (!notify.ShouldSerializeDetailInfo()) return;
  const pbproto::SlgUnionDetailInfo& detail = *notify.DetailInfo;
  UnionDetailInfo = detail;
  SetDirty();
  if (auto& initPartData = UnionServices::Get().initPartData) {
    initPartData(detail.SetMainCastleTimeCD(), detail.GiveUpDaily(), detail.DayFaction());
  }
}

void UnionData::OnSlgUnionMemberNotify(const pbproto::SlgUnionMemberNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(Members, notify.MemberList, notify.IsInit(),
                                        [](const auto& held, const auto& in) { return held.PlayerUid() == in.PlayerUid(); });
  SetDirty();
}

void UnionData::OnReset() {
  GameDataNode::OnReset();
  UnionID.reset();
  UnionDetailInfo.reset();
  Members.clear();
  MyTitle = pbproto::UnionTitleType::UnionTitleMember;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::UnionData, &clan::UnionData::OnSlgUnionPlayerBriefNotify,
                 &clan::UnionData::OnSlgUnionDetailNotify, &clan::UnionData::OnSlgUnionMemberNotify)
