/*
 * Drives the chat screen: binds its controls, follows page and partner changes, and redraws the
 * message list as data changes from frame to frame. Assign is the hub, reached from tabs through
 * PageChange, from partner cells through ClickPlayerItem and from jumps directly; it fetches the
 * lists, settles the item count and calls Show. Show draws from members already set, so lists and
 * counts must be updated before it and scrolling done after it. OnUpdate polls the dirty flags and
 * lets _refreshListCount trail the real message count, which makes new lines appear one by one.
 * PageChange, ClickPlayerItem and OnClose save the partner's chat.
 */
#include "social/chat/ChatDialog.h"

#include <algorithm>
#include <array>

#include "clan/ClanData.h"
#include "clan/ClanHelper.h"
#include "clan/ClanRedPacketData.h"
#include "clan/UnionData.h"
#include "config/ClanRedPacketSkinTable.h"
#include "config/ClanRedPacketTable.h"
#include "config/DecorationTable.h"
#include "config/EmojisTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "config/TalentTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/ContestChamp.h"
#include "data/params/SocialChat.h"
#include "login/HomeTabHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/chat/ChatEmoji.h"
#include "social/chat/ChatLines.h"
#include "social/chat/ChatSettingDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/scene/SceneHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace social {

namespace detail_ChatDialog {

using C = pbproto::ChatChannelType;
// The channel of each page, in page order.
constexpr std::array<C, 7> kPageChannels = {C::ChatChannelLobby,   C::ChatChannelSystem, C::ChatChannelClan,
                                            C::ChatChannelPrivate, C::ChatChannelZone,   C::ChatChannelSlgUnion,
                                            C::ChatChannelSlgWorld};

// The position in kPageChannels is the page number, so ChatChannelClan gives 2. A channel without
// a page gives -1, which Assign turns into page 0.
int PageOf(C channel) {
  auto it = std::ranges::find(kPageChannels, channel);
  return it == kPageChannels.end() ? -1 : static_cast<int>(it - kPageChannels.begin());
}

core::GameAgentBase* ChatAgent() { return core::GameAgentBase::Default(); }

// Nanoseconds to milliseconds: 1500000000 becomes 1500. This clock times the reveal of lines,
// while SendMsg counts on server time, so stamps of the two must not be compared.
std::int64_t DeviceNowMs() { return platform::Time::Clock().UnixTimeNs() / 1000000; }

// Adds a handler beside those already present; a control missing from the layout is skipped.
void WhenClicked(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

void ShowControl(platform::GObject* o, bool visible) {
  if (o) o->SetVisible(visible);
}

// A code point as text (one UTF-8 sequence).
std::string CodePointText(std::uint32_t code) { return platform::EncodeUtf8(code); }

// The first `n` code points of a UTF-8 text; a malformed byte counts as one.
std::string CutCodePoints(const std::string& text, int n, bool& cut) {
  cut = false;
  int points = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    // The test runs while text is still left, so a text of exactly n code points comes back whole
    // with cut false. With n = 2, "abc" stops at pos 2 and gives "ab" with cut true.
    if (points == n) {
      cut = true;
      return text.substr(0, pos);
    }
    std::uint32_t cp = 0;
    const std::size_t len = platform::DecodeUtf8At(text, pos, cp);
    // A decoded length of 0 still moves one byte on; otherwise the loop would not end.
    pos += len == 0 ? 1 : len;
    ++points;
  }
  return text;
}

// Whitespace-only text gives an empty string. Past that check a non-blank character exists, so the
// search from the end cannot fail.
std::string Trim(const std::string& text) {
  const char* ws = " \t\r\n\f\v";
  const std::size_t b = text.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(ws) - b + 1);
}

}  // namespace detail_ChatDialog

using namespace detail_ChatDialog;

// ---- ChatPlayerItem ----

void ChatPlayerItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<ChatPlayerItem>(); });
}

void ChatPlayerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_playHead", _playHead, "UnitHead");
  f.Control("_deleteBtn", _deleteBtn, "GButton");
  f.Control("_redDot", _redDot);
}

