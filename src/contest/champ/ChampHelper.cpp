/*
 * Answers the championship's questions from the data nodes of the default agent and sends its
 * requests over that agent's connection. The public methods are static and hold no state: helpers
 * in detail_ChampHelper look the agent up on each call and fall back to shared blanks when there
 * is none. A request changes no answer by itself; the questions give new results once the nodes
 * have been updated. Score questions walk the season's degree rows and bracket questions walk one
 * flat list of pairings, and both depend on the order of those lists.
 */
#include "contest/champ/ChampHelper.h"

#include <utility>
#include <vector>

#include "config/ChampDegreeRewardTable.h"
#include "config/rules/Contest.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/rank.pb.h"
#include "player/PlayerData.h"
#include "social/rank/RankData.h"
#include "ui/UIHelper.h"

namespace contest {

namespace detail_ChampHelper {

// Looked up on each call and never kept, so a replaced agent is picked up at once. It may be null,
// so callers test it.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Without an agent the request is dropped silently; the caller gets no sign of it.
template <class M>
void Send(const M& req) {
  if (core::GameAgentBase* agent = Agent()) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// The player's own uid, from the profile; empty without an agent.
std::string OwnUid() {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string();
}

// The championship node; a blank one without an agent, so that the questions answer "nothing yet".
const ChampData& Champ() {
  // Static because a reference is returned: a local blank would be gone before the caller could
  // read it.
  static const ChampData blank;
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<ChampData>() : blank;
}

// The pairings of all rounds in one list. GetGroupInfo and GetMyLastRoundInfo hand out pointers
// into it, so such a pointer must not be kept past the next change of the node's list.
const std::vector<pbproto::ChampRoundInfo>& Rounds() {
  static const std::vector<pbproto::ChampRoundInfo> none;
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<ChampPlayerData>().GroupInfo() : none;
}

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

// The degree rows of the season the championship runs, in table order.
const std::vector<const config::ChampDegreeReward*>& Degrees() {
  // Chosen by the node's current SeasonId on each call, so after a season change the same degree
  // id can lead to another row with another threshold.
  return config::ChampDegreeRewardTable::Instance().GetBySeason(detail_ChampHelper::Champ().SeasonId);
}

// Looks only at the ids held by the node. A claim that was just sent does not count yet, so
// GetRewardRank keeps naming the same degree until the node is updated.
bool Claimed(std::int32_t id) {
  for (std::int32_t claimed : detail_ChampHelper::Champ().receiveDegreeRewards) {
    if (claimed == id) return true;
  }
  return false;
}

}  // namespace detail_ChampHelper

// ---- Requests ----

void ChampHelper::SendSignUpRequest() {
  pbproto::ChampSignUpRequest req;
  req.Pid = detail_ChampHelper::OwnUid();
  detail_ChampHelper::Send(req);
}

void ChampHelper::SendWorshipRequest(const std::string& targetPid) {
  pbproto::ChampWorshipRequest req;
  req.TargetPid = targetPid;
  detail_ChampHelper::Send(req);
}

void ChampHelper::SendGetWorshipInfoRequest(ChampFetchWorshipRankEvent callBack) {
  core::GameAgentBase* agent = detail_ChampHelper::Agent();
  if (!agent) return;
  // The receiver goes in before the request goes out, so the answer cannot come too early for it.
  // Without an agent neither step happens and callBack is never called.
  agent->Get<ChampData>().ChampFetchWorshipRankEvent.Add(std::move(callBack));
  pbproto::ChampFetchWorshipRankRequest req;
  req.Pid = detail_ChampHelper::OwnUid();
  detail_ChampHelper::Send(req);
}

// IsBetOpen and IsInBetRound are not asked here; the values go out just as the caller gives them.
void ChampHelper::SendChampBetRequest(const std::string& targetPid, const std::string& playerInfoName, std::int64_t num) {
  pbproto::ChampBetRequest req;
  req.TargetPid = targetPid;
  req.TargetName = playerInfoName;
  req.Num = num;
  detail_ChampHelper::Send(req);
}

void ChampHelper::ReqBattleStart() {
  pbproto::ChampMatchCombatRequest req;
  req.Pid = "0";
  detail_ChampHelper::Send(req);
}

void ChampHelper::ReqChampReceiveDegreeRewards(std::int32_t id) {
  pbproto::ChampReceiveDegreeRewardsRequest req;
  req.ID = id;
  detail_ChampHelper::Send(req);
}

void ChampHelper::RequestGuessRecordHistory(ChampGuessHistoryInfosEvent callBack) {
  core::GameAgentBase* agent = detail_ChampHelper::Agent();
  if (!agent) return;
  // Same order as for the worship list: receiver first, then the request.
  agent->Get<ChampData>().ChampGuessHistoryInfosEvent.Add(std::move(callBack));
  pbproto::ChampFetchBetHistoryRequest req;
  req.Pid = detail_ChampHelper::OwnUid();
  detail_ChampHelper::Send(req);
}

void ChampHelper::ReqFetchScheduleInfo() {
  pbproto::ChampFetchScheduleInfoRequest req;
  req.Pid = detail_ChampHelper::OwnUid();
  detail_ChampHelper::Send(req);
}

void ChampHelper::ReqServerList() {
  core::GameAgentBase* agent = detail_ChampHelper::Agent();
  if (!agent) return;
  // A static function carries no object, so nothing has to be kept alive while the answer is on
  // its way.
  agent->Get<ChampData>().ReqServerList(&ChampHelper::OpenServer);
}

void ChampHelper::OpenServer() {
  const ChampData& champ = detail_ChampHelper::Champ();
  // The address of the node's own value is passed, which is why champ is a reference and not a
  // local copy. Forget lets the dialog run on its own, so this returns without waiting for a
  // choice.
  ui::UIHelper::ShowServerDialog(&champ.ServerList.Value(), champ.regionInfos).Forget();
}

// ---- Times and values ----

std::int64_t ChampHelper::SignUpEndTime() { return detail_ChampHelper::Champ().signUpEndTime; }
std::int64_t ChampHelper::QualityEndTime() { return detail_ChampHelper::Champ().qualifierEndTime; }
std::int64_t ChampHelper::RoundStartTime() { return detail_ChampHelper::Champ().roundStartTime; }
// Reads champEndTime, a different field from the champFinishedTime below; the window checks in
// this class use the latter.
std::int64_t ChampHelper::ChampTime() { return detail_ChampHelper::Champ().champEndTime; }
std::int64_t ChampHelper::ChampFinishTime() { return detail_ChampHelper::Champ().champFinishedTime; }
bool ChampHelper::isSignUp() { return detail_ChampHelper::Champ().isSignUp; }
std::string ChampHelper::MyBetPid() { return detail_ChampHelper::Champ().RoundBetId; }
std::int32_t ChampHelper::MyBetNum() { return detail_ChampHelper::Champ().RoundBetNum; }
std::int32_t ChampHelper::BattleNum() { return detail_ChampHelper::Champ().battleNum; }
std::int32_t ChampHelper::SeasonId() { return detail_ChampHelper::Champ().SeasonId; }

// This flag sits in ChampPlayerData, not in ChampData like the values above, so Champ() and its
// blank cannot serve and the agent is tested here.
bool ChampHelper::IsBetOpen() {
  core::GameAgentBase* agent = detail_ChampHelper::Agent();
  return agent && agent->Get<ChampPlayerData>().isBetOpen;
}

// The window shuts one fight length before the finish. With a start at T, a finish at T+3600 and a
// duration of 600, it holds from T to T+3000 and fails at T+3001.
bool ChampHelper::InRoundDuration() {
  const ChampData& champ = detail_ChampHelper::Champ();
  const std::int64_t now = detail_ChampHelper::Now();
  return champ.roundStartTime <= now && now <= champ.champFinishedTime - config::ParameterTable::ChampCombatDuration;
}

bool ChampHelper::IsRoundTurn() {
  // At roundStartTime itself the answer is already no. Before a schedule has arrived the list is
  // empty, which gives no as well.
  if (detail_ChampHelper::Now() >= detail_ChampHelper::Champ().roundStartTime) return false;
  const std::string uid = detail_ChampHelper::OwnUid();
  for (const pbproto::ChampRoundInfo& round : detail_ChampHelper::Rounds()) {
    if (Contains(round, uid)) return true;
  }
  return false;
}

// Wider than InRoundDuration at the end: it stays true through the last ChampCombatDuration
// seconds, up to and including champFinishedTime.
bool ChampHelper::IsInBetRound() {
  const ChampData& champ = detail_ChampHelper::Champ();
  const std::int64_t now = detail_ChampHelper::Now();
  return champ.qualifierEndTime <= now && now <= champ.champFinishedTime;
}

// ---- Score, rank and degrees ----

std::int64_t ChampHelper::GetScore() { return detail_ChampHelper::Champ().score; }

std::int32_t ChampHelper::GetRank() {
  core::GameAgentBase* agent = detail_ChampHelper::Agent();
  if (!agent) return 0;
  // A new rank request drops the own record of the last answer: no rank until its answer comes.
  if (!agent->Get<social::RankData>().MyInfo()) return 0;
  // Picked by rank type, so an answer for another ranking that came in between does not pass for
  // the championship rank.
  const auto mine = social::RankHelper::GetMyRank(*agent, pbproto::RankType::RankChampScore);
  return mine ? mine->Rank : 0;
}

const std::vector<const config::ChampDegreeReward*>& ChampHelper::SeasonDegrees() { return detail_ChampHelper::Degrees(); }

// Walks from the back and takes the first threshold met, which needs the rows in rising order of
// Score. With 0, 100 and 300, a score of 299 fails 300 and stops at 100; -1 meets none and gets
// the front row.
const config::ChampDegreeReward* ChampHelper::GetRankByScore(std::int64_t score) {
  const auto& rows = detail_ChampHelper::Degrees();
  if (rows.empty()) return nullptr;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if ((*it)->Score <= score) return *it;
  }
  return rows.front();
}

// Walks from the front, so the lowest open degree comes first. A best score of 150 against 0, 100
// and 300 reaches ids 1 and 2: with 1 claimed it gives 2, with both claimed 0. It uses maxScore,
// so a later drop in score takes no reward away.
std::int32_t ChampHelper::GetRewardRank() {
  const std::int64_t best = detail_ChampHelper::Champ().maxScore;
  for (const config::ChampDegreeReward* row : detail_ChampHelper::Degrees()) {
    if (row->Score <= best && !detail_ChampHelper::Claimed(row->ID)) return row->ID;
  }
  return 0;
}

// Like GetRankByScore, but with no fallback to the lowest row: a best score of 20 under thresholds
// 50 and 120 gives 0.
std::int32_t ChampHelper::GetMaxRank() {
  const std::int64_t best = detail_ChampHelper::Champ().maxScore;
  const auto& rows = detail_ChampHelper::Degrees();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if ((*it)->Score <= best) return (*it)->ID;
  }
  return 0;
}

