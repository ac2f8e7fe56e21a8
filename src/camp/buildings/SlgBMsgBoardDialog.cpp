/*
 * Puts a player's message board on screen and sends the player's actions as requests through
 * SlgBMsgBoardHelper. The board's owner uid decides what is shown: Refresh compares it with the
 * logged-in player's uid, sets the board type from that and redraws the controls from
 * SlgBMsgBoardData. Refresh runs on show, after Assign, after a like and from OnUpdate while the
 * data is dirty, so a server push reaches the screen without a direct call. The write dialog gets
 * the board's uid and type through Assign once it is open, and the type then picks between
 * announcement and message. Text limits count 16-bit units, not bytes.
 */
#include "camp/buildings/SlgBMsgBoardDialog.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "config/SystemTipID.h"
#include "config/SystemTipTable.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/RichText.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_SlgBMsgBoardDialog {

// The dialogs keep these flags as plain integers in _type. An own board gives 2 and another
// player's gives 4, so the values 1 and 0 that _type starts with in the classes match neither.
constexpr std::int32_t kSelfBoard = static_cast<std::int32_t>(SlgBMsgBoardData::Flag::SelfBoard);
constexpr std::int32_t kOtherBoard = static_cast<std::int32_t>(SlgBMsgBoardData::Flag::OtherBoard);

// Player-written text: escaped where the field renders markup.
void SetPlayerText(platform::GTextField* field, const std::string& text) {
  // A control absent from the layout leaves its pointer null, and callers here pass the field on
  // without a check of their own.
  if (!field) return;
  platform::SetPlainText(field, text);
}

std::string TipText(config::SystemTipID id) { return player::UITextHelper::GetStr(id); }

}  // namespace detail_SlgBMsgBoardDialog

using namespace detail_SlgBMsgBoardDialog;
using H = SlgBMsgBoardHelper;

// ---- FriendMessage ----

void FriendMessage::DescribeFields(ui::BindFieldList& f) {
  // The binding names carry the member's underscore, while the layout calls the same children
  // message, deleteBtn and state. A renamed child must keep that match.
  f.Control("_head", _head);
  f.Control("_name", _name, "GTextField");
  f.Control("_message", _message, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Controller("_state", _state);
  f.Control("_deleteBtn", _deleteBtn, "GButton");
}

void FriendMessage::InitComponent() {
  // The handler is added once for the row's lifetime. It reads _info and _boardUid at tap time, so
  // a row reused for another message deletes the one it shows now.
  if (_deleteBtn) _deleteBtn->OnClick().Add([this](platform::EventContext&) { OnDelete(); });
}

void FriendMessage::Assign(const pbproto::MsgBoardInfo& info, std::int32_t type, const std::string& boardUid) {
  // Rows are reused, so the message and its board are stored again on each call for OnDelete to
  // use later.
  _info = info;
  _boardType = type;
  _boardUid = boardUid;
  // Page 0 is the own-board look, page 1 the look for other players' boards.
  platform::uitk::SelectPage(_state, type == kSelfBoard ? 0 : 1);
  SetPlayerText(_message, info.Content);
  // A message without PlayerInfo gets an empty name, so the name of the row's former message can't
  // remain.
  SetPlayerText(_name, info.PlayerInfo ? info.PlayerInfo->PlayerName : std::string());
  // The head is drawn through an optional hook in CampServices. With no hook set, the rest of the
  // row still fills in.
  if (const auto& head = CampServices::Get().assignDecorationHead; head && _head && info.PlayerInfo) {
    head(_head, info.PlayerInfo->decoration);
  }
  if (_time) _time->SetText(H::FormatDate(info.CreateTime));
}

void FriendMessage::OnDelete() {
  // Copies, because the confirmation stays open while the row may be refilled with another message
  // or destroyed. The callback captures these two strings and not the row.
  const std::string board = _boardUid;
  const std::string msgId = _info.MsgUid;
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("SlbMsgBoardDeleteTip"),
                              [board, msgId] {
                                // The agent is looked up again on confirmation, since the session
                                // may have ended while the question was open.
                                if (core::GameAgentBase* agent = ScreenAgent()) H::DeletePlayerMsg(*agent, board, msgId);
                              })
      .Forget();
}