void ChatPlayerItem::ConstructFromResource() {
  // Binding comes first because _deleteBtn is null until then and WhenClicked would skip it.
  ui::UIControlBinding::BindFields(this, this);
  WhenClicked(_deleteBtn, [this] {
    // The uid is read at click time, so a cell given another partner by Assign deletes the partner
    // it shows now.
    if (core::GameAgentBase* agent = ChatAgent()) ChatHelper::DeletePrivateChat(*agent, _playerUid);
  });
}

void ChatPlayerItem::Assign(const PrivatePlay& player) {
  _playerUid = player.playerUid;
  if (_name) _name->SetText(player.playerName);
  if (_playHead) _playHead->Assign(player.decoration, true, false);
}

// ---- ChatDialog ----

platform::Task<bool> ChatDialog::WaitReady() {
  // Tables that are not loaded yet are gathered and requested in one call; with none missing, that
  // wait is skipped and the base dialog's own wait follows directly.
  std::vector<std::type_index> missing;
  if (!config::ClanRedPacketTable::Instance().IsLoaded()) missing.emplace_back(typeid(config::ClanRedPacketTable));
  if (!config::ClanRedPacketSkinTable::Instance().IsLoaded()) missing.emplace_back(typeid(config::ClanRedPacketSkinTable));
  if (!config::TalentTable::Instance().IsLoaded()) missing.emplace_back(typeid(config::TalentTable));
  if (!config::EmojisTable::Instance().IsLoaded()) missing.emplace_back(typeid(config::EmojisTable));
  if (!config::DecorationTable::Instance().IsLoaded()) missing.emplace_back(typeid(config::DecorationTable));
  if (!missing.empty()) co_await data::TableHelper::LoadTables(missing);
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  co_return ready;
}

void ChatDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Controller("_page2", _page2);
  f.Controller("_unlock", _unlock);
  f.Controller("_empty", _empty);
  f.Controller("_emojiState", _emojiState);
  f.Control("_notUnlocked", _notUnlocked);
  f.Control("_unlockTip", _unlockTip, "GTextField");
  f.Control("_chatList", _chatList, "GList");
  f.Control("_playerList", _playerList, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_privateTitle", _privateTitle, "GTextField");
  f.Control("_input", _input, "GTextInput");
  f.Control("_inputBg", _inputBg);
  f.Control("_btnAdd", _btnAdd, "GButton");
  f.Control("_btnSend", _btnSend, "GButton");
  f.Control("_emojiBtn", _emojiBtn, "GButton");
  f.Control("_emojiComp", _emojiComp, "ChatEmojiComp");
  f.Control("_btnHistory", _btnHistory);
  f.Control("_btnNew", _btnNew, "GButton");
  f.Control("_settingBtn", _settingBtn, "GButton");
  f.Wrap("_btnRed", _btnRed);
  f.Control("_btnJoin", _btnJoin, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
}

void ChatDialog::InitComponent() {
  // Handlers capture this and act on the dialog's state at the time of the event. The controls
  // must be bound already, since a null one gets no handler.
  WhenClicked(_backBtn, [this] { Close(); });
  WhenClicked(_btnAdd, [this] { SendMsg(); });
  WhenClicked(_settingBtn, [this] { ClickSetting(); });
  if (_chatList) {
    _chatList->SetItemProvider([this](int index) { return ItemProvider(index); });
    _chatList->SetItemRenderer([this](int index, platform::GObject* item) { RenderChatItem(index, item); });
    _chatList->OnScroll().Add([this](platform::EventContext&) { MoveList(); });
  }
  if (_playerList) {
    _playerList->SetDefaultItem(ChatPlayerItem::ComponentUrl);
    _playerList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<ChatPlayerItem*>(cell);
      // The index is checked against the current partner list, because a cell may be drawn when
      // that list is absent or shorter.
      if (item && _privatePlayer && index >= 0 && index < static_cast<int>(_privatePlayer->size()))
        item->Assign((*_privatePlayer)[index]);
    });
    _playerList->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* index = std::any_cast<int>(&ctx.data);
      // Event data that holds no int becomes -1, which ClickPlayerItem turns away.
      ClickPlayerItem(index ? *index : -1);
    });
  }
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { PageChange(); });
  WhenClicked(_btnNew, [this] { MoveLast(); });
  WhenClicked(_btnJoin, [this] { JoinClan(); });
  if (_btnRed && _btnRed->Content()) WhenClicked(_btnRed->Content(), [this] { ClickRed(); });
  WhenClicked(_btnHistory, [this] { ClickHistory(); });
  if (_input) _input->OnChanged().Add([this](platform::EventContext&) { SizeChange(); });
  WhenClicked(_emojiBtn, [this] { EmojiShow(); });
  _btnList.clear();
  if (!_tabList) return;
  for (int i = 0; i < 7; ++i) {
    auto* tab = dynamic_cast<platform::GButton*>(_tabList->GetChild("tab" + std::to_string(i + 1)));
    if (!tab) continue;
    // Earlier handlers are dropped so that one click runs SetIndex once.
    tab->OnClick().Clear();
    tab->OnClick().Add([this, i](platform::EventContext&) { SetIndex(i); });
    // Assign and RefreshRedDot use the position in _btnList as the page number, so the order here
    // has to follow kPageChannels.
    _btnList.push_back(tab);
  }
  core::GameAgentBase* agent = ChatAgent();
  const bool haveUnion = agent && agent->Get<clan::UnionData>().HaveUnion();
  if (!haveUnion) {
    // Indexes 5 and 6 are the union and world tabs, children "tab6" and "tab7". They leave
    // _tabList after _btnList is filled, so later lookups in _btnList still reach them, while
    // child positions in _tabList can differ from page numbers.
    for (int i = 5; i < 7; ++i) {
      if (auto* tab = _tabList->GetChild("tab" + std::to_string(i + 1)))
        _removedTabs.push_back(_tabList->RemoveChild(tab, false));
    }
  }
}