// ---- The bracket ----

bool ChampHelper::Contains(const pbproto::ChampRoundInfo& round, const std::string& uid) {
  // Guards the two dereferences below. IsRoundTurn, GetMyLastRoundInfo and HasMyRoundInfo all ask
  // here, so a one-sided pairing counts in none of them.
  if (!round.PlayerInfo1 || !round.PlayerInfo2) return false;
  return round.PlayerInfo1->Pid() == uid || round.PlayerInfo2->Pid() == uid;
}

const pbproto::ChampRoundInfo* ChampHelper::GetGroupInfo(std::int32_t groupId, std::int32_t id,
                                                         pbproto::ChampCombatRoundType type) {
  for (const pbproto::ChampRoundInfo& round : detail_ChampHelper::Rounds()) {
    // All three keys are needed, since the same group and id can occur again in another round.
    if (round.GroupId() == groupId && round.Id() == id && round.RoundType() == type) return &round;
  }
  return nullptr;
}

const pbproto::ChampRoundInfo* ChampHelper::GetMyLastRoundInfo(const std::string& uid) {
  const pbproto::ChampRoundInfo* found = nullptr;
  for (const pbproto::ChampRoundInfo& round : detail_ChampHelper::Rounds()) {
    if (!Contains(round, uid)) continue;
    // Relies on the round type's values rising towards the final. The strict comparison keeps the
    // first pairing in list order when two are of the same round.
    if (!found || round.RoundType() > found->RoundType()) found = &round;
  }
  return found;
}

