/*
 * Shows one chat channel as a virtual list and sends the player's own lines to it. Rows come from
 * two parallel lists, senders and contents, paired by index. A frame that finds the chat data
 * dirty fetches both again, then either refreshes the whole list or reveals one row and starts a
 * wait; later frames reveal the rows held back, one by one. The player's uid, taken in Assign,
 * decides both the bubble side and whether a new line skips the wait. Reveals run on the device
 * clock, sends on the server's.
 */
#include "contest/champ/ChatList.h"

#include <algorithm>

#include "commerce/SeasonData.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "data/params/ContestChamp.h"
#include "data/params/SocialChat.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "player/PlayerData.h"
#include "social/chat/ChatHelper.h"
#include "social/chat/ChatLines.h"
#include "ui/UIHelper.h"

namespace contest {

namespace detail_ChatList {

using S = pbproto::ChatSpecType;

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::int64_t DeviceNowMs() { return platform::Time::Clock().UnixTimeNs() / 1000000; }

template <class T>
T* ChildAs(platform::GComponent& com, std::string_view path) {
  return dynamic_cast<T*>(com.GetChildByPath(path));
}

std::string SeasonMedal(std::int32_t seasonLiveness) {
  const std::int32_t season = ChatList::seasonActivityId ? ChatList::seasonActivityId() : 0;
  return commerce::SeasonHelper::GetSeasonLivenessIconByValue(seasonLiveness, season);
}

// The text without the blanks around it.
std::string WithoutBlanks(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const std::size_t from = text.find_first_not_of(blanks);
  if (from == std::string_view::npos) return {};
  // For "  good luck  " the first kept character is at 2 and the last at 10, so the length is 10 +
  // 1 - 2 = 9.
  return std::string(text.substr(from, text.find_last_not_of(blanks) + 1 - from));
}

}  // namespace detail_ChatList

using namespace detail_ChatList;

// ---- ChatList ----

void ChatList::InitComponent() {
  platform::GList* list = Content();
  if (!list) return;
  list->SetItemProvider([this](int index) { return ItemProvider(index); });
  list->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
}

void ChatList::Assign(pbproto::ChatChannelType type) {
  _type = type;
  core::GameAgentBase* agent = detail_ChatList::Agent();
  _selfUid = agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string();
  SetChatData();
  // The order matters: the counts come from the lists just fetched, the list's items from the
  // counts, and the scroll from the items.
  AllListRefresh();
  RefreshList();
  ScrollToLast();
}

void ChatList::SetChatData() {
  core::GameAgentBase* agent = detail_ChatList::Agent();
  if (!agent) return;
  const std::string& key = social::ChatData::ChannelKey(_type);
  social::ChatHelper::ResizeData(*agent, key);
  const std::int32_t count = data::ClientParameterFields::ChatMaxNum;
  _chatPlayers = social::ChatHelper::GetChatPlayer(*agent, key, count);
  _chatDataItems = social::ChatHelper::GetChatList(*agent, key, count);
}

std::int32_t ChatList::RowCount() const {
  if (!_chatDataItems || !_chatPlayers) return 0;
  // The shorter list sets the limit, so an index below RowCount is valid in both.
  return static_cast<std::int32_t>(std::min(_chatDataItems->size(), _chatPlayers->size()));
}

void ChatList::AllListRefresh() {
  const std::int32_t count = RowCount();
  if (count == 0) {
    _needResetCount = true;
    _preNum = 0;
    _refreshListCount = 0;
    return;
  }
  // _preNum is the row count of the last full refresh. An equal count lets RefreshList redraw the
  // rows in place; a changed one makes it set the number of items anew.
  if (_preNum != 0 && _preNum == count) {
    _needResetCount = false;
  } else {
    _needResetCount = true;
    _preNum = count;
  }
  _refreshListCount = count;
}

void ChatList::RefreshList() {
  platform::GList* list = Content();
  if (!list) return;
  if (RowCount() == 0)
    list->SetNumItems(0);
  else if (_needResetCount)
    list->SetNumItems(_refreshListCount);
  else
    list->RefreshVirtualList();
}

void ChatList::AddOneListRefresh() {
  _needResetCount = true;
  // The cap keeps the shown count valid when the fetched lists hold no further row.
  _refreshListCount = std::min(_refreshListCount + 1, RowCount());
}

void ChatList::RevealOne(std::int64_t nowMs) {
  // The field holds the earliest time of the next reveal: with a reveal at 1000 and a wait of 300,
  // the next is due from 1300.
  _refreshListLastTime = nowMs + data::ClientParameterFields::ChatTimeWait;
  AddOneListRefresh();
  RefreshList();
  ScrollToLast();
}

void ChatList::ScrollToLast() {
  platform::GList* list = Content();
  if (!list) return;
  list->ScrollToView(list->NumItems() - 1, false);
  // The first row of a view at the end: with 10 rows and 4 made, 6. IsScrolledUp then takes a
  // second row of 7 for the end, and one of 6 as scrolled up by a row.
  _minIndex = list->NumItems() - list->NumChildren();
}

bool ChatList::IsScrolledUp() const {
  platform::GList* list = Content();
  if (!list) return false;
  // With fewer than two rows made there is nothing above the view to be scrolled to.
  const int second = list->ChildIndexToItemIndex(1);
  return second >= 0 && second <= _minIndex;
}

void ChatList::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = detail_ChatList::Agent();
  if (!agent || !Content()) return;
  const std::int64_t now = DeviceNowMs();
  if (agent->Get<social::ChatData>().IsDirty()) {
    SetChatData();
    // Only the newest sender is looked at. The player's own line brings the rows held back before
    // it into view too.
    if (_chatPlayers && !_chatPlayers->empty() && _chatPlayers->back().playerUid == _selfUid) {
      AllListRefresh();
      RefreshList();
      ScrollToLast();
      return;
    }
    if (IsScrolledUp()) {
      AllListRefresh();
      RefreshList();
      return;
    }
    // Inside the wait nothing is drawn. The fetched rows already count in RowCount, so the check
    // below reveals them on a later frame.
    if (now >= _refreshListLastTime) {
      RevealOne(now);
      return;
    }
  }
  if (!IsScrolledUp() && now >= _refreshListLastTime && _refreshListCount < RowCount()) RevealOne(now);
}

