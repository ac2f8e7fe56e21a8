/*
 * Keeps rallies and castle assistance in step with server pushes and sends the player's requests
 * about them. Pushes enter through the handlers listed at the end of the file. The rally lists and
 * the by-id map hold separate copies of the same records, so a change has to reach both. The red
 * dot compares the current rally ids with the seen ids kept in local storage. The request helpers
 * fill a message and send it without touching the local data, which changes when a push comes in.
 */
#include "worldmap/model/SlgAssembleData.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/Refusal.h"
#include "core/ServerNumber.h"
#include "data/params/HomeHousekeeper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/slgworld.pb.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/LogHelper.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

namespace detail_SlgAssembleData {

// Uses the main connection. Without a default agent the message is dropped and the caller is not
// told.
void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

// Falls back to an empty id when there is no agent, so callers need no check of their own.
std::string SelfUid() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerData>().info.playerUid : std::string();
}

// Returns the list's end for an unknown id, so test the result before using it; the first match
// wins.
template <class List>
typename List::iterator FindById(List& list, const std::string& id) {
  return std::find_if(list.begin(), list.end(), [&](const pbproto::SlgMobilizeInfo& t) { return t.Id == id; });
}

// A rally that is not in this list is passed over, so the caller can try both lists without
// knowing which one holds it. The count and the id list are separate fields, and both have to be
// changed.
void RemoveMember(std::vector<pbproto::SlgMobilizeInfo>& list, const std::string& teamID, const std::string& roleID) {
  auto it = FindById(list, teamID);
  if (it == list.end()) return;
  it->MemberCount = core::ServerNumber::HeldDifference(it->MemberCount, 1);  // the server's count may be the int minimum
  auto member = std::find(it->MemberList.begin(), it->MemberList.end(), roleID);
  if (member != it->MemberList.end()) it->MemberList.erase(member);
}

}  // namespace detail_SlgAssembleData

// ---- SlgAssembleData ----

SlgAssembleData::SlgAssembleData() : AssembleTimes{5, 10, 30, 60} {}

// The push replaces one whole list, chosen by its Ignore flag, and overwrites the by-id records of
// the rallies it names. Records it does not name stay until RemoveTeam or Clear.
void SlgAssembleData::OnSlgMobilizeListNotify(const pbproto::SlgMobilizeListNotify& message) {
  (message.Ignore ? _ignoreTeamList : _teamList) = message.List;
  for (const pbproto::SlgMobilizeInfo& team : message.List) _dicAssembleID2TeamInfo[team.Id] = team;
  SetDirty(SlgAssembleDataDirty::Normal);
  // Receiving a list counts as having seen it, so this puts the red dot out.
  RecordRedDot();
  RefreshRedDot();
}

// Updates the by-id record and then the copy in a list, trying the rally list before the ignored
// one. A rally in neither list is kept by id only: GetTeamInfoById finds it, but no list gains an
// entry.
void SlgAssembleData::OnSlgMobilizeDetailNotify(const pbproto::SlgMobilizeDetailNotify& message) {
  // Info is optional in the message and is dereferenced on the next line, so a push without it
  // stops here.
  if (CORE_REFUSED(!message.Info, "a mobilisation push without its details")) return;
  const pbproto::SlgMobilizeInfo& info = *message.Info;
  _dicAssembleID2TeamInfo[info.Id] = info;
  auto it = detail_SlgAssembleData::FindById(_teamList, info.Id);
  if (it != _teamList.end()) {
    *it = info;
  } else {
    auto ignored = detail_SlgAssembleData::FindById(_ignoreTeamList, info.Id);
    if (ignored != _ignoreTeamList.end()) *ignored = info;
  }
  SetDirty(SlgAssembleDataDirty::Normal);
}

// Keyed by rally and then by player: a repeated push for the same member overwrites the earlier
// one, and the first member of a rally creates its inner map.
void SlgAssembleData::OnSlgMobilizeMemberDetailNotify(const pbproto::SlgMobilizeMemberDetailNotify& message) {
  _dicRoleID2RoleInfo[message.MobilizationId][message.PlayerId] = message;
  SetDirty(SlgAssembleDataDirty::Normal);
}

