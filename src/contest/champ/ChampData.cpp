/*
 * Receives the championship's server messages and keeps their contents for the screens. Handlers
 * copy a message into fields and mark the node dirty, which screens poll to redraw; some answers
 * go straight to waiting listeners or open a dialog instead. ChampPlayerData also flattens the
 * schedule into one list and decides whether a bet is new, for which it reads the finish time held
 * by ChampData. OnReset returns each node to its empty state between sessions.
 */
#include "contest/champ/ChampData.h"

#include <utility>

#include "config/rules/Contest.h"
#include "contest/champ/ChampViewHelper.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace contest {

// ---- ChampData ----

void ChampData::OnChampInfoNotify(const pbproto::ChampInfoNotify& msg) {
  // The wire's times are uint32: widened without sign extension, so a time past 2^31 stays positive.
  isSignUp = msg.IsSignUp;
  startTime = static_cast<std::int64_t>(msg.StartTime);
  // The message names when the next phase starts, the fields when the current one ends: the
  // qualifier's start is the sign-up's end, and the preparation's start is the qualifier's end.
  signUpEndTime = static_cast<std::int64_t>(msg.QualifyStartTime);
  qualifierEndTime = static_cast<std::int64_t>(msg.PrepareStartTime);
  roundStartTime = static_cast<std::int64_t>(msg.RoundStartTime);
  champEndTime = static_cast<std::int64_t>(msg.RoundCombatTime);
  champFinishedTime = static_cast<std::int64_t>(msg.FinishedTime);
  todayWorshipNum = msg.TodayWorshipNum;
  RoundBetNum = msg.RoundBetNum;
  RoundBetId = msg.RoundBetPid;
  SeasonId = msg.Season;
  maxScore = msg.MaxScore;
  score = msg.Score;
  receiveDegreeRewards = msg.ReceivedDegreeIds;
  battleNum = msg.TodayChallengeNum;
  SetDirty();
}

void ChampData::OnChampWorshipNotify(const pbproto::ChampWorshipRankNotify& msg) {
  // The list is not stored: a listener that subscribes after this call does not get it.
  ChampFetchWorshipRankEvent.Fire(msg.MemberList);
  SetDirty();
}

void ChampData::OnChampGuessHistoryNotify(const pbproto::ChampBetHistoryNotify& msg) {
  ChampGuessHistoryInfosEvent.Fire(msg.HistoryList);
}

void ChampData::OnChampQualityCombatResultNotify(const pbproto::ChampQualifyCombatResultNotify& msg) {
  ChampViewHelper::OpenChampMatchDialog(msg.CombatId);
  SetDirty();
}

void ChampData::ChampRegionIdListNotify(const pbproto::ChampRegionIdListNotify& msg) {
  // Both lists are filled before the callback runs, since it may read them.
  ServerList.SetValue(msg.RegionIdList);
  regionInfos = msg.infoList;
  // Kept: every later answer calls it again.
  if (_serverListEvent) {
    // Called through a copy because the callback may call ReqServerList again, which replaces
    // _serverListEvent while it is still running.
    std::function<void()> callBack = _serverListEvent;
    callBack();
  }
}

void ChampData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg) {
  // Other screens' rewards use the same message and are ignored here. A later championship message
  // replaces rewards not yet taken.
  if (msg.showType != pbproto::ItemShowType::ItemShowChamp) return;
  _rewards = msg.infoList;
}

