/*
 * Gives screens and other features one static entry point to an agent's chat. Many of the calls
 * pass straight on to the ChatData that Node fetches from the agent, so the state lives there and
 * not in ChatHelper. The filtering calls copy matching lines out of that data, and the private
 * chat calls change the partner list and then reach the chat screen through TakeOrOpenChatDialog.
 * The ticker settings are the exception: they are static values of ChatSettingDialog, filled by
 * ChatSettingInit and read by GetChatChannelType, so the load has to come first.
 */
#include "social/chat/ChatHelper.h"

#include <algorithm>

#include "config/EmojisTable.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "data/params/SocialChat.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SDKHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace social {

namespace {

ChatData& Node(core::GameAgentBase& agent) { return agent.Get<ChatData>(); }

}  // namespace

void ChatHelper::SendChat(core::GameAgentBase& agent, pbproto::ChatChannelType type, const std::string& data,
                          const std::string& target) {
  // ChatData is not touched here, so right after this call the node's lists do not hold the line
  // yet.
  pbproto::ChatRequest req;
  req.channel = type;
  req.data = data;
  req.Settarget(target);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void ChatHelper::SetCurrentChatType(core::GameAgentBase& agent, const std::string& key) { Node(agent).ChatType = key; }

bool ChatHelper::HadNewMessage(core::GameAgentBase& agent, const std::string& key) { return Node(agent).HadNewMessage(key); }

void ChatHelper::ResetNewMessage(core::GameAgentBase& agent, const std::string& key) { Node(agent).ResetNewMessage(key); }

bool ChatHelper::HadAllNewMessage(core::GameAgentBase& agent) {
  const auto dialog = ui::UIDialogManager::Instance().GetDialog(ChatDialogName);
  // A dialog that exists but is not Visible does not count as showing, so the channels are still
  // checked then.
  if (dialog && dialog->state == ui::State::Visible) return false;
  for (const char* key : {"ChatChannelPrivate", "ChatChannelLobby", "ChatChannelClan", "ChatChannelSystem", "ChatChannelZone"}) {
    if (Node(agent).HadNewMessage(key)) return true;
  }
  return false;
}

const ChatLineList<pbproto::ChatPlayer>& ChatHelper::GetChatPlayer(core::GameAgentBase& agent) {
  return Node(agent).PlayInfoList();
}
const ChatLineList<ChatDataItem>& ChatHelper::GetChatList(core::GameAgentBase& agent) { return Node(agent).ChatList(); }
const std::vector<pbproto::ChatChannelType>& ChatHelper::GetTypeList(core::GameAgentBase& agent) {
  return Node(agent).TypeList();
}

ChatListPtr<pbproto::ChatPlayer> ChatHelper::GetChatPlayer(core::GameAgentBase& agent, const std::string& key,
                                                           std::int32_t count) {
  return Node(agent).PlayInfoList(key, count);
}

ChatListPtr<ChatDataItem> ChatHelper::GetChatList(core::GameAgentBase& agent, const std::string& key, std::int32_t count) {
  return Node(agent).ChatList(key, count);
}

void ChatHelper::ResizeData(core::GameAgentBase& agent, const std::string& key) { Node(agent).ResizeData(key); }

std::vector<ChatDataItem> ChatHelper::GetActChatList(core::GameAgentBase& agent, const std::string& key, std::int32_t SeasonId,
                                                     std::int32_t count, pbproto::ChatSpecType type) {
  std::vector<ChatDataItem> out;
  // extraMessage is text, so the season is compared as text: 12 becomes "12", which matches "12"
  // but not "012".
  const std::string season = std::to_string(SeasonId);
  // A null list gives an empty result. The filter runs after the list was fetched with `count`, so
  // fewer lines than that list holds may come back. The lines are copies, and changing them leaves
  // the node's data alone.
  if (const auto list = GetChatList(agent, key, count)) {
    for (const auto& item : *list) {
      if (item.type == type && item.extraMessage == season) out.push_back(item);
    }
  }
  return out;
}

std::vector<ChatDataItem> ChatHelper::GetChatList(core::GameAgentBase& agent, const std::string& key, std::int32_t count,
                                                  pbproto::ChatSpecType type) {
  std::vector<ChatDataItem> out;
  if (const auto list = GetChatList(agent, key, count)) {
    for (const auto& item : *list) {
      if (item.type == type) out.push_back(item);
    }
  }
  return out;
}

pbproto::ChatChannelType ChatHelper::GetChatChannelType(pbproto::ChatChannelType type) {
  // Compares the whole setting with one switch at a time. A value equal to none of the three
  // constants returns the caller's own type unchanged.
  switch (ChatSettingDialog::ChatSetType) {
    case ChatSettingDialog::Lobby:
      return pbproto::ChatChannelType::ChatChannelLobby;
    case ChatSettingDialog::Clan:
      return pbproto::ChatChannelType::ChatChannelClan;
    case ChatSettingDialog::Zone:
      return pbproto::ChatChannelType::ChatChannelZone;
    default:
      return type;
  }
}

void ChatHelper::SendSysMessage(core::GameAgentBase& agent, const std::string& msg, bool hasRedDot) {
  // While the first line is held, a repeat of the same text is dropped entirely, and its hasRedDot
  // is dropped with it.
  if (Node(agent).HadSysMessage(msg)) return;
  Node(agent).SendSysMessage(msg, hasRedDot);
}

const std::vector<PrivatePlay>& ChatHelper::GetPrivatePlayer(core::GameAgentBase& agent) { return Node(agent).PlayerList; }

platform::Task<std::shared_ptr<IChatDialog>> ChatHelper::TakeOrOpenChatDialog() {
  // The cast also yields null for a dialog that is no IChatDialog, in which case the code goes on
  // to open one.
  if (auto open = std::dynamic_pointer_cast<IChatDialog>(ui::UIDialogManager::Instance().GetDialog(ChatDialogName))) {
    co_return open;
  }
  ui::UIConfig config = ui::UIHelper::GetConfig(ChatDialogName);
  if (config.DialogName.empty()) co_return nullptr;
  // Has to be set before the config is moved into Open; the awaited dialog is handed to callers
  // that use it at once.
  config.WaitResLoaded = true;
  auto dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), ui::UIDialog::Args{});
  co_return std::dynamic_pointer_cast<IChatDialog>(dialog);
}

