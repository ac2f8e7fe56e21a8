/*
 * Fills the ticker rows from three parallel lists: lines, senders and channels. SetListData
 * fetches pointers to them and RefreshList redraws from those pointers, so the fetch comes first.
 * After Show, the host's Update repeats both steps when the chat node is dirty or the newest line
 * differs from the one last drawn. A tap opens the chat on _openType, which Show sets and a
 * mobilisation line can replace.
 */
#include "social/chat/ChatShowWarp.h"

#include <algorithm>

#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "data/params/SocialChat.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "social/chat/ChatEmoji.h"
#include "social/chat/ChatHelper.h"
#include "widget/SysFuncButton.h"
#include "worldmap/model/SlgSeasonStageHelper.h"

namespace social {

namespace detail_ChatShowWarp {

std::string TickerIcon(const std::string& src) { return "<img src='" + src + "' width='45' height='45'/>"; }

// The content of a ticker row: an icon for research help and red packets, else the text with
// emojis as names; a player's text is escaped, a system line keeps its markup.
std::string TickerContent(const ChatDataItem& item, const pbproto::ChatPlayer& sender) {
  if (item.type == pbproto::ChatSpecType::ChatSpecTechHelp) return TickerIcon(data::ClientParameterFields::TechHelpIcon);
  if (item.type == pbproto::ChatSpecType::ChatSpecRedPacket) return TickerIcon(data::ClientParameterFields::RedPacketIcon);
  // Escaping leaves the emojis' code points alone; their names are the table's own text.
  return EmojiNameParser::inst.Parse(sender.playerUid.empty() ? item.data : platform::EscapeRichText(item.data));
}

}  // namespace detail_ChatShowWarp

using namespace detail_ChatShowWarp;

void ChatShowWarp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_chatBtn", _chatBtn, "SysFuncButton");
  f.Controller("_onlyBtn", _onlyBtn);
  f.Control("_clickArea", _clickArea);
}

void ChatShowWarp::InitComponent() {
  if (_chatBtn) _chatBtn->Assign(config::SystemUnlockID::Chat);
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* row) { RenderItem(i, row); });
    _list->OnClickItem().Add([this](platform::EventContext&) { OnClickItem(); });
  }
  if (_clickArea) _clickArea->OnClick().Add([this](platform::EventContext&) { OnClickItem(); });
  // Page 1 exists only on a controller with at least two pages.
  if (_onlyBtn && _onlyBtn->PageCount() > 1) _onlyBtn->SetSelectedIndex(1);
}

void ChatShowWarp::Show(pbproto::ChatChannelType type) {
  // Set before the refresh, because RefreshList may replace it when the newest line is a
  // mobilisation.
  _openType = type;
  SetListData();
  RefreshList();
}

// Keeps pointers, not copies, so the helper's lists must outlive their use here. Without an agent
// the earlier pointers stay as they were.
void ChatShowWarp::SetListData() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  _chatPlayers = &ChatHelper::GetChatPlayer(*agent);
  _chatDataItems = &ChatHelper::GetChatList(*agent);
  _types = &ChatHelper::GetTypeList(*agent);
}

void ChatShowWarp::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || (!agent->Get<ChatData>().IsDirty() && !ListChanged())) return;
  SetListData();
  RefreshList();
}

bool ChatShowWarp::ListChanged() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  const auto& lines = ChatHelper::GetChatList(*agent);
  // Size is the cheap test. The last line's time and text are compared too, since a list can
  // change while its length stays equal.
  if (lines.size() != _seenCount) return true;
  return !lines.empty() && (lines.back().time != _seenTime || lines.back().data != _seenData);
}

void ChatShowWarp::RefreshList() {
  // Remembers what is about to be drawn; with a stale record ListChanged would ask for a redraw on
  // every Update.
  _seenCount = _chatDataItems ? _chatDataItems->size() : 0;
  _seenTime = _seenCount ? _chatDataItems->back().time : 0;
  _seenData = _seenCount ? _chatDataItems->back().data : std::string();
  if (_list) {
    // The row count is fixed at _chatCount, so rows without a message are drawn with empty text.
    _list->SetNumItems(_chatCount);
    _list->ScrollToView(_chatCount - 1, true, true);
  }
  // Lines of other types leave _openType alone, so the redirect lasts until Show is called again.
  if (_chatDataItems && !_chatDataItems->empty() && _chatDataItems->back().type == pbproto::ChatSpecType::ChatSpecMobilize) {
    _openType = worldmap::SlgSeasonStageHelper::UseUnion() ? pbproto::ChatChannelType::ChatChannelSlgUnion
                                                           : pbproto::ChatChannelType::ChatChannelClan;
  }
}

std::string ChatShowWarp::RowText(int index) const {
  if (!_chatDataItems || !_chatPlayers || !_types || index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  if (_chatDataItems->size() <= i || _chatPlayers->size() <= i || _types->size() <= i) return {};
  const int a = std::min(static_cast<int>(_chatDataItems->size()), _chatCount) - index;
  if (a <= 0) return {};
  const ChatDataItem& item = (*_chatDataItems)[_chatDataItems->size() - a];
  // Each list is indexed from its own end, so the newest entries pair up even if the lengths
  // differ.
  const pbproto::ChatPlayer& sender = (*_chatPlayers)[_chatPlayers->size() - a];
  const pbproto::ChatChannelType channel = (*_types)[_types->size() - a];
  return player::UITextHelper::GetStr("ChatCommonTip", player::UITextHelper::GetStr(ChatData::ChannelKey(channel)),
                                      platform::EscapeRichText(sender.playerName), TickerContent(item, sender));
}

void ChatShowWarp::RenderItem(int index, platform::GObject* row) {
  auto* com = row ? row->AsCom() : nullptr;
  if (!com) return;
  // Writing the empty string matters too: it clears text left in a reused row.
  if (auto* text = dynamic_cast<platform::GTextField*>(com->GetChild("text"))) text->SetText(RowText(index));
}

void ChatShowWarp::OnClickItem() { ChatViewHelper::OpenChatDialog(_openType); }

}  // namespace social