void SlgAssembleData::OnSlgMobilizeOperatorNotify(const pbproto::SlgMobilizeOperatorNotify& message) {
  using Op = pbproto::SlgMobilizeOperatorType;
  switch (message.Operator) {
    // Ignoring a rally and cancelling that both remove it outright instead of moving it between
    // the lists; a later list push decides which list it is in.
    case Op::MobilizationDismiss:
    case Op::MobilizationIgnore:
    case Op::MobilizationIgnoreCancel:
      RemoveTeam(message.MobilizationId);
      break;
    case Op::MobilizationQuit:
      // A quit is taken as the player's own, so the id comes from the local player data, while a
      // kick-out names its member in the message.
      RemovePerson(message.MobilizationId, detail_SlgAssembleData::SelfUid());
      break;
    case Op::MobilizationKickOut:
      RemovePerson(message.MobilizationId, message.PlayerId());
      break;
    default:
      break;
  }
}

void SlgAssembleData::OnSlgMobilizePlayerBaseNotify(const pbproto::SlgMobilizePlayerBaseNotify& message) {
  _ignoreEndTime = message.BlockEnd;
}

// An Init push replaces the current ids, and later pushes add or delete single ones. With A and B
// held, a Delete push for A leaves B, and a plain push for C then gives B, C. Deleting an unknown
// id does nothing. These ids feed only the red dot; the rally lists are not touched.
void SlgAssembleData::SlgMobilizeBriefNotify(const pbproto::SlgMobilizeBriefNotify& message) {
  if (message.Init) {
    _nowTeamList = message.IdList;
  } else {
    for (const std::string& id : message.IdList) {
      if (message.Delete) {
        auto it = std::find(_nowTeamList.begin(), _nowTeamList.end(), id);
        if (it != _nowTeamList.end()) _nowTeamList.erase(it);
      } else {
        _nowTeamList.push_back(id);
      }
    }
  }
  RefreshRedDot();
}

// The pointer leads into the map and dies with its entry, which RemoveTeam, Clear and a reset
// erase. Look it up again after a push instead of keeping it.
const pbproto::SlgMobilizeInfo* SlgAssembleData::GetTeamInfoById(const std::string& id) const {
  auto it = _dicAssembleID2TeamInfo.find(id);
  return it == _dicAssembleID2TeamInfo.end() ? nullptr : &it->second;
}

// Null means either an unknown rally or a member whose details have not come. RemovePerson ends
// the life of this pointer too.
const pbproto::SlgMobilizeMemberDetailNotify* SlgAssembleData::GetRoleInfoById(const std::string& teamID,
                                                                               const std::string& roleID) const {
  auto team = _dicRoleID2RoleInfo.find(teamID);
  if (team == _dicRoleID2RoleInfo.end()) return nullptr;
  auto role = team->second.find(roleID);
  return role == team->second.end() ? nullptr : &role->second;
}

// Tries both maps and both lists, so the caller need not know where the rally is. Pass an id that
// does not live inside those records: they are erased while teamID is still being read. The
// current ids behind the red dot are left alone.
void SlgAssembleData::RemoveTeam(const std::string& teamID) {
  _dicAssembleID2TeamInfo.erase(teamID);
  _dicRoleID2RoleInfo.erase(teamID);
  auto it = detail_SlgAssembleData::FindById(_teamList, teamID);
  if (it != _teamList.end()) _teamList.erase(it);
  auto ignored = detail_SlgAssembleData::FindById(_ignoreTeamList, teamID);
  if (ignored != _ignoreTeamList.end()) _ignoreTeamList.erase(ignored);
  SetDirty(SlgAssembleDataDirty::Normal);
}

