/*
 * Keeps the chat lines of channels and private conversations, their unread counts, the ticker and
 * the list of private partners. Live lines and batches enter through the HandleEvent overloads,
 * are checked, and reach the stores through Append. Private lines take a longer path: saved
 * records are loaded before the new line is added, the list is written back, and the partner is
 * registered. One map holds all stores, keyed by channel name or partner uid, while unread private
 * lines are counted together under the private channel's name. OnReset clears what belongs to one
 * login.
 */
#include "social/chat/ChatData.h"

#include <algorithm>

#include "config/SystemTipTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/SocialChat.h"
#include "net/LoginHelper.h"
#include "net/ProtoEvent.h"
#include "player/PlayerData.h"
#include "sdk/SDKHelper.h"
#include "social/feed/InfoFlowData.h"
#include "social/friends/FriendsData.h"

namespace social {

namespace detail_ChatData {

// Limits the records saved for one conversation; the lines in `_lines` are trimmed separately, by
// ResizeData.
constexpr std::size_t kPrivateRecordsKept = 30;
// Shown when the client parameter names no welcome line.
constexpr const char* kDefaultWelcome = "Welcome to the chat.";

// Keeps the newest `maxNum` lines of the store and the newest `minNum` of its short tail; a
// negative count leaves that list as it is.
void TrimStore(ChatLineStore& store, std::int32_t minNum, std::int32_t maxNum) {
  // Measured before any line is popped, because shortFrom is an index into the untrimmed list.
  // With 100 lines, shortFrom 40, minNum 20 and maxNum 80, the tail of 60 is cut to 20, 80 lines
  // stay and shortFrom becomes 60.
  std::size_t shortLen = store.lines.size() - store.shortFrom;
  if (minNum >= 0) shortLen = std::min(shortLen, static_cast<std::size_t>(minNum));
  if (maxNum >= 0) {
    while (store.lines.size() > static_cast<std::size_t>(maxNum)) store.lines.pop_front();
  }
  // The short list is a tail of the long one.
  shortLen = std::min(shortLen, store.lines.size());
  store.shortFrom = store.lines.size() - shortLen;
}

template <class T>
void PushCapped(std::vector<T>& list, T item) {
  // The oldest goes before the new one is added, so a list that grows only through here stays
  // within MaxNum.
  if (list.size() >= static_cast<std::size_t>(ChatData::MaxNum)) list.erase(list.begin());
  list.push_back(std::move(item));
}

// A sender field that is not copied here does not reach the stored line.
pbproto::ChatPlayer CopySender(const pbproto::ChatPlayer& sender) {
  pbproto::ChatPlayer copy;
  copy.playerUid = sender.playerUid;
  copy.playerName = sender.playerName;
  copy.Decoration = sender.Decoration;
  copy.SetSeasonLiveness(sender.SeasonLiveness());
  copy.SetregionID(sender.regionID());
  return copy;
}

ChatDataItem MakeItem(const pbproto::ChatInfo& info, const std::string& target, std::int32_t regionID) {
  ChatDataItem item;
  item.data = info.data;
  item.target = target;
  item.time = info.time;
  item.extraMessage = info.extraMessage();
  item.type = info.SpecType();
  item.regionID = regionID;
  return item;
}

bool Storable(const pbproto::ChatHistoryInfo& entry, const char* push);

// The entries that can be stored, oldest first.
std::vector<const pbproto::ChatHistoryInfo*> ByTime(const std::vector<pbproto::ChatHistoryInfo>& list, const char* push) {
  // The pointers refer into `list`, so the result must not outlive the message or be used after
  // the list changes.
  std::vector<const pbproto::ChatHistoryInfo*> out;
  for (const auto& e : list) {
    if (Storable(e, push)) out.push_back(&e);
  }
  // Stable, so lines with equal times keep the order of the push. The comparison reads `info`
  // unchecked, which Storable has made certain is set.
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->info->time < b->info->time; });
  return out;
}

}  // namespace detail_ChatData

using namespace detail_ChatData;

