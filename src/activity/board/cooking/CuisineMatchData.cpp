/*
 * Keeps the contest state that the server pushes and answers questions about it for the screens.
 * Each push handler stores its message and raises a dirty bit, which screens poll to know what to
 * redraw. The helper works the other way: it finds the node through the default agent, sends
 * requests whose answers come back as pushes, and derives the red dots from the stored state.
 * "Seen" marks live in the user's local storage and not in the node, so a reset leaves them alone.
 */
#include "activity/board/cooking/CuisineMatchData.h"

#include "activity/ActivitySend.h"
#include "activity/board/cooking/CuisineData.h"
#include "config/rules/Activity.h"
#include "core/GameAgent.h"
#include "net/ProtoEvent.h"
#include "net/ProtobufHelper.h"
#include "net/ServerTimeHelper.h"
#include "player/PlayerDetailData.h"
#include "player/UserLocalStorageHelper.h"

namespace activity {

// ---- the node ----

void CuisineMatchData::CuisineMatchSimpleEvent(const pbproto::CookingBattleMatchSimpleNotify& n) {
  // The comparison has to come before the assignments below, which overwrite the old values. A
  // push that changes nothing but the times raises Base alone.
  if (n.Index != CurIndex || n.CookNum != MatchCount) SetDirty(CuisineMatchFlag::CallMatch);
  CurIndex = n.Index;
  MatchCount = n.CookNum;
  EndTime = n.EndTime;
  BattleStartTime = n.StarTime;
  SetDirty(CuisineMatchFlag::Base);
}

void CuisineMatchData::CuisineMatchEvent(const pbproto::CookingBattleMatchNotify& n) {
  // Every push carries the full seating, so the old one is dropped. Seats are keyed by position:
  // two entries for position 2 leave the later one.
  Entrant.clear();
  for (const pbproto::CookPlayerInfo& info : n.infoList) Entrant[info.Pos()] = info;
  SetDirty(CuisineMatchFlag::Base);
}

void CuisineMatchData::CuisineRecordEvent(const pbproto::CookingRecordNotify& n) {
  // Holds one battle at a time. Rounds are grouped by rank, and within a rank they keep the order
  // of the push.
  Record.clear();
  for (const pbproto::CookingBattleRoundInfo& round : n.roundList) Record[round.rank].push_back(round);
  SetDirty(CuisineMatchFlag::ShowRecord);
}

void CuisineMatchData::CuisineRecordSimpleEvent(const pbproto::CookingRecordSimpleNotify& n) {
  RecordSimple = n;
  SetDirty(CuisineMatchFlag::CallRecord);
}

void CuisineMatchData::CuisineBattleRecordEvent(const pbproto::CookingBattleRecordNotify& n) {
  // No key: a battle pushed again is listed again.
  if (n.isInit) BattleRecord.clear();
  BattleRecord.insert(BattleRecord.end(), n.infoList.begin(), n.infoList.end());
  SetDirty(CuisineMatchFlag::Record);
}

void CuisineMatchData::OnReset() {
  // The base class resets its own state before the contest's fields are emptied.
  GameDataNode::OnReset();
  CurIndex = 0;
  BattleStartTime = 0;
  EndTime = 0;
  MatchCount = 0;
  Entrant.clear();
  BattleRecord.clear();
  Record.clear();
  RecordSimple.reset();
}

std::optional<std::string> CuisineMatchData::GetBattleUid() const {
  if (!RecordSimple) return std::nullopt;
  return RecordSimple->BattleUid;
}

std::map<std::int32_t, std::vector<pbproto::CookingBattleRoundInfo>> CuisineMatchData::GetRecord() const {
  std::map<std::int32_t, std::vector<pbproto::CookingBattleRoundInfo>> copy;
  for (const auto& [key, rounds] : Record) {
    std::vector<pbproto::CookingBattleRoundInfo>& held = copy[key];
    held.reserve(rounds.size());
    // Copied round by round, so a screen that sorts or clears its result does not touch Record.
    for (const pbproto::CookingBattleRoundInfo& round : rounds) held.push_back(net::ProtobufHelper::DeepCopy(round));
  }
  return copy;
}

// ---- the helper ----

CuisineMatchData* CuisineMatchHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Null without a default agent; the callers here check for it before using the node.
  return agent ? &agent->Get<CuisineMatchData>() : nullptr;
}

void CuisineMatchHelper::SendShowRecordRequest(std::int32_t activityId, std::int32_t turn, const std::string& BattleUid) {
  // Stored before the request goes out, so the answer can be matched however soon it arrives.
  ShowBattleUID = BattleUid;
  pbproto::CookingRecordRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  req.BattleUid = BattleUid;
  SendOnMain(req);
}

void CuisineMatchHelper::SendUpDishRequest(std::int32_t activityId, std::int32_t turn,
                                           const std::vector<pbproto::DishInfo>& info) {
  pbproto::CookingMatchRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  req.infoList = info;
  SendOnMain(req);
}

bool CuisineMatchHelper::ShowRed() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  const CuisineData& cooking = agent->Get<CuisineData>();
  const CuisineMatchData& match = agent->Get<CuisineMatchData>();
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // Both borders are included: the dot may show at the very second of BattleStartTime and still at
  // EndTime.
  if (!cooking.cookingInfo || cooking.cookingInfo->EndTime < now || now < match.BattleStartTime) return false;
  std::int32_t own = 0;
  for (const auto& [pos, info] : match.Entrant) {
    if (player::PlayerDetailHelper::IsMe(*agent, info.Pid)) ++own;
  }
  // With a maximum of 3, two own seats leave room for another dish and three do not. Without a
  // dish in hand there is nothing to enter, so the dot stays off.
  return own < config::ParameterTable::CookingMaxPlayer && !cooking.dishInfo.empty();
}

std::string CuisineMatchHelper::RecordKey(std::int32_t seasonId, std::int32_t index) {
  // Season 41 and battle 7 give "CuisineMatch_41_7". Changing this form would make battles already
  // seen count as new.
  return std::string(Key) + std::to_string(seasonId) + "_" + std::to_string(index);
}

bool CuisineMatchHelper::ShowRecordRed(std::int32_t seasonId) {
  const CuisineMatchData* data = Data();
  if (!data) return false;
  for (const pbproto::CookingBattleBriefInfo& battle : data->BattleRecord) {
    // A missing mark reads as 0, so a battle counts as unseen until SetRecord writes 1. The first
    // unseen one settles the answer.
    if (player::UserLocalStorageHelper::GetInt(RecordKey(seasonId, battle.Index), 0) == 0) return true;
  }
  return false;
}

void CuisineMatchHelper::SetRecord(std::int32_t seasonId, std::int32_t index) {
  // The mark is written before the bit is raised, so a screen reacting to the bit already reads
  // the new value. It is stored even when there is no node.
  player::UserLocalStorageHelper::SetInt(RecordKey(seasonId, index), 1, core::DataValidityType::Permanent);
  if (CuisineMatchData* data = Data()) data->SetDirty(CuisineMatchFlag::RefreshRed);
}

}  // namespace activity

// Hooks the handlers up to the pushes named by their parameter types. Nothing else in this file
// calls them, so a new handler has to be listed here as well.
NET_PROTO_EVENTS(activity::CuisineMatchData, &activity::CuisineMatchData::CuisineMatchSimpleEvent,
                 &activity::CuisineMatchData::CuisineMatchEvent, &activity::CuisineMatchData::CuisineRecordEvent,
                 &activity::CuisineMatchData::CuisineRecordSimpleEvent, &activity::CuisineMatchData::CuisineBattleRecordEvent)