void ChatDialog::OnOpen() {
  if (core::GameAgentBase* agent = ChatAgent()) ChatHelper::GetPrivateListFromFile(*agent);
  if (_emojiComp) _emojiComp->Init([this](std::uint32_t code) { ChatEmojiSend(code); });
}

void ChatDialog::OnClose() {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent) return;
  // Saving needs the partner's uid; with no partner open there is nothing to store.
  if (!_playerUid.empty()) ChatHelper::SavePrivateChatList(*agent, _playerUid);
  agent->Get<ChatData>().ChatType.clear();
}

// Message lists are keyed by partner uid in a private chat and by channel key elsewhere.
std::string ChatDialog::CurrentKey() const {
  return _type == pbproto::ChatChannelType::ChatChannelPrivate ? _playerUid : ChatData::ChannelKey(_type);
}

std::int32_t ChatDialog::MessageCount() const { return _chatDataItems ? static_cast<std::int32_t>(_chatDataItems->size()) : 0; }

// Fetches senders and messages with the same key and limit, so both lists describe the same
// conversation. The limit is _getChatCount, which the caller must have set before.
void ChatDialog::FetchLists(const std::string& key, bool markRead) {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent) return;
  _chatPlayers = ChatHelper::GetChatPlayer(*agent, key, _getChatCount);
  _chatDataItems = ChatHelper::GetChatList(*agent, key, _getChatCount);
  if (markRead) ChatHelper::SetMessageRead(*agent, key, key);
}