// Works in a fixed order: the member's details go first, then the member leaves whichever list
// holds the rally, and last the by-id record is overwritten from that list entry. Copying before
// the lists are changed would bring the old member back.
void SlgAssembleData::RemovePerson(const std::string& teamID, const std::string& roleID) {
  auto team = _dicRoleID2RoleInfo.find(teamID);
  if (team != _dicRoleID2RoleInfo.end()) team->second.erase(roleID);
  detail_SlgAssembleData::RemoveMember(_teamList, teamID, roleID);
  detail_SlgAssembleData::RemoveMember(_ignoreTeamList, teamID, roleID);
  // The rally kept by id is the very record the lists show: a member who leaves
  // leaves it too (the rally list's entry first, else the ignored list's).
  auto stored = _dicAssembleID2TeamInfo.find(teamID);
  if (stored != _dicAssembleID2TeamInfo.end()) {
    auto listed = detail_SlgAssembleData::FindById(_teamList, teamID);
    if (listed != _teamList.end()) {
      stored->second = *listed;
    } else if (auto ignored = detail_SlgAssembleData::FindById(_ignoreTeamList, teamID); ignored != _ignoreTeamList.end()) {
      stored->second = *ignored;
    }
  }
  SetDirty(SlgAssembleDataDirty::Normal);
}

// Empties the rally data without marking anything dirty. The seen ids, the current ids, the dot
// and the block's end are not touched here; OnReset clears those itself.
void SlgAssembleData::Clear() {
  _dicAssembleID2TeamInfo.clear();
  _dicRoleID2RoleInfo.clear();
  _teamList.clear();
  _ignoreTeamList.clear();
}

// An unset optional means the storage has not been read yet, so the text is read once and again
// only after a reset.
void SlgAssembleData::LoadSeen() {
  if (_localWatechedIdList) return;
  // Set before the parsing, so that missing or unreadable text leaves an empty list rather than an
  // unread one; otherwise each refresh would parse it and warn again.
  _localWatechedIdList.emplace();
  const std::string text = player::UserLocalStorageHelper::GetString(SlgAssembleDataKey, "");
  if (text.empty()) return;
  // With exceptions switched off, bad text comes back as a discarded value, which the next line
  // tests.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    LogHelper::Warn(std::string("the seen rallies under ") + SlgAssembleDataKey + " are no JSON array: read as none");
    return;
  }
  for (const nlohmann::json& v : j) {
    // Entries of another type are skipped, because get<std::string> would throw on them.
    if (v.is_string()) _localWatechedIdList->push_back(v.get<std::string>());
  }
}

// The dot is lit when at least one current id is not among the seen ones: current A, B with seen A
// lights it, current A with seen A, B does not. The dirty mark is set only when the value flips,
// so repeated pushes do not notify again.
void SlgAssembleData::RefreshRedDot() {
  // Fills the optional that the next line dereferences.
  LoadSeen();
  const std::vector<std::string>& seen = *_localWatechedIdList;
  for (const std::string& id : _nowTeamList) {
    if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
      if (!HaveRedDot) {
        HaveRedDot = true;
        SetDirty(SlgAssembleDataDirty::RedDot);
      }
      // One unseen id settles the matter; without this return the code would go on to the part
      // that puts the dot out.
      return;
    }
  }
  if (HaveRedDot) {
    HaveRedDot = false;
    SetDirty(SlgAssembleDataDirty::RedDot);
  }
}

// Makes the rallies in _teamList both the current and the seen ones, leaving out those whose
// attacker is the player. With A, B and the player's own C, both lists become A, B, so the refresh
// at the end finds nothing unseen. The seen ids also go to permanent storage and so last beyond
// this session.
void SlgAssembleData::RecordRedDot() {
  const std::string self = detail_SlgAssembleData::SelfUid();
  std::vector<std::string> seen, now;
  for (const pbproto::SlgMobilizeInfo& team : _teamList) {
    if (team.Attacker && team.Attacker->Id == self) continue;
    seen.push_back(team.Id);
    now.push_back(team.Id);
  }
  _nowTeamList = std::move(now);
  nlohmann::json stored = nlohmann::json::array();
  for (const std::string& id : seen) stored.push_back(id);
  // The move empties the local list, so the JSON above has to be filled first.
  _localWatechedIdList = std::move(seen);
  // A server id need not be valid UTF-8: its bad bytes are stored replaced (such a team shows as
  // unseen after the next login) rather than the dump throwing out of the push.
  player::UserLocalStorageHelper::SetString(SlgAssembleDataKey,
                                            stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                            core::DataValidityType::Permanent);
  RefreshRedDot();
}

