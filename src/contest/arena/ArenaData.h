// The player's arena as the server pushed it: today's challenges and challenge points, the
// highest daily milestone claimed, the turn's times and servers, the state computed from the
// server clock, the one receiver waiting for a challenge list and the rewards of the last
// arena fight until the result screen takes them.
//
//   auto& arena = agent.Get<contest::ArenaData>();
//   if (arena.TodayChallengeNum.isDirty()) RefreshCounter();       // a screen, each frame
//   switch (arena.GetChallengeState()) { case 1: ...; }             // 0 not started .. 3 ended
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/DirtyData.h"
#include "core/GameDataNode.h"
#include "net/messages/arena.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"

namespace contest {

enum class ArenaState : std::int32_t { Ready = 0, Challenge = 1, End = 2 };

// Called once with the matched opponents, or with null when no list came (a newer request
// displaced this receiver).
using ChallengeListEvent = std::function<void(const std::vector<pbproto::ArenaMatchedPlayerInfo>* list)>;

class ArenaData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  core::MutableDirtyData<std::int32_t> TodayChallengeNum;
  // The ChallengeNum of the highest daily milestone claimed; 0 when none.
  core::MutableDirtyData<std::int32_t> ReadyDrawID;
  // Unix seconds of the server clock; 0 until the server sent the arena.
  core::MutableDirtyData<std::int64_t> StartTime;
  core::MutableDirtyData<std::int64_t> EndTime;
  core::MutableDirtyData<std::int64_t> EndShowTime;
  core::MutableDirtyData<std::int32_t> ChallengePoint;
  // The region ids taking part.
  core::MutableDirtyData<std::vector<std::int32_t>> ServerList;
  core::MutableDirtyData<std::int64_t> Turn;
  // The merged-region groups shown beside the server list.
  std::vector<pbproto::RegionInfo> regionInfos;
  core::MutableDirtyData<contest::ArenaState> ArenaState;

  void HandleNotify(const pbproto::ArenaInfoNotify& msg);
  void HandleMatchedNotify(const pbproto::ArenaMatchedInfoNotify& msg);
  // Keeps the rewards of an arena fight (show type ItemShowArena); other pushes are ignored.
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg);

  // The kept rewards, handed out once; empty when none are kept.
  std::vector<pbproto::ItemShowInfo> TakeRewards();
  // Calls a waiting receiver with no list, then makes callBack the waiting one.
  void ReplaceChallengeListEvent(ChallengeListEvent callBack);
  // Takes the waiting receiver off the node, then calls it once with the list.
  void FireChallengeListEvent(const std::vector<pbproto::ArenaMatchedPlayerInfo>* list);
  bool HasChallengeListEvent() const { return static_cast<bool>(_challengeListEvent); }

  // The state by the server clock; marks the node dirty when it moved.
  contest::ArenaState CheckState();
  // The Unix time the state counts down to: StartTime, EndTime or EndShowTime.
  std::int64_t StateTargetTime(contest::ArenaState state) const;
  // 0 not started, 1 a free challenge left, 2 a challenge costs a ticket, 3 ended.
  std::int32_t GetChallengeState();
  bool HasFreeChallengeTimes() const;
  // Today's free challenges left, never below 0.
  std::int32_t FreeChallengeTimesLeft() const;
  // A daily milestone reached today and not claimed.
  bool HasDailyAwardToReceive() const;

  // Before a login: the state, the waiting receiver and the kept rewards belong to the account
  // that leaves.
  void OnReset() override;

 protected:
  void OnClearDirty() override;

 private:
  ChallengeListEvent _challengeListEvent;
  std::vector<pbproto::ItemShowInfo> _rewards;
};

}  // namespace contest
