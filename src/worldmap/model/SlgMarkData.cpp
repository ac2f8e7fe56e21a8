/*
 * Keeps the map marks announced by the server in a personal and a shared store, and sends the
 * player's add and edit requests. Each notification handler takes the same path: it applies the
 * message to a store, fires the event, marks the data dirty and recomputes the red dot. The
 * requests do not touch the stores, so a player's own change shows up here when a notification
 * brings it back. The red dot links the two stores with the seen list in local storage, which is
 * read again on every refresh.
 */
#include "worldmap/model/SlgMarkData.h"

#include <algorithm>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/slgmark.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/LogHelper.h"

namespace worldmap {

// Defaulted here because the header just forward-declares the mark type; this file includes its
// full definition.
SlgMarkData::SlgMarkData() = default;
SlgMarkData::~SlgMarkData() = default;

// Works for any message with isInit, infoList and delList. withDeletions is tested at run time, so
// delList must exist in M even for a caller that passes false.
template <class M>
void SlgMarkData::Apply(SlgUnitsStore<std::int32_t, pbproto::SlgMarkInfo>& store, const M& message, bool withDeletions) {
  if (message.isInit) store.Clear(true);
  for (const pbproto::SlgMarkInfo& mark : message.infoList) {
    // The store gets its own copy of the mark, so it does not depend on the lifetime of the
    // message.
    store.AddOrUpdate(mark.TileIndex, std::make_shared<pbproto::SlgMarkInfo>(mark));
  }
  // Removals run after the additions: a tile in both lists ends removed.
  if (withDeletions) {
    for (const std::int32_t tile : message.delList) store.Remove(tile);
  }
}

void SlgMarkData::MarkHandleEvent(const pbproto::SlgMarkNotify& message) {
  Apply(MarkList, message, true);
  SlgMarkNotifyEvent e;
  e.Info = std::make_shared<const pbproto::SlgMarkNotify>(message);
  // Listeners run after the store has changed but before RefreshRed, so during the event
  // HaveRedDot still has its value from before this notification.
  core::EventManager::Fire(e);
  SetDirty(SlgMarkDataDirty::Normal);
  RefreshRed();
}

void SlgMarkData::ClanMarkHandleEvent(const pbproto::ClanSlgMarkNotify& message) {
  Apply(ClanMarkList, message, true);
  SlgMarkNotifyEvent e;
  e.ClanInfo = std::make_shared<const pbproto::ClanSlgMarkNotify>(message);
  core::EventManager::Fire(e);
  SetDirty(SlgMarkDataDirty::Normal);
  RefreshRed();
}

void SlgMarkData::UnionMarkHandleEvent(const pbproto::UnionSlgMarkNotify& message) {
  // Alliance marks share the clan store, so an alliance message with isInit also clears the clan
  // marks held there.
  Apply(ClanMarkList, message, true);
  auto clan = std::make_shared<pbproto::ClanSlgMarkNotify>();
  clan->infoList = message.infoList;
  // Neither the removals nor an init reach the listeners through this event; a listener that must
  // follow them has to read ClanMarkList.
  clan->isInit = false;
  SlgMarkNotifyEvent e;
  e.ClanInfo = std::move(clan);
  core::EventManager::Fire(e);
  SetDirty(SlgMarkDataDirty::Normal);
  RefreshRed();
}

namespace detail_SlgMarkData {
void Send(core::GameAgentBase& agent, const pbproto::Message& message) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, message);
}
void ToUnionKind(MarkData& data) {
  if (data.MarkType == pbproto::MarkType::MarkTypeClan && SlgSeasonStageHelper::UseUnion()) {
    data.MarkType = pbproto::MarkType::MarkTypeUnion;
  }
}
}  // namespace detail_SlgMarkData

void SlgMarkData::AddSlgMarkCallSer(core::GameAgentBase& agent, std::int32_t tileIndex, MarkData& data) {
  detail_SlgMarkData::ToUnionKind(data);
  pbproto::AddSlgMarkRequest request;
  request.MarkType = data.MarkType;
  request.TileIndex = tileIndex;
  request.IsTop = data.IsTop;
  request.Tag = data.Tag;
  request.SetMarkTime(data.MarkTime);
  request.Desc = data.Desc;
  detail_SlgMarkData::Send(agent, request);
}

