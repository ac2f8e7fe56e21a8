/*
 * Keeps what the server tells about the central castle's titles, rewards and searches, sends the
 * player's requests, and joins both with the tables of the current world-map version for the
 * screens. Requests go out over the main connection and nothing waits for a reply; the data nodes
 * change when their message handlers run, and the handlers are bound at the end. The helper and
 * util functions hold no state of their own: they look up the nodes through the default agent at
 * every call and answer with an empty or neutral value when the agent, a list or a table is
 * absent. Pointers they return lead into node or table data and are meant for immediate use.
 */
#include "worldmap/model/SlgCommendationData.h"

#include <algorithm>

#include "config/ClanGrade.h"
#include "config/ClanGradeTable.h"
#include "config/SlgCentralCastleNobility.h"
#include "config/SlgCentralCastleNobilityTable.h"
#include "config/SlgCentralCastleReward.h"
#include "config/SlgCentralCastleRewardTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "player/PlayerData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

namespace detail_SlgCommendationData {

// Without a default agent the message is dropped and the caller is not told.
void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

// Looked up at every call because the table belongs to the current version. Null covers no
// version, no table and a table not loaded yet, so callers need a single check.
const config::SlgCentralCastleNobilityTable* Nobilities() {
  const config::SlgVersion* v = SlgTableHelper::Version();
  const config::SlgCentralCastleNobilityTable* t = v ? v->SlgCentralCastleNobilityTable() : nullptr;
  return t && t->IsLoaded() ? t : nullptr;
}

const config::SlgCentralCastleRewardTable* Rewards() {
  const config::SlgVersion* v = SlgTableHelper::Version();
  const config::SlgCentralCastleRewardTable* t = v ? v->SlgCentralCastleRewardTable() : nullptr;
  return t && t->IsLoaded() ? t : nullptr;
}

// The agent's node of type T, or null without an agent.
template <class T>
T* Node() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<T>() : nullptr;
}

}  // namespace detail_SlgCommendationData

// ---- SlgCommendationData ----

std::vector<pbproto::NobilityPlayer>* SlgCommendationData::Seats(std::int32_t nobility) {
  // A plain search through title and seats pairs, which keeps the titles in the order they
  // arrived. The result points into that list, so use it before a title is added or the list is
  // cleared.
  for (auto& [title, seats] : DicNobilityID2NobilityPlayer) {
    if (title == nobility) return &seats;
  }
  return nullptr;
}

// A full list: everything known before goes, and the seats are grouped by title. Two seats of
// title 2 and one of title 3 give two groups, of sizes 2 and 1.
void SlgCommendationData::OnSlgCentralCastleNobilityNotify(const pbproto::SlgCentralCastleNobilityNotify& message) {
  DicNobilityID2NobilityPlayer.clear();
  for (const pbproto::NobilityPlayer& seat : message.List) {
    std::vector<pbproto::NobilityPlayer>* seats = Seats(seat.Nobility);
    if (!seats) seats = &DicNobilityID2NobilityPlayer.emplace_back(seat.Nobility, std::vector<pbproto::NobilityPlayer>{}).second;
    seats->push_back(seat);
  }
  SetDirty();
}

// Changes only the seats named in the message. A seat sent without a player, or with an empty
// PlayerId, ends up vacant.
void SlgCommendationData::OnSlgCentralCastleNobilityUpdateNotify(const pbproto::SlgCentralCastleNobilityUpdateNotify& message) {
  for (const pbproto::NobilityPlayer& seat : message.List) ResetPerson(seat);
  SetDirty();
}

void SlgCommendationData::OnSlgCentralCastleHistoryNotify(const pbproto::SlgCentralCastleHistoryNotify& message) {
  CentralCastleHistoryList = message.List;
  SetDirty();
}

