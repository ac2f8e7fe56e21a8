// The championship as the server pushed it, in four preloaded nodes:
// - ChampData: the season's times, the player's score and sign-up, today's counters, the bet of
//   the current round, the claimed degree rewards, the taking-part regions, the rewards of the
//   last championship fight, and the two one-shot list answers (bet history, worship list);
// - ChampPlayerData: the bracket, the stage, the round open for betting and its new-bet flag;
// - ChampHotData: the bets placed on and the worships received by each player;
// - ChampBetData: the player's latest settled bet.
// Times are Unix seconds of the server clock, widened from the wire's uint32 (never negative).
//
//   auto& champ = agent.Get<contest::ChampData>();
//   if (champ.IsDirty()) Show();                                        // a screen, each frame
//   auto& bracket = agent.Get<contest::ChampPlayerData>();
//   if (bracket.IsDirty(contest::ChampRefreshType::BetOpen)) ...;
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DirtyData.h"
#include "core/GameDataNode.h"
#include "net/messages/champ.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"

namespace contest {

// One-shot receivers of the bet history and of the worship list.
using ChampGuessHistoryInfosEvent = std::function<void(const std::vector<pbproto::ChampBetHistoryInfo>&)>;
using ChampFetchWorshipRankEvent = std::function<void(const std::vector<pbproto::ChampPlayerInfo>&)>;

// The receivers waiting for one list answer: every one is called with the next answer, then all
// are dropped. Add gives a handle for Remove.
template <class Callback>
class ChampOneShotEvent {
 public:
  std::int32_t Add(Callback callBack) {
    if (!callBack) return 0;
    entries_.push_back({++lastHandle_, std::move(callBack)});
    return lastHandle_;
  }
  bool Remove(std::int32_t handle) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->handle == handle) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  bool Empty() const { return entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }
  // Takes the receivers off first (one may ask again from inside its call), then calls them in order.
  template <class List>
  void Fire(const List& list) {
    std::vector<Entry> waiting;
    waiting.swap(entries_);
    for (Entry& e : waiting) e.callBack(list);
  }

 private:
  struct Entry {
    std::int32_t handle;
    Callback callBack;
  };
  std::vector<Entry> entries_;
  std::int32_t lastHandle_ = 0;
};

class ChampData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  bool isSignUp = false;
  std::int64_t startTime = 0;
  std::int64_t signUpEndTime = 0;
  std::int64_t qualifierEndTime = 0;
  std::int64_t roundStartTime = 0;
  // The next round's fight time: the end of the current betting window.
  std::int64_t champEndTime = 0;
  std::int64_t champFinishedTime = 0;
  std::int32_t todayWorshipNum = 0;
  std::int32_t RoundBetNum = 0;
  // The player bet on in the current round; empty when no bet.
  std::string RoundBetId;
  std::int32_t SeasonId = 0;
  std::int64_t maxScore = 0;
  std::int64_t score = 0;
  std::vector<std::int32_t> receiveDegreeRewards;
  // Qualifier fights made today.
  std::int32_t battleNum = 0;
  core::MutableDirtyData<std::vector<std::int32_t>> ServerList;
  std::vector<pbproto::RegionInfo> regionInfos;

  ChampOneShotEvent<contest::ChampGuessHistoryInfosEvent> ChampGuessHistoryInfosEvent;
  ChampOneShotEvent<contest::ChampFetchWorshipRankEvent> ChampFetchWorshipRankEvent;

  void OnChampInfoNotify(const pbproto::ChampInfoNotify& msg);
  void OnChampWorshipNotify(const pbproto::ChampWorshipRankNotify& msg);
  void OnChampGuessHistoryNotify(const pbproto::ChampBetHistoryNotify& msg);
  void OnChampQualityCombatResultNotify(const pbproto::ChampQualifyCombatResultNotify& msg);
  void ChampRegionIdListNotify(const pbproto::ChampRegionIdListNotify& msg);
  // Keeps the rewards of a championship fight (show type ItemShowChamp); other pushes are ignored.
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg);

  // Makes callBack the receiver of every region-list answer and asks for the list.
  void ReqServerList(std::function<void()> callBack);
  // The kept fight rewards, handed out once; none when nothing is kept.
  std::optional<std::vector<pbproto::ItemShowInfo>> TakeRewards();

  // Before a login: every value belongs to the account that leaves.
  void OnReset() override;

 protected:
  void OnClearDirty() override { ServerList.ClearDirty(); }

 private:
  std::optional<std::vector<pbproto::ItemShowInfo>> _rewards;
  std::function<void()> _serverListEvent;
};

// The marks of ChampPlayerData: Player (0) marks the node without a mask bit.
enum class ChampRefreshType : std::int32_t { Player = 0, Bet = 1, BetOpen = 2 };

class ChampPlayerData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  // Every round of the schedule: Round32 .. Round2 (each in message order), then the final.
  const std::vector<pbproto::ChampRoundInfo>& GroupInfo() const { return _groupInfo; }
  pbproto::ChampStageType CurStageType() const { return _curStageType; }
  // The round open for betting; null when none.
  const pbproto::ChampRoundInfo* BetRoundInfo() const { return _betRoundInfo ? &*_betRoundInfo : nullptr; }
  // GroupId + 10 x Id + 100 x RoundType of the bet round; -1 when none.
  std::int32_t BetRoundId() const;
  static std::int32_t RoundIdOf(const pbproto::ChampRoundInfo& round);

  bool isBetOpen = false;

  void OnChampScheduleNotify(const pbproto::ChampScheduleNotify& msg);

  // A bet round was announced, not yet acknowledged, and is still the bet round.
  bool HasNewBetFlag() const;
  void ClearNewBetFlag() { _newBetFlag = false; }
  // The betting screen has shown the announced round.
  void ResetBetOpen();

  // Before a login: the bracket and every announcement belong to the account that leaves.
  void OnReset() override;

 private:
  void IsNewBet();

  std::vector<pbproto::ChampRoundInfo> _groupInfo;
  pbproto::ChampStageType _curStageType = pbproto::ChampStageType::SignUp;
  std::optional<pbproto::ChampRoundInfo> _betRoundInfo;
  std::int32_t _betRoundId = -1;
  bool _newBetFlag = false;
};

class ChampHotData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::ChampPlayerHotData> playerHoteDataList;

  void OnChampPlayerHotDataNotify(const pbproto::ChampPlayerHotDataNotify& msg);
  void OnReset() override;
};

class ChampBetData : public core::GameDataNode, public core::IPreloadNode {
 public:
  bool betSuccess = false;
  std::string winnerPid;
  // The two players of the settled pairing: left, then right.
  std::vector<pbproto::ChampPlayerInfo> playerInfos;
  // The currency won (positive) or lost (negative).
  std::int64_t valueDelta = 0;

  void OnBetResultNotify(const pbproto::ChampBetResultNotify& msg);
  void OnReset() override;
};

}  // namespace contest
