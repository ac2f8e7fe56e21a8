/*
 * Caches message boards by owner uid and the player's own like and message records by target uid,
 * and offers static helpers that read this cache or send requests. Requests return no answer;
 * boards and records enter through the two push handlers, which raise different dirty flags. Likes
 * are counted locally ahead of the server, and the next own-board push settles them against the
 * merged records. The text helpers at the end work on UTF-8 bytes but measure in 16-bit units.
 */
#include "camp/buildings/SlgBMsgBoardData.h"

#include <ctime>

#include "camp/buildings/CampServices.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "platform/engine/Debug.h"
#include "player/PlayerData.h"

namespace camp {

// ---- SlgBMsgBoardData ----

void SlgBMsgBoardData::OnMyMsgBoardNotify(const pbproto::PlayerMyMsgBoardNotify& msg) {
  platform::Debug::Log("received my Msg Board Data");
  // Merged before the pending likes are checked, because that check reads IsLike from the records
  // as this push leaves them.
  core::GameDataNodeHelper::AddOrUpdate(_records, msg.records, msg.isInit,
                                        [](const pbproto::PlayerMsgBoardRecord& r) { return r.TargetPlayerUid; });
  // A like the server did not take is taken back from the local count.
  for (const std::string& uid : _pendingLikes) {
    auto record = _records.find(uid);
    // A confirmed like keeps its local +1. Otherwise a count raised from 7 to 8 goes back to 7,
    // and the test for more than 0 stops it from dropping below zero.
    if (record != _records.end() && record->second.IsLike) continue;
    auto cached = CachePlayerInfos.find(uid);
    if (cached != CachePlayerInfos.end() && cached->second.popularity > 0) --cached->second.popularity;
  }
  // Confirmed or not, each like is settled by one push; a uid left here could be subtracted again
  // by the next.
  _pendingLikes.clear();
  _likeCount = msg.popularity;
  // The records and the like count above are taken even when the board itself is absent.
  if (msg.info) {
    _boardInfos.insert_or_assign(msg.info->PlayerUid, *msg.info);
  } else {
    platform::Debug::LogError("[SlgBMsgBoardData] own board push without its board");
  }
  SetDirty(Flag::SelfBoard);
}

void SlgBMsgBoardData::OnTheirMsgBoardNotify(const pbproto::PlayerTheirMsgBoardNotify& msg) {
  platform::Debug::Log("received other Msg Board Data");
  // Without the board there is no uid to store it under, so nothing changes and no dirty flag is
  // raised.
  if (!msg.info) {
    platform::Debug::LogError("[SlgBMsgBoardData] board push without its board: dropped");
    return;
  }
  _boardInfos.insert_or_assign(msg.info->PlayerUid, *msg.info);
  SetDirty(Flag::OtherBoard);
}

void SlgBMsgBoardData::SendReq(const pbproto::MsgBoardRequest& req) {
  core::GameAgentBase* owner = agent.Get();
  // With no owning agent there is no connection to reach, and the request is dropped silently.
  if (!owner) return;
  net::NetProtoBridge::Send(owner->Get<net::NetClientNode>().mainConn, req);
}

// The pointer leads into the stored map entry, so edits through it change the cache. A later push
// for the same uid overwrites that entry in place; OnReset destroys it.
pbproto::PlayerMsgBoardInfo* SlgBMsgBoardData::GetBoardInfo(const std::string& uid) {
  auto it = _boardInfos.find(uid);
  if (it == _boardInfos.end()) {
    platform::Debug::Log("No board info found for uid = " + uid);
    return nullptr;
  }
  return &it->second;
}

const pbproto::PlayerMsgBoardRecord* SlgBMsgBoardData::GetRecord(const std::string& targetUID) const {
  auto it = _records.find(targetUID);
  if (it == _records.end()) {
    platform::Debug::Log("No record info found for target uid = " + targetUID);
    return nullptr;
  }
  return &it->second;
}

void SlgBMsgBoardData::OnReset() {
  GameDataNode::OnReset();
  _boardInfos.clear();
  _records.clear();
  _pendingLikes.clear();
}

// ---- SlgBMsgBoardHelper ----

namespace detail_SlgBMsgBoardData {

SlgBMsgBoardData& Board(core::GameAgentBase& agent) { return agent.Get<SlgBMsgBoardData>(); }

pbproto::MsgBoardRequest BoardRequest(pbproto::MsgBoardRequestType type) {
  pbproto::MsgBoardRequest req;
  req.reqType = type;
  return req;
}

}  // namespace detail_SlgBMsgBoardData

using detail_SlgBMsgBoardData::Board;
using detail_SlgBMsgBoardData::BoardRequest;

pbproto::PlayerMsgBoardInfo* SlgBMsgBoardHelper::GetPlayerMsgBoardInfos(Agent& agent, const std::string& uid) {
  return Board(agent).GetBoardInfo(uid);
}

std::string SlgBMsgBoardHelper::GetAnnouncement(Agent& agent, const std::string& uid) {
  const pbproto::PlayerMsgBoardInfo* info = Board(agent).GetBoardInfo(uid);
  return info ? info->Announcement : std::string();
}

// Gives the cached list itself, not a copy. A new push for this board replaces its elements, so
// don't hold references to single messages across pushes.
std::vector<pbproto::MsgBoardInfo>* SlgBMsgBoardHelper::GetSMsgBoardMsgList(Agent& agent, const std::string& uid) {
  pbproto::PlayerMsgBoardInfo* info = Board(agent).GetBoardInfo(uid);
  return info ? &info->MsgList : nullptr;
}

// False also covers a board that has not arrived; use GetPlayerMsgBoardInfos to tell the two cases
// apart.
bool SlgBMsgBoardHelper::GetLimitType(Agent& agent, const std::string& uid) {
  const pbproto::PlayerMsgBoardInfo* info = Board(agent).GetBoardInfo(uid);
  return info && info->onlyFriend;
}

// No record for the target reads as not liked.
bool SlgBMsgBoardHelper::IsLiked(Agent& agent, const std::string& uid) {
  const pbproto::PlayerMsgBoardRecord* record = Board(agent).GetRecord(uid);
  return record && record->IsLike;
}

bool SlgBMsgBoardHelper::IsTodayLeaveMsg(Agent& agent, const std::string& uid) {
  const pbproto::PlayerMsgBoardRecord* record = Board(agent).GetRecord(uid);
  return record && record->IsSent;
}

std::uint64_t SlgBMsgBoardHelper::GetSelfLikeNum(Agent& agent) { return Board(agent)._likeCount; }

std::uint64_t SlgBMsgBoardHelper::GetPlayerLocalPopNumber(Agent& agent, const std::string& uid) {
  auto& cache = Board(agent).CachePlayerInfos;
  auto it = cache.find(uid);
  if (it == cache.end()) {
    platform::Debug::LogError("No find player info In local Cache");
    return 0;
  }
  return it->second.popularity;
}

// Raises the count of an already cached player and nothing more. It does not register the like as
// pending, so the rollback in OnMyMsgBoardNotify needs a separate AddPendingLike call.
void SlgBMsgBoardHelper::LocalAddPlayerLikeNumber(Agent& agent, const std::string& uid) {
  auto& cache = Board(agent).CachePlayerInfos;
  auto it = cache.find(uid);
  if (it == cache.end()) {
    platform::Debug::LogError("No find player info In local Cache");
    return;
  }
  ++it->second.popularity;
}

bool SlgBMsgBoardHelper::CheckPermission(Agent& agent, const std::string& uid, const std::string& clanUid) {
  // The friend check is a replaceable callback and may be unset; the decision then rests on the
  // clan alone.
  const auto& isFriend = CampServices::Get().isFriend;
  if (isFriend && isFriend(uid)) return true;
  // Two players without a clan are no clan mates.
  const std::string& own = agent.Get<player::PlayerData>().GetClanUID();
  return !own.empty() && own == clanUid;
}

std::string SlgBMsgBoardHelper::FormatDate(std::uint32_t unixTimestampSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixTimestampSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 become "2024-03-05"; D2 pads the
  // month and day to two digits.
  return core::CompositeFormat::Format("{0}-{1:D2}-{2:D2}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void SlgBMsgBoardHelper::RequestPlayerMsgBoardInfos(Agent& agent, const std::string& uid) {
  pbproto::MsgBoardRequest req = BoardRequest(pbproto::MsgBoardRequestType::MsgBoardEnterMsgBoard);
  req.SetTargetPlayerUid(uid);
  Board(agent).SendReq(req);
}

void SlgBMsgBoardHelper::SubmitMsgBoardAnnouncement(Agent& agent, const std::string& ann) {
  platform::Debug::Log("submit msg board announcement " + ann);
  pbproto::MsgBoardRequest req = BoardRequest(pbproto::MsgBoardRequestType::MsgBoardEditAnnouncement);
  req.SetContent(ann);
  Board(agent).SendReq(req);
}

void SlgBMsgBoardHelper::SubmitMsg(Agent& agent, const std::string& uid, const std::string& content) {
  pbproto::MsgBoardRequest req = BoardRequest(pbproto::MsgBoardRequestType::MsgBoardAdd);
  req.SetTargetPlayerUid(uid);
  req.SetContent(content);
  Board(agent).SendReq(req);
}

void SlgBMsgBoardHelper::DeletePlayerMsg(Agent& agent, const std::string& uid, const std::string& msgId) {
  pbproto::MsgBoardRequest req = BoardRequest(pbproto::MsgBoardRequestType::MsgBoardRemove);
  req.SetTargetPlayerUid(uid);
  req.SetMsgId(msgId);
  Board(agent).SendReq(req);
}

// Sends the request only; the local count and the pending mark are left to the caller.
void SlgBMsgBoardHelper::LikeMsgBoardAnnouncement(Agent& agent, const std::string& uid) {
  pbproto::MsgBoardRequest req = BoardRequest(pbproto::MsgBoardRequestType::MsgBoardLike);
  req.SetTargetPlayerUid(uid);
  Board(agent).SendReq(req);
}

void SlgBMsgBoardHelper::ChangeSelfMsgBoardLimit(Agent& agent, std::int32_t type) {
  pbproto::MsgBoardRequest req = BoardRequest(pbproto::MsgBoardRequestType::MsgBoardSaveSetting);
  // Any nonzero type is sent as true.
  req.SetboolParam(type != 0);
  Board(agent).SendReq(req);
}

// Counts at the lead byte of each UTF-8 character and skips continuation bytes (10xxxxxx). A
// one-byte "a", a two-byte "é" and a four-byte emoji give 1 + 1 + 2 = 4 units. The input is
// expected to be valid UTF-8.
std::size_t SlgBMsgBoardHelper::TextUnits(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;  // a code point beyond 16 bits takes two units
  }
  return units;
}

std::string SlgBMsgBoardHelper::CutToUnits(const std::string& text, std::size_t units) {
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;
    const std::size_t width = c >= 0xF0 ? 2 : 1;
    // The cut falls on a lead byte, so no character is split and the result may be shorter than
    // the limit. For "a", "é" and an emoji with a limit of 3, the emoji at byte 3 would make 4
    // units, so the first 3 bytes are returned, which is 2 units.
    if (used + width > units) return text.substr(0, i);
    used += width;
  }
  return text;
}

// Empty text counts as blank. Only ASCII whitespace is recognised, so a full-width space makes the
// text non-blank.
bool SlgBMsgBoardHelper::IsBlank(const std::string& text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
  }
  return true;
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBMsgBoardData, &camp::SlgBMsgBoardData::OnMyMsgBoardNotify,
                 &camp::SlgBMsgBoardData::OnTheirMsgBoardNotify)