void SlgCommendationData::OnSlgCentraCastleLordPopupNotify(const pbproto::SlgCentraCastleLordPopupNotify& message) {
  // A fresh read-only copy each time, so whoever still holds the previous message keeps it
  // unchanged.
  PopMsg = std::make_shared<const pbproto::SlgCentraCastleLordPopupNotify>(message);
}

const std::vector<pbproto::NobilityPlayer>* SlgCommendationData::GetNobilityInfoByID(std::int32_t nobilityID) const {
  // The cast only lets the const lookup share Seats, which changes nothing. A title whose seats
  // were all removed still has its group, so the answer can be an empty list as well as null.
  return const_cast<SlgCommendationData*>(this)->Seats(nobilityID);
}

const pbproto::NobilityPlayer* SlgCommendationData::GetPerson(std::int32_t nobility, std::int32_t index) const {
  const auto* seats = GetNobilityInfoByID(nobility);
  if (!seats) return nullptr;
  // Matched by Index, not by position, because an update puts its seat at the end: after seat 1 of
  // 1, 2, 3 is updated the order is 2, 3, 1.
  for (const auto& seat : *seats) {
    if (seat.Index == index) return &seat;
  }
  return nullptr;
}

// Appends without looking for a seat of the same Index, so an occupied seat must be removed first,
// as ResetPerson does. Otherwise GetPerson would go on finding the older entry.
void SlgCommendationData::RecordPerson(std::int32_t nobility, std::int32_t index, bool enb,
                                       const pbproto::NobilityPlayerInfo* playerInfo) {
  if (!playerInfo || playerInfo->PlayerId.empty()) return;
  std::vector<pbproto::NobilityPlayer>* seats = Seats(nobility);
  if (!seats) seats = &DicNobilityID2NobilityPlayer.emplace_back(nobility, std::vector<pbproto::NobilityPlayer>{}).second;
  pbproto::NobilityPlayer seat;
  seat.Player = *playerInfo;
  seat.Ennobled = enb;
  seat.Nobility = nobility;
  seat.Index = index;
  seats->push_back(std::move(seat));
}

// Takes out the first seat with this Index; an unknown title or index changes nothing. The title's
// group stays even when it becomes empty.
void SlgCommendationData::RemovePerson(std::int32_t nobility, std::int32_t index) {
  if (nobility == 0) return;
  std::vector<pbproto::NobilityPlayer>* seats = Seats(nobility);
  if (!seats) return;
  auto it = std::find_if(seats->begin(), seats->end(), [&](const pbproto::NobilityPlayer& s) { return s.Index == index; });
  if (it != seats->end()) seats->erase(it);
}

// Removal comes first so that the seat is never held twice, and so that a seat sent without a
// player is cleared. The argument must not refer to a seat stored here, since the removal would
// destroy it before it is recorded again.
void SlgCommendationData::ResetPerson(const pbproto::NobilityPlayer& player) {
  RemovePerson(player.Nobility, player.Index);
  RecordPerson(player.Nobility, player.Index, player.Ennobled, player.Player ? &*player.Player : nullptr);
  SetDirty();
}

// The king is whoever holds seat 1 of title 1. The check for an empty PlayerId keeps an empty
// playerID from matching a seat without a real holder.
bool SlgCommendationData::IsKing(const std::string& playerID) const {
  const pbproto::NobilityPlayer* lord = GetPerson(1, 1);
  return lord && lord->Player && !lord->Player->PlayerId.empty() && lord->Player->PlayerId == playerID;
}

// Asks the default agent's node, not this object, for the agent's own player.
bool SlgCommendationData::IamKing() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<SlgCommendationData>().IsKing(agent->Get<player::PlayerData>().info.playerUid);
}

// The title and seat index of the first match in stored order; {0, 0} means the player holds none.
std::pair<std::int32_t, std::int32_t> SlgCommendationData::GetNobilityByPlayerID(const std::string& playerID) const {
  for (const auto& [title, seats] : DicNobilityID2NobilityPlayer) {
    for (const auto& seat : seats) {
      if (seat.Player && seat.Player->PlayerId == playerID) return {title, seat.Index};
    }
  }
  return {0, 0};
}