// Besides the rally data this drops the current ids and the dot, so that one account's rallies
// cannot light the dot for the next.
void SlgAssembleData::OnReset() {
  GameDataNode::OnReset();
  Clear();
  _ignoreEndTime = 0;
  // The next account's seen list is read again from its own storage.
  _localWatechedIdList.reset();
  _nowTeamList.clear();
  HaveRedDot = false;
}

// ---- SlgAssembleHelper ----

void SlgAssembleHelper::RequestAssembleList(bool isIgnore) {
  pbproto::SlgMobilizeListRequest r;
  r.ignore = isIgnore;
  detail_SlgAssembleData::Send(r);
}

// The target's type is not sent: the request names the target by its tile alone.
void SlgAssembleHelper::RequestAssembleToTarget(const SlgAssembleInfo& assembleInfo) {
  pbproto::SlgMobilizeLaunchRequest r;
  r.CoachIndex = assembleInfo.CoachId;
  r.TileIndex = assembleInfo.DestinationTileIndex();
  r.WaitSecond = assembleInfo.WaitSeconds;
  r.DepartWhenFull = assembleInfo.FullAutoGo;
  detail_SlgAssembleData::Send(r);
}

void SlgAssembleHelper::RequestJoinAssembleTeam(const std::string& id, std::int32_t coachIndex, std::int32_t destIndex) {
  pbproto::SlgMobilizeJoinRequest r;
  r.Id = id;
  r.CoachIndex = coachIndex;
  r.TileIndex = destIndex;
  detail_SlgAssembleData::Send(r);
}

void SlgAssembleHelper::RequestEarlyGo(const std::string& id) {
  pbproto::SlgMobilizeDepartRequest r;
  r.Id = id;
  detail_SlgAssembleData::Send(r);
}

void SlgAssembleHelper::RequestKickOut(const std::string& id, const std::string& playerId) {
  pbproto::SlgMobilizeKickOutRequest r;
  r.Id = id;
  r.PlayerId = playerId;
  detail_SlgAssembleData::Send(r);
}

// The rally stays in the local data until a dismiss push reaches OnSlgMobilizeOperatorNotify.
void SlgAssembleHelper::RequestDismiss(const std::string& id) {
  pbproto::SlgMobilizeDismissRequest r;
  r.Id = id;
  detail_SlgAssembleData::Send(r);
}

void SlgAssembleHelper::RequestIgnore(const std::string& id, bool isCancel) {
  pbproto::SlgMobilizeIgnoreRequest r;
  r.Id = id;
  r.Cancel = isCancel;
  detail_SlgAssembleData::Send(r);
}

void SlgAssembleHelper::RequestBlockMsg(bool isCancel) {
  pbproto::SlgMobilizeBlockRequest r;
  r.Cancel = isCancel;
  detail_SlgAssembleData::Send(r);
}

// Details come one player to a push and are gathered by OnSlgMobilizeMemberDetailNotify under the
// rally's id.
void SlgAssembleHelper::RequestMemberDetail(const std::string& id) {
  pbproto::SlgMobilizeMemberDetailsRequest r;
  r.MobilizeId = id;
  detail_SlgAssembleData::Send(r);
}

// Going back means quitting the rally; the player is taken off the local lists when the quit push
// arrives.
void SlgAssembleHelper::RequestBack(const std::string& teamID) {
  pbproto::SlgMobilizeQuitRequest r;
  r.Id = teamID;
  detail_SlgAssembleData::Send(r);
}

// ---- Records ----

pbproto::CoachCostParam SlgAssembleInfo::GetCostParam() const {
  using T = pbproto::SlgMobilizeDefenderType;
  using C = pbproto::CoachBehaviorCostType;
  switch (TargetType) {
    // Both kinds of camp pass their tile along with a zero cost type, while castles and monsters
    // pass a cost type and no tile.
    case T::Camp:
    case T::TempCamp:
      return {C{}, Destination};
    case T::Castle:
      return {C::CoachBehaviorCostAttackCastle, 0};
    case T::Monster: {
      core::GameAgentBase* agent = core::GameAgentBase::Default();
      const std::int32_t left = agent ? agent->Get<SlgData>().GetAssembleMonsterDailyChallengeRemindTimesByTag(
                                            data::ClientParameterFields::MonsterTagSnowMonster)
                                      : 0;
      // One challenge left gives the normal monster cost, none left the exhausted one. Without an
      // agent the number left is 0, so the exhausted cost applies.
      return {left <= 0 ? C::CoachBehaviorCostMobilizeMonsterExhausted : C::CoachBehaviorCostMobilizeMonster, 0};
    }
  }
  // Reached for a target type outside the cases above.
  return {C{}, 0};
}

