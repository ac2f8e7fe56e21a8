// The championship's rules and requests: the season's time windows from ChampData, the score,
// rank and degree questions (the ChampDegreeReward rows of the current season), the bracket
// questions over ChampPlayerData, and every championship request. Requests are sent once on the
// main connection and wait for nothing; the answers arrive as pushes to the championship nodes.
// "Now" is the server clock in whole seconds.
//
//   if (contest::ChampHelper::InRoundDuration()) contest::ChampHelper::ReqFetchScheduleInfo();
//   contest::ChampHelper::ReqChampReceiveDegreeRewards(contest::ChampHelper::GetRewardRank());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ChampDegreeReward.h"
#include "contest/champ/ChampData.h"
#include "net/messages/champ.pb.h"

namespace contest {

class ChampHelper {
 public:
  // ---- Requests (the Pid fields carry the player's own uid, from the profile) ----
  static void SendSignUpRequest();
  static void SendWorshipRequest(const std::string& targetPid);
  // Adds callBack to the worship list's receivers, then asks for the list.
  static void SendGetWorshipInfoRequest(ChampFetchWorshipRankEvent callBack);
  static void SendChampBetRequest(const std::string& targetPid, const std::string& playerInfoName, std::int64_t num);
  // A qualifier fight: the server picks the opponent (Pid "0").
  static void ReqBattleStart();
  static void ReqChampReceiveDegreeRewards(std::int32_t id);
  // Adds callBack to the bet history's receivers, then asks for the history.
  static void RequestGuessRecordHistory(ChampGuessHistoryInfosEvent callBack);
  static void ReqFetchScheduleInfo();
  // Asks for the taking-part regions; each answer opens the server-choice screen (OpenServer).
  static void ReqServerList();
  static void OpenServer();

  // ---- Times (Unix seconds) and values of the nodes ----
  static std::int64_t SignUpEndTime();
  static std::int64_t QualityEndTime();
  static std::int64_t RoundStartTime();
  static std::int64_t ChampTime();
  static std::int64_t ChampFinishTime();
  static bool isSignUp();
  static std::string MyBetPid();
  static std::int32_t MyBetNum();
  static std::int32_t BattleNum();
  static std::int32_t SeasonId();
  static bool IsBetOpen();

  // roundStartTime <= now <= champFinishedTime - ChampCombatDuration.
  static bool InRoundDuration();
  // Before the rounds, and the player is in a pairing of the bracket.
  static bool IsRoundTurn();
  // qualifierEndTime <= now <= champFinishedTime.
  static bool IsInBetRound();

  // ---- Score, rank and degrees ----
  static std::int64_t GetScore();
  // The player's own championship score rank (RankChampScore); 0 before its answer.
  static std::int32_t GetRank();
  // The degree rows of the season the championship runs, in table order.
  static const std::vector<const config::ChampDegreeReward*>& SeasonDegrees();
  // The degree the score has reached; the lowest one below every threshold; null without rows.
  static const config::ChampDegreeReward* GetRankByScore(std::int64_t score);
  // The first degree reached by the best score and not claimed; 0 when none.
  static std::int32_t GetRewardRank();
  // The highest degree reached by the best score; 0 when none.
  static std::int32_t GetMaxRank();

  // ---- The bracket ----
  // A pairing holds the player only when both its sides are present and one is the player.
  static bool Contains(const pbproto::ChampRoundInfo& round, const std::string& uid);
  static const pbproto::ChampRoundInfo* GetGroupInfo(std::int32_t groupId, std::int32_t id, pbproto::ChampCombatRoundType type);
  // The pairing of the furthest round the player reached; null when none.
  static const pbproto::ChampRoundInfo* GetMyLastRoundInfo(const std::string& uid);
  // The player's group (the final's pairing aside) is groupID.
  static bool HasMyRoundInfo(const std::string& uid, std::int32_t groupID);
  static bool HadBattleData(pbproto::ChampCombatRoundType type);
  // The total bet on a player this round.
  static std::int64_t GetBetNum(const std::string& pid);
};

}  // namespace contest