void SlgMarkData::EditSlgMarkCallSer(core::GameAgentBase& agent, pbproto::MarkActionType ActionType, std::int32_t tileIndex,
                                     MarkData* data) {
  pbproto::EditSlgMarkRequest request;
  request.ActionType = ActionType;
  request.TileIndex = tileIndex;
  if (data) {
    detail_SlgMarkData::ToUnionKind(*data);
    request.MarkType = data->MarkType;
    request.SetDesc(data->Desc);
    request.SetIsTop(data->IsTop);
    request.SetMarkTime(data->MarkTime);
    request.Tag = data->Tag;
  } else {
    // Fills the same fields as the branch above, so a request without data still has each of them
    // set explicitly.
    request.MarkType = pbproto::MarkType::MarkTypeNone;
    request.SetDesc("");
    request.SetIsTop(false);
    request.SetMarkTime(0);
    request.Tag = 0;
  }
  detail_SlgMarkData::Send(agent, request);
}

std::int32_t SlgMarkData::HadMark(std::int32_t tileIndex) const {
  if (MarkList.Contains(tileIndex)) return 0;
  if (ClanMarkList.Contains(tileIndex)) return 1;
  return -1;
}

std::vector<std::int32_t> SlgMarkData::ReadSeen() const {
  std::vector<std::int32_t> seen;
  const std::string text = player::UserLocalStorageHelper::GetString(Key, "");
  if (text.empty()) return seen;
  // The false turns parse exceptions off: broken text yields a discarded value, which the next
  // check catches.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    LogHelper::Warn(std::string("the seen marks under ") + Key + " are no JSON array: read as none");
    return seen;
  }
  for (const nlohmann::json& v : j) {
    // Entries that are not integers are skipped one by one, so [5,"x",6] reads as 5 and 6.
    if (v.is_number_integer()) seen.push_back(v.get<std::int32_t>());
  }
  return seen;
}

void SlgMarkData::RefreshRed() {
  const std::vector<std::int32_t> list = ReadSeen();
  const std::unordered_set<std::int32_t> seen(list.begin(), list.end());
  bool unseen = false;
  for (const auto* store : {&MarkList, &ClanMarkList}) {
    for (const auto& [tile, mark] : *store) {
      if (!seen.count(tile)) {
        unseen = true;
        break;
      }
    }
    // The break above leaves just the loop over one store; this one skips the second store once
    // the answer is known.
    if (unseen) break;
  }
  // The dirty flag is set on a change alone, so a notification that leaves the dot as it was
  // causes no redraw for it.
  if (unseen != HaveRedDot) {
    HaveRedDot = unseen;
    SetDirty(SlgMarkDataDirty::RedDot);
  }
}

// Writes the list anew instead of adding to it. A tile whose mark is gone drops out, so a later
// mark on that tile counts as unseen again. A tile in both stores is written twice, which the set
// in RefreshRed absorbs.
void SlgMarkData::ClearRedDot() {
  nlohmann::json seen = nlohmann::json::array();
  for (const auto& [tile, mark] : ClanMarkList) seen.push_back(tile);
  for (const auto& [tile, mark] : MarkList) seen.push_back(tile);
  player::UserLocalStorageHelper::SetString(Key, seen.dump(), core::DataValidityType::Permanent);
  if (HaveRedDot) {
    HaveRedDot = false;
    SetDirty(SlgMarkDataDirty::RedDot);
  }
}

void SlgMarkData::OnReset() {
  GameDataNode::OnReset();
  MarkList.Clear(false);
  ClanMarkList.Clear(false);
  // A new login starts without the old account's dot; the next notification decides again.
  HaveRedDot = false;
}

}  // namespace worldmap

NET_PROTO_EVENTS(worldmap::SlgMarkData, &worldmap::SlgMarkData::MarkHandleEvent, &worldmap::SlgMarkData::ClanMarkHandleEvent,
                 &worldmap::SlgMarkData::UnionMarkHandleEvent)