platform::Task<> ChatHelper::PrivateChat(core::GameAgentBase& agent, std::string playerUid, std::string playerName,
                                         std::string decoration) {
  // The partner is registered before the wait, so the conversation exists when the screen is told
  // to show it, and stays registered if no screen opens. After the co_await only playerUid is
  // used. It was taken by value and so lives in the coroutine, while `agent` is a plain reference
  // and is not touched again.
  Node(agent).SetPrivatePlayer(playerUid, playerName, decoration, true);
  auto dialog = co_await TakeOrOpenChatDialog();
  if (dialog) dialog->PrivateChatOpen(playerUid);
}

platform::Task<> ChatHelper::OpenPrivateChat(core::GameAgentBase& agent) {
  platform::Ref<core::GameAgentBase> held(&agent);
  auto dialog = co_await TakeOrOpenChatDialog();
  // The agent may be gone once the screen is ready, so `held` is tested before Node is reached
  // through it. Without partners the screen just stays open with no conversation chosen.
  if (!dialog || !held) co_return;
  const auto& partners = Node(*held).PlayerList;
  if (!partners.empty()) dialog->PrivateChatOpen(partners.front().playerUid);
}

// Clears the partner from memory first and saves the list afterwards; saving earlier would write
// the list while the partner was still in it. The conversation's own file is named by the
// partner's uid followed by the player's: partner "100" and player "200" give "100200".
void ChatHelper::DeletePrivateChat(core::GameAgentBase& agent, const std::string& playerUid) {
  ChatData& chat = Node(agent);
  std::erase_if(chat.PlayerList, [&](const PrivatePlay& p) { return p.playerUid == playerUid; });
  chat.ChatJsonDic.erase(playerUid);
  chat.RemovePrivateChat(playerUid);
  chat.SavePrivateList();
  sdk::WxFileHelper::RemoveLocalFile(playerUid + agent.Get<player::PlayerData>().GetPlayerUID());
}

void ChatHelper::SetMessageRead(core::GameAgentBase& agent, const std::string& key, const std::string& target) {
  Node(agent).SetPrivateChatRead(key, target);
}

// Counts afresh on each call by walking the records, so nothing has to be kept in step when a
// record is read or deleted. One unread record of a partner, one unread record whose target is the
// player and one read record give 1.
std::int32_t ChatHelper::GetNoReadPrivateMessageCount(core::GameAgentBase& agent) {
  const auto& me = agent.Get<player::PlayerData>();
  std::int32_t count = 0;
  for (const auto& [uid, records] : Node(agent).ChatJsonDic) {
    for (const auto& r : records) {
      if (!r.read && !me.IsMe(r.target)) ++count;
    }
  }
  return count;
}

void ChatHelper::GetPrivateListFromFile(core::GameAgentBase& agent) { Node(agent).GetPrivateListFromFile(); }
void ChatHelper::SavePrivateList(core::GameAgentBase& agent) { Node(agent).SavePrivateList(); }
void ChatHelper::InitPrivateChatListFromLocal(core::GameAgentBase& agent, const std::string& playerUid) {
  Node(agent).InitPrivateChatListFromLocal(playerUid);
}
void ChatHelper::SavePrivateChatList(core::GameAgentBase& agent, const std::string& playerUid) {
  Node(agent).SavePrivateChatList(playerUid);
}

void ChatHelper::ChatSettingInit() {
  const std::int32_t set = player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::ChatSettingKey, -1);
  // Only a negative result, such as the -1 used for a missing entry, becomes 15. A stored 0 is a
  // real choice and is kept.
  ChatSettingDialog::ChatSetType = set < 0 ? 15 : set;
  ChatSettingDialog::ChatBtnType = player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::ChatBtnSettingKey, 0);
}

// Builds a new map on each call, which the caller then shares as read-only. A code listed twice
// keeps its first image, because emplace does not overwrite.
std::shared_ptr<const std::unordered_map<std::uint32_t, std::string>> ChatHelper::Emojis() {
  auto map = std::make_shared<std::unordered_map<std::uint32_t, std::string>>();
  for (const auto& [code, image] : config::EmojisTable::Instance().Emojis()) {
    std::string tag = "<img src='" + image.src + "'";
    // The size is written only when both numbers exist. Width 32 and height 24 give <img src='a'
    // width='32' height='24'/>, while a lone width gives <img src='a'/>.
    if (image.width && image.height)
      tag += " width='" + std::to_string(*image.width) + "' height='" + std::to_string(*image.height) + "'";
    map->emplace(code, tag + "/>");
  }
  return map;
}

void ChatHelper::TriggerData(core::GameAgentBase& agent) { Node(agent).SetDirty(ChatDataFlag::Btn); }

}  // namespace social