// Switches the dialog to a channel and, for a private chat, a partner. Callers that leave a
// private chat have to save it first, because _playerUid is overwritten here.
void ChatDialog::Assign(pbproto::ChatChannelType type, const std::string& playerUid) {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent) return;
  // Zeroing this stamp and _refreshListLastTime lets the first send and the first reveal after the
  // switch go without a wait.
  _chatLastTime = 0;
  const int page = PageOf(type);
  // The page is set silently because the controller's change handler is PageChange, which calls
  // Assign again.
  if (_page) _page->SetSelectedIndexSilently(page >= 0 && page < _page->PageCount() ? page : 0);
  _selfUid = agent->Get<player::PlayerData>().GetPlayerUID();
  _type = type;
  _refreshListLastTime = 0;
  _playerUid = playerUid;
  // Back to the short list; ClickHistory raises the limit for the conversation being read.
  _getChatCount = data::ClientParameterFields::ChatMinNum;
  const bool isPrivate = type == pbproto::ChatChannelType::ChatChannelPrivate;
  const std::string key = isPrivate ? playerUid : ChatData::ChannelKey(type);
  ChatHelper::ResizeData(*agent, key);
  FetchLists(key, isPrivate);
  const std::string typeKey = ChatData::ChannelKey(type);
  ChatHelper::SetCurrentChatType(*agent, typeKey);
  ChatHelper::ResetNewMessage(*agent, typeKey);
  // Sets _needResetCount and _refreshListCount, which RefreshList reads inside Show, so it has to
  // run first.
  AllListRefresh();
  Show();
  // Scrolling depends on the item count that Show has just given the list.
  if (MessageCount() > 4) ScrollToLast(false);
  ShowControl(_btnHistory, false);
  ShowControl(_btnNew, false);
  if (_tabList && _page) {
    const int sel = _page->SelectedIndex();
    platform::GButton* tab = sel >= 0 && sel < static_cast<int>(_btnList.size()) ? _btnList[sel] : nullptr;
    // The page is mapped to a child through its button, since removed tabs shift or lack a child
    // position. Without the two union tabs, page 5 finds no child and the first tab is selected.
    int child = tab ? _tabList->GetChildIndex(tab) : -1;
    if (child < 0) child = 0;
    _tabList->SetSelectedIndex(child);
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      if (auto* b = dynamic_cast<platform::GButton*>(_tabList->GetChildAt(i))) b->SetSelected(i == child);
    }
  }
}

void ChatDialog::PageChange() {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent || !_page) return;
  // _type and _playerUid still describe the page being left, so its private chat is saved before
  // Assign replaces them.
  const bool wasPrivate = _type == pbproto::ChatChannelType::ChatChannelPrivate;
  if (wasPrivate && !_playerUid.empty()) ChatHelper::SavePrivateChatList(*agent, _playerUid);
  const int index = _page->SelectedIndex();
  pbproto::ChatChannelType channel = _type;
  std::string partner;
  // An index outside the table keeps the current channel.
  if (index >= 0 && index < static_cast<int>(kPageChannels.size())) channel = kPageChannels[index];
  if (channel == pbproto::ChatChannelType::ChatChannelPrivate) {
    const auto& partners = ChatHelper::GetPrivatePlayer(*agent);
    if (!partners.empty()) {
      // The private page opens on the last partner in the list. The uid is copied, so it stays
      // usable if loading the chat changes that list.
      partner = partners.back().playerUid;
      ChatHelper::InitPrivateChatListFromLocal(*agent, partner);
    }
  }
  // Makes AllListRefresh reset the item count even when the old and the new channel hold the same
  // number of messages.
  _preNum = 0;
  platform::uitk::SelectPage(_emojiState, 0);
  Assign(channel, partner);
}

// Sets the page silently and calls PageChange itself, so a click on the tab already open reloads
// it too. An index out of range leaves the page but still reloads.
void ChatDialog::SetIndex(int index) {
  if (_page && index >= 0 && index < _page->PageCount()) _page->SetSelectedIndexSilently(index);
  PageChange();
}

void ChatDialog::JumpIndex(const std::string& name) {
  // A value name ("ChatChannelClan") or its number ("4").
  for (int v = 0; v <= 16; ++v) {
    // Numbers without a channel key are passed over. The first match is opened with no partner,
    // and a name that matches nothing leaves the dialog as it is.
    const auto channel = static_cast<pbproto::ChatChannelType>(v);
    const std::string key = ChatData::ChannelKey(channel);
    if (!key.empty() && (name == key || name == std::to_string(v))) return Assign(channel, "");
  }
}

void ChatDialog::PrivateChatOpen(const std::string& playerUid) {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent) return;
  // Page 3 is the private page in kPageChannels.
  if (_page && _page->PageCount() > 3) _page->SetSelectedIndexSilently(3);
  // The stored chat is loaded before Assign, which fetches the message list under this uid.
  ChatHelper::InitPrivateChatListFromLocal(*agent, playerUid);
  _privatePlayer = &ChatHelper::GetPrivatePlayer(*agent);
  Assign(pbproto::ChatChannelType::ChatChannelPrivate, playerUid);
}