SlgJoinAssembleInfo::SlgJoinAssembleInfo(std::string teamID, const pbproto::SlgMobilizePlayerInfo& captainInfo,
                                         const pbproto::SlgMobilizeDefender& defender)
    : CaptainTileIndex(captainInfo.TileIndex), TeamID(std::move(teamID)), TargetType(defender.Type) {
  // The first part present decides the destination, in the order monster, camp, castle; with none
  // of them Destination keeps its default.
  if (defender.Monster) {
    const config::SlgVersion* version = SlgTableHelper::Version();
    const config::SlgUnitMonsterTable* table = version ? version->SlgUnitMonsterTable() : nullptr;
    // Without a version or its table the config is null and MonsterTag gives 0, but the
    // destination below is still set.
    MonsterConfig = table ? table->Get(defender.Monster->Id) : nullptr;
    Destination = defender.Monster->TileIndex;
  } else if (defender.Camp) {
    Destination = defender.Camp->TileIndex;
  } else if (defender.Castle) {
    Destination = defender.Castle->TileIndex;
  }
}

SlgAssembleTeamCamp::SlgAssembleTeamCamp(const pbproto::SlgMobilizeDefender& defender)
    : CastLeInfo(defender.Castle), PlayerInfo(defender.Camp), MonsterInfo(defender.Monster), TargetType(defender.Type) {}

// Built from a player alone, the target counts as a camp, and the castle and monster parts keep
// their defaults.
SlgAssembleTeamCamp::SlgAssembleTeamCamp(const pbproto::SlgMobilizePlayerInfo& playerInfo)
    : TargetType(pbproto::SlgMobilizeDefenderType::Camp) {
  PlayerInfo = playerInfo;
}

std::int32_t SlgJoinAssembleInfo::MonsterTag() const { return MonsterConfig ? MonsterConfig->Tag : 0; }

// Adds up the soldiers of all the member's heroes; a null detail counts as 0. The sum is held in
// range at each addition, so near the ends of the range the order of adding, last hero first, can
// affect the result.
std::int64_t SlgAssembleUtil::GetSoldierAmount(const pbproto::SlgMobilizeMemberDetailNotify* info) {
  if (!info) return 0;
  std::int64_t sum = 0;
  for (auto hero = info->Heroes.rbegin(); hero != info->Heroes.rend(); ++hero) {
    // Held at the range of the count: the server's numbers may lie near its ends.
    for (const pbproto::SlgPlanHeroSoldier& soldier : hero->Soldiers) sum = core::ServerNumber::HeldSum(sum, soldier.Num);
  }
  return sum;
}

// Tells the target by the concrete type of its detail. Whatever matches none of the three casts
// counts as a monster, and so does null.
pbproto::SlgMobilizeDefenderType SlgAssembleUtil::GetTargetType(const pbproto::ISlgUnitDetailInfo* info) {
  using T = pbproto::SlgMobilizeDefenderType;
  if (dynamic_cast<const pbproto::SlgCastleUnitDetailNotify*>(info)) return T::Castle;
  if (dynamic_cast<const pbproto::SlgCampDetailNotify*>(info)) return T::Camp;
  if (dynamic_cast<const pbproto::SlgTempCampDetailNotify*>(info)) return T::TempCamp;
  return T::Monster;
}

// ---- Assistance ----

void SlgAssitantData::OnSlgAssistanceDetailNotify(const pbproto::SlgAssistanceDetailNotify& message) {
  // Each push is the whole picture, so a missing target clears the old one instead of leaving it
  // beside the new members.
  if (message.TargetInfo) {
    currentTargetInfo = *message.TargetInfo;
  } else {
    currentTargetInfo.reset();
  }
  assistanceLimit = message.AssistanceLimit;
  assistanceMemberInfos = message.Members;
  SetDirty();
}

