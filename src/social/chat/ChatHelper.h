// The chat as screens and other features use it: sending lines, the channel lists and
// unread state of the agent's ChatData, private conversations and the chat settings.
//
//   social::ChatHelper::SendChat(agent, pbproto::ChatChannelType::ChatChannelLobby, "hi", "");
//   if (social::ChatHelper::HadAllNewMessage(agent)) ...      // the chat entry's red dot
//   social::ChatHelper::PrivateChat(agent, uid, name, decoration).Forget();
//
// The chat screen ("ChatDialog") is opened by its row name; it answers IChatDialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/tasks/Task.h"
#include "social/chat/ChatData.h"

namespace core {
class GameAgentBase;
}

namespace social {

// What the chat helpers ask of the chat screen.
class IChatDialog {
 public:
  virtual ~IChatDialog() = default;
  // Shows the conversation with that partner.
  virtual void PrivateChatOpen(const std::string& playerUid) = 0;
  // Shows a channel (a private one with that partner).
  virtual void Assign(pbproto::ChatChannelType type, const std::string& playerUid) = 0;
};

class ChatHelper {
 public:
  static constexpr const char* PrivateListFile = ChatData::PrivateListFile;
  static constexpr const char* ChatDialogName = "ChatDialog";

  // A ChatRequest on the agent's main connection; the server's echo makes it appear.
  static void SendChat(core::GameAgentBase& agent, pbproto::ChatChannelType type, const std::string& data,
                       const std::string& target);

  static void SetCurrentChatType(core::GameAgentBase& agent, const std::string& key);
  static bool HadNewMessage(core::GameAgentBase& agent, const std::string& key);
  static void ResetNewMessage(core::GameAgentBase& agent, const std::string& key);
  // False while the chat screen shows; else any unread Private, Lobby, Clan, System or Zone line.
  static bool HadAllNewMessage(core::GameAgentBase& agent);

  static const ChatLineList<pbproto::ChatPlayer>& GetChatPlayer(core::GameAgentBase& agent);
  static const ChatLineList<ChatDataItem>& GetChatList(core::GameAgentBase& agent);
  static const std::vector<pbproto::ChatChannelType>& GetTypeList(core::GameAgentBase& agent);
  static ChatListPtr<pbproto::ChatPlayer> GetChatPlayer(core::GameAgentBase& agent, const std::string& key, std::int32_t count);
  static ChatListPtr<ChatDataItem> GetChatList(core::GameAgentBase& agent, const std::string& key, std::int32_t count);
  static void ResizeData(core::GameAgentBase& agent, const std::string& key);
  // New lists: the lines of one kind (and, for draw announcements, of one season).
  static std::vector<ChatDataItem> GetActChatList(core::GameAgentBase& agent, const std::string& key, std::int32_t SeasonId,
                                                  std::int32_t count, pbproto::ChatSpecType type);
  static std::vector<ChatDataItem> GetChatList(core::GameAgentBase& agent, const std::string& key, std::int32_t count,
                                               pbproto::ChatSpecType type);
  // The channel a single ticker switch stands for.
  static pbproto::ChatChannelType GetChatChannelType(pbproto::ChatChannelType type);
  // Posts a system line unless the System channel already holds that text.
  static void SendSysMessage(core::GameAgentBase& agent, const std::string& msg, bool hasRedDot);

  static const std::vector<PrivatePlay>& GetPrivatePlayer(core::GameAgentBase& agent);
  static platform::Task<> PrivateChat(core::GameAgentBase& agent, std::string playerUid, std::string playerName,
                                      std::string decoration);
  static platform::Task<> OpenPrivateChat(core::GameAgentBase& agent);
  static void DeletePrivateChat(core::GameAgentBase& agent, const std::string& playerUid);
  static void SetMessageRead(core::GameAgentBase& agent, const std::string& key, const std::string& target);
  // Unread records of others over every private conversation.
  static std::int32_t GetNoReadPrivateMessageCount(core::GameAgentBase& agent);

  static void GetPrivateListFromFile(core::GameAgentBase& agent);
  static void SavePrivateList(core::GameAgentBase& agent);
  static void InitPrivateChatListFromLocal(core::GameAgentBase& agent, const std::string& playerUid);
  static void SavePrivateChatList(core::GameAgentBase& agent, const std::string& playerUid);

  // Loads the ticker settings of the logged-in player (15 and 0 without stored ones).
  static void ChatSettingInit();
  // The Emojis table as inline images for rich text (code point -> <img> markup).
  static std::shared_ptr<const std::unordered_map<std::uint32_t, std::string>> Emojis();
  // Raises the node's Btn flag: screens re-decide between chat button and ticker.
  static void TriggerData(core::GameAgentBase& agent);
  // The open chat screen, or the one opened now once it is ready; null without its row.
  static platform::Task<std::shared_ptr<IChatDialog>> TakeOrOpenChatDialog();
};

}  // namespace social