// ---- SlgBMsgBoardDialog ----

void SlgBMsgBoardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_msgBtn", _msgBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_likeBtn", _likeBtn, "GButton");
  f.Control("_limitBtn", _limitBtn, "GButton");
  f.Control("_editBtn", _editBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_input", _input, "GTextInput");
  f.Control("_announcement", _announcement, "GTextField");
  f.Control("_likeNum", _likeNum, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_limit", _limit);
  f.Controller("_text", _text);
  f.Controller("_likeState", _likeState);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBMsgBoardDialog::WaitReady() {
  // Tips and the empty-announcement text are looked up by SystemTipID, so their table is loaded
  // before the dialog reports that it is ready.
  co_await data::TableHelper::LoadTable<config::SystemTipTable>();
  co_return true;
}

void SlgBMsgBoardDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  ResetToOwnBoard();
}

void SlgBMsgBoardDialog::ResetToOwnBoard() {
  core::GameAgentBase* agent = ScreenAgent();
  // Without an agent the uid stays empty, and InitComponent tries this reset again when it finds
  // it so.
  _uid = agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string();
  _otherClanUid.clear();
  // A placeholder that equals neither flag. InitComponent and then Refresh set the real type.
  _type = 1;
}

// Reopening keeps the current board and ignores the arguments; just the announcement is read
// again.
void SlgBMsgBoardDialog::ReOpen(const Args&) { RefreshAnnouncement(); }

void SlgBMsgBoardDialog::InitComponent() {
  UIDialog::InitComponent();
  // Opened without an argument the screen shows the player's own board.
  if (_uid.empty()) ResetToOwnBoard();
  if (_list) {
    // The renderer fetches the list anew for each row rather than keep a pointer that a later push
    // could invalidate. The index check covers a list that has become shorter than the row count
    // last set.
    _list->SetItemRenderer([this](int index, platform::GObject* row) {
      core::GameAgentBase* agent = ScreenAgent();
      const std::vector<pbproto::MsgBoardInfo>* list = agent ? H::GetSMsgBoardMsgList(*agent, _uid) : nullptr;
      if (!row || !list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return;
      // The wrapper for this row object comes from rows_, so a recycled row gets its FriendMessage
      // back with the controls already bound.
      CellWrapper(rows_, row).Assign((*list)[static_cast<std::size_t>(index)], _type, _uid);
    });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_limitBtn) _limitBtn->OnClick().Add([this](platform::EventContext&) { OnLimit(); });
  if (_input) {
    _input->OnFocusOut().Add([this](platform::EventContext&) { OnInputFocusOut(); });
    _input->OnChanged().Add([this](platform::EventContext&) { OnInputChanged(); });
  }
  if (_likeBtn) _likeBtn->OnClick().Add([this](platform::EventContext&) { OnLike(); });
  if (_msgBtn) _msgBtn->OnClick().Add([this](platform::EventContext&) { OnLeaveMsg(); });
  if (_editBtn) _editBtn->OnClick().Add([this](platform::EventContext&) { OnEdit(); });
  platform::uitk::SelectPage(_text, 0);
  // A starting value; Refresh derives the type again from the uid.
  _type = kSelfBoard;
}

void SlgBMsgBoardDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
  platform::Debug::Log("current uid = " + _uid);
}

void SlgBMsgBoardDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = ScreenAgent();
  // Polls the data's dirty flag each frame, which is how pushes and the outcome of a like become
  // visible.
  if (agent && agent->Get<SlgBMsgBoardData>().IsDirty()) Refresh();
}

void SlgBMsgBoardDialog::Assign(const std::string& uid, const std::string& clanUid) {
  _uid = uid;
  _otherClanUid = clanUid;
  // Provisional: if uid is the player's own, the Refresh below turns it back into the own-board
  // type.
  _type = kOtherBoard;
  platform::uitk::SelectPage(_text, 0);
  Refresh();
  platform::Debug::Log("current uid = " + _uid);
}