void SlgAssitantData::OnSlgAssistOperatorNotify(const pbproto::SlgAssistOperatorNotify& message) {
  using Op = pbproto::SlgAssistOperatorType;
  if (message.Operator == Op::AssistQuit || message.Operator == Op::AssistKickOut) {
    // A helper is identified by player and coach together, so when a player has two coaches here
    // only the named one leaves.
    std::erase_if(assistanceMemberInfos, [&](const pbproto::SlgAssistanceMemberInfo& m) {
      return m.PlayerId == message.TargetId && m.CoachIndex == message.CoachIndex;
    });
  }
  SetDirty();
}

// Drops the target, its helpers and the limit, so that none of them carries over to the next
// account.
void SlgAssitantData::OnReset() {
  GameDataNode::OnReset();
  assistanceMemberInfos.clear();
  currentTargetInfo.reset();
  assistanceLimit = 0;
}

// Only one target is held at a time, so the next detail push replaces whatever an earlier request
// brought.
void SlgAssitantHelper::RequestSlgAssistanceDetail(std::int32_t tileIndex) {
  pbproto::SlgAssistanceDetailRequest r;
  r.TileIndex = tileIndex;
  detail_SlgAssembleData::Send(r);
}

void SlgAssitantHelper::RequestSlgAssistanceJoin(std::int32_t tileIndex, std::int32_t coachIndex) {
  pbproto::SlgAssistanceJoinRequest r;
  r.TileIndex = tileIndex;
  r.CoachIndex = coachIndex;
  detail_SlgAssembleData::Send(r);
}

void SlgAssitantHelper::RequestSlgAssistanceQuit(std::int32_t tileIndex, std::int32_t coachIndex) {
  pbproto::SlgAssistanceQuitRequest r;
  r.TileIndex = tileIndex;
  r.CoachIndex = coachIndex;
  detail_SlgAssembleData::Send(r);
}

// This sends a kick-out, not a detail request: it names one coach of the target player on the
// tile.
void SlgAssitantHelper::RequestSlgAssistanceDetailo(std::int32_t tileIndex, const std::string& targetPlayer,
                                                    std::int32_t targetCoachIndex) {
  pbproto::SlgAssistanceKickOutRequest r;
  r.TileIndex = tileIndex;
  r.TargetPlayer = targetPlayer;
  r.TargetCoachIndex = targetCoachIndex;
  detail_SlgAssembleData::Send(r);
}

// Picks the player's own entries from the target held now, one for each coach. They are copies, so
// later pushes do not change them; without an agent the result is empty.
std::vector<pbproto::SlgAssistanceMemberInfo> SlgAssitantHelper::GetAssistantOnlyMyInfo() {
  std::vector<pbproto::SlgAssistanceMemberInfo> mine;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return mine;
  const std::string self = detail_SlgAssembleData::SelfUid();
  for (const auto& m : agent->Get<SlgAssitantData>().assistanceMemberInfos) {
    if (m.PlayerId == self) mine.push_back(m);
  }
  return mine;
}

}  // namespace worldmap

// Connects each node's handlers to the server's messages, the handler's parameter type telling
// which message it takes. A new handler has to be listed here to receive its pushes.
NET_PROTO_EVENTS(worldmap::SlgAssembleData, &worldmap::SlgAssembleData::OnSlgMobilizeListNotify,
                 &worldmap::SlgAssembleData::OnSlgMobilizeDetailNotify,
                 &worldmap::SlgAssembleData::OnSlgMobilizeMemberDetailNotify,
                 &worldmap::SlgAssembleData::OnSlgMobilizeOperatorNotify,
                 &worldmap::SlgAssembleData::OnSlgMobilizePlayerBaseNotify, &worldmap::SlgAssembleData::SlgMobilizeBriefNotify)
NET_PROTO_EVENTS(worldmap::SlgAssitantData, &worldmap::SlgAssitantData::OnSlgAssistanceDetailNotify,
                 &worldmap::SlgAssitantData::OnSlgAssistOperatorNotify)
