// The championship's chat panel on the betting screen: the channel's lines (ChatList, a virtual
// list over the chat node's own lists) and the input with its send button (ChatSendComp). New
// lines of other players show one at a time, at most one every ChatTimeWait milliseconds, while
// the player watches the end of the list; the player's own line and a view scrolled up to older
// lines refresh at once. Texts and names are plain text: no emoji, no links, mark-up escaped.
//
//   _chatList->Assign(pbproto::ChatChannelType::ChatChannelChamp);   // stepped with its screen
//   _chatComp->Assign(pbproto::ChatChannelType::ChatChannelChamp);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/chat.pb.h"
#include "social/chat/ChatData.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GButton;
class GComponent;
class GList;
class GObject;
class GTextInput;
}  // namespace platform

namespace contest {

class ChatList : public ui::UIObjectWrap<platform::GList> {
 public:
  // The width at which a line's text wraps.
  static constexpr float TextWidth = 396;
  // The running main season's activity id, for the senders' liveness medals (filled at
  // start-up); empty: 0, no medal.
  static inline std::function<std::int32_t()> seasonActivityId;

  std::string BindClassName() const override { return "ChatList"; }
  void InitComponent() override;
  void Update() override;

  // Shows the channel from its newest line, scrolled to the end.
  void Assign(pbproto::ChatChannelType type);
  // The item address of a line: notice, or the left or right bubble of its kind.
  std::string ItemProvider(int index) const;
  void RenderItem(int index, platform::GObject* item);
  // The player reads older lines (the list's second item shows an index up to _minIndex).
  bool IsScrolledUp() const;

  pbproto::ChatChannelType _type = pbproto::ChatChannelType::ChatChannelChamp;
  social::ChatListPtr<pbproto::ChatPlayer> _chatPlayers;
  social::ChatListPtr<social::ChatDataItem> _chatDataItems;
  std::string _selfUid;
  std::int32_t _refreshListCount = 0;
  std::int32_t _preNum = 0;
  bool _needResetCount = false;
  std::int32_t _minIndex = 0;
  std::int64_t _refreshListLastTime = 0;

 private:
  void SetChatData();
  void AllListRefresh();
  void RefreshList();
  void AddOneListRefresh();
  void RevealOne(std::int64_t nowMs);
  void ScrollToLast();
  std::int32_t RowCount() const;
  void RenderNormalLine(platform::GComponent& item, const social::ChatDataItem& data, const pbproto::ChatPlayer* sender);
};

// The input and send button of the panel: at most one send every ChatInterval seconds.
class ChatSendComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "ChatSendComp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  void Assign(pbproto::ChatChannelType type);
  // Sends the input's text (blanks around it removed) and clears it; refused with
  // "ChatTimeTip" before _chatLastTime and by the character check.
  void Send();

  platform::GButton* _btnSend = nullptr;
  platform::GTextInput* _input = nullptr;
  pbproto::ChatChannelType _type = pbproto::ChatChannelType::ChatChannelChamp;
  std::int64_t _chatLastTime = 0;
};

}  // namespace contest