// The strings are static, so callers may keep the reference. A value without a case falls out of
// the switch and gives the empty key, which callers take as an unknown channel.
const std::string& ChatData::ChannelKey(pbproto::ChatChannelType channel) {
  using C = pbproto::ChatChannelType;
  static const std::string system = "ChatChannelSystem", privateKey = "ChatChannelPrivate", lobby = "ChatChannelLobby",
                           clan = "ChatChannelClan", champ = "ChatChannelChamp", zone = "ChatChannelZone",
                           slgUnion = "ChatChannelSlgUnion", slgWorld = "ChatChannelSlgWorld", none;
  switch (channel) {
    case C::ChatChannelSystem:
      return system;
    case C::ChatChannelPrivate:
      return privateKey;
    case C::ChatChannelLobby:
      return lobby;
    case C::ChatChannelClan:
      return clan;
    case C::ChatChannelChamp:
      return champ;
    case C::ChatChannelZone:
      return zone;
    case C::ChatChannelSlgUnion:
      return slgUnion;
    case C::ChatChannelSlgWorld:
      return slgWorld;
  }
  return none;
}

// Empty without an agent; CountUnread then cannot recognise the player's own lines, and FileName
// returns the bare prefix.
std::string ChatData::MyUid() const { return agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string(); }

std::string ChatData::FileName(const std::string& prefix) const { return prefix + MyUid(); }

bool ChatData::Blocked(const std::string& uid) const {
  if (!agent) return false;
  return agent->Get<FriendsData>().InBlackList(uid);
}

// The store and the ticker share one line object, so dropping it from one list leaves the other
// intact. A store is created with its first line, and each later line also lengthens the short
// tail until ResizeData cuts it.
std::shared_ptr<const ChatLine> ChatData::Append(const std::string& key, ChatDataItem item, const pbproto::ChatPlayer& sender) {
  auto line = std::make_shared<ChatLine>();
  line->item = std::move(item);
  line->sender = CopySender(sender);
  auto& store = _lines[key];
  if (!store) store = std::make_shared<ChatLineStore>();
  store->lines.push_back(line);
  return line;
}

// Private and both Slg channels fall to the default and pass whatever the settings say. Zone needs
// its bit and the unlock.
bool ChatData::TickerTakes(pbproto::ChatChannelType channel) const {
  using C = pbproto::ChatChannelType;
  const std::int32_t set = ChatSettingDialog::ChatSetType;
  switch (channel) {
    case C::ChatChannelChamp:
      return false;
    case C::ChatChannelLobby:
      return (set & ChatSettingDialog::Lobby) != 0;
    case C::ChatChannelClan:
      return (set & ChatSettingDialog::Clan) != 0;
    case C::ChatChannelZone:
      return (set & ChatSettingDialog::Zone) && ChatViewHelper::ZoneUnlock();
    case C::ChatChannelSystem:
      return (set & ChatSettingDialog::System) != 0;
    default:
      return true;
  }
}

void ChatData::OfferToTicker(pbproto::ChatChannelType channel, std::shared_ptr<const ChatLine> line) {
  if (!TickerTakes(channel)) return;
  // `_chatType` and the ticker's lines run in parallel: each accepted line adds one entry to both,
  // and both drop their oldest at MaxNum. A different cap or an extra push on one side would pair
  // lines with the wrong channel.
  PushCapped(_chatType, channel);
  if (_ticker->lines.size() >= static_cast<std::size_t>(MaxNum)) _ticker->lines.pop_front();
  _ticker->lines.push_back(std::move(line));
}

void ChatData::StorePublic(const std::string& key, pbproto::ChatChannelType channel, const pbproto::ChatInfo& info,
                           const pbproto::ChatPlayer& sender, const std::string& target) {
  using C = pbproto::ChatChannelType;
  // Lobby and clan items carry the sender's uid as target; the other public channels keep the
  // target the message came with.
  const bool bySender = channel == C::ChatChannelLobby || channel == C::ChatChannelClan;
  OfferToTicker(channel, Append(key, MakeItem(info, bySender ? sender.playerUid : target, sender.regionID()), sender));
}

