/*
 * Folds the server's alliance pushes into the player's alliance state. A brief, pushed alone or
 * carried inside the details, goes through ApplyBrief, and the small field pushes go through
 * EditDetail, which needs details already held. Castles, day box and territory counters are also
 * passed to the UnionServices callbacks, each skipped while it is unset.
 */
#include "clan/UnionData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/slgunion.pb.h"

namespace clan {

// One instance for the whole process, built on first use, so every UnionData calls the same
// callbacks.
UnionServices& UnionServices::Get() {
  static UnionServices services;
  return services;
}

void UnionData::OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify) {
  // No record: nothing to go by, so what is held stays.
  if (notify.ShouldSerializeBriefInfo()) ApplyBrief(*notify.BriefInfo);
}

void UnionData::ApplyBrief(const pbproto::SlgUnionPlayerBriefInfo& brief) {
  const bool inUnion = !brief.UnionId().empty();
  if (inUnion) {
    UnionID = brief.UnionId();
    // A brief without the player's member record falls back to plain member, so a higher title
    // held before does not outlast it.
    MyTitle = brief.ShouldSerializeMine() ? brief.Mine->Title() : pbproto::UnionTitleType::UnionTitleMember;
  } else {
    UnionID.reset();
    MyTitle = pbproto::UnionTitleType::UnionTitleMember;
  }
  if (auto& initCastleList = UnionServices::Get().initCastleList) {
    // Without an alliance the callback still runs, with this empty list, so that the receiver
    // learns there are no castles.
    static const std::vector<pbproto::SlgUnionCastleUnitDetailInfo> none;
    initCastleList(inUnion ? brief.CastleList : none);
  }
  if (auto& initDayBox = UnionServices::Get().initDayBox) {
    // Passed on as the brief has it, also without an alliance.
    initDayBox(brief.DayBoxId(), brief.DayBoxGrade());
  }
  SetDirty();
}

void UnionData::OnSlgUnionDetailNotify(const pbproto::SlgUnionDetailNotify& notify) {
  if (!notify.ShouldSerializeDetailInfo()) return;
  const pbproto::SlgUnionDetailInfo& detail = *notify.DetailInfo;
  // Replaces the held details whole, so what an earlier name or notice push wrote is gone unless
  // the new details carry it. Stored before the callbacks run, so that one reading this node finds
  // the new details.
  UnionDetailInfo = detail;
  SetDirty();
  // The player's own brief inside the details is taken as a brief push.
  if (detail.ShouldSerializeMine()) ApplyBrief(*detail.Mine);
  // Comes after ApplyBrief, so the alliance id and the castles are already up to date when the
  // counters are handed on.
  if (auto& initPartData = UnionServices::Get().initPartData) {
    initPartData(detail.SetMainCastleTimeCD(), detail.GiveUpDaily(), detail.DayFaction());
  }
}

void UnionData::OnSlgUnionMemberNotify(const pbproto::SlgUnionMemberNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(Members, notify.MemberList, notify.IsInit(),
                                        [](const auto& held, const auto& in) { return held.PlayerUid() == in.PlayerUid(); });
  SetDirty();
}

void UnionData::OnSlgUnionMemberGradeNotify(const pbproto::SlgUnionMemberGradeNotify& notify) {
  for (pbproto::SlgUnionMemberInfo& member : Members) {
    if (member.PlayerUid() != notify.PlayerUid()) continue;
    member.SetGrade(notify.Grade());
    // Reached only on a match, so a grade for an unlisted uid does not mark the node as changed.
    SetDirty();
    return;
  }
}

// The template body can live in this file because the method is private and its callers are all
// here. Writing through it keeps two rules in one place: no edit before details arrive, and a
// dirty mark after each edit.
template <class Write>
void UnionData::EditDetail(Write&& write) {
  if (!UnionDetailInfo) return;
  write(*UnionDetailInfo);
  SetDirty();
}

void UnionData::OnSlgUnionNoticeNotify(const pbproto::SlgUnionNoticeNotify& notify) {
  EditDetail([&](pbproto::SlgUnionDetailInfo& d) { d.SetNotice(notify.Notice()); });
}

void UnionData::OnSlgUnionDecorationNotify(const pbproto::SlgUnionDecorationNotify& notify) {
  EditDetail([&](pbproto::SlgUnionDetailInfo& d) { d.SetDecoration(notify.Decoration()); });
}

void UnionData::OnSlgUnionNameNotify(const pbproto::SlgUnionNameNotify& notify) {
  EditDetail([&](pbproto::SlgUnionDetailInfo& d) { d.SetUnionName(notify.Name()); });
}

void UnionData::OnSlgUnionQQWechatNotify(const pbproto::SlgUnionQQWechatNotify& notify) {
  EditDetail([&](pbproto::SlgUnionDetailInfo& d) {
    d.SetWechatID(notify.Wechat());
    d.SetQQID(notify.QQID());
  });
}

void UnionData::OnSlgUnionImpeachNotify(const pbproto::SlgUnionImpeachNotify& notify) {
  EditDetail([&](pbproto::SlgUnionDetailInfo& d) {
    d.SetImpeachTime(notify.ImpeachTime());
    d.SetImpeachUid(notify.ImpeachUid());
  });
}

void UnionData::OnSlgUnionMaxFactionNotify(const pbproto::SlgUnionMaxFactionNotify& notify) {
  EditDetail([&](pbproto::SlgUnionDetailInfo& d) { d.SetMaxFaction(notify.MaxFaction()); });
}

// The UnionServices callbacks stay set and are not called: they belong to the process, not to one
// login.
void UnionData::OnReset() {
  GameDataNode::OnReset();
  UnionID.reset();
  UnionDetailInfo.reset();
  Members.clear();
  IsInUnionView = false;
  MyTitle = pbproto::UnionTitleType::UnionTitleMember;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::UnionData, &clan::UnionData::OnSlgUnionPlayerBriefNotify, &clan::UnionData::OnSlgUnionDetailNotify,
                 &clan::UnionData::OnSlgUnionMemberNotify, &clan::UnionData::OnSlgUnionMemberGradeNotify,
                 &clan::UnionData::OnSlgUnionNoticeNotify, &clan::UnionData::OnSlgUnionDecorationNotify,
                 &clan::UnionData::OnSlgUnionNameNotify, &clan::UnionData::OnSlgUnionQQWechatNotify,
                 &clan::UnionData::OnSlgUnionImpeachNotify, &clan::UnionData::OnSlgUnionMaxFactionNotify)