// The seats that have a player but are not ennobled yet, in the form RequestConfirmCommendation
// takes. Title 1 is left out, as it is in GetCommendationNobility.
std::vector<pbproto::EnnobleTargetSeat> SlgCommendationData::GetResultSeats() const {
  std::vector<pbproto::EnnobleTargetSeat> out;
  for (const auto& [title, seats] : DicNobilityID2NobilityPlayer) {
    if (title == 1) continue;
    for (const auto& seat : seats) {
      if (!seat.Player || seat.Ennobled) continue;
      pbproto::EnnobleTargetSeat target;
      target.Nobility = seat.Nobility;
      target.Index = seat.Index;
      target.PlayerId = seat.Player->PlayerId;
      out.push_back(std::move(target));
    }
  }
  return out;
}

// Full means that each title in the table, title 1 included, has at least Count ennobled seats.
// With Count 3 and two ennobled among three occupied seats the answer is false. Without a table it
// is true.
bool SlgCommendationData::IsFull() const {
  const config::SlgCentralCastleNobilityTable* table = detail_SlgCommendationData::Nobilities();
  if (!table) return true;
  for (const config::SlgCentralCastleNobility& row : table->RawData()) {
    const auto* seats = GetNobilityInfoByID(row.Nobility);
    // No group for this title means that no seat of it has been recorded since the last full list
    // or reset.
    if (!seats) return false;
    const auto ennobled =
        std::count_if(seats->begin(), seats->end(), [](const pbproto::NobilityPlayer& s) { return s.Ennobled; });
    if (ennobled < row.Count) return false;
  }
  return true;
}

void SlgCommendationData::OnReset() {
  GameDataNode::OnReset();
  DicNobilityID2NobilityPlayer.clear();
  PopMsg = nullptr;
  CentralCastleHistoryList.clear();
}

// ---- Rewards and search ----

void SlgCommendationCentralCastleRewardData::OnSlgCentralCastleRewardNotify1(
    const pbproto::SlgCentralCastleRewardNotify1& message) {
  // An update replaces the record of the same PlayerId or appends a new one, while a full list
  // drops all earlier records. The flag in each entry tells the two apart: true for a record that
  // came by update, false for one from a full list.
  if (message.IsUpdate) {
    // An update before any full list starts the list with its records.
    if (!CentralCastleRewardList) CentralCastleRewardList.emplace();
    for (const pbproto::CentralCastleRewardInfo& info : message.List) {
      auto it = std::find_if(CentralCastleRewardList->begin(), CentralCastleRewardList->end(),
                             [&](const Entry& e) { return e.Info.PlayerId == info.PlayerId; });
      if (it != CentralCastleRewardList->end()) {
        *it = Entry{info, true};
      } else {
        CentralCastleRewardList->push_back(Entry{info, true});
      }
    }
  } else {
    CentralCastleRewardList.emplace();
    for (const pbproto::CentralCastleRewardInfo& info : message.List) CentralCastleRewardList->push_back(Entry{info, false});
  }
  SetDirty();
}

void SlgCommendationCentralCastleRewardData::OnReset() {
  GameDataNode::OnReset();
  // Empties the list but leaves it present if it was, so after a reset readers may meet an empty
  // list instead of none.
  if (CentralCastleRewardList) CentralCastleRewardList->clear();
}

// Each search answer replaces the one before it; results are never merged.
void SlgCommendationSearchData::OnSlgCentralCastleSearchPlayerNotify(const pbproto::SlgCentralCastleSearchPlayerNotify& m) {
  PlayerBriefInfoList = m.List;
  SetDirty();
}

void SlgCommendationSearchData::OnSlgCentralCastleSearchClanNotify(const pbproto::SlgCentralCastleSearchClanNotify& m) {
  ClanBriefInfoList = m.List;
  SetDirty();
}

