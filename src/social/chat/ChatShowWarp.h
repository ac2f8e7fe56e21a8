// The chat ticker other screens show: the newest three cross-channel lines as one-line texts
// ("{channel} {name}: {text}"), oldest first; a tap opens the chat screen on the channel the
// host asked for (the Union or Clan page after a mobilisation line).
//
//   auto ticker = ui::UIObjectWrap<platform::GComponent>::Create<social::ChatShowWarp>(chatItem);
//   ticker->Show(pbproto::ChatChannelType::ChatChannelLobby);
//   ticker->Update();                       // from the host's per-frame step
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/chat.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "social/chat/ChatData.h"
#include "ui/UIObjectWrap.h"

namespace widget {
class SysFuncButton;
}

namespace social {

class ChatShowWarp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void InitComponent() override;
  void Update() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatShowWarp"; }

  void Show(pbproto::ChatChannelType type);
  void SetListData();
  void RefreshList();
  void RenderItem(int index, platform::GObject* row);
  void OnClickItem();
  // The text row i shows (empty for a row without a message).
  std::string RowText(int index) const;

  platform::GList* _list = nullptr;
  widget::SysFuncButton* _chatBtn = nullptr;
  platform::Controller* _onlyBtn = nullptr;
  platform::GObject* _clickArea = nullptr;
  const ChatLineList<pbproto::ChatPlayer>* _chatPlayers = nullptr;
  const ChatLineList<ChatDataItem>* _chatDataItems = nullptr;
  const std::vector<pbproto::ChatChannelType>* _types = nullptr;
  pbproto::ChatChannelType _openType = static_cast<pbproto::ChatChannelType>(0);
  std::int32_t _chatCount = 3;

 private:
  // Whether the ticker list holds other lines than at the last refresh (a host whose step runs
  // after the node's end of frame still sees the change).
  bool ListChanged() const;
  std::size_t _seenCount = 0;
  std::int64_t _seenTime = 0;
  std::string _seenData;
};

}  // namespace social
