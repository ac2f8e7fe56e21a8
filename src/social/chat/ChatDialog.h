// The chat screen: one page per channel (Lobby, System, Clan, Private, Zone, Union, World)
// with tab red dots, a message list that reveals a burst of new lines one every ChatTimeWait
// milliseconds (all at once after the player's own line, never moving while the player reads
// older lines), the partner list of the private page, the input with its send interval and
// length limit, the emoji panel and the history, newest-line, settings, red-packet and
// join-clan buttons. Lines are drawn by the components of ChatLines.h.
//
//   social::ChatViewHelper::OpenChatDialog(pbproto::ChatChannelType::ChatChannelClan);
//   dialog->JumpIndex("ChatChannelClan");        // a jump row naming the screen
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/SystemJumpHelper.h"
#include "net/messages/chat.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"
#include "social/chat/ChatLines.h"
#include "ui/UIDialog.h"

namespace core {
class GameAgentBase;
}

namespace widget {
class ButtonWithRedDot;
}

namespace social {

class ChatEmojiComp;
class UnitHead;

enum class ChatPageType : std::int32_t { Lobby = 0, System = 1, Clan = 2, Private = 3, BattleZone = 4, Union = 5, World = 6 };

// One partner cell of the private page.
class ChatPlayerItem : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Chat/ChatPlayerItem";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatPlayerItem"; }
  const char* TypeName() const override { return "ChatPlayerItem"; }
  void Assign(const PrivatePlay& player);

  platform::GTextField* _name = nullptr;
  UnitHead* _playHead = nullptr;
  platform::GButton* _deleteBtn = nullptr;
  platform::GObject* _redDot = nullptr;
  std::string _playerUid;
};

class ChatDialog : public ui::UIDialog, public IChatDialog, public item::IJumpIndexDialog {
 public:
  static constexpr std::int32_t maxLength = 50;
  // The line components.
  static constexpr const char* _itemLeftComp = "ui://CommonChat/Unit_ChatLeft";
  static constexpr const char* _itemRightComp = "ui://CommonChat/Unit_ChatRight";
  static constexpr const char* _itemChatNotic = "ui://Chat/Unit_ChatNotice";
  static constexpr const char* _itemRedLeftComp = "ui://Chat/Unit_ChatRedPacketLeft";
  static constexpr const char* _itemRedRightComp = "ui://Chat/Unit_ChatRedPacketRight";
  static constexpr const char* _itemSpeedLeftComp = "ui://Chat/Unit_ChatResearchInstituteLeft";
  static constexpr const char* _itemSpeedRightComp = "ui://Chat/Unit_ChatResearchInstituteRight";
  static constexpr const char* _itemSlgShareLeftComp = "ui://Chat/Unit_ChatCoordinateShareLeft";
  static constexpr const char* _itemSlgShareRightComp = "ui://Chat/Unit_ChatCoordinateShareRight";

  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }
  void OnOpen() override;
  void OnClose() override;
  void OnUpdate() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatDialog"; }

  void Assign(pbproto::ChatChannelType type, const std::string& playerUid) override;
  void PrivateChatOpen(const std::string& playerUid) override;
  void JumpIndex(const std::string& name) override;
  void SetIndex(int index);
  void PageChange();
  void Show();

  // The lines (ChatLines.cpp).
  std::string ItemProvider(int index) const;
  void RenderChatItem(int index, platform::GObject* item);
  void ClickNameLink(const std::string& data);
  void OnClickLink();

  void SendMsg();
  void SizeChange();
  void ChatEmojiSend(std::uint32_t code);
  void EmojiShow();
  void MoveList();
  void MoveLast();
  void ClickHistory();
  void ClickSetting();
  void ClickRed();
  void JoinClan();
  void ClickPlayerItem(int index);
  // The list shows older lines than the newest ones.
  bool IsScrolledUp() const;

  platform::Controller* _page = nullptr;
  platform::Controller* _page2 = nullptr;
  platform::Controller* _unlock = nullptr;
  platform::Controller* _empty = nullptr;
  platform::Controller* _emojiState = nullptr;
  platform::GObject* _notUnlocked = nullptr;
  platform::GTextField* _unlockTip = nullptr;
  platform::GList* _chatList = nullptr;
  platform::GList* _playerList = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GTextField* _privateTitle = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GObject* _inputBg = nullptr;
  platform::GButton* _btnAdd = nullptr;
  platform::GButton* _btnSend = nullptr;
  platform::GButton* _emojiBtn = nullptr;
  ChatEmojiComp* _emojiComp = nullptr;
  platform::GObject* _btnHistory = nullptr;
  platform::GButton* _btnNew = nullptr;
  platform::GButton* _settingBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnRed;
  platform::GButton* _btnJoin = nullptr;
  platform::GButton* _backBtn = nullptr;

  std::vector<platform::GButton*> _btnList;
  // The tabs taken out of _tabList (no alliance), kept alive for _btnList.
  std::vector<std::shared_ptr<platform::GObject>> _removedTabs;
  pbproto::ChatChannelType _type = static_cast<pbproto::ChatChannelType>(0);
  ChatListPtr<pbproto::ChatPlayer> _chatPlayers;
  ChatListPtr<ChatDataItem> _chatDataItems;
  const std::vector<PrivatePlay>* _privatePlayer = nullptr;
  std::string _playerUid;
  std::string _selectPlayerUid;
  std::string _selfUid;
  std::int64_t _chatLastTime = 0;
  std::int32_t _getChatCount = 0;
  std::int64_t _refreshListLastTime = 0;
  std::int32_t _refreshListCount = 0;
  std::int32_t _preNum = 0;
  bool _needResetCount = false;
  std::int32_t _minIndex = 0;

 private:
  void RefreshUnlock();
  void RefreshList();
  void RefreshRedDot();
  void RefreshPlayerList();
  void RefreshPrivateTitle();
  void RefreshPrivateEmpty();
  void RefreshBtnRed();
  void AllListRefresh();
  void AddOneListRefresh();
  void ScrollToLast(bool animated);
  void FetchLists(const std::string& key, bool markRead);
  std::string CurrentKey() const;
  std::int32_t MessageCount() const;
  bool PacketOrHelpFlagRaised() const;
  // Step 2 of the per-frame refresh; false when the reveal of step 3 is still to run.
  bool OnNodesChanged(core::GameAgentBase& agent, std::int64_t now);
  // The line parts (ChatLines.cpp).
  void RenderNormalLine(int index, platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender);
  void RenderRedPacketLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender);
  void RenderTechHelpLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender);
  void RenderShareLine(platform::GComponent& item, const ChatDataItem& data, const pbproto::ChatPlayer* sender);
  void RenderSender(platform::GComponent& item, const pbproto::ChatPlayer* sender);
  bool IsNotice(const pbproto::ChatPlayer* sender) const;
  bool IsSelf(const pbproto::ChatPlayer* sender) const;
  ChatLineView LineView() const { return {_type, _selfUid, {}}; }
};

}  // namespace social
