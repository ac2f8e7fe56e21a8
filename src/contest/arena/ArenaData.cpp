/*
 * Holds the arena values the server pushes and derives from them what the screens ask for: the
 * state, the free challenges and whether a daily award waits. The net events registered at the end
 * feed the three handlers. The state is worked out from the server clock whenever it is asked for,
 * so it moves on without a push. A single slot holds whoever waits for a challenge list: a new
 * request displaces the old receiver, and a matched push empties the slot and calls it.
 */
#include "contest/arena/ArenaData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "config/ArenaDailyChallengeTable.h"
#include "config/rules/Contest.h"
#include "core/Refusal.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace contest {

void ArenaData::HandleNotify(const pbproto::ArenaInfoNotify& msg) {
  // A push without its payload changes nothing and leaves the node's dirty mark alone.
  if (CORE_REFUSED(!msg.ArenaInfo, "an arena push without its arena")) return;
  const pbproto::ArenaInfo& info = *msg.ArenaInfo;
  TodayChallengeNum.SetValue(info.TodayChallengeNum);
  ReadyDrawID.SetValue(info.ReadyDrawID);
  StartTime.SetValue(info.StartTime);
  EndTime.SetValue(info.EndTime);
  EndShowTime.SetValue(info.EndShowTime);
  ChallengePoint.SetValue(info.ChallengePoint);
  ServerList.SetValue(info.RegionList);
  regionInfos = info.RegionInfoList;
  Turn.SetValue(info.Turn);
  // The screens redraw on every arena push, also one that repeats the held values.
  SetDirty();
}

void ArenaData::HandleMatchedNotify(const pbproto::ArenaMatchedInfoNotify& msg) { FireChallengeListEvent(&msg.InfoList); }

void ArenaData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg) {
  if (msg.showType != pbproto::ItemShowType::ItemShowArena) return;
  // Replaces the kept rewards instead of adding to them, so only the last arena push counts.
  _rewards = msg.infoList;
}

std::vector<pbproto::ItemShowInfo> ArenaData::TakeRewards() {
  std::vector<pbproto::ItemShowInfo> out;
  // The swap empties the member, so a second call returns nothing until new rewards arrive.
  out.swap(_rewards);
  return out;
}

void ArenaData::ReplaceChallengeListEvent(ChallengeListEvent callBack) {
  ChallengeListEvent old = std::move(_challengeListEvent);
  // A moved-from std::function has an unspecified content, so the slot is cleared explicitly
  // before the old receiver runs.
  _challengeListEvent = nullptr;
  if (old) old(nullptr);
  _challengeListEvent = std::move(callBack);
}

void ArenaData::FireChallengeListEvent(const std::vector<pbproto::ArenaMatchedPlayerInfo>* list) {
  // Off the node first: a receiver that asks again from inside the call stays waiting.
  ChallengeListEvent callBack = std::move(_challengeListEvent);
  _challengeListEvent = nullptr;
  if (callBack) callBack(list);
}

// The start is inclusive and the end exclusive: with 100 and 200, the clock at 99 gives Ready, 100
// and 199 give Challenge, 200 gives End. Before the first push both times are 0, which gives End.
contest::ArenaState ArenaData::CheckState() {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  contest::ArenaState next = contest::ArenaState::End;
  if (now < StartTime.Value()) {
    next = contest::ArenaState::Ready;
  } else if (now < EndTime.Value()) {
    next = contest::ArenaState::Challenge;
  }
  // The node is marked only when the state really moved, so asking in every frame does not cause a
  // redraw in every frame.
  if (ArenaState.SetValue(next)) SetDirty();
  return ArenaState.Value();
}

std::int64_t ArenaData::StateTargetTime(contest::ArenaState state) const {
  switch (state) {
    case contest::ArenaState::Ready:
      return StartTime.Value();
    case contest::ArenaState::Challenge:
      return EndTime.Value();
    case contest::ArenaState::End:
      break;
  }
  return EndShowTime.Value();
}

std::int32_t ArenaData::GetChallengeState() {
  switch (CheckState()) {
    case contest::ArenaState::Ready:
      return 0;
    case contest::ArenaState::Challenge:
      // With 2 free challenges a day, counts 0 and 1 give 1, and a count of 2 gives 2.
      return HasFreeChallengeTimes() ? 1 : 2;
    case contest::ArenaState::End:
      break;
  }
  return 3;
}

bool ArenaData::HasFreeChallengeTimes() const { return TodayChallengeNum.Value() < config::ParameterTable::ArenaFreeNumPerDay; }

std::int32_t ArenaData::FreeChallengeTimesLeft() const {
  // In 64 bits: the server's count may lie at either end of the int.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{config::ParameterTable::ArenaFreeNumPerDay} - TodayChallengeNum.Value(), 0,
                               std::numeric_limits<std::int32_t>::max()));
}

// Looks for a milestone above the claimed one and within the points. With milestones 3 and 6,
// claimed 3 and 6 points, the row 3 fails the first test and the row 6 passes both. Every row is
// tested, so their order does not matter.
bool ArenaData::HasDailyAwardToReceive() const {
  const std::int32_t claimed = ReadyDrawID.Value();
  const std::int32_t points = ChallengePoint.Value();
  for (const config::ArenaDailyChallenge& row : config::ArenaDailyChallengeTable::Instance().RawData()) {
    if (claimed < row.ChallengeNum && row.ChallengeNum <= points) return true;
  }
  return false;
}

// Each dirty-tracked value has to be listed here, or it would still report a change after the node
// was cleared. regionInfos is a plain vector and has no mark.
void ArenaData::OnClearDirty() {
  TodayChallengeNum.ClearDirty();
  ReadyDrawID.ClearDirty();
  StartTime.ClearDirty();
  EndTime.ClearDirty();
  ArenaState.ClearDirty();
  EndShowTime.ClearDirty();
  ChallengePoint.ClearDirty();
  ServerList.ClearDirty();
  Turn.ClearDirty();
}

void ArenaData::OnReset() {
  GameDataNode::OnReset();
  for (core::MutableDirtyData<std::int32_t>* v : {&TodayChallengeNum, &ReadyDrawID, &ChallengePoint}) {
    v->Clear();
    // Clearing a value may itself count as a change, so the mark is removed afterwards.
    v->ClearDirty();
  }
  for (core::MutableDirtyData<std::int64_t>* v : {&StartTime, &EndTime, &EndShowTime, &Turn}) {
    v->Clear();
    v->ClearDirty();
  }
  ServerList.Clear();
  ServerList.ClearDirty();
  ArenaState.Clear();
  ArenaState.ClearDirty();
  regionInfos.clear();
  // Dropped unanswered: the screen that waited belongs to the session that ended.
  _challengeListEvent = nullptr;
  _rewards.clear();
}

}  // namespace contest

NET_PROTO_EVENTS(contest::ArenaData, &contest::ArenaData::HandleNotify, &contest::ArenaData::HandleMatchedNotify,
                 &contest::ArenaData::ItemShowNotifyEvent)