void ChatData::StorePrivate(const pbproto::ChatInfo& info, const pbproto::ChatPlayer& sender, const std::string& target,
                            Intake intake) {
  // Must run before Append: it puts the saved lines in front of the new one and creates the record
  // list that the lookup below expects.
  InitPrivateChatListFromLocal(target);
  auto line = Append(target, MakeItem(info, target, sender.regionID()), sender);
  // A private line from a batch stays out of the ticker, unlike a public one, which StorePublic
  // offers in both cases.
  if (intake == Intake::Live) OfferToTicker(pbproto::ChatChannelType::ChatChannelPrivate, std::move(line));
  if (const auto it = ChatJsonDic.find(target); it != ChatJsonDic.end()) {
    // The record's target is the sender, not the conversation, which the file name already tells;
    // loading reads it back as the sender's uid.
    it->second.push_back(ChatDataItemMin{info.data, sender.playerUid, sender.regionID(), false});
  }
  SavePrivateChatList(target);
  // The event feed shows the unread private count.
  if (intake == Intake::Live && agent) InfoFlowHelper::ChatOp(*agent);
}

void ChatData::RegisterPartner(const pbproto::ChatPlayer& sender, const std::string& target) {
  // The target is the partner's uid in both directions. A line from 77 has target 77 and sender
  // 77, so it brings the name; the player's own reply to 77 has another sender, so it only makes
  // sure that a row exists.
  if (target == sender.playerUid) {
    SetPrivatePlayer(target, sender.playerName, sender.Decoration, true);
  } else {
    SetPrivatePlayer(target, std::string(), std::string(), false);
  }
}

const std::string& ChatData::PodcastText() const {
  const config::SystemTipTable& tips = config::SystemTipTable::Instance();
  // The text is read again when the table object or its generation has changed, and also while it
  // is empty, so a text that arrives later is picked up.
  if (_podcastTable != &tips || _podcastGeneration != tips.Generation() || _podcast.empty()) {
    _podcast = tips.Get("ChatPodcast");
    _podcastTable = &tips;
    _podcastGeneration = tips.Generation();
  }
  return _podcast;
}

// Lines of the open channel, lines whose sender name contains the podcast text and the player's
// own lines are not counted.
void ChatData::CountUnread(const std::string& key, const pbproto::ChatPlayer& sender) {
  if (ChatType == key) return;
  const std::string& podcast = PodcastText();
  // The empty check matters: find with an empty text matches any name, so no line would be
  // counted.
  if (!podcast.empty() && sender.playerName.find(podcast) != std::string::npos) return;
  if (!sender.playerUid.empty() && sender.playerUid == MyUid()) return;
  ++_newInfos[key];
}

void ChatData::HandleEvent(const pbproto::ChatNotify& msg) {
  if (!msg.info || !msg.sender) {
    core::Log::Error("ChatNotify: a line without its text or sender, dropped");
    return;
  }
  const pbproto::ChatInfo& info = *msg.info;
  const pbproto::ChatPlayer& sender = *msg.sender;
  const pbproto::ChatChannelType channel = info.channel;
  const std::string& key = ChannelKey(channel);
  if (key.empty()) {
    core::Log::Error([&] { return "ChatNotify: unknown channel " + std::to_string(static_cast<int>(channel)); });
    return;
  }
  // A blocked sender's line is dropped whole: it neither counts nor makes its sender a partner.
  if (Blocked(sender.playerUid)) {
    SetDirty();
    return;
  }
  if (channel == pbproto::ChatChannelType::ChatChannelPrivate) {
    // The target becomes both the store key and part of the file name, so a private line cannot be
    // kept without it.
    if (msg.target().empty()) {
      core::Log::Error("ChatNotify: a private line without its conversation's uid");
      return;
    }
    StorePrivate(info, sender, msg.target(), Intake::Live);
    RegisterPartner(sender, msg.target());
  } else {
    StorePublic(key, channel, info, sender, msg.target());
  }
  CountUnread(key, sender);
  SetDirty();
}

