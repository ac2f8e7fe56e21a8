// The cooking contest's player state: the current match, the occupied seats, the player's battle
// list and the rounds of one recorded battle; CuisineMatchHelper sends the contest requests, keeps
// the "record seen" marks and answers the contest entry's red dots.
//
//   activity::CuisineMatchHelper::SendUpDishRequest(row.ActivityID, row.Turn, {dish});
//   if (data.IsDirty(activity::CuisineMatchFlag::CallMatch)) Refresh();   // RefreshRed too
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/cooking.pb.h"

namespace activity {

enum class CookingBattleStateType : std::int32_t {
  CookingBattleStateClosed = 0,
  CookingBattleStateWait = 1,
  CookingBattleStateBattle = 2,
};

// CallMatch and RefreshRed are one bit: a screen polling one sees the other.
enum class CuisineMatchFlag : std::int32_t {
  None = 0,
  Base = 1,
  ShowRecord = 2,
  CallRecord = 4,
  Record = 8,
  CallMatch = 16,
  RefreshRed = 16,
};

class CuisineMatchData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void CuisineMatchSimpleEvent(const pbproto::CookingBattleMatchSimpleNotify& n);
  void CuisineMatchEvent(const pbproto::CookingBattleMatchNotify& n);
  void CuisineRecordEvent(const pbproto::CookingRecordNotify& n);
  void CuisineRecordSimpleEvent(const pbproto::CookingRecordSimpleNotify& n);
  void CuisineBattleRecordEvent(const pbproto::CookingBattleRecordNotify& n);
  // Before a game login: everything of the account is emptied (a silent relogin runs no reset).
  void OnReset() override;

  const std::map<std::int32_t, pbproto::CookPlayerInfo>& GetEntrant() const { return Entrant; }
  const std::vector<pbproto::CookingBattleBriefInfo>& GetBattleRecord() const { return BattleRecord; }
  // The battle uid of the last short record; none before one arrived.
  std::optional<std::string> GetBattleUid() const;
  // A copy the screens may change freely: each round a deep copy through its wire form.
  std::map<std::int32_t, std::vector<pbproto::CookingBattleRoundInfo>> GetRecord() const;

  std::int32_t CurIndex = 0;
  CookingBattleStateType _State = CookingBattleStateType::CookingBattleStateClosed;
  std::int64_t BattleStartTime = 0;
  std::int64_t EndTime = 0;
  std::int64_t MatchCount = 0;
  std::map<std::int32_t, pbproto::CookPlayerInfo> Entrant;
  std::vector<pbproto::CookingBattleBriefInfo> BattleRecord;
  std::map<std::int32_t, std::vector<pbproto::CookingBattleRoundInfo>> Record;
  std::optional<pbproto::CookingRecordSimpleNotify> RecordSimple;

  using GameDataNode::SetDirty;
};

class CuisineMatchHelper {
 public:
  static constexpr const char* Key = "CuisineMatch_";
  // The battle uid of the last record request: the records screen's test that a ShowRecord
  // change answers its own request.
  static inline std::string ShowBattleUID;

  static CuisineMatchData* Data();
  static void SendShowRecordRequest(std::int32_t activityId, std::int32_t turn, const std::string& BattleUid);
  static void SendUpDishRequest(std::int32_t activityId, std::int32_t turn, const std::vector<pbproto::DishInfo>& info);
  // The cooking activity runs, the contest has started, the player holds fewer than
  // CookingMaxPlayer seats and at least one dish.
  static bool ShowRed();
  // A battle of the list not yet marked seen in `seasonId`.
  static bool ShowRecordRed(std::int32_t seasonId);
  // Marks battle `index` of `seasonId` seen (per user, permanent) and raises RefreshRed.
  static void SetRecord(std::int32_t seasonId, std::int32_t index);
  static std::string RecordKey(std::int32_t seasonId, std::int32_t index);
};

}  // namespace activity
