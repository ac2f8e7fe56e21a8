/*
 * Requests rankings from the server and caches the replies. A RankHelper request can leave a
 * callback with RankData before it sends; the notify handlers registered at the end then update
 * the caches, mark the node dirty and run the waiting callbacks that are still alive, each once.
 * `_rankList` and `_selfInfo` hold the latest reply of whatever type, while the two dictionaries
 * keep one entry per rank type. List requests share a single callback slot, whereas self-rank
 * requests queue up.
 */
#include "social/rank/RankData.h"

#include <utility>

#include "config/HardSectionTable.h"
#include "config/SectionTable.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "player/UITextHelper.h"
#include "social/rank/RankSetting.h"

namespace social {

namespace detail_RankData {

// Tells a holder that was never given from one that has since died, which expired() cannot, being
// true for both. A default weak_ptr is equivalent to `none` in ownership order, so the result is
// false; a pointer to a destroyed screen still has its control block and gives true.
bool HolderGiven(const std::weak_ptr<const void>& holder) {
  const std::weak_ptr<const void> none;
  return holder.owner_before(none) || none.owner_before(holder);
}

void SendRank(core::GameAgentBase& agent, const pbproto::Message& msg) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, msg);
}

// The cached record is a separate object, so it does not depend on the notify message; a null
// record stays null.
std::shared_ptr<const pbproto::RankInfo> Copy(const pbproto::Ref<pbproto::RankInfo>& info) {
  return info ? std::make_shared<const pbproto::RankInfo>(*info) : nullptr;
}

}  // namespace detail_RankData

using namespace detail_RankData;

// The lists start as empty objects and not as null, because ClearRankInfos, OnRankTopNotify and
// GetRankTopList use them without a check.
RankData::RankData()
    : _emptyList(std::make_shared<const std::vector<pbproto::RankInfo>>()),
      _rankList(std::make_shared<std::vector<pbproto::RankInfo>>()),
      _topList(std::make_shared<std::vector<pbproto::RankTopInfo>>()) {}

template <class F>
RankData::Held<F> RankData::Hold(F callBack, std::weak_ptr<const void> holder) {
  Held<F> h;
  h.callBack = std::move(callBack);
  // Must be read before the next line: a moved-from weak_ptr is empty and would look as if no
  // holder had been given.
  h.held = HolderGiven(holder);
  h.holder = std::move(holder);
  return h;
}

// A type without a reply gives the shared empty list, so callers need no null check. That list is
// never filled, so they have to ask again after the first reply.
RankListPtr<pbproto::RankInfo> RankData::GetRankList(pbproto::RankType rankType) const {
  const auto it = _rankDic.find(rankType);
  return it != _rankDic.end() && it->second ? it->second : _emptyList;
}

std::shared_ptr<const pbproto::RankInfo> RankData::GetSelfInfo(pbproto::RankType rankType) const {
  const auto it = _rankSelfDic.find(rankType);
  return it != _rankSelfDic.end() ? it->second : nullptr;
}

// Empties the latest reply only. The lists per type are separate objects, so GetRankList still
// returns the last known rows while a new request is under way.
void RankData::ClearRankInfos() {
  _rankList->clear();
  _selfInfo = nullptr;
}

void RankData::ReplaceRankNotifyEvent(RankNotifyEvent callBack, std::weak_ptr<const void> holder) {
  // There is one slot, so a callback still waiting is run now, before its reply, instead of being
  // lost.
  FireRankNotifyEvent();
  OnRankNotifyEvent = Hold(std::move(callBack), std::move(holder));
}

void RankData::AddSelfRankNotifyEvent(SelfRankNotifyEvent callBack, std::weak_ptr<const void> holder) {
  if (!callBack) return;
  OnSelfRankNotifyEvent.push_back(Hold(std::move(callBack), std::move(holder)));
}

void RankData::FireRankNotifyEvent() {
  // The slot is emptied before the call, so a callback that requests another list can register a
  // new callback without this method wiping it afterwards.
  Held<RankNotifyEvent> taken = std::move(OnRankNotifyEvent);
  OnRankNotifyEvent = {};
  if (taken.Alive()) taken.callBack();
}

void RankData::OnRankTopNotify(const pbproto::RankTopNotify& notify) {
  // A holder of the old overview sees it emptied.
  _topList->clear();
  _topList = std::make_shared<std::vector<pbproto::RankTopInfo>>(notify.infoList);
  SetDirty();
}

void RankData::OnRankNotify(const pbproto::RankNotify& notify) {
  _rankList = std::make_shared<std::vector<pbproto::RankInfo>>(notify.infoList);
  auto& list = _rankDic[notify.rankType];
  if (list) {
    // Refilled in place, so a screen holding the pointer from GetRankList sees the new rows;
    // `_rankList` above gets a new object instead. The callback runs last and finds the caches
    // already updated.
    list->assign(notify.infoList.begin(), notify.infoList.end());
  } else {
    list = std::make_shared<std::vector<pbproto::RankInfo>>(notify.infoList);
  }
  _selfInfo = Copy(notify.selfInfo);
  _rankSelfDic[notify.rankType] = _selfInfo;
  SetDirty();
  FireRankNotifyEvent();
}

void RankData::OnSelfRankNotify(const pbproto::RankPlayerRankNotify& notify) {
  // The callbacks run before the caches change: they see the previous record through
  // GetSelfInfo and the new one as their argument.
  std::vector<Held<SelfRankNotifyEvent>> taken = std::move(OnSelfRankNotifyEvent);
  // The queue is taken out first, so a callback that asks again joins the next round and does not
  // change the vector being walked.
  OnSelfRankNotifyEvent.clear();
  // Points into the message and is null when the reply has no record; a callback that keeps the
  // data needs a copy.
  const pbproto::RankInfo* self = notify.selfInfo.get();
  for (const auto& h : taken) {
    if (h.Alive()) h.callBack(self);
  }
  _selfInfo = Copy(notify.selfInfo);
  _rankSelfDic[notify.rankType] = _selfInfo;
  SetDirty();
}

