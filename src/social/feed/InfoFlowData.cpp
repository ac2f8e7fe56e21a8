/*
 * Keeps one shared entry per InfoFlowType and decides which of them the feed shows. A server
 * notify is first merged into the held raw messages and the building list; HandleData then
 * rewrites the entries from that whole held state through SetInfoFlowDirty, while ChatOp fills the
 * chat entry from a local count. GetInfosList filters the entries with CanShow, sorts them by
 * their configured Order and cuts the result to the cap. Viewing a screen sends a read request and
 * leaves the entry as it is: its read state follows the server's next notify.
 */
#include "social/feed/InfoFlowData.h"

#include <algorithm>

#include "config/InfoFlowTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "data/params/SocialFeed.h"
#include "login/HomeTabHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/Message.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"

namespace social {

namespace detail_InfoFlow {

// Indexed by the enum's number, so the order must match InfoFlowType from 0 to 9; a new type needs
// its name at the same position.
constexpr const char* kNames[] = {"Chat",    "Scouted",  "Attack",   "hospital",     "Building",
                                  "Academy", "Researsh", "Training", "MainCityFull", "BuildingBubbleFull"};

// The Order of the type's InfoFlow row; none (logged) without a row.
std::optional<std::int32_t> OrderOf(InfoFlowType type) {
  if (const auto* row = config::InfoFlowTable::Instance().Get(static_cast<std::int32_t>(type))) return row->Order;
  core::Log::Error("Can no Find InfoFlowConfig for " + InfoFlowTypeName(type));
  return std::nullopt;
}

}  // namespace detail_InfoFlow

using namespace detail_InfoFlow;

std::string InfoFlowTypeName(InfoFlowType type) {
  const auto n = static_cast<std::int32_t>(type);
  // Both bounds are checked because a type can be cast from any wire number: 3 gives "hospital",
  // while 12 gives "12" instead of reading past the table.
  return n >= 0 && n < static_cast<std::int32_t>(std::size(kNames)) ? kNames[n] : std::to_string(n);
}

// The pointer form of get_if yields null for another alternative instead of throwing, so a
// building entry simply counts as 0.
std::int32_t InfoFlowInfo::ParamValue() const {
  const auto* v = std::get_if<std::int32_t>(&Param);
  return v ? *v : 0;
}

const std::vector<std::int32_t>* InfoFlowInfo::ParamList() const { return std::get_if<std::vector<std::int32_t>>(&Param); }

std::string InfoFlowInfo::ParamText() const {
  if (const auto* v = std::get_if<std::int32_t>(&Param)) return std::to_string(*v);
  if (const auto* list = ParamList()) {
    std::string text;
    // The comma goes in front of every id but the first: {7, 8, 9} becomes "7,8,9".
    for (auto id : *list) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
  }
  return std::string();
}

// ---- InfoFlowData ----

void InfoFlowData::OnInfoFlowNotify(const pbproto::MessageReadNotify& notify) {
  for (const auto& m : notify.infoList) {
    core::Log::Info("[InfoFlow] Receive InfoFlowNotify " + std::string(pbproto::EnumName(m.MessageType)) + " " +
                    std::to_string(m.ID) + " " + std::string(pbproto::EnumName(m.State)));
    // Finished buildings carry their payload in ParamList, not in ID. The continue keeps them out
    // of _messageInfosDict, where HandleOtherData would overwrite the building entry with a plain
    // number.
    if (m.MessageType == pbproto::MessageType::MessageBuildingEnd) {
      // The new list replaces the old one, so {7} after {7, 8, 9} leaves 7 alone. A read message
      // empties the list even when it names ids.
      _buildingUpDict = m.ParamList;
      if (m.State == pbproto::MessageStateType::MessageStateRead) _buildingUpDict.clear();
      continue;
    }
    auto it = std::find_if(_messageInfosDict.begin(), _messageInfosDict.end(),
                           [&](const auto& held) { return held.MessageType == m.MessageType; });
    // Replacing in place keeps at most one message per kind; kinds missing from this notify stay
    // held.
    if (it != _messageInfosDict.end()) {
      *it = m;
    } else {
      _messageInfosDict.push_back(m);
    }
  }
  HandleData();
}

// The entry object is created once per type and then updated in place, so pointers handed out
// earlier see the new values. idx is left alone, which is why NextBuildingTarget checks its range.
// With state false the node isn't marked as changed.
void InfoFlowData::SetInfoFlowDirty(InfoFlowType type, decltype(InfoFlowInfo::Param) param, bool state, bool UnRead) {
  auto& entry = _infos[type];
  if (!entry) {
    entry = std::make_shared<InfoFlowInfo>();
    entry->Type = type;
  }
  entry->Param = std::move(param);
  entry->IsDirty = state;
  entry->UnRead = UnRead;
  if (state) SetDirty();
}

InfoFlowInfoPtr InfoFlowData::GetInfoFlow(InfoFlowType type) const {
  const auto it = _infos.find(type);
  return it == _infos.end() ? nullptr : it->second;
}

bool InfoFlowData::IsEventDirty(InfoFlowType type) const {
  const auto entry = GetInfoFlow(type);
  return entry && entry->IsDirty;
}

void InfoFlowData::HandleData() {
  HandleBuildingUpData();
  HandleOtherData();
}

void InfoFlowData::HandleBuildingUpData() {
  // Copied, because the copy is moved into the entry while the held list must survive for the next
  // HandleData.
  std::vector<std::int32_t> list = _buildingUpDict;
  if (list.empty()) {
    SetInfoFlowDirty(InfoFlowType::Building, std::monostate{}, false, false);
  } else {
    SetInfoFlowDirty(InfoFlowType::Building, std::move(list), true, true);
  }
}

void InfoFlowData::HandleOtherData() {
  for (const auto& m : _messageInfosDict) {
    SetInfoFlowDirty(static_cast<InfoFlowType>(static_cast<std::int32_t>(m.MessageType)), m.ID, true,
                     m.State == pbproto::MessageStateType::MessageStateUnRead);
  }
}

std::vector<InfoFlowInfoPtr> InfoFlowData::GetInfosList() const {
  // Each entry's order, looked up once: a type without a row sorts after every row
  // (an "equal to all" rule is no strict order for the sort).
  std::vector<std::pair<std::int64_t, InfoFlowInfoPtr>> shown;
  for (const auto& [type, entry] : _infos) {
    if (!entry || !InfoFlowHelper::CanShow(*entry)) continue;
    const auto order = OrderOf(type);
    // One above INT32_MAX needs 64 bits and can't be matched by a row's Order, so even a row with
    // the largest Order sorts before a type without one.
    shown.emplace_back(order ? *order : static_cast<std::int64_t>(INT32_MAX) + 1, entry);
  }
  // Equal orders keep the map's sequence, ascending by type number.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A negative cap would turn into a huge unsigned number and let everything through; clamped to 0
  // it shows nothing.
  const std::size_t cap = static_cast<std::size_t>(std::max(0, config::ClientParameterTable::InfoFlowMaxCount));
  // Only ever shrinks: resizing upward would append null entries that the loop below dereferences.
  if (shown.size() > cap) shown.resize(cap);
  std::vector<InfoFlowInfoPtr> out;
  for (auto& [order, entry] : shown) {
    core::Log::Info(
        core::CompositeFormat::Format("[InfoFlow] my List : {0} {1}", InfoFlowTypeName(entry->Type), entry->ParamText()));
    out.push_back(std::move(entry));
  }
  return out;
}

void InfoFlowData::SendReq(InfoFlowType type) {
  if (!agent) return;
  pbproto::MessageReadRequest req;
  req.ReqType.push_back(static_cast<pbproto::MessageType>(static_cast<std::int32_t>(type)));
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
  core::Log::Info("[InfoFlow] Send MessageReadRequest " + InfoFlowTypeName(type));
}

// The raw messages must go together with the entries, or the next HandleData would rebuild the
// previous account's feed from them.
void InfoFlowData::OnReset() {
  core::GameDataNode::OnReset();
  _infos.clear();
  _messageInfosDict.clear();
  _buildingUpDict.clear();
}

// ---- InfoFlowHelper ----

bool InfoFlowHelper::CanShow(const InfoFlowInfo& info) {
  // ChatOp sets UnRead even for a count of 0, so for chat the count decides.
  if (info.Type == InfoFlowType::Chat) return info.ParamValue() > 0;
  return info.UnRead;
}

std::int32_t InfoFlowHelper::NextBuildingTarget(InfoFlowInfo& info) {
  const auto* list = info.ParamList();
  if (!list || list->empty()) return 0;
  // The list may have shrunk since the last jump: idx 2 with a list of one id starts again at 0.
  if (info.idx < 0 || static_cast<std::size_t>(info.idx) >= list->size()) info.idx = 0;
  const std::int32_t target = (*list)[static_cast<std::size_t>(info.idx)];
  info.idx = static_cast<std::int32_t>((static_cast<std::size_t>(info.idx) + 1) % list->size());
  return target;
}

void InfoFlowHelper::ChatOp(core::GameAgentBase& agent) {
  auto& data = agent.Get<InfoFlowData>();
  data.SetInfoFlowDirty(InfoFlowType::Chat, ChatHelper::GetNoReadPrivateMessageCount(agent), true, true);
  data.SetDirty();
  if (refreshFeed) refreshFeed();
}

void InfoFlowHelper::InitChatData(core::GameAgentBase& agent) {
  auto& chat = agent.Get<ChatData>();
  if (!chat.InitPrivateList) ChatHelper::GetPrivateListFromFile(agent);
  // A copy: loading a partner's records may register partners.
  const auto partners = chat.PlayerList;
  for (const auto& p : partners) ChatHelper::InitPrivateChatListFromLocal(agent, p.playerUid);
}

std::int64_t InfoFlowHelper::ProducedTime(std::int64_t time) { return core::GameTime::UnixTimeSeconds() - time; }

namespace {
// Held means that an entry exists, read or not; without one there is nothing to report to the
// server.
void SendIfHeld(core::GameAgentBase& agent, InfoFlowType type) {
  auto& data = agent.Get<InfoFlowData>();
  if (data.GetInfoFlow(type)) data.SendReq(type);
}
}  // namespace

void InfoFlowHelper::ViewHospital(core::GameAgentBase& agent) { SendIfHeld(agent, InfoFlowType::hospital); }

void InfoFlowHelper::ViewWarning(core::GameAgentBase& agent) {
  ViewWarning2Scouted(agent);
  ViewWarning2Attack(agent);
}

void InfoFlowHelper::ViewWarning2Scouted(core::GameAgentBase& agent) { SendIfHeld(agent, InfoFlowType::Scouted); }
void InfoFlowHelper::ViewWarning2Attack(core::GameAgentBase& agent) { SendIfHeld(agent, InfoFlowType::Attack); }

void RegisterFeedNodes(core::AgentModule& module) { module.AddNode<InfoFlowData>(); }

}  // namespace social

NET_PROTO_EVENTS(social::InfoFlowData, &social::InfoFlowData::OnInfoFlowNotify)