void SlgBMsgBoardDialog::Refresh() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // The uid comparison alone decides ownership, and the type, the limit page and the source of the
  // like count follow from it.
  const bool own = _uid == agent->Get<player::PlayerData>().GetPlayerUID();
  _type = own ? kSelfBoard : kOtherBoard;
  platform::uitk::SelectPage(_limit, own ? 1 : 0);
  if (_likeNum) {
    // For another player the count includes likes added locally and not yet confirmed: a cached
    // popularity of 41 shows as 42 right after a tap.
    const std::uint64_t likes = own ? H::GetSelfLikeNum(*agent) : H::GetPlayerLocalPopNumber(*agent, _uid);
    _likeNum->SetText(std::to_string(likes));
  }
  platform::uitk::SelectPage(_likeState, H::IsLiked(*agent, _uid) ? 1 : 0);
  std::vector<pbproto::MsgBoardInfo>* list = H::GetSMsgBoardMsgList(*agent, _uid);
  if (list && !list->empty()) {
    platform::uitk::SelectPage(_state, 0);
    // Sorts the data node's own list in place, and it must happen before SetNumItems because the
    // row renderer reads that same list by index. Creation times 100, 300, 200 become 300, 200,
    // 100; equal times keep their order.
    std::stable_sort(list->begin(), list->end(),
                     [](const pbproto::MsgBoardInfo& a, const pbproto::MsgBoardInfo& b) { return a.CreateTime > b.CreateTime; });
    ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(list->size()));
  } else {
    platform::uitk::SelectPage(_state, 1);
    // The row count goes to 0 as well, or rows of the board shown before would remain.
    ui::ListRows::SetNumItems(_list, rows_, 0);
  }
  RefreshAnnouncement();
  if (_limitBtn) _limitBtn->SetSelected(H::GetLimitType(*agent, _uid));
}

void SlgBMsgBoardDialog::RefreshAnnouncement() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent || !_announcement) return;
  const std::string text = H::GetAnnouncement(*agent, _uid);
  if (text.empty()) {
    // The configured text is set as it is and may use markup, while the player's own words below
    // are escaped.
    _announcement->SetText(TipText(config::SystemTipID::MsgBoardAnnouncementEmptyText));
  } else {
    SetPlayerText(_announcement, text);
  }
}

void SlgBMsgBoardDialog::OnLimit() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // Asks for the opposite of the current setting: a board open to all sends 1, a friends-only
  // board sends 0. The button's look isn't changed here; Refresh sets it from the data.
  H::ChangeSelfMsgBoardLimit(*agent, H::GetLimitType(*agent, _uid) ? 0 : 1);
}

void SlgBMsgBoardDialog::OnLike() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // Liking the own board ends in a tip, with no request and no change to the count.
  if (_type == kSelfBoard) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLikeSelf);
    return;
  }
  // A like still waiting for the board's push counts as given: a second quick tap sends nothing.
  if (H::IsLiked(*agent, _uid) || agent->Get<SlgBMsgBoardData>().HasPendingLike(_uid)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLikeAlready);
    return;
  }
  // The local count and the pending mark are both in place before the request leaves, so the
  // Refresh below shows the new number at once and a second tap is refused. A push that doesn't
  // record the like takes the local one back.
  H::LocalAddPlayerLikeNumber(*agent, _uid);
  agent->Get<SlgBMsgBoardData>().AddPendingLike(_uid);
  H::LikeMsgBoardAnnouncement(*agent, _uid);
  Refresh();
}

void SlgBMsgBoardDialog::OpenWriteDialog() {
  // The uid and type are passed as parameters, not captured, because a coroutine copies its
  // parameters into its frame, while captures live in the lambda object, which is gone after this
  // statement. The dialog may also move to another board during the wait.
  [](std::string uid, std::int32_t type) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SlgBWriteMsgDialog>("SlgBWriteMsgDialog");
    if (dialog) dialog->Assign(uid, type);
  }(_uid, _type)
                                                .Forget();
}

void SlgBMsgBoardDialog::OnLeaveMsg() {
  core::GameAgentBase* agent = ScreenAgent();
  // CheckCanLeaveMsg shows the reason for a refusal itself, except for a board whose data hasn't
  // arrived, where it returns false without a tip.
  if (agent && H::CheckCanLeaveMsg(*agent, _uid, _otherClanUid)) OpenWriteDialog();
}

