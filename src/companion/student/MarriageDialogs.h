// The marriage screens between players' students: the matching screen of one unmarried student
// (ConnectedDialog: the region and clan requests it may accept, and a player tab of friends, clan
// members and search results to address a request to), the condition dialog that sets the
// minimum score of a published request (RuleDialog), the requests addressed to the player
// (AskMarrigeDialog) with the choice of which student answers (ChooseMarrigeDialog), and the
// announcement of new marriages (ConnectedSuccessDialog). Rows: AskMarriedItem (a request, or one
// of the player's own students) and StudentFriendItem (a player).
//
// Every screen sends and waits for nothing: the results come back as StudentData pushes.
// Requests without their asking student are left out of every list. Names are player-written:
// they are shown as plain text (escaped where the field takes mark-up).
//
//   ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("ConnectedDialog"), student);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/player.pb.h"
#include "net/messages/relation.pb.h"
#include "net/messages/student.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace social {
class UnitHead;
}

namespace companion {

class StudentAttrItem;
class StudentHead;
class StudentSingleAttrTips;

// One row of the request lists: a request (its asking student and player), or one of the
// player's own students (no request: the name and refusal do nothing).
class AskMarriedItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AskMarriedItem"; }
  // The request form; nothing for a request without its student.
  void SetItem(const pbproto::StudentMarryAskInfo& info, std::function<void()> moreBtnCallback,
               std::function<void()> marryCallback);
  // The own-student form.
  void SetItem(const pbproto::StudentInfo& student, std::function<void()> moreBtnCallback, std::function<void()> marryCallback);

  platform::Controller* _limitState = nullptr;
  platform::Controller* _notEnough = nullptr;
  platform::GTextField* _minScore = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _studentName = nullptr;
  platform::GTextField* _name = nullptr;
  std::shared_ptr<StudentHead> _head;
  platform::GLoader* _clickName = nullptr;
  std::shared_ptr<StudentAttrItem> _attr1;
  std::shared_ptr<StudentAttrItem> _attr2;
  platform::GLoader* _more = nullptr;
  platform::GButton* _marry = nullptr;
  platform::GButton* _quit = nullptr;
  std::function<void()> _moreBtnCallback;
  std::function<void()> _marryCallback;
  // The request shown; none in the own-student form.
  std::optional<pbproto::StudentMarryAskInfo> _info;

 private:
  void ShowStudent(const pbproto::StudentInfo& student, const std::string& playerName);
};

// One player of the matching screen's player tab.
class StudentFriendItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentFriendItem"; }
  // Nothing for a null brief.
  void Assign(const pbproto::PlayerBriefInfo* brief, std::function<void()> clickMarry);

  social::UnitHead* _head = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _marryCount = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GTextField* _lastOnlineTime = nullptr;
  platform::Controller* _online = nullptr;
  platform::GButton* _marryBtn = nullptr;
  std::string _uid;
  std::int32_t _regionUID = 0;
  std::function<void()> ClickMarry;
};

class ConnectedDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ConnectedDialog"; }
  // The opening argument: the player's own unmarried student (pbproto::StudentInfo).
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();
  void OnSearch();

  // Marriages with the player: the sum of the brief's MarryCount entries naming him.
  static std::int64_t MarriagesWithMe(const pbproto::PlayerBriefInfo& brief, const std::string& myUid);

  platform::Controller* _page = nullptr;
  platform::Controller* _page2 = nullptr;
  platform::Controller* _empty = nullptr;
  platform::GObject* _rule = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _refresh = nullptr;
  platform::GButton* _upBtn = nullptr;
  platform::GButton* _conditionBtn = nullptr;
  platform::GButton* _btnSearch = nullptr;
  platform::GButton* _filterBtn = nullptr;
  platform::GTextField* _num = nullptr;
  StudentSingleAttrTips* _attrTip = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GList* _List = nullptr;
  platform::GList* _playList = nullptr;

  std::int64_t FilterPower = 0;
  std::vector<pbproto::StudentMarryAskInfo> _ShowData;
  pbproto::StudentInfo _info;
  std::vector<pbproto::StudentMarryAskType> TypeList{pbproto::StudentMarryAskType::StudentMarryAskRegion,
                                                     pbproto::StudentMarryAskType::StudentMarryAskClan,
                                                     pbproto::StudentMarryAskType::StudentMarryAskPlayer};
  // The player tab's rows of the current sub-tab, sorted.
  std::vector<pbproto::PlayerBriefInfo> _players;
  std::int64_t _lastSearchTime = 0;

 private:
  pbproto::StudentMarryAskType CurrentType() const;
  void RefreshAsks();
  void RefreshPlayers();
  void OnPageChanged();
  void OpenRule(std::string pid, pbproto::StudentMarryAskType type);
};

// The minimum-score condition of a published request: a position in the ratios of the client
// parameter StudentScoreLimit times the student's score (the opening argument, std::int64_t).
class RuleDialog : public ui::UIDialog {
 public:
  // Ratios when the parameter is empty.
  static const std::vector<float>& DefaultLimits();

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RuleDialog"; }
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override { Refresh(); }
  void OnClose() override;
  void OnClickMask() override { Close(); }
  // Receives the chosen minimum score on confirm.
  void Assgin(std::function<void(std::int64_t)> callback) { _callback = std::move(callback); }
  void Refresh();
  // 0 with _choose off; otherwise the ratio at CurLimitIndex times _curScore, truncated.
  std::int64_t ChosenScore() const;

  platform::GTextField* _score = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _choose = nullptr;
  platform::Controller* _disable = nullptr;
  std::int64_t _curScore = 0;
  std::int32_t CurLimitIndex = 0;
  std::function<void(std::int64_t)> _callback;

 private:
  const std::vector<float>& Limits() const;
  void SetChoose(bool on);
  void Move(std::int32_t step);
};

class AskMarrigeDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AskMarrigeDialog"; }
  void InitComponent() override;
  void OnShow() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _OnekeyBtn = nullptr;
  platform::GButton* _refuseBtn = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _empty = nullptr;
  StudentSingleAttrTips* _attrTip = nullptr;
  platform::GList* _List = nullptr;
  std::vector<pbproto::StudentMarryAskInfo> _ShowData;
};

class ChooseMarrigeDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChooseMarrigeDialog"; }
  // The opening argument: the request answered (pbproto::StudentMarryAskInfo).
  // Opened without it, nothing is shown.
  bool NeedsOpenArgument() const override { return true; }
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override {
    if (HasOpenArgument()) Refresh();
  }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GButton* _backBtn = nullptr;
  platform::Controller* _empty = nullptr;
  StudentSingleAttrTips* _attrTip = nullptr;
  platform::GList* _List = nullptr;
  std::vector<pbproto::StudentInfo> _ShowData;
  pbproto::StudentMarryAskInfo _info;
};

// The new marriages of StudentData::showMarryInfo, one per tap.
class ConnectedSuccessDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ConnectedSuccessDialog"; }
  void OnShow() override { Refresh(); }
  // More marriages while open: the screen keeps working off the queue.
  void ReOpen(const Args&) override {}
  void OnClickMask() override;
  void Refresh();

  std::shared_ptr<StudentHead> _head1;
  std::shared_ptr<StudentHead> _head2;
  platform::GTextField* _name1 = nullptr;
  platform::GTextField* _name2 = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _score = nullptr;
  std::vector<std::string> KeyList;
  // The marriage shown last.
  std::string _shownUid;
};

// Registers the two rows for their package items.
void RegisterMarriageRows();

}  // namespace companion