void ChatDialog::ClickPlayerItem(int index) {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent) return;
  const auto& partners = ChatHelper::GetPrivatePlayer(*agent);
  if (index < 0 || index >= static_cast<int>(partners.size())) return;
  // A copy, because the calls below may change the list that partners refers to.
  const std::string uid = partners[index].playerUid;
  _selectPlayerUid = uid;
  // Saves the chat being left; a click on the partner already open skips this.
  if (uid != _playerUid && !_playerUid.empty()) ChatHelper::SavePrivateChatList(*agent, _playerUid);
  ChatHelper::InitPrivateChatListFromLocal(*agent, uid);
  _privatePlayer = &ChatHelper::GetPrivatePlayer(*agent);
  Assign(pbproto::ChatChannelType::ChatChannelPrivate, uid);
}

void ChatDialog::Show() {
  core::GameAgentBase* agent = ChatAgent();
  // Taken again at each redraw, since the partner refreshes below read through this pointer.
  if (agent) _privatePlayer = &ChatHelper::GetPrivatePlayer(*agent);
  platform::uitk::SelectPage(_page2, ChatViewHelper::ZoneUnlock() ? 1 : 0);
  RefreshUnlock();
  RefreshList();
  RefreshRedDot();
  RefreshPlayerList();
  RefreshPrivateTitle();
  RefreshPrivateEmpty();
  RefreshBtnRed();
}

// Sets two separate things: the _notUnlocked notice, which depends on CanChat, and the _unlock
// page, which depends on the channel. A clan member without CanChat on the clan page therefore
// gets the notice together with _unlock page 1.
void ChatDialog::RefreshUnlock() {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent) return;
  const bool canChat = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::CanChat, false);
  if (!canChat && _unlockTip) {
    if (_type == pbproto::ChatChannelType::ChatChannelClan) {
      _unlockTip->SetText(player::UITextHelper::GetStr(config::SystemTipID::ChatGroupTip));
    } else {
      const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::CanChat);
      _unlockTip->SetText(row ? row->Desc : std::string());
    }
  }
  using C = pbproto::ChatChannelType;
  const bool gated = _type == C::ChatChannelLobby || _type == C::ChatChannelClan || _type == C::ChatChannelZone ||
                     _type == C::ChatChannelSlgUnion || _type == C::ChatChannelSlgWorld;
  ShowControl(_notUnlocked, gated && !canChat);
  bool open = canChat;
  // Clan and union channels open by membership, replacing the CanChat result.
  if (_type == C::ChatChannelClan) open = clan::ClanHelper::HadClan(*agent);
  if (_type == C::ChatChannelSlgUnion || _type == C::ChatChannelSlgWorld) open = agent->Get<clan::UnionData>().HaveUnion();
  platform::uitk::SelectPage(_unlock, open ? 1 : 0);
}

void ChatDialog::RefreshList() {
  if (!_chatList) return;
  core::GameAgentBase* agent = ChatAgent();
  if (_chatDataItems && _chatPlayers) {
    if (agent) ChatHelper::SetMessageRead(*agent, _playerUid, _playerUid);
    // The item count may be lower than the number of messages: with 20 held and _refreshListCount
    // at 18, the list gets 18 items and OnUpdate adds the rest. Without a count change the
    // existing cells are just redrawn.
    if (_needResetCount)
      _chatList->SetNumItems(_refreshListCount);
    else
      _chatList->RefreshVirtualList();
  } else {
    _chatList->SetNumItems(0);
  }
}

void ChatDialog::RefreshRedDot() {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent) return;
  for (std::size_t i = 0; i < _btnList.size() && i < kPageChannels.size(); ++i) {
    // Position i in _btnList stands for channel i of kPageChannels. Tabs taken out of _tabList are
    // updated as well, which is why _removedTabs has to keep them alive.
    platform::uitk::SelectPage(_btnList[i]->GetController("redot"),
                               ChatHelper::HadNewMessage(*agent, ChatData::ChannelKey(kPageChannels[i])) ? 1 : 0);
  }
}