bool ChampHelper::HasMyRoundInfo(const std::string& uid, std::int32_t groupID) {
  for (const pbproto::ChampRoundInfo& round : detail_ChampHelper::Rounds()) {
    // The final is skipped because its group number is not a group the player came from.
    if (round.RoundType() == pbproto::ChampCombatRoundType::Champ) continue;
    // The first pairing found decides, for yes or no; later ones are not looked at.
    if (Contains(round, uid)) return round.GroupId() == groupID;
  }
  return false;
}

// Contains is not asked, so a pairing that is not yet fought, or has one side missing, counts too.
bool ChampHelper::HadBattleData(pbproto::ChampCombatRoundType type) {
  for (const pbproto::ChampRoundInfo& round : detail_ChampHelper::Rounds()) {
    if (round.RoundType() == type) return true;
  }
  return false;
}

std::int64_t ChampHelper::GetBetNum(const std::string& pid) {
  core::GameAgentBase* agent = detail_ChampHelper::Agent();
  if (!agent) return 0;
  for (const pbproto::ChampPlayerHotData& hot : agent->Get<ChampHotData>().playerHoteDataList) {
    // The first entry for the uid wins and duplicates are not added up: 50 followed by 7 gives 50.
    if (hot.Pid() == pid) return hot.BetNum();
  }
  return 0;
}

}  // namespace contest
