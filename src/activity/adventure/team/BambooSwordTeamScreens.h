// The team adventure's team screens: the prompt of a player without a team, the paged team hall
// and the search by team number (one list widget), a team's member popup, team creation, the
// created-or-joined notice, the player's own team with the captain's removals, and the captain's
// applications. Every change is the server's: the screens send BambooSwordHelper's requests and
// redraw from the flags of the pushes.
//
//   ui::UIHelper::OpenDialog<activity::BambooSwordTeamHallDialog>("BambooSwordTeamHallDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

// The prompt: to the hall, or create a team.
class BambooSwordTeamTipsDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordTeamTipsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::Controller* _countDown = nullptr;
};

// One row of the hall or of the search.
class BambooSwordTeamHallItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/TeamHallItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordTeamHallItem"; }
  const char* TypeName() const override { return "BambooSwordTeamHallItem"; }

  void Assign(const pbproto::TeamAdvTeamListShowInfo* info, const ActParam& actParam);
  void Refresh();

  platform::GTextField* txtName = nullptr;
  platform::GTextField* force = nullptr;
  platform::GTextField* serviceName = nullptr;
  platform::GTextField* playerName = nullptr;
  platform::GTextField* memberNum = nullptr;
  platform::GButton* btnTip = nullptr;
  platform::GButton* btnApply = nullptr;
  platform::GButton* btnCancel = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* member = nullptr;
  std::optional<pbproto::TeamAdvTeamListShowInfo> _info;
  ActParam _actParam;
};

// The list of the hall and of the search.
class BambooSwordTeamList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "BambooSwordTeamList"; }
  void InitComponent() override;
  void Assgin(std::vector<pbproto::TeamAdvTeamListShowInfo> teams, const ActParam& actParam,
              std::function<void()> onPullUpRelease);
  void Refresh();
  void Clear();
  // The player let go of a pull-up at the end of the list.
  void PullUpRelease();

  std::vector<pbproto::TeamAdvTeamListShowInfo> _teams;
  ActParam _actParam;
  std::function<void()> _onPullUpRelease;
};

// The hidden member-list widget of the hall and the search.
class BambooSwordTeamTipsItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BambooSwordTeamTipsItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::vector<pbproto::TeamAdvTeamListMemberInfo> members, std::int32_t seasonID);

  platform::GList* list1 = nullptr;
  std::vector<pbproto::TeamAdvTeamListMemberInfo> _members;
  std::int32_t _seasonID = 0;
};

// What the hall and the search share.
class BambooSwordTeamListDialog : public BambooSwordDialogBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<BambooSwordTeamList> _list;
  std::shared_ptr<BambooSwordTeamTipsItem> _teamTips;
  platform::Controller* _tips = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<pbproto::TeamAdvTeamListShowInfo> _teams;
};

class BambooSwordTeamHallDialog : public BambooSwordTeamListDialog {
 public:
  std::string BindClassName() const override { return "BambooSwordTeamHallDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  // Asks for the page after the last one loaded.
  void RequestTeamList();
  void RefreshList();
};

class BambooSwordTeamInquiryDialog : public BambooSwordTeamListDialog {
 public:
  std::string BindClassName() const override { return "BambooSwordTeamInquiryDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void RefreshList();
  void OnClickSearch();

  platform::GTextInput* _input1 = nullptr;
  platform::GButton* _editBtn1 = nullptr;
};

// The members of a team seen from outside, beside the control it was opened from.
class BambooSwordTipsDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordTipsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t teamId, platform::GObject* target);
  void RenderRow(int index, platform::GObject* row);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GList* _list1 = nullptr;
  std::int32_t _teamId = 0;
  platform::GObject* _target = nullptr;

 protected:
  // The popup never closes by the activity's phase.
  void CheckActivityTime() override {}
};

class BambooSwordBuildTeamDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordBuildTeamDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void OnClickCreate();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GTextInput* _input1 = nullptr;
  platform::GButton* _editBtn1 = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset;
  platform::Controller* _c1 = nullptr;
};

// The notice after the player's team was created (0) or joined (1).
class BambooSwordCreatedSuccessfullyDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordCreatedSuccessfullyDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t type);
  void Refresh();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _teamName = nullptr;
  platform::GTextField* _teamId = nullptr;
  platform::Controller* _state = nullptr;
  std::int32_t _type = 0;
};

// One member row of the own team, over the team's sorted members.
class BambooSwordTeamMemberItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/TeamMemberItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordTeamMemberItem"; }
  const char* TypeName() const override { return "BambooSwordTeamMemberItem"; }

  void Assgin(const BambooSwordTeamWrapInfo& team, std::int32_t seasonID, std::int32_t index);
  void Refresh();
  // The member this row shows; null for an empty slot.
  const pbproto::TeamAdvTeamMember* Member() const;

  platform::GTextField* playerName = nullptr;
  social::UnitHead* head = nullptr;
  platform::GTextField* force = nullptr;
  platform::GLoader* scoreIcon = nullptr;
  platform::GTextField* scoreNum = nullptr;
  platform::GTextField* serviceName = nullptr;
  platform::GButton* btnKick = nullptr;
  platform::Controller* caotain = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* kick = nullptr;
  std::int32_t index = 0;
  std::int32_t _seasonID = 0;
  BambooSwordTeamWrapInfo _team;
  std::vector<pbproto::TeamAdvTeamMember> _sorted;
};

class BambooSwordMyTeamDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordMyTeamDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RefreshTeam();
  void RefreshExit();
  void RefreshApplyRed();
  // A row's remove button: proposes the removal of that row's member.
  void OnClickListKick(std::int32_t row);
  // The confirmation: removes the member proposed.
  void OnClickComKick();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnApplys;
  platform::GButton* _btnExit = nullptr;
  platform::GObject* _comKick = nullptr;
  platform::GTextField* _teamId = nullptr;
  platform::GTextField* _teamName = nullptr;
  platform::Controller* _captain = nullptr;
  platform::Controller* _kick = nullptr;

 protected:
  void OnActStateChanged() override;

 private:
  // The uid of the member each row showed when it was drawn (a removal names the row tapped).
  std::vector<std::string> _rowUids;
  std::string _proposedUid;
};

// One application to the captain's team.
class BambooSwordApplyPlayerItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/ApplyPlayerItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordApplyPlayerItem"; }
  const char* TypeName() const override { return "BambooSwordApplyPlayerItem"; }
  void Assgin(const pbproto::TeamAdvApplyInfo& info, std::int32_t seasonID);
  void Refresh();

  platform::GTextField* playerName = nullptr;
  social::UnitHead* head = nullptr;
  platform::GTextField* force = nullptr;
  platform::GObject* section = nullptr;
  platform::GButton* btnAdd = nullptr;
  platform::GButton* btnRefuse = nullptr;
  std::optional<pbproto::TeamAdvApplyInfo> _info;
  std::int32_t _seasonID = 0;
};

class BambooSwordApplicationListDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordApplicationListDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }
  void RefreshList();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnReject = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<pbproto::TeamAdvApplyInfo> _applys;
};

// A settings popup without a phase: its first check closes it.
class BambooSwordTeamSettingDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordTeamSettingDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _list = nullptr;

 private:
  bool _bound = false;
};

}  // namespace activity