void ChatDialog::RefreshPlayerList() {
  if (!_playerList) return;
  const bool isPrivate = _type == pbproto::ChatChannelType::ChatChannelPrivate;
  // Other pages use 0 items, which empties the partner list.
  const int n = isPrivate && _privatePlayer ? static_cast<int>(_privatePlayer->size()) : 0;
  _playerList->SetNumItems(n);
  int selected = -1;
  for (int i = 0; i < n; ++i) {
    // With no match the selection stays -1, so no partner is highlighted.
    if ((*_privatePlayer)[i].playerUid == _playerUid) selected = i;
  }
  _playerList->SetSelectedIndex(selected);
}

void ChatDialog::RefreshPrivateTitle() {
  if (!_privateTitle) return;
  std::string name;
  if (_privatePlayer && !_playerUid.empty()) {
    for (const PrivatePlay& p : *_privatePlayer) {
      // A uid missing from the partner list leaves the name empty and so clears the title.
      if (p.playerUid == _playerUid) name = p.playerName;
    }
  }
  _privateTitle->SetText(name);
}

void ChatDialog::RefreshPrivateEmpty() {
  const bool isPrivate = _type == pbproto::ChatChannelType::ChatChannelPrivate;
  const bool hasPartner = _privatePlayer && !_privatePlayer->empty();
  // Applies to the private page without partners; on other channels the input controls are shown
  // again.
  const bool empty = isPrivate && !hasPartner;
  platform::uitk::SelectPage(_empty, empty ? 1 : 0);
  for (platform::GObject* o : {static_cast<platform::GObject*>(_input), static_cast<platform::GObject*>(_btnAdd), _inputBg,
                               static_cast<platform::GObject*>(_emojiBtn)}) {
    ShowControl(o, !empty);
  }
}

void ChatDialog::RefreshBtnRed() {
  if (_btnRed) _btnRed->SetMode(clan::ClanHelper::RedPacketRed());
}

// Aims the list at the full message count. If _preNum is 20 and 20 messages are held, cells are
// just redrawn; with 21 the count is reset. A _preNum of 0 forces the reset.
void ChatDialog::AllListRefresh() {
  const std::int32_t count = MessageCount();
  if (_preNum != 0 && _preNum == count) {
    _needResetCount = false;
  } else {
    _needResetCount = true;
    _preNum = count;
  }
  _refreshListCount = count;
}

void ChatDialog::AddOneListRefresh() {
  _needResetCount = true;
  // Capped at the messages held: 18 of 20 becomes 19, and 20 of 20 stays 20.
  _refreshListCount = std::min(_refreshListCount + 1, MessageCount());
}

// Compares the second cell with _minIndex, as stored at the last scroll to the end. With 20 items
// and 6 cells _minIndex is 14: at the bottom the second cell holds item 15, giving false, and one
// line higher it holds 14, giving true.
bool ChatDialog::IsScrolledUp() const { return _chatList && _chatList->ChildIndexToItemIndex(1) <= _minIndex; }

void ChatDialog::ScrollToLast(bool animated) {
  if (!_chatList) return;
  _chatList->ScrollToView(_chatList->NumItems() - 1, animated);
  // The first item of the last screenful, the mark IsScrolledUp compares with. It must be renewed
  // when the item count grows, or the bottom would be judged by the old length.
  _minIndex = _chatList->NumItems() - _chatList->NumChildren();
}

// True when a red packet or a tech help request changed, which alters lines already drawn. The
// hook may be unset and then counts as not raised.
bool ChatDialog::PacketOrHelpFlagRaised() const {
  core::GameAgentBase* agent = ChatAgent();
  if (agent && agent->Get<clan::ClanData>().IsDirty(clan::ClanEnumFlag::RedPacket)) return true;
  return ChatListHelper::techHelpRaised && ChatListHelper::techHelpRaised();
}