// No permission check here. The type passed along makes the write dialog treat the text as an
// announcement on the own board.
void SlgBMsgBoardDialog::OnEdit() { OpenWriteDialog(); }

void SlgBMsgBoardDialog::OnInputFocusOut() {
  if (_type == kSelfBoard) platform::uitk::SelectPage(_text, 0);
}

void SlgBMsgBoardDialog::OnInputChanged() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent || !_input || _type != kSelfBoard) return;
  // A negative configured limit is raised to 0 first, since converting it to size_t would give a
  // huge limit.
  const std::size_t limit = static_cast<std::size_t>(std::max(0, data::ClientParameterFields::MsgAnnounceLimit));
  std::string text = _input->Text();
  if (H::TextUnits(text) > limit) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardAnnouncementReachLimit);
    // An overlong text is cut, written back and still submitted: with a limit of 20, typing 25
    // letters sends the first 20.
    text = H::CutToUnits(text, limit);
    _input->SetText(text);
    H::SubmitMsgBoardAnnouncement(*agent, text);
    return;
  }
  // Blank text gets a tip and is not sent, so clearing the field leaves the stored announcement as
  // it was.
  if (H::IsBlank(text)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardAnnouncementEmptyText);
    return;
  }
  H::SubmitMsgBoardAnnouncement(*agent, text);
}

// ---- SlgBWriteMsgDialog ----

void SlgBWriteMsgDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_input", _input, "GTextInput");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void SlgBWriteMsgDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_input) _input->OnChanged().Add([this](platform::EventContext&) { OnInputChanged(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnOk(); });
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// Must be called after opening. Until then _type is 0, typing is not limited and OK submits
// nothing.
void SlgBWriteMsgDialog::Assign(const std::string& uid, std::int32_t type) {
  _uid = uid;
  _type = type;
}

void SlgBWriteMsgDialog::OnInputChanged() {
  if (!_input) return;
  std::int32_t limit = 0;
  config::SystemTipID tip{};
  // The two kinds of text have separate limits and tips, so the type has to be known before
  // anything is measured.
  if (_type == kOtherBoard) {
    limit = data::ClientParameterFields::MsgLeaveLimit;
    tip = config::SystemTipID::MsgBoardLeaveMsgReachLimit;
  } else if (_type == kSelfBoard) {
    limit = data::ClientParameterFields::MsgAnnounceLimit;
    tip = config::SystemTipID::MsgBoardAnnouncementReachLimit;
  } else {
    return;
  }
  const std::size_t units = static_cast<std::size_t>(std::max(0, limit));
  if (H::TextUnits(_input->Text()) > units) {
    ui::UIHelper::ShowTipWithKey(tip);
    // Unlike the inline editor, typing here just trims the text; sending waits for OK.
    _input->SetText(H::CutToUnits(_input->Text(), units));
  }
}

void SlgBWriteMsgDialog::OnOk() {
  core::GameAgentBase* agent = ScreenAgent();
  const std::string text = _input ? _input->Text() : std::string();
  if (_type == kSelfBoard) {
    // The limit is checked again here, so OK doesn't depend on the change handler having trimmed
    // the text.
    if (H::TextUnits(text) > static_cast<std::size_t>(std::max(0, data::ClientParameterFields::MsgAnnounceLimit))) {
      ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardAnnouncementReachLimit);
    } else if (H::IsBlank(text)) {
      ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLeaveMsgEmpty);
    } else if (agent) {
      H::SubmitMsgBoardAnnouncement(*agent, text);
    }
  } else if (_type == kOtherBoard) {
    if (H::TextUnits(text) > static_cast<std::size_t>(std::max(0, data::ClientParameterFields::MsgLeaveLimit))) {
      ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLeaveMsgReachLimit);
    } else if (H::IsBlank(text)) {
      ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLeaveMsgEmpty);
    } else if (agent) {
      // _uid is the board's owner, the target of the message. The announcement branch passes no
      // uid, as it concerns the player's own board.
      H::SubmitMsg(*agent, _uid, text);
    }
  } else {
    platform::Debug::LogError("check out the SlgBWriteMsgDialog type");
  }
  // Reached from each branch, so the dialog closes after a refused text too.
  Close();
}

}  // namespace camp
