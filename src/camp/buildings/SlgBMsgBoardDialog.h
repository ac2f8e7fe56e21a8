// The message board screens: SlgBMsgBoardDialog shows a board (the player's own, or another
// player's passed by Assign) with its announcement, its messages newest first (FriendMessage rows),
// the like counter, the friends-only toggle and the inline announcement editor of the own board;
// SlgBWriteMsgDialog writes a message or the announcement.
//
//   auto board = co_await ui::UIHelper::OpenDialog<camp::SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
//   board->Assign(ownerUid, ownerClanUid);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "net/messages/msgboard.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace camp {

// One message of a board: the writer's head and name, the text, the day and, on the own board,
// the delete button.
class FriendMessage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FriendMessage"; }
  void InitComponent() override;
  void Assign(const pbproto::MsgBoardInfo& info, std::int32_t type, const std::string& boardUid);
  // Asks first; OK deletes the message from the board.
  void OnDelete();

  platform::GObject* _head = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _message = nullptr;
  platform::GTextField* _time = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _deleteBtn = nullptr;
  std::string _boardUid;
  std::int32_t _boardType = 1;
  pbproto::MsgBoardInfo _info;
};

class SlgBMsgBoardDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBMsgBoardDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& uid, const std::string& clanUid);
  void Refresh();
  void RefreshAnnouncement();
  void OnLimit();
  void OnLike();
  void OnLeaveMsg();
  void OnEdit();
  void OnInputChanged();
  void OnInputFocusOut();

  platform::GButton* _msgBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _likeBtn = nullptr;
  platform::GButton* _limitBtn = nullptr;
  platform::GButton* _editBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GTextField* _announcement = nullptr;
  platform::GTextField* _likeNum = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _limit = nullptr;
  platform::Controller* _text = nullptr;
  platform::Controller* _likeState = nullptr;
  platform::GComponent* _widget = nullptr;

  std::string _uid;
  std::string _otherClanUid;
  std::int32_t _type = 1;

 private:
  void ResetToOwnBoard();
  void OpenWriteDialog();
  std::map<platform::GObject*, std::shared_ptr<FriendMessage>> rows_;
};

class SlgBWriteMsgDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBWriteMsgDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& uid, std::int32_t type);
  void OnInputChanged();
  void OnOk();

  platform::GComponent* _widget = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  std::string _uid;
  std::int32_t _type = 0;
};

}  // namespace camp