std::string ChatList::ItemProvider(int index) const {
  using H = social::ChatListHelper;
  if (_type == pbproto::ChatChannelType::ChatChannelSystem) return H::ItemChatNotic;
  if (index < 0 || index >= RowCount()) return H::ItemLeftComp;
  const pbproto::ChatPlayer& sender = (*_chatPlayers)[index];
  // Tested before the comparison with _selfUid, which is itself empty when Assign found no agent.
  if (sender.playerUid.empty()) return H::ItemChatNotic;
  return H::GetChatComp((*_chatDataItems)[index].type, sender.playerUid == _selfUid);
}

void ChatList::RenderItem(int index, platform::GObject* itemObject) {
  platform::GComponent* item = itemObject ? itemObject->AsCom() : nullptr;
  if (!item) return;
  // The list reuses its item objects, so a row out of range is hidden rather than left showing
  // another line.
  item->SetVisible(false);
  if (index < 0 || index >= RowCount()) return;
  item->SetVisible(true);
  const social::ChatDataItem& data = (*_chatDataItems)[index];
  const pbproto::ChatPlayer* sender = &(*_chatPlayers)[index];
  const social::ChatLineView view{_type, _selfUid, &SeasonMedal};
  switch (data.type) {
    case S::ChatSpecNone:
    case S::ChampBet:
      RenderNormalLine(*item, data, sender);
      return;
    case S::ChatSpecRedPacket:
      // Outside the clan channel the title goes without decoration.
      view.RenderRedPacketLine(*item, data, sender, _type == pbproto::ChatChannelType::ChatChannelClan);
      return;
    case S::ChatSpecTechHelp:
      view.RenderTechHelpLine(*item, data, sender);
      return;
    default:
      // Draw, world-map share and mobilisation lines are not drawn on the panel.
      return;
  }
}

void ChatList::RenderNormalLine(platform::GComponent& item, const social::ChatDataItem& data, const pbproto::ChatPlayer* sender) {
  auto* text = ChildAs<platform::GTextField>(item, "content.content");
  if (!text) text = ChildAs<platform::GTextField>(item, "content");
  if (text) {
    // Plain text: no emoji images, no links, mark-up shown as typed.
    text->SetAutoSize(platform::GTextField::AutoSize::Both);
    platform::SetPlainText(text, data.data);
    // The text is first measured at its natural width: 500 is cut to 396 and grows in height, 395
    // stays. Both is set again on each draw because a reused item may still be on Height.
    if (text->Width() >= TextWidth) {
      text->SetAutoSize(platform::GTextField::AutoSize::Height);
      text->SetSize(TextWidth, text->Height());
    }
  }
  social::ChatLineView{_type, _selfUid, &SeasonMedal}.RenderLineParts(item, sender,
                                                                      _type == pbproto::ChatChannelType::ChatChannelClan);
}

// ---- ChatSendComp ----

void ChatSendComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnSend", _btnSend);
  f.Control("_input", _input);
}

void ChatSendComp::InitComponent() {
  if (_btnSend) _btnSend->OnClick().Add([this](platform::EventContext&) { Send(); });
}

void ChatSendComp::Assign(pbproto::ChatChannelType type) {
  _type = type;
  _chatLastTime = 0;
}

void ChatSendComp::Send() {
  core::GameAgentBase* agent = detail_ChatList::Agent();
  if (!agent || !_input) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // _chatLastTime is the earliest time of the next send: with an interval of 10, a send at 100
  // allows another from 110. A refusal here or by the character check leaves the typed text and
  // this time as they are.
  if (now < _chatLastTime) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatTimeTip);
    return;
  }
  if (!ui::UIHelper::CheckCharValidityWithTip(*_input)) return;
  _chatLastTime = now + data::ClientParameterFields::ChatInterval;
  social::ChatHelper::SendChat(*agent, _type, WithoutBlanks(_input->Text()), "");
  _input->SetText("");
}

}  // namespace contest
