// Everything the client knows about chat: the messages of each public channel and of
// each private conversation (a long and a short list, with the senders in parallel
// lists), the unread counters, the short cross-channel list the chat ticker shows, the
// private-chat partners and the records of private conversations for the file store.
// Filled by the ChatNotify, ChatHistoryNotify and ChatListNotify pushes and by system
// lines the client posts itself.
//
//   auto& chat = agent.Get<social::ChatData>();
//   auto lines = chat.ChatList("ChatChannelLobby", 15);    // the short list, or null
//   if (chat.HadNewMessage("ChatChannelClan")) ...
//
// Each message is stored once (ChatLine: the line and its sender); the long and short
// lists of a key, their sender lists and the ticker's list are views of those stored lines
// (ChatLineList), read like vectors. Lists are handed out as shared pointers: a holder
// keeps its list (and sees later appends to it) even after the node removed or reset it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/chat.pb.h"
#include "social/chat/ChatSettingDialog.h"

namespace pbproto {
class ChampPlayerInfo;
}  // namespace pbproto
namespace platform {
class GObject;
}

namespace social {

// One message as stored.
struct ChatDataItem {
  std::string data;
  // Private: the partner's uid; Lobby and Clan: the sender's uid; else the message's target.
  std::string target;
  std::string extraMessage;
  std::int64_t time = 0;
  std::int32_t regionID = 0;
  pbproto::ChatSpecType type = pbproto::ChatSpecType::ChatSpecNone;
};

// One stored message: the line and its sender, held once and shared by every list showing it.
struct ChatLine {
  ChatDataItem item;
  pbproto::ChatPlayer sender;
};

// The stored lines of one key (or of the ticker), oldest first; the short list is the tail
// that begins at `shortFrom`, the long list is all of them.
struct ChatLineStore {
  std::deque<std::shared_ptr<const ChatLine>> lines;
  std::size_t shortFrom = 0;
};

template <class T>
const T& ChatLinePart(const ChatLine& line);
template <>
inline const ChatDataItem& ChatLinePart<ChatDataItem>(const ChatLine& line) {
  return line.item;
}
template <>
inline const pbproto::ChatPlayer& ChatLinePart<pbproto::ChatPlayer>(const ChatLine& line) {
  return line.sender;
}

// A list of stored lines read as one of their parts (the lines, ChatDataItem, or their
// senders, pbproto::ChatPlayer), indexed and iterated like a vector. It reads its store
// each time, so later appends and trims of the store show.
template <class T>
class ChatLineList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    const_iterator(const ChatLineList* list, std::size_t i) : list_(list), i_(i) {}
    const T& operator*() const { return (*list_)[i_]; }
    const T* operator->() const { return &(*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }
    bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

   private:
    const ChatLineList* list_;
    std::size_t i_;
  };

  ChatLineList() = default;
  ChatLineList(std::shared_ptr<const ChatLineStore> store, bool shortList) : store_(std::move(store)), shortList_(shortList) {}

  std::size_t size() const { return store_ ? store_->lines.size() - From() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t i) const { return ChatLinePart<T>(*store_->lines[From() + i]); }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  std::size_t From() const { return shortList_ ? store_->shortFrom : 0; }

  std::shared_ptr<const ChatLineStore> store_;
  bool shortList_ = false;
};

// One record of a private conversation, in the file store's form.
struct ChatDataItemMin {
  std::string data;
  std::string target;  // the sender's uid
  std::int32_t regionID = 0;
  bool read = false;
};

// One private-chat partner.
struct PrivatePlay {
  std::string playerUid;
  std::string playerName;
  std::string decoration;
};

