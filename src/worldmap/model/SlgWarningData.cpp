/*
 * Keeps the ids of active warnings in step with server pushes, sends the player's requests, and
 * derives display values from a warning. Warning and delete pushes edit the id list and mark the
 * node dirty. Full lists take a separate path: RequestList sends a request, and an arriving list
 * goes straight to the subscribers without touching the ids. Sending an ignore request leaves the
 * ids unchanged as well.
 */
#include "worldmap/model/SlgWarningData.h"

#include <algorithm>

#include "config/SlgCastle.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "player/UITextHelper.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"

namespace worldmap {

namespace detail_SlgWarningData {

// Without a default agent the message is dropped silently, and callers get no sign of it.
void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

}  // namespace detail_SlgWarningData

void SlgWarningData::HandleNotify(const pbproto::SlgWarningNotify& message) {
  // An init push replaces the whole list, while later ones append. Ids are not checked for
  // duplicates, so the list keeps the order and repeats the server sent.
  if (message.IsInit) _idList.clear();
  _idList.insert(_idList.end(), message.List.begin(), message.List.end());
  SetDirty();
}

void SlgWarningData::HandleNotify(const pbproto::SlgWarningDeleteNotify& message) {
  for (const std::string& id : message.List) {
    auto it = std::find(_idList.begin(), _idList.end(), id);
    // Unknown ids are skipped, and each listed id erases at most one stored entry, the first
    // match.
    if (it != _idList.end()) _idList.erase(it);
  }
  SetDirty();
}

void SlgWarningData::HandleNotify(const pbproto::SlgWarningListNotify& message) { OnSlgWarningListNotify.Invoke(message); }

void SlgWarningData::OnReset() {
  GameDataNode::OnReset();
  _idList.clear();
}

void SlgWarningHelper::RequestList(pbproto::SlgWarningPageType type) {
  pbproto::SlgWarningListRequest request;
  request.PageType = type;
  detail_SlgWarningData::Send(request);
}

void SlgWarningHelper::Ignore(const std::vector<std::string>& idList, bool ignore) {
  pbproto::SlgWarningIgnoreRequest request;
  request.Ignore = ignore;
  request.IdList = idList;
  detail_SlgWarningData::Send(request);
}

// Wraps the id in a one-element list, so single and multiple ignores send the same kind of
// request.
void SlgWarningHelper::Ignore(const std::string& id, bool ignore) { Ignore(std::vector<std::string>{id}, ignore); }

std::string SlgWarningInfoExtension::GetLeaderPlayerName(const pbproto::SlgWarningInfo& info) {
  return info.Members.empty() ? std::string() : info.Members.front().PlayerName;
}

// Takes the first member as the leader, as GetLeaderPlayerName does, and returns a copy of the
// heroes, so changing the result leaves the warning untouched.
std::vector<pbproto::SlgPlanHeroInfo> SlgWarningInfoExtension::GetLeaderHeroes(const pbproto::SlgWarningInfo& info) {
  return info.Members.empty() ? std::vector<pbproto::SlgPlanHeroInfo>{} : info.Members.front().Heroes;
}

std::int64_t SlgWarningInfoExtension::GetTotalSoldiersNum(const pbproto::SlgWarningInfo& info) {
  std::int64_t total = 0;
  for (const auto& member : info.Members) {
    for (const auto& hero : member.Heroes) {
      // The explicit 64-bit type makes each addition run in the width of the total. Two heroes
      // with 100 and 50 soldiers and a second member with 30 give 180.
      for (const auto& soldier : hero.Soldiers) total = core::ServerNumber::HeldSum<std::int64_t>(total, soldier.Num);
    }
  }
  return total;
}

std::string SlgWarningInfoExtension::GetUnitName(const pbproto::SlgWarningInfo& info) {
  switch (info.UnitType) {
    case pbproto::SlgUnitType::SlgUnitCastle: {
      core::GameAgentBase* agent = core::GameAgentBase::Default();
      if (!agent) return {};
      auto castle = agent->Get<SlgData>().CastleStore.FindElement(info.CastleId());
      // A missing castle also yields a null row, so one check below covers both cases.
      const config::SlgCastle* row = castle ? castle->Config() : nullptr;
      // A castle not in the store or without a row has no name to show.
      return row ? row->Name : std::string();
    }
    case pbproto::SlgUnitType::SlgUnitCamp:
      return player::UITextHelper::GetStr("SlgUnitCampName");
    case pbproto::SlgUnitType::SlgUnitStronghold:
      return player::UITextHelper::GetStr("SlgUnitStrongholdName");
    case pbproto::SlgUnitType::SlgUnitTempCamp:
      return player::UITextHelper::GetStr("SlgUnitTempCampName");
    default:
      return {};
  }
}

}  // namespace worldmap

// HandleNotify is overloaded, so its bare address is ambiguous and each cast picks the overload
// for one message type. A further overload needs its own entry here to be registered.
NET_PROTO_EVENTS(
    worldmap::SlgWarningData,
    static_cast<void (worldmap::SlgWarningData::*)(const pbproto::SlgWarningNotify&)>(&worldmap::SlgWarningData::HandleNotify),
    static_cast<void (worldmap::SlgWarningData::*)(const pbproto::SlgWarningDeleteNotify&)>(
        &worldmap::SlgWarningData::HandleNotify),
    static_cast<void (worldmap::SlgWarningData::*)(const pbproto::SlgWarningListNotify&)>(
        &worldmap::SlgWarningData::HandleNotify))
