/*
 * Sends the mail requests of both channels and hands each detail answer to the callback waiting
 * for it. Each channel holds two groups of the shared store, its mails and its unread mails, and
 * listens to the first to raise its dirty flag. The constructors do not subscribe: until Reset
 * runs, a change of mails leaves that flag alone. A detail request fills its slot through Hold and
 * is then sent; the notify method for that kind later empties the slot through Take and calls what
 * it got.
 */
#include "social/mail/MailChannel.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "core/GameAgentNode.h"
#include "core/Log.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/PlayerData.h"
#include "social/mail/MailStore.h"
#include "unlock/SystemUnlockHelper.h"

namespace social {

namespace detail_MailChannel {

// The order is a contract with whoever reads SelfNum and OpponentNum by index: 0 is Soldier, 5 is
// Left. Moving an entry here changes the meaning of both arrays.
std::array<std::int32_t, 6> Numbers(const pbproto::SlgMailCombatRecordInfo& side) {
  return {side.Soldier(), side.Beat(), side.Dead(), side.SeriousInjury(), side.Injury(), side.Left()};
}

core::GameAgentBase* AgentOf(const core::GameAgentNode& node) { return node.agent.Get(); }

// Without an agent the message is dropped and the caller is not told. A detail callback stored
// just before stays in its slot.
void SendMail(core::GameAgentBase* agent, const pbproto::Message& msg) {
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
}

// R is the one difference between the channels' requests; it must offer reqType and Setparam2. A
// param2 that holds an empty string is still set, unlike a missing one.
template <class R>
void SendMailRequest(core::GameAgentBase* agent, pbproto::MailRequestType type, const std::optional<std::string>& param2) {
  R req;
  req.reqType = type;
  if (param2) req.Setparam2(*param2);
  SendMail(agent, req);
}

}  // namespace detail_MailChannel

using namespace detail_MailChannel;

// The player counts as attacker unless the defending side lists the uid. With defenders "a" and
// "b", uid "b" gives SelfInfo the defending side and IsAttacker false; uid "c" gives SelfInfo the
// attacking side and IsAttacker true. The sides are copied into the result, so it may outlive the
// push.
SlgMailBattleReportInfo SlgMailBattleReportInfo::From(const pbproto::SlgMailRecordNotify& push, const std::string& playerUid) {
  SlgMailBattleReportInfo info;
  // A side the push lacks reads as a side with no players and no numbers.
  const pbproto::SlgMailCombatRecordInfo none;
  const auto& attack = push.AttackInfo ? *push.AttackInfo : none;
  const auto& def = push.DefInfo ? *push.DefInfo : none;
  const auto& pids = def.PidList;
  // The empty uid is ruled out first, so an unknown player cannot match an empty entry in the
  // list.
  const bool defending = !playerUid.empty() && std::find(pids.begin(), pids.end(), playerUid) != pids.end();
  info.SelfInfo = defending ? def : attack;
  info.OpponentInfo = defending ? attack : def;
  info.IsAttacker = !defending;
  // Taken after the sides were assigned, so the numbers follow the player and not the attacker.
  info.SelfNum = Numbers(info.SelfInfo);
  info.OpponentNum = Numbers(info.OpponentInfo);
  info.RecordUid = push.RecordUid;
  info.TileIndex = push.TileIndex;
  info.WinPid = push.WinPid;
  info.RoundList = push.RoundList;
  info.StartTileIndex = push.StartTileIndex();
  return info;
}

// ---- NormalMailChannel ----

NormalMailChannel::NormalMailChannel(const core::GameAgentNode& owner, MailStore& store)
    : _owner(owner),
      _mailStore(store),
      _group(store.GetGroup<NormalMailModel>()),
      _unreadGroup(store.GetGroup<NormalMailModel>(MailMatchers::UnreadNormal())) {}

// The group is shared and can outlive the channel, so the subscription must end here or a later
// change would call into a destroyed object. The binding has to name the same method and object as
// the one in Reset.
NormalMailChannel::~NormalMailChannel() { _group->UnSubscribe(core::Observer::Bind<&NormalMailChannel::OnGroupChange>(this)); }

void NormalMailChannel::Request(pbproto::MailRequestType type, const std::optional<std::string>& param2) {
  SendMailRequest<pbproto::MailRequest>(AgentOf(_owner), type, param2);
}

// The list shares ownership, so a mail stays valid for its reader even after the store removes it.
void NormalMailChannel::CopyTo(std::vector<std::shared_ptr<MailModel>>& mails) const {
  for (const auto& mail : *_group) mails.push_back(mail);
}

void NormalMailChannel::Reset() { _group->Subscribe(core::Observer::Bind<&NormalMailChannel::OnGroupChange>(this)); }

// ---- SlgMailChannel ----

SlgMailChannel::SlgMailChannel(const core::GameAgentNode& owner, MailStore& store)
    : _owner(owner),
      _mailStore(store),
      _group(store.GetGroup<SlgMailModel>()),
      _unreadGroup(store.GetGroup<SlgMailModel>(MailMatchers::UnreadSlg())) {}

SlgMailChannel::~SlgMailChannel() { _group->UnSubscribe(core::Observer::Bind<&SlgMailChannel::OnGroupChange>(this)); }

bool SlgMailChannel::IsUnlock() const {
  return unlock::SystemUnlockHelper::CheckUnlock(AgentOf(_owner), config::SystemUnlockID::SlgMail, false);
}

void SlgMailChannel::Request(pbproto::MailRequestType type, const std::optional<std::string>& param2) {
  SendMailRequest<pbproto::SlgMailRequest>(AgentOf(_owner), type, param2);
}

void SlgMailChannel::CopyTo(std::vector<std::shared_ptr<MailModel>>& mails) const {
  for (const auto& mail : *_group) mails.push_back(mail);
}

void SlgMailChannel::Reset() { _group->Subscribe(core::Observer::Bind<&SlgMailChannel::OnGroupChange>(this)); }

// Empties the slot before the caller runs the callback, so a callback that sends a new request of
// the same kind does not lose the new entry. The holder must be judged before it is reset. An
// empty weak pointer also reads as expired, hence the held flag: with no holder given, held is
// false and the callback is returned.
template <class F>
F SlgMailChannel::Waiting<F>::Take() {
  F taken = std::move(callBack);
  // A moved-from std::function is left in an unspecified state; the null makes the slot read as
  // empty.
  callBack = nullptr;
  const bool gone = held && holder.expired();
  holder.reset();
  held = false;
  recordUid.clear();
  return gone ? F() : taken;
}

template <class F>
void SlgMailChannel::Hold(Waiting<F>& slot, const std::string& recordUid, F callBack, std::weak_ptr<const void> holder) {
  slot.callBack = std::move(callBack);
  // An empty weak pointer that shares no owner was never given.
  const std::weak_ptr<const void> none;
  // Compares owners rather than asking expired(), so a holder that died before this call still
  // counts as given, and Take then returns null. This must come before the move below, which
  // empties holder.
  slot.held = holder.owner_before(none) || none.owner_before(holder);
  slot.holder = std::move(holder);
  slot.recordUid = recordUid;
}

void SlgMailChannel::RequestBattleReport(const std::string& recordUid, SlgMailBattleReportEvent callBack,
                                         std::weak_ptr<const void> holder) {
  // The slot is filled before the message is sent, so an answer cannot find it empty.
  Hold(_onBattleReport, recordUid, std::move(callBack), std::move(holder));
  pbproto::SlgMailCombatRequest req;
  req.SetrecordUid(recordUid);
  SendMail(AgentOf(_owner), req);
}

void SlgMailChannel::RequestScoutReport(const std::string& recordUid, SlgMailScoutReportEvent callBack,
                                        std::weak_ptr<const void> holder) {
  Hold(_onScoutReport, recordUid, std::move(callBack), std::move(holder));
  pbproto::SlgMailScoutRequest req;
  req.SetrecordUid(recordUid);
  SendMail(AgentOf(_owner), req);
}

void SlgMailChannel::RequestFirstOccupyRank(const std::string& recordUid, SlgMailFirstOccupyRankEvent callBack,
                                            std::weak_ptr<const void> holder) {
  Hold(_onFirstOccupyRank, recordUid, std::move(callBack), std::move(holder));
  pbproto::SlgMailFirstOccupyRankRequest req;
  req.SetrecordUid(recordUid);
  SendMail(AgentOf(_owner), req);
}

void SlgMailChannel::OnBattleReportNotify(const pbproto::SlgMailRecordNotify& push) {
  if (!_onBattleReport.callBack) return;
  // The battle report names its record: an answer to an earlier request is not this one's.
  if (push.RecordUid != _onBattleReport.recordUid) {
    core::Log::Error("[SlgMailChannel.OnBattleReportNotify] a report of record " + push.RecordUid + " while " +
                     _onBattleReport.recordUid + " is asked for; dropped");
    // Leaving before Take keeps the callback waiting: with "B" asked for, a report of "A" is
    // dropped and "B" can still be answered.
    return;
  }
  // Without an agent the uid is empty, and From then shows the attacking side as the player's.
  const std::string me = AgentOf(_owner) ? AgentOf(_owner)->Get<player::PlayerData>().GetPlayerUID() : std::string();
  if (auto callBack = _onBattleReport.Take()) callBack(SlgMailBattleReportInfo::From(push, me));
}

// The slot's recordUid is not compared here, nor for the occupy rank below: the next push of the
// kind goes to the waiting callback.
void SlgMailChannel::OnScoutReportNotify(const pbproto::SlgMailScoutNotify& push) {
  if (auto callBack = _onScoutReport.Take()) callBack(push);
}

void SlgMailChannel::OnFirstOccupyRankNotify(const pbproto::SlgMailFirstOccupyRankNotify& push) {
  if (auto callBack = _onFirstOccupyRank.Take()) callBack(push);
}

// Take is used for its side effect; the returned callbacks are destroyed uncalled.
void SlgMailChannel::ClearCallbacks() {
  _onBattleReport.Take();
  _onScoutReport.Take();
  _onFirstOccupyRank.Take();
}

}  // namespace social