void ChampData::ReqServerList(std::function<void()> callBack) {
  // There is one slot, so a new request replaces the callback of the one before. It is stored even
  // when no agent exists and nothing is sent.
  _serverListEvent = std::move(callBack);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::ChampRegionListRequest req;
  req.Pid = "";
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

std::optional<std::vector<pbproto::ItemShowInfo>> ChampData::TakeRewards() {
  std::optional<std::vector<pbproto::ItemShowInfo>> out = std::move(_rewards);
  // A moved-from optional still counts as filled. Without the reset a second call would return a
  // list instead of nothing.
  _rewards.reset();
  return out;
}

void ChampData::OnReset() {
  GameDataNode::OnReset();
  isSignUp = false;
  startTime = signUpEndTime = qualifierEndTime = roundStartTime = champEndTime = champFinishedTime = 0;
  todayWorshipNum = RoundBetNum = SeasonId = battleNum = 0;
  RoundBetId.clear();
  maxScore = score = 0;
  receiveDegreeRewards.clear();
  ServerList.Clear();
  // Clears the mark too, so emptying the list is not taken for a new server answer.
  ServerList.ClearDirty();
  regionInfos.clear();
  // Dropped unanswered: the screens that waited belong to the session that ended.
  ChampGuessHistoryInfosEvent.Clear();
  ChampFetchWorshipRankEvent.Clear();
  _serverListEvent = nullptr;
  _rewards.reset();
}

// ---- ChampPlayerData ----

std::int32_t ChampPlayerData::RoundIdOf(const pbproto::ChampRoundInfo& round) {
  // Computed wide: an id past the int range (the server's numbers are not bounded) is refused as -1,
  // no round, with a logged warning.
  const std::int64_t id =
      std::int64_t{round.GroupId()} + 10 * std::int64_t{round.Id()} + 100 * static_cast<std::int64_t>(round.RoundType());
  // Group 1, id 3 and round type 2 give 1 + 30 + 200 = 231.
  return core::ServerNumber::Or<std::int32_t>(id, -1, "champion round id");
}

std::int32_t ChampPlayerData::BetRoundId() const { return _betRoundInfo ? RoundIdOf(*_betRoundInfo) : -1; }

void ChampPlayerData::OnChampScheduleNotify(const pbproto::ChampScheduleNotify& msg) {
  // Each schedule replaces the last one whole; without group info both the list and the bet stay
  // empty.
  _groupInfo.clear();
  _betRoundInfo.reset();
  if (const pbproto::ChampGroupInfo* group = msg.GroupInfo.get()) {
    // The last bet-flagged pairing in this order wins.
    for (const std::vector<pbproto::ChampRoundInfo>* list :
         {&group->Round32, &group->Round16, &group->Round8, &group->Round4, &group->Round2}) {
      for (const pbproto::ChampRoundInfo& round : *list) {
        if (round.IsBetRound()) _betRoundInfo = round;
      }
      _groupInfo.insert(_groupInfo.end(), list->begin(), list->end());
    }
    if (const pbproto::ChampRoundInfo* final = group->RoundChamp.get()) {
      // Checked last, so a flagged final wins over an earlier round.
      if (final->IsBetRound()) _betRoundInfo = *final;
      _groupInfo.push_back(*final);
    }
  }
  _curStageType = msg.ChampStage;
  // Must come after the bet pairing is settled above, as it compares that pairing with the last
  // one announced.
  IsNewBet();
  SetDirty(ChampRefreshType::Player);
}

void ChampPlayerData::IsNewBet() {
  if (!_betRoundInfo) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without an agent, or before a finish time is known, this is 0 and the check below ends the
  // method. With a finish at 1000 and a duration of 100, bets are announced up to 899.
  const std::int64_t finished = agent ? agent->Get<ChampData>().champFinishedTime : 0;
  // No bet is announced in the final combat window.
  if (net::ServerTimeHelper::unixTime() >= finished - config::ParameterTable::ChampCombatDuration) return;
  const std::int32_t id = BetRoundId();
  // A repeated schedule does not announce the same bet twice. A refused id is -1, equal to the
  // value after a reset, so it is not announced either.
  if (id == _betRoundId) return;
  _betRoundId = id;
  _newBetFlag = true;
  isBetOpen = true;
}

// The flag alone is not enough: the schedule can move to another pairing without announcing it,
// and the ids then differ.
bool ChampPlayerData::HasNewBetFlag() const { return _newBetFlag && _betRoundInfo && BetRoundId() == _betRoundId; }

void ChampPlayerData::ResetBetOpen() {
  // Leaves _newBetFlag set, so HasNewBetFlag can still be true afterwards.
  isBetOpen = false;
  SetDirty(ChampRefreshType::BetOpen);
}

void ChampPlayerData::OnReset() {
  GameDataNode::OnReset();
  _groupInfo.clear();
  _curStageType = pbproto::ChampStageType::SignUp;
  _betRoundInfo.reset();
  // Back to no round, so the next session announces its first bet even if the id is the same.
  _betRoundId = -1;
  _newBetFlag = false;
  isBetOpen = false;
}

// ---- ChampHotData, ChampBetData ----

void ChampHotData::OnChampPlayerHotDataNotify(const pbproto::ChampPlayerHotDataNotify& msg) {
  playerHoteDataList = msg.HotDataList;
  SetDirty();
}

void ChampHotData::OnReset() {
  GameDataNode::OnReset();
  playerHoteDataList.clear();
}

void ChampBetData::OnBetResultNotify(const pbproto::ChampBetResultNotify& msg) {
  // The fields describe one result; the next message overwrites them all.
  betSuccess = msg.BetSuccess;
  winnerPid = msg.WinnerPid;
  playerInfos = msg.PlayerInfoList;
  valueDelta = msg.ValueDelta;
  SetDirty();
}

void ChampBetData::OnReset() {
  GameDataNode::OnReset();
  betSuccess = false;
  winnerPid.clear();
  playerInfos.clear();
  valueDelta = 0;
}

}  // namespace contest

// Ties the handlers to their messages; the message type appears only as the handler's parameter. A
// new handler has to be listed here as well.
NET_PROTO_EVENTS(contest::ChampData, &contest::ChampData::OnChampInfoNotify, &contest::ChampData::OnChampWorshipNotify,
                 &contest::ChampData::OnChampGuessHistoryNotify, &contest::ChampData::OnChampQualityCombatResultNotify,
                 &contest::ChampData::ChampRegionIdListNotify, &contest::ChampData::ItemShowNotifyEvent)
NET_PROTO_EVENTS(contest::ChampPlayerData, &contest::ChampPlayerData::OnChampScheduleNotify)
NET_PROTO_EVENTS(contest::ChampHotData, &contest::ChampHotData::OnChampPlayerHotDataNotify)
NET_PROTO_EVENTS(contest::ChampBetData, &contest::ChampBetData::OnBetResultNotify)