void SlgCommendationSearchData::OnSlgCentralCastleClanMemberNotify(const pbproto::SlgCentralCastleClanMemberNotify& m) {
  CentralCastleClanMemberNotifyList = m.List;
  SetDirty();
}

void SlgCommendationSearchData::OnSlgCentralCastleUnionRewardTargetNotify(
    const pbproto::SlgCentralCastleUnionRewardTargetNotify& m) {
  CentralCastleUnionMemberNotifyList = m.List;
}

void SlgCommendationSearchData::OnReset() {
  GameDataNode::OnReset();
  // As with the rewards, lists that had arrived stay present but empty, and those that never
  // arrived stay absent.
  if (PlayerBriefInfoList) PlayerBriefInfoList->clear();
  if (ClanBriefInfoList) ClanBriefInfoList->clear();
  if (CentralCastleClanMemberNotifyList) CentralCastleClanMemberNotifyList->clear();
  if (CentralCastleUnionMemberNotifyList) CentralCastleUnionMemberNotifyList->clear();
}

// ---- SlgCommendationHelper ----

void SlgCommendationHelper::RequestCommendationReward(const std::vector<pbproto::CentralCastleRewardTarget>& list) {
  pbproto::SlgCentralCastleRewardAllocateRequest r;
  r.List = list;
  detail_SlgCommendationData::Send(r);
}
void SlgCommendationHelper::RequestRecords() { detail_SlgCommendationData::Send(pbproto::SlgCentralCastleHistoryRequest()); }
void SlgCommendationHelper::RequestCommendationInfo() {
  detail_SlgCommendationData::Send(pbproto::SlgCentralCastleRewardInfoRequest());
}
// Sends the seats as given, without checking them against the stored ones.
void SlgCommendationHelper::RequestConfirmCommendation(const std::vector<pbproto::EnnobleTargetSeat>& list) {
  pbproto::SlgCentralCastleEnnobleConfirmRequest r;
  r.Seats = list;
  detail_SlgCommendationData::Send(r);
}
void SlgCommendationHelper::RequestClanMemberList(const std::string& clanID) {
  pbproto::SlgCentralCastleClanMemberRequest r;
  r.ClanId = clanID;
  detail_SlgCommendationData::Send(r);
}
void SlgCommendationHelper::RequestUnionMemberList() {
  detail_SlgCommendationData::Send(pbproto::SlgCentralCastleUnionRewardTargetRequest());
}
void SlgCommendationHelper::RequestSearch(pbproto::SlgCentralCastleEnnobleSearchType type, const std::string& name) {
  pbproto::SlgCentralCastleSearchRequest r;
  r.Type = type;
  r.Name = name;
  detail_SlgCommendationData::Send(r);
}
void SlgCommendationHelper::RequestCommendation(const pbproto::EnnobleTargetSeat& target) {
  pbproto::SlgCentralCastleEnnobleRequest r;
  r.Seat = target;
  detail_SlgCommendationData::Send(r);
}
void SlgCommendationHelper::RequestSeatsInfo() {
  detail_SlgCommendationData::Send(pbproto::SlgCentralCastleEnnobleInfoRequest());
}
void SlgCommendationHelper::RequestLike(const std::string& playerID) {
  pbproto::SlgCentralCastleWorshipRequest r;
  r.PlayerId = playerID;
  detail_SlgCommendationData::Send(r);
}

// Unlocked once a popup message naming a lord with a uid has arrived. A reset of the data node
// drops that message, so this turns false until the next one.
bool SlgCommendationHelper::IsUnlock() {
  const auto* data = detail_SlgCommendationData::Node<SlgCommendationData>();
  return data && data->PopMsg && data->PopMsg->Lord && !data->PopMsg->Lord->PlayerUid.empty();
}

// ---- SlgCommendationUtil ----