// The hash of the node's keys (channel names and uids): their length and last eight bytes,
// where those keys differ; a clash costs a comparison, never a wrong list.
struct ChatKeyHash {
  std::size_t operator()(const std::string& key) const noexcept {
    std::uint64_t tail = 0;
    const std::size_t n = key.size() < sizeof(tail) ? key.size() : sizeof(tail);
    for (std::size_t i = 0; i < n; ++i) tail = (tail << 8) | static_cast<unsigned char>(key[key.size() - n + i]);
    return static_cast<std::size_t>((tail ^ (key.size() * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull);
  }
};

enum class ChatDataFlag : std::int32_t { None = 0, Btn = 1 };

template <class T>
using ChatListPtr = std::shared_ptr<const ChatLineList<T>>;

class ChatData : public core::GameDataNode, public core::IPreloadNode {
 public:
  static constexpr std::int32_t MaxNum = 10;
  // The file store name of the partner list (followed by the player's uid).
  static constexpr const char* PrivateListFile = "PrivateList";

  // The key of a channel's lists: the exact name of its ChatChannelType value
  // ("ChatChannelLobby"); empty for a value outside the list.
  static const std::string& ChannelKey(pbproto::ChatChannelType channel);

  void HandleEvent(const pbproto::ChatNotify& msg);
  void HandleEvent(const pbproto::ChatHistoryNotify& msg);
  void HandleEvent(const pbproto::ChatListNotify& msg);

  // The long list when count is above ChatMinNum, otherwise the short one; null without one.
  ChatListPtr<ChatDataItem> ChatList(const std::string& key, std::int32_t count) const;
  ChatListPtr<pbproto::ChatPlayer> PlayInfoList(const std::string& key, std::int32_t count) const;
  // The ticker's lines and senders: the newest MaxNum lines offered to it.
  const ChatLineList<ChatDataItem>& ChatList() const { return _chatAll; }
  const ChatLineList<pbproto::ChatPlayer>& PlayInfoList() const { return _playInfoAll; }
  const std::vector<pbproto::ChatChannelType>& TypeList() const { return _chatType; }

  // Keeps the newest ChatMaxNum + ChatMinNum (long) and ChatMinNum (short) entries of a key.
  void ResizeData(const std::string& key);
  bool HadNewMessage(const std::string& key) const;
  void ResetNewMessage(const std::string& key);
  std::int32_t NewMessageCount(const std::string& key) const;
  bool HadSysMessage(std::string_view text) const;
  // Posts a client-side line to the System channel (never to the ticker).
  void SendSysMessage(const std::string& text, bool hasRedDot);

  void SetPrivatePlayer(const std::string& uid, const std::string& name, const std::string& decoration, bool force);
  void RemovePrivateChat(const std::string& uid);
  void SetPrivateChatRead(const std::string& key, const std::string& target);

  // The exchange with the device file store (which keeps nothing on this build).
  void GetPrivateListFromFile();
  void SavePrivateList();
  void InitPrivateChatListFromLocal(const std::string& playerUid);
  void SavePrivateChatList(const std::string& playerUid);

  void OnReset() override;

  std::map<std::string, std::vector<ChatDataItemMin>> ChatJsonDic;
  std::vector<PrivatePlay> PlayerList;
  // The key of the channel the chat screen shows; empty while it is closed.
  std::string ChatType;
  bool InitPrivateList = false;

 private:
  enum class Intake { Live, Batch };
  void StorePublic(const std::string& key, pbproto::ChatChannelType channel, const pbproto::ChatInfo& info,
                   const pbproto::ChatPlayer& sender, const std::string& target);
  void StorePrivate(const pbproto::ChatInfo& info, const pbproto::ChatPlayer& sender, const std::string& target, Intake intake);
  // Stores one line of a history or list push; false when it is dropped (a public line of a
  // blacklisted sender; private lines of these pushes are kept whoever wrote them).
  bool StoreBatchEntry(const pbproto::ChatHistoryInfo& entry);
  void RegisterPartner(const pbproto::ChatPlayer& sender, const std::string& target);
  void CountUnread(const std::string& key, const pbproto::ChatPlayer& sender);
  bool Blocked(const std::string& uid) const;
  // Stores the line once under the key; returns it for the ticker.
  std::shared_ptr<const ChatLine> Append(const std::string& key, ChatDataItem item, const pbproto::ChatPlayer& sender);
  bool TickerTakes(pbproto::ChatChannelType channel) const;
  void OfferToTicker(pbproto::ChatChannelType channel, std::shared_ptr<const ChatLine> line);
  std::string MyUid() const;
  std::string FileName(const std::string& prefix) const;

  std::unordered_map<std::string, std::shared_ptr<ChatLineStore>, ChatKeyHash> _lines;
  std::unordered_map<std::string, std::int32_t, ChatKeyHash> _newInfos;
  // The ticker's lines (the newest MaxNum offered) and their channels.
  std::shared_ptr<ChatLineStore> _ticker = std::make_shared<ChatLineStore>();
  ChatLineList<ChatDataItem> _chatAll{_ticker, false};
  ChatLineList<pbproto::ChatPlayer> _playInfoAll{_ticker, false};
  std::vector<pbproto::ChatChannelType> _chatType;
  // The text "ChatPodcast" of the tip table as of its load `_podcastGeneration` (of the table at
  // `_podcastTable`): every counted line reads it, and a table load changes the generation.
  const std::string& PodcastText() const;
  mutable const void* _podcastTable = nullptr;
  mutable std::uint64_t _podcastGeneration = 0;
  mutable std::string _podcast;
};

// The chat's static openers and rules: whether zone chat is open (closed while the player's
// season is 1 and the arena's turn is 0 or 1), the chat screen on a channel, the chat button
// of other screens and the number of ticker switches the settings screen offers.
class ChatViewHelper {
 public:
  // The arena's current turn (filled by the arena); empty: 0, the turn of a new player.
  static inline std::function<std::int32_t()> arenaTurn;
  static bool ZoneUnlock();
  // Opens the chat screen (row "ChatDialog") and shows that channel once it is ready.
  static void OpenChatDialog(pbproto::ChatChannelType type);
  // Shows the button when `simulate` is set or the unlock Chat is reached; a tap opens Lobby.
  static void InitChatBtn(platform::GObject* chatBtn, bool simulate);
  static void OnChatClick();
  // ChatSettingCount, less the Zone switch while zone chat is closed.
  static std::int32_t ChatSettingCount();
  // The championship's bet-amount dialog for one side of the pairing (right side: isRedTeam);
  // filled at start-up. Empty: nothing opens.
  static inline std::function<void(const pbproto::ChampPlayerInfo& info, bool isRedTeam)> guessDialog;
  // Needs at least 1 of the betting currency (ChampBetCoinId): otherwise the tip
  // "ChampBetNotEnoughCost" and nothing opens.
  static void OpenGuessDialog(const pbproto::ChampPlayerInfo& info, bool isRedTeam);
};

void RegisterChatNodes(core::AgentModule& module);

}  // namespace social