void ChatDialog::OnUpdate() {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent || state != ui::State::Visible) return;
  if (agent->Get<player::PlayerData>().IsDirty()) RefreshUnlock();
  const bool changed = agent->Get<ChatData>().IsDirty() || agent->Get<clan::ClanData>().IsDirty() ||
                       agent->Get<clan::ClanRedPacketData>().IsDirty() ||
                       (ChatListHelper::researchChanged && ChatListHelper::researchChanged());
  const std::int64_t now = DeviceNowMs();
  // False means the change fell inside the wait. The time check below then returns as well, and a
  // later frame reveals the line.
  if (changed && OnNodesChanged(*agent, now)) return;
  // No change, or a change inside the wait: reveal the next line when its time has come.
  if (IsScrolledUp() || now < _refreshListLastTime || _refreshListCount >= MessageCount()) return;
  // The next line waits from this reveal: with a ChatTimeWait of 500, a line shown at 1000 lets
  // the next one in at 1500.
  _refreshListLastTime = now + data::ClientParameterFields::ChatTimeWait;
  AddOneListRefresh();
  Show();
  ScrollToLast(false);
}

bool ChatDialog::OnNodesChanged(core::GameAgentBase& agentRef, std::int64_t now) {
  core::GameAgentBase* agent = &agentRef;
  const bool isPrivate = _type == pbproto::ChatChannelType::ChatChannelPrivate;
  {
    const auto& partners = ChatHelper::GetPrivatePlayer(*agent);
    // The open partner is no longer in the list, for instance after its delete button was used.
    // The last remaining partner takes over, or an empty uid if none is left.
    const bool partnerGone = isPrivate && !_playerUid.empty() &&
                             std::ranges::none_of(partners, [&](const PrivatePlay& p) { return p.playerUid == _playerUid; });
    if (partnerGone) {
      _playerUid = partners.empty() ? std::string() : partners.back().playerUid;
      if (!_playerUid.empty()) ChatHelper::InitPrivateChatListFromLocal(*agent, _playerUid);
      FetchLists(_playerUid, true);
    } else {
      const std::string key = CurrentKey();
      // Lists already held are not fetched again, so new messages are counted here when they land
      // in those same list objects.
      if (!_chatPlayers) _chatPlayers = ChatHelper::GetChatPlayer(*agent, key, _getChatCount);
      if (!_chatDataItems) {
        _chatDataItems = ChatHelper::GetChatList(*agent, key, _getChatCount);
        if (isPrivate) ChatHelper::SetMessageRead(*agent, key, key);
      }
    }
    const bool flagged = PacketOrHelpFlagRaised();
    const bool mine = _chatPlayers && !_chatPlayers->empty() && _chatPlayers->back().playerUid == _selfUid;
    // When the newest line is the player's own, the pending lines are shown together and the
    // reveal wait is ignored.
    if (mine) {
      AllListRefresh();
    } else if (IsScrolledUp()) {
      // The top line is noted before Show changes the item count, then scrolled back to the top,
      // so the text being read stays in place while lines are added below.
      const int first = _chatList ? _chatList->FirstIndex() : 0;
      AllListRefresh();
      Show();
      if (_chatList) _chatList->ScrollToView(first, false, true);
      return true;
    } else if (now < _refreshListLastTime) {
      return false;
    } else {
      _refreshListLastTime = now + data::ClientParameterFields::ChatTimeWait;
      // A red packet or help change redraws the existing cells without adding a line or scrolling.
      // Lines still pending are left to the reveal in OnUpdate.
      if (flagged)
        _needResetCount = false;
      else
        AddOneListRefresh();
    }
    Show();
    if (!flagged) ScrollToLast(false);
    return true;
  }
}

void ChatDialog::MoveList() {
  // With fewer than 3 lines both buttons keep their present state.
  if (!_chatList || MessageCount() < 3) return;
  const std::int32_t minNum = data::ClientParameterFields::ChatMinNum;
  // History is offered near the oldest line, while the short limit is in force and the list fills
  // it. With ChatMinNum at 30, 30 messages fetched with limit 30 qualify and 29 do not; a larger
  // limit set by ClickHistory ends the offer.
  ShowControl(_btnHistory, _chatList->ChildIndexToItemIndex(1) <= 1 && minNum >= _getChatCount && MessageCount() >= minNum);
  ShowControl(_btnNew, IsScrolledUp());
}