void RankData::OnReset() {
  core::GameDataNode::OnReset();
  // New objects: a screen still holding a list of the last account keeps it intact.
  _rankList = std::make_shared<std::vector<pbproto::RankInfo>>();
  _topList = std::make_shared<std::vector<pbproto::RankTopInfo>>();
  _selfInfo = nullptr;
  _rankDic.clear();
  _rankSelfDic.clear();
  // Waiting callbacks are dropped without being run, since their replies belonged to the state
  // being reset.
  OnRankNotifyEvent = {};
  OnSelfRankNotifyEvent.clear();
}

// ---- RankHelper ----

void RankHelper::ReqTopList(core::GameAgentBase& agent, const std::vector<pbproto::RankType>& typeList) {
  if (typeList.empty()) return;
  pbproto::RankTopRequest req;
  req.rankTypeList = typeList;
  SendRank(agent, req);
}

void RankHelper::ReqList(core::GameAgentBase& agent, pbproto::RankType type) {
  // Cleared before sending, so rows of an earlier ranking do not pass for this one's while the
  // reply is pending.
  agent.Get<RankData>().ClearRankInfos();
  pbproto::RankRequest req;
  req.rankType = type;
  SendRank(agent, req);
}

void RankHelper::ReqList(core::GameAgentBase& agent, pbproto::RankType type, RankNotifyEvent callBack,
                         std::weak_ptr<const void> holder) {
  // Registered before the request goes out, so the reply finds it. A callback it displaces runs
  // here too, before ReqList clears the latest reply.
  agent.Get<RankData>().ReplaceRankNotifyEvent(std::move(callBack), std::move(holder));
  ReqList(agent, type);
}

// Unlike the plain request, this one leaves the latest reply as it is.
void RankHelper::ReqList(core::GameAgentBase& agent, pbproto::RankType type, std::int32_t activityId, std::int32_t turn) {
  pbproto::RankActivityRequest req;
  req.rankType = type;
  req.ActivityId = activityId;
  req.Turn = turn;
  SendRank(agent, req);
}

void RankHelper::ReqList(core::GameAgentBase& agent, pbproto::RankType type, std::int32_t activityId, std::int32_t turn,
                         RankNotifyEvent callBack, std::weak_ptr<const void> holder) {
  agent.Get<RankData>().ReplaceRankNotifyEvent(std::move(callBack), std::move(holder));
  ReqList(agent, type, activityId, turn);
}

void RankHelper::ReqSelfRank(core::GameAgentBase& agent, pbproto::RankType type, SelfRankNotifyEvent callBack,
                             std::weak_ptr<const void> holder) {
  auto& data = agent.Get<RankData>();
  data.ClearRankInfos();
  data.AddSelfRankNotifyEvent(std::move(callBack), std::move(holder));
  pbproto::RankPlayerRankRequest req;
  req.rankType = type;
  SendRank(agent, req);
}

RankListPtr<pbproto::RankInfo> RankHelper::GetRankList(core::GameAgentBase& agent, pbproto::RankType rankType) {
  return agent.Get<RankData>().GetRankList(rankType);
}

std::shared_ptr<const pbproto::RankInfo> RankHelper::GetMyRank(core::GameAgentBase& agent, pbproto::RankType rankType) {
  return agent.Get<RankData>().GetSelfInfo(rankType);
}

std::vector<pbproto::RankTopInfo> RankHelper::GetRankTopList(core::GameAgentBase& agent) {
  std::vector<pbproto::RankTopInfo> out;
  for (const auto& top : *agent.Get<RankData>().TopList()) {
    const RankSetting* setting = nullptr;
    // A type without a setting counts as unlocked; the short circuit also keeps the null `setting`
    // from being used. Only a type whose setting says it is locked is left out.
    if (!RankSetting::TryGet(top.RankType, setting) || setting->IsUnlocked(&agent)) out.push_back(top);
  }
  return out;
}

std::string RankHelper::GetContentByType(pbproto::RankType rankType, std::int64_t infoValue) {
  using T = pbproto::RankType;
  // A section value outside the id range names no row (0 is no section id either).
  const std::int32_t id = std::in_range<std::int32_t>(infoValue) ? static_cast<std::int32_t>(infoValue) : 0;
  // The narrowed id serves the section cases only; the power numbers use the full 64-bit value. A
  // value of 5000000000 does not fit, becomes id 0 and, finding no row, gives the default text, or
  // an empty one for RankSevenSection.
  switch (rankType) {
    case T::RankSection:
      if (const auto* row = config::SectionTable::Instance().Get(id)) return row->Name;
      return player::UITextHelper::GetStr("SectionRankDefaultValue");
    case T::RankSevenSection:
      if (const auto* row = config::SectionTable::Instance().Get(id)) return row->Name;
      return std::string();
    case T::RankHardSection:
      if (const auto* row = config::HardSectionTable::Instance().Get(id)) return row->Name;
      return player::UITextHelper::GetStr("SectionRankDefaultValue");
    case T::RankStudent:
    case T::RankPet:
      return player::UITextHelper::GetStudentAndPetFight(infoValue);
    default:
      return player::UITextHelper::GetFight(infoValue);
  }
}

void RegisterRankNodes(core::AgentModule& module) { module.AddNode<RankData>(); }

}  // namespace social

NET_PROTO_EVENTS(social::RankData, &social::RankData::OnRankTopNotify, &social::RankData::OnRankNotify,
                 &social::RankData::OnSelfRankNotify)