// Expects an entry that passed Storable, as `info` and `sender` are read unchecked. The result
// tells the caller whether the line was stored and may be counted.
bool ChatData::StoreBatchEntry(const pbproto::ChatHistoryInfo& entry) {
  const pbproto::ChatChannelType channel = entry.info->channel;
  if (channel == pbproto::ChatChannelType::ChatChannelPrivate) {
    StorePrivate(*entry.info, *entry.sender, entry.target(), Intake::Batch);
    RegisterPartner(*entry.sender, entry.target());
    return true;
  }
  // A public line of a blacklisted sender is dropped in every push, as a live one is.
  if (Blocked(entry.sender->playerUid)) return false;
  StorePublic(ChannelKey(channel), channel, *entry.info, *entry.sender, entry.target());
  return true;
}

namespace detail_ChatData {

// An entry that fails costs only itself; the rest of its batch is still stored. `push` names the
// message in the log.
bool Storable(const pbproto::ChatHistoryInfo& entry, const char* push) {
  if (!entry.info || !entry.sender) {
    core::Log::Error(std::string(push) + ": a line without its text or sender, dropped");
    return false;
  }
  const pbproto::ChatChannelType channel = entry.info->channel;
  if (ChatData::ChannelKey(channel).empty()) {
    core::Log::Error(
        [&] { return std::string(push) + ": unknown channel " + std::to_string(static_cast<int>(channel)) + ", line dropped"; });
    return false;
  }
  if (channel == pbproto::ChatChannelType::ChatChannelPrivate && entry.target().empty()) {
    core::Log::Error(std::string(push) + ": a private line without its conversation's uid, dropped");
    return false;
  }
  return true;
}

}  // namespace detail_ChatData

void ChatData::HandleEvent(const pbproto::ChatHistoryNotify& msg) {
  if (msg.isInit) {
    for (std::int32_t c = 1; c <= 8; ++c) {
      const auto channel = static_cast<pbproto::ChatChannelType>(c);
      // Private lines lie under partner uids, not under the channel's key, so they are kept
      // through an init; the private count is set to 0 further down.
      if (channel == pbproto::ChatChannelType::ChatChannelPrivate) continue;
      const std::string& key = ChannelKey(channel);
      _lines.erase(key);
      _newInfos.erase(key);
    }
  }
  std::string welcome = data::ClientParameterFields::QuillomarWelcomeTip;
  if (welcome.empty()) welcome = kDefaultWelcome;
  // Sent before the batch is stored, so the welcome line stands ahead of it. The check prevents a
  // second copy on a later push, while an init has just emptied the system channel and gets the
  // line anew.
  if (!HadSysMessage(welcome)) SendSysMessage(welcome, false);
  for (const auto* entry : ByTime(msg.infoList, "ChatHistoryNotify")) StoreBatchEntry(*entry);
  if (msg.isInit) {
    // Storing history raises no count, so this clears what was left from before, such as the
    // private channel's.
    for (auto& [key, count] : _newInfos) count = 0;
  }
  SetDirty();
}

void ChatData::HandleEvent(const pbproto::ChatListNotify& msg) {
  for (const auto* entry : ByTime(msg.infoList, "ChatListNotify")) {
    // Unlike history, these lines count as unread, but only if they were stored: a blocked
    // sender's public line adds nothing.
    if (StoreBatchEntry(*entry)) CountUnread(ChannelKey(entry->info->channel), *entry->sender);
  }
  SetDirty();
}

// Null when no line has come in under the key, so callers must check. With ChatMinNum 20, a count
// of 20 passes true and 21 passes false.
ChatListPtr<ChatDataItem> ChatData::ChatList(const std::string& key, std::int32_t count) const {
  const auto it = _lines.find(key);
  if (it == _lines.end()) return nullptr;
  return std::make_shared<const ChatLineList<ChatDataItem>>(it->second, count <= data::ClientParameterFields::ChatMinNum);
}

ChatListPtr<pbproto::ChatPlayer> ChatData::PlayInfoList(const std::string& key, std::int32_t count) const {
  const auto it = _lines.find(key);
  if (it == _lines.end()) return nullptr;
  return std::make_shared<const ChatLineList<pbproto::ChatPlayer>>(it->second, count <= data::ClientParameterFields::ChatMinNum);
}