void ChatDialog::MoveLast() {
  if (MessageCount() > 4) ScrollToLast(true);
}

void ChatDialog::ClickHistory() {
  ShowControl(_btnHistory, false);
  // Taken before the fetch, because the scroll below needs the earlier length.
  const std::int32_t oldCount = MessageCount();
  _getChatCount = data::ClientParameterFields::ChatMaxNum;
  FetchLists(CurrentKey(), false);
  AllListRefresh();
  Show();
  if (!_chatList) return;
  // The longer list moves the last screenful, so the mark for IsScrolledUp is worked out again.
  _minIndex = _chatList->NumItems() - _chatList->NumChildren();
  // Jumps to the line just above the previous oldest one, then glides up to the first. Going from
  // 30 to 100 messages, the old lines now start at item 70 and the jump goes to 99 - 30 = 69.
  _chatList->ScrollToView(std::max(MessageCount() - 1, 0) - oldCount, false, true);
  _chatList->ScrollToView(0, true, true);
}

void ChatDialog::SendMsg() {
  core::GameAgentBase* agent = ChatAgent();
  if (!agent || !_input) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // The interval is measured in server time; an early attempt shows a tip and keeps the typed
  // text.
  if (now < _chatLastTime) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatTimeTip);
    return;
  }
  if (!ui::UIHelper::CheckCharValidityWithTip(*_input)) return;
  if (_type == pbproto::ChatChannelType::ChatChannelPrivate && _playerUid.empty()) return;
  // Set after the checks above, so a refused text does not start the interval.
  _chatLastTime = now + data::ClientParameterFields::ChatInterval;
  ChatHelper::SendChat(*agent, _type, Trim(_input->Text()), _playerUid);
  _input->SetText("");
}

// Holds the input to maxLength code points, not bytes, so 50 three-byte characters fit although
// they take 150 bytes.
void ChatDialog::SizeChange() {
  if (!_input) return;
  bool cut = false;
  std::string kept = CutCodePoints(_input->Text(), maxLength, cut);
  // Text within the limit is not written back. If SetText raises the change event again, the
  // shortened text ends the second pass here.
  if (!cut) return;
  _input->SetText(std::move(kept));
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatMaxTip);
}

void ChatDialog::ChatEmojiSend(std::uint32_t code) {
  // An emoji goes out as a message of its own and leaves the typed text alone. Code 0x1F600 is
  // sent as the four UTF-8 bytes F0 9F 98 80.
  if (core::GameAgentBase* agent = ChatAgent()) ChatHelper::SendChat(*agent, _type, CodePointText(code), _playerUid);
  platform::uitk::SelectPage(_emojiState, 0);
}

void ChatDialog::EmojiShow() {
  if (!_emojiComp) return;
  // A hidden panel is made visible and switched to page 1; from then on clicks flip _emojiState
  // between pages 1 and 0.
  if (!_emojiComp->Visible()) {
    _emojiComp->SetVisible(true);
    platform::uitk::SelectPage(_emojiState, 1);
  } else if (_emojiState) {
    platform::uitk::SelectPage(_emojiState, _emojiState->SelectedIndex() == 1 ? 0 : 1);
  }
}

void ChatDialog::ClickSetting() { ui::UIHelper::OpenDialog<ChatSettingDialog>(ChatSettingDialog::DialogName).Forget(); }

void ChatDialog::ClickRed() { clan::ClanHelper::GoRedPacket(); }

void ChatDialog::JoinClan() {
  // Joining works from the home scene; elsewhere a tip is shown and the chat stays open.
  if (!view::SceneHelper::InScene(core::SceneType::Home)) {
    ui::UIHelper::ShowTipWithKey("DelayJoinClanTip");
    return;
  }
  if (!unlock::SystemUnlockHelper::CheckUnlock(ChatAgent(), config::SystemUnlockID::Tribe, true)) return;
  // The chat closes once both checks have passed, so a refusal leaves the player where they were.
  Close();
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("ClanListDialog"), ui::UIDialog::Args{}).Forget();
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Tribe);
}

}  // namespace social
