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
// Lists are handed out as shared pointers: a holder keeps its list (and sees later
// appends to it) even after the node removed or reset it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/chat.pb.h"
#include "social/chat/ChatSettingDialog.h"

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

enum class ChatDataFlag : std::int32_t { None = 0, Btn = 1 };

template <class T>
using ChatListPtr = std::shared_ptr<std::vector<T>>;

class ChatData : public core::GameDataNode {
 public:
  static constexpr std::int32_t MaxNum = 10;
  // The file store name of the partner list (followed by the player's uid).
  static constexpr const char* PrivateListFile = "PrivateList";

  // The key of a channel's lists: the exact name of its ChatChannelType value
  // ("ChatChannelLobby"); empty for a value outside the list.
  static std::string ChannelKey(pbproto::ChatChannelType channel);

  void HandleEvent(const pbproto::ChatNotify& msg);
  void HandleEvent(const pbproto::ChatHistoryNotify& msg);
  void HandleEvent(const pbproto::ChatListNotify& msg);

  // The long list when count is above ChatMinNum, otherwise the short one; null without one.
  ChatListPtr<ChatDataItem> ChatList(const std::string& key, std::int32_t count) const;
  ChatListPtr<pbproto::ChatPlayer> PlayInfoList(const std::string& key, std::int32_t count) const;
  const std::vector<ChatDataItem>& ChatList() const { return _chatAll; }
  const std::vector<pbproto::ChatPlayer>& PlayInfoList() const { return _playInfoAll; }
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
                   const pbproto::ChatPlayer& sender, const std::string& target, bool live);
  void StorePrivate(const pbproto::ChatInfo& info, const pbproto::ChatPlayer& sender, const std::string& target,
                    Intake intake);
  void StoreBatchEntry(const pbproto::ChatHistoryInfo& entry);
  void RegisterPartner(const pbproto::ChatPlayer& sender, const std::string& target);
  void CountUnread(const std::string& key, const pbproto::ChatPlayer& sender);
  bool Blocked(const std::string& uid) const;
  void Append(const std::string& key, ChatDataItem item, const pbproto::ChatPlayer& sender);
  void OfferToTicker(pbproto::ChatChannelType channel, const ChatDataItem& item, const pbproto::ChatPlayer& sender);
  std::string MyUid() const;
  std::string FileName(const std::string& prefix) const;

  std::map<std::string, ChatListPtr<ChatDataItem>> _chatDic;
  std::map<std::string, ChatListPtr<pbproto::ChatPlayer>> _playInfoDic;
  std::map<std::string, ChatListPtr<ChatDataItem>> _chatMinDic;
  std::map<std::string, ChatListPtr<pbproto::ChatPlayer>> _playInfoMinDic;
  std::map<std::string, std::int32_t> _newInfos;
  std::vector<ChatDataItem> _chatAll;
  std::vector<pbproto::ChatPlayer> _playInfoAll;
  std::vector<pbproto::ChatChannelType> _chatType;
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
};

void RegisterChatNodes(core::AgentModule& module);

}  // namespace social