void ChatData::ResizeData(const std::string& key) {
  const auto it = _lines.find(key);
  if (it == _lines.end()) return;
  const std::int32_t minNum = data::ClientParameterFields::ChatMinNum;
  // The long list may hold both limits together: with ChatMinNum 20 and ChatMaxNum 50, the newest
  // 70 lines stay and the short tail is at most 20.
  TrimStore(*it->second, minNum, data::ClientParameterFields::ChatMaxNum + minNum);
}

bool ChatData::HadNewMessage(const std::string& key) const { return NewMessageCount(key) > 0; }

std::int32_t ChatData::NewMessageCount(const std::string& key) const {
  const auto it = _newInfos.find(key);
  return it == _newInfos.end() ? 0 : it->second;
}

void ChatData::ResetNewMessage(const std::string& key) {
  const auto it = _newInfos.find(key);
  if (it == _newInfos.end()) return;
  it->second = 0;
  SetDirty();
}

bool ChatData::HadSysMessage(std::string_view text) const {
  const auto it = _lines.find(ChannelKey(pbproto::ChatChannelType::ChatChannelSystem));
  if (it == _lines.end() || !it->second) return false;
  return std::any_of(it->second->lines.begin(), it->second->lines.end(), [&](const auto& l) { return l->item.data == text; });
}

void ChatData::SendSysMessage(const std::string& text, bool hasRedDot) {
  const std::string& key = ChannelKey(pbproto::ChatChannelType::ChatChannelSystem);
  ChatDataItem item;
  item.data = text;
  pbproto::ChatPlayer sender;
  sender.playerName = config::SystemTipTable::Instance().Get("SystemMessage");
  // Appended directly, so a system line made here does not enter the ticker, whatever the
  // settings.
  Append(key, std::move(item), sender);
  if (ChatType != key && hasRedDot) ++_newInfos[key];
  SetDirty();
}

void ChatData::SetPrivatePlayer(const std::string& uid, const std::string& name, const std::string& decoration, bool force) {
  if (uid.empty()) return;
  // The load replaces PlayerList, so it has to come before the search and the push; afterwards it
  // would drop the new partner.
  if (!InitPrivateList) GetPrivateListFromFile();
  const auto it = std::find_if(PlayerList.begin(), PlayerList.end(), [&](const auto& p) { return p.playerUid == uid; });
  if (it != PlayerList.end()) {
    // Only a forced call may change a known partner, so the empty name that comes with the
    // player's own line does not wipe the real one.
    if (force) {
      if (it->playerName != name) it->playerName = name;
      if (it->decoration != decoration) it->decoration = decoration;
    }
    SavePrivateList();
    SetDirty();
    return;
  }
  PlayerList.push_back(PrivatePlay{uid, name, decoration});
  SetDirty();
  // A partner without a name is not worth a write of its own; the row stays in memory and goes out
  // with the next save of the list.
  if (!name.empty()) SavePrivateList();
}

// Drops only the lines in memory. ChatJsonDic keeps its entry, so the saved lines are not loaded
// again before OnReset.
void ChatData::RemovePrivateChat(const std::string& uid) {
  _lines.erase(uid);
  SetDirty();
}

void ChatData::SetPrivateChatRead(const std::string& key, const std::string& target) {
  if (const auto it = ChatJsonDic.find(key); it != ChatJsonDic.end()) {
    for (auto& record : it->second) {
      // `key` names the conversation and `target` the sender, so only that sender's records are
      // marked. The flag reaches the file with the next SavePrivateChatList.
      if (record.target == target) record.read = true;
    }
  }
  SetDirty();
  if (agent) InfoFlowHelper::ChatOp(*agent);
}

void ChatData::GetPrivateListFromFile() {
  // Once per login: a later call (each opening of the chat asks) would drop the partners the
  // pushes have registered since, as the store keeps nothing.
  if (InitPrivateList) return;
  InitPrivateList = true;
  auto stored = sdk::WxFileHelper::GetLocalFileData<PrivatePlay>(FileName(PrivateListFile));
  PlayerList.clear();
  if (stored) PlayerList = std::move(*stored);
  SetDirty();
}