std::vector<const config::SlgCentralCastleReward*> SlgCommendationUtil::GetCommendationRewards() {
  // Pointers to the table's own rows, in table order, so they should not be kept across a reload
  // of the table.
  std::vector<const config::SlgCentralCastleReward*> out;
  if (const auto* table = detail_SlgCommendationData::Rewards()) {
    for (const config::SlgCentralCastleReward& row : table->RawData()) out.push_back(&row);
  }
  return out;
}

// The argument is compared with the row's ID; null when no row has it.
const config::SlgCentralCastleReward* SlgCommendationUtil::GetCommendationRewardByID(std::int32_t level) {
  for (const auto* row : GetCommendationRewards()) {
    if (row->ID == level) return row;
  }
  return nullptr;
}

// Being in the reward list at all counts as having a reward, whichever RewardId the record
// carries. Before any list has arrived nobody has one.
bool SlgCommendationUtil::GetCurMemberHasGetReward(const std::string& id) {
  const auto* data = detail_SlgCommendationData::Node<SlgCommendationCentralCastleRewardData>();
  if (!data || !data->CentralCastleRewardList) return false;
  for (const auto& e : *data->CentralCastleRewardList) {
    if (e.Info.PlayerId == id) return true;
  }
  return false;
}

// Counts the records that carry this reward; nothing is subtracted from a total. Three players
// recorded with reward 2 give 3.
std::int32_t SlgCommendationUtil::GetRewardLeftAmount(std::int32_t rewardID) {
  return static_cast<std::int32_t>(GetRewardMemberLstByID(rewardID).size());
}

std::vector<pbproto::CentralCastleRewardInfo> SlgCommendationUtil::GetRewardMemberLstByID(std::int32_t rewardID) {
  std::vector<pbproto::CentralCastleRewardInfo> out;
  const auto* data = detail_SlgCommendationData::Node<SlgCommendationCentralCastleRewardData>();
  if (!data || !data->CentralCastleRewardList) return out;
  for (const auto& e : *data->CentralCastleRewardList) {
    if (e.Info.RewardId == rewardID) out.push_back(e.Info);
  }
  return out;
}

// The members who can still be chosen: those neither in the reward list nor in excludeLst, which
// may be null. With members A, B and C, a reward recorded for A and C excluded, only B remains.
std::vector<pbproto::SlgClanMemberInfo> SlgCommendationUtil::GetSlgClanMemberInfosNoGetReward(
    const std::vector<pbproto::SlgClanMemberInfo>* excludeLst) {
  std::vector<pbproto::SlgClanMemberInfo> out;
  const auto* search = detail_SlgCommendationData::Node<SlgCommendationSearchData>();
  if (!search) return out;
  // Which list counts depends on whether the season stage works with unions. If that one has not
  // arrived the result is empty, even when the other is there.
  const auto& members =
      SlgSeasonStageHelper::UseUnion() ? search->CentralCastleUnionMemberNotifyList : search->CentralCastleClanMemberNotifyList;
  if (!members) return out;
  // Members without a player share the empty uid, so they count as one and the same person in both
  // checks below.
  auto uid = [](const pbproto::SlgClanMemberInfo& m) { return m.Player ? m.Player->PlayerUid : std::string(); };
  for (const auto& m : *members) {
    if (GetCurMemberHasGetReward(uid(m))) continue;
    if (excludeLst && std::any_of(excludeLst->begin(), excludeLst->end(),
                                  [&](const pbproto::SlgClanMemberInfo& x) { return uid(x) == uid(m); })) {
      continue;
    }
    out.push_back(m);
  }
  return out;
}

// The same members grouped by grade, in ascending order of grade. A grade with nobody left has no
// key, so look it up with find.
std::map<std::int32_t, std::vector<pbproto::SlgClanMemberInfo>> SlgCommendationUtil::GetSlgClanMemberInfosMapNoGetReward(
    const std::vector<pbproto::SlgClanMemberInfo>* excludeLst) {
  std::map<std::int32_t, std::vector<pbproto::SlgClanMemberInfo>> out;
  for (pbproto::SlgClanMemberInfo& m : GetSlgClanMemberInfosNoGetReward(excludeLst)) {
    // Read before the member is moved into its group.
    const std::int32_t grade = m.Grade;
    out[grade].push_back(std::move(m));
  }
  return out;
}

