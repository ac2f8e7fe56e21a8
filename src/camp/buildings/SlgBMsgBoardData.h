// The message boards of players' bases: the player's own board and every board fetched, the
// player's likes and messages on other boards, its own like count and the like counts of other
// players as the player-detail node last merged them (CachePlayerInfos). SlgBMsgBoardHelper holds the
// board's rules and requests.
//
//   camp::SlgBMsgBoardHelper::RequestPlayerMsgBoardInfos(agent, uid);      // before showing a board
//   if (camp::SlgBMsgBoardHelper::CheckCanLeaveMsg(agent, uid, clanUid)) ...
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/msgboard.pb.h"
#include "net/messages/player.pb.h"

namespace core {
class GameAgentBase;
}

namespace camp {

class SlgBMsgBoardData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The dirty marks; the same values name the board kinds of the screens.
  enum class Flag : std::int32_t { None = 1, SelfBoard = 2, OtherBoard = 4, Record = 8 };

  void OnMyMsgBoardNotify(const pbproto::PlayerMyMsgBoardNotify& msg);
  void OnTheirMsgBoardNotify(const pbproto::PlayerTheirMsgBoardNotify& msg);
  void SendReq(const pbproto::MsgBoardRequest& req);
  // The board of the uid, or none (logged).
  pbproto::PlayerMsgBoardInfo* GetBoardInfo(const std::string& uid);
  // The record of the target, or none (logged).
  const pbproto::PlayerMsgBoardRecord* GetRecord(const std::string& targetUID) const;
  void OnReset() override;

  // A like sent before its answer: its local +1 is taken back when the next own-board push still
  // says the board is not liked (the server refused it).
  void AddPendingLike(const std::string& uid) { _pendingLikes.insert(uid); }
  // A like sent to the uid's board still waits for the own-board push.
  bool HasPendingLike(const std::string& uid) const { return _pendingLikes.count(uid) > 0; }

  std::map<std::string, pbproto::PlayerDetailInfo> CachePlayerInfos;
  std::uint64_t _likeCount = 0;

 private:
  std::map<std::string, pbproto::PlayerMsgBoardInfo> _boardInfos;
  std::map<std::string, pbproto::PlayerMsgBoardRecord> _records;
  std::set<std::string> _pendingLikes;
};

class SlgBMsgBoardHelper {
 public:
  using Agent = core::GameAgentBase;
  static pbproto::PlayerMsgBoardInfo* GetPlayerMsgBoardInfos(Agent& agent, const std::string& uid);
  static std::string GetAnnouncement(Agent& agent, const std::string& uid);
  static std::vector<pbproto::MsgBoardInfo>* GetSMsgBoardMsgList(Agent& agent, const std::string& uid);
  static bool GetLimitType(Agent& agent, const std::string& uid);
  static bool IsLiked(Agent& agent, const std::string& uid);
  static bool IsTodayLeaveMsg(Agent& agent, const std::string& uid);
  static std::uint64_t GetSelfLikeNum(Agent& agent);
  static std::uint64_t GetPlayerLocalPopNumber(Agent& agent, const std::string& uid);
  static void LocalAddPlayerLikeNumber(Agent& agent, const std::string& uid);
  // A friend, or a clan mate: the player has a clan and it is the owner's.
  static bool CheckPermission(Agent& agent, const std::string& uid, const std::string& clanUid);
  // Whether the player may write on the board now; a refusal shows its tip (none while the board
  // has not arrived).
  static bool CheckCanLeaveMsg(Agent& agent, const std::string& uid, const std::string& clanUid);
  // The day of a Unix second in the device's zone as "yyyy-MM-dd".
  static std::string FormatDate(std::uint32_t unixTimestampSeconds);

  static void RequestPlayerMsgBoardInfos(Agent& agent, const std::string& uid);
  static void SubmitMsgBoardAnnouncement(Agent& agent, const std::string& ann);
  static void SubmitMsg(Agent& agent, const std::string& uid, const std::string& content);
  static void DeletePlayerMsg(Agent& agent, const std::string& uid, const std::string& msgId);
  static void LikeMsgBoardAnnouncement(Agent& agent, const std::string& uid);
  static void ChangeSelfMsgBoardLimit(Agent& agent, std::int32_t type);

  // Text lengths in 16-bit text units, and a text cut to at most that many.
  static std::size_t TextUnits(const std::string& text);
  static std::string CutToUnits(const std::string& text, std::size_t units);
  static bool IsBlank(const std::string& text);
};

}  // namespace camp