void ChatData::SavePrivateList() { sdk::WxFileHelper::WriteLocalFileData(PlayerList, FileName(PrivateListFile)); }

void ChatData::InitPrivateChatListFromLocal(const std::string& playerUid) {
  if (ChatJsonDic.contains(playerUid)) return;
  auto stored = sdk::WxFileHelper::GetLocalFileData<ChatDataItemMin>(FileName(playerUid));
  // Creates the entry even if nothing was saved, so the file is asked for once per conversation
  // and StorePrivate finds a list to add to.
  auto& records = ChatJsonDic[playerUid];
  if (!stored) return;
  records = std::move(*stored);
  const std::string me = MyUid();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ChatDataItemMin& r = records[i];
    ChatDataItem item;
    item.data = r.data;
    item.target = playerUid;
    // Saved records carry no time, so their position serves instead: three records get 1, 2 and 3,
    // which keeps their order.
    item.time = static_cast<std::int64_t>(i + 1);
    item.regionID = r.regionID;
    pbproto::ChatPlayer sender;
    sender.playerUid = r.target;
    // The file holds uids only. The player's own name comes from PlayerData, a partner's from
    // PlayerList, and an unknown sender's stays empty.
    if (r.target == me && agent) {
      const auto& info = agent->Get<player::PlayerData>().info;
      sender.playerName = info.playerName;
      sender.Decoration = info.decoration;
    } else if (const auto p =
                   std::find_if(PlayerList.begin(), PlayerList.end(), [&](const auto& x) { return x.playerUid == r.target; });
               p != PlayerList.end()) {
      sender.playerName = p->playerName;
      sender.Decoration = p->decoration;
    }
    sender.SetregionID(r.regionID);
    Append(playerUid, std::move(item), sender);
  }
}

void ChatData::SavePrivateChatList(const std::string& playerUid) {
  const auto it = ChatJsonDic.find(playerUid);
  if (it == ChatJsonDic.end() || it->second.empty()) return;
  auto& records = it->second;
  // With 33 records the first 3 go and the newest 30 are written. The size check also keeps `end()
  // - 30` inside the list.
  if (records.size() > kPrivateRecordsKept) records.erase(records.begin(), records.end() - kPrivateRecordsKept);
  sdk::WxFileHelper::WriteLocalFileData(records, FileName(playerUid));
}

void ChatData::OnReset() {
  core::GameDataNode::OnReset();
  _lines.clear();
  // Emptied in place, so a holder of the ticker store sees the change. shortFrom returns to 0 with
  // the lines, as it must not exceed their number.
  _ticker->lines.clear();
  _ticker->shortFrom = 0;
  _chatType.clear();
  _newInfos.clear();
  PlayerList.clear();
  ChatJsonDic.clear();
  ChatType.clear();
  // Makes the next login read its own partner file; clearing ChatJsonDic above does the same for
  // the conversations.
  InitPrivateList = false;
}

bool ChatViewHelper::ZoneUnlock() {
  // Without a callback the turn counts as 0. The zone is locked only in season 1 at turn 0 or 1:
  // season 1 turn 2 is open, and so is season 2 turn 0.
  const std::int32_t turn = arenaTurn ? arenaTurn() : 0;
  return !(net::LoginHelper::GetSeasonID() == 1 && (turn == 0 || turn == 1));
}

void RegisterChatNodes(core::AgentModule& module) { module.AddNode<ChatData>(); }

}  // namespace social

// The casts pick one overload each, as the bare name HandleEvent would be ambiguous.
NET_PROTO_EVENTS(social::ChatData,
                 static_cast<void (social::ChatData::*)(const pbproto::ChatNotify&)>(&social::ChatData::HandleEvent),
                 static_cast<void (social::ChatData::*)(const pbproto::ChatHistoryNotify&)>(&social::ChatData::HandleEvent),
                 static_cast<void (social::ChatData::*)(const pbproto::ChatListNotify&)>(&social::ChatData::HandleEvent))