std::vector<const config::ClanGrade*> SlgCommendationUtil::GetAllClanTitle() {
  std::vector<const config::ClanGrade*> out;
  const config::ClanGradeTable& table = config::ClanGradeTable::Instance();
  if (!table.IsLoaded()) return out;
  // Collected in table order and then reversed, so the last row of the table comes first.
  for (const config::ClanGrade& row : table.RawData()) out.push_back(&row);
  std::reverse(out.begin(), out.end());
  return out;
}

// The titles other than 1, which is the king's as IsKing reads it.
std::vector<const config::SlgCentralCastleNobility*> SlgCommendationUtil::GetCommendationNobility() {
  std::vector<const config::SlgCentralCastleNobility*> out;
  if (const auto* table = detail_SlgCommendationData::Nobilities()) {
    for (const config::SlgCentralCastleNobility& row : table->RawData()) {
      if (row.Nobility != 1) out.push_back(&row);
    }
  }
  return out;
}

// The seats the table gives the title; 0 also stands for a missing table or row.
std::int32_t SlgCommendationUtil::GetNobilityCount(std::int32_t nobilityID) {
  const auto* table = detail_SlgCommendationData::Nobilities();
  const auto* row = table ? table->Get(nobilityID) : nullptr;
  return row ? row->Count : 0;
}

std::int32_t SlgCommendationUtil::GetTitleIDByNobilityID(std::int32_t nobilityID) {
  const auto* table = detail_SlgCommendationData::Nobilities();
  const auto* row = table ? table->Get(nobilityID) : nullptr;
  return row ? row->Title : 0;
}

// Leads into the node's own list, so it must be fetched again after a nobility message or a reset.
const std::vector<pbproto::NobilityPlayer>* SlgCommendationUtil::GetNobilityPlayersByNobilityId(std::int32_t nobilityId) {
  const auto* data = detail_SlgCommendationData::Node<SlgCommendationData>();
  return data ? data->GetNobilityInfoByID(nobilityId) : nullptr;
}

const pbproto::NobilityPlayer* SlgCommendationUtil::GetNobilityPlayerByIndex(std::int32_t nobilityID, std::int32_t index) {
  const auto* data = detail_SlgCommendationData::Node<SlgCommendationData>();
  return data ? data->GetPerson(nobilityID, index) : nullptr;
}

}  // namespace worldmap

// Binds the handlers to the server's messages. A handler added to one of these classes needs its
// entry here as well.
NET_PROTO_EVENTS(worldmap::SlgCommendationData, &worldmap::SlgCommendationData::OnSlgCentralCastleNobilityNotify,
                 &worldmap::SlgCommendationData::OnSlgCentralCastleNobilityUpdateNotify,
                 &worldmap::SlgCommendationData::OnSlgCentralCastleHistoryNotify,
                 &worldmap::SlgCommendationData::OnSlgCentraCastleLordPopupNotify)
NET_PROTO_EVENTS(worldmap::SlgCommendationCentralCastleRewardData,
                 &worldmap::SlgCommendationCentralCastleRewardData::OnSlgCentralCastleRewardNotify1)
NET_PROTO_EVENTS(worldmap::SlgCommendationSearchData, &worldmap::SlgCommendationSearchData::OnSlgCentralCastleSearchPlayerNotify,
                 &worldmap::SlgCommendationSearchData::OnSlgCentralCastleSearchClanNotify,
                 &worldmap::SlgCommendationSearchData::OnSlgCentralCastleClanMemberNotify,
                 &worldmap::SlgCommendationSearchData::OnSlgCentralCastleUnionRewardTargetNotify)
