// The central castle's rewards: the list of reward kinds with what is left of each
// (SlgCommendationAwardDialog), the lord's allocation screen that collects picks per kind and sends
// them all at once (SlgCommendationDistributeDialog), the picker of members by grade
// (SlgCommendationOperateDialog) and the record of rewards given (SlgCommendationRecordDialog).
// A member holds at most one reward: members with a record are never offered.
//
//   worldmap::SlgCommendationHelper::OpenCommendationRewardDialog();   // asks, then opens the list
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/messages/slgcentralcastle.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/TableParseHelper.h"

namespace config {
class ISlgReward;
class SlgCentralCastleReward;
}  // namespace config
namespace platform {
class Controller;
class GLoader;
}  // namespace platform
namespace worldmap {
class SlgCommendationCentralCastleRewardData;
}

namespace mapscreens {

// The reward kinds whose ID runs from 1 to the number of rows: the screens take ID - 1 as the
// kind's list index and page. A row with any other ID is left out, with one error line per ID.
std::vector<const config::SlgCentralCastleReward*> CommendationRewardRows();
// The kind of `rows` (from CommendationRewardRows) shown at list index `index` (its ID is index + 1);
// null when there is none.
const config::SlgCentralCastleReward* CommendationRewardAt(const std::vector<const config::SlgCentralCastleReward*>& rows,
                                                           std::int32_t index);

// The grade badge: page `title` of its controller "state".
class ClanTitleUnitItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ClanTitleUnitItem"; }
  void Assign(std::int32_t title);

  platform::Controller* _state = nullptr;
};

// One reward kind of the list: copies left, the items, and (for the lord) the way to the allocation.
class SlgCommendationAwardItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationAwardItem"; }
  void Assign(const config::SlgCentralCastleReward& data);
  // The icon's tap: the allocation screen, only for the lord by the policy node.
  void OpenDistribute();

  platform::Controller* _state = nullptr;
  platform::Controller* _button = nullptr;
  platform::Controller* _remain = nullptr;
  platform::GList* _rewardList = nullptr;
  platform::GTextField* _txtCount = nullptr;
  platform::GObject* _icon = nullptr;
  platform::GComponent* _rewardName = nullptr;
  std::vector<widget::ItemEntity> _awards;
  // The row's id: a load of the reward table replaces the row while the cell is shown.
  std::optional<std::int32_t> _rewardId;
};

class SlgCommendationAwardDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationAwardDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnRecord = nullptr;
  // The reward kinds' ids in list order; the list looks each row up when it draws it, so a reload
  // of the version's reward table is read afresh.
  std::vector<std::int32_t> _awardIds;
  worldmap::SlgCommendationCentralCastleRewardData* _data = nullptr;
};

class SlgCommendationDistributeDialog : public ui::UIDialog {
 public:
  // A row of the member list: a member given this kind, or one picked and not yet sent.
  struct MemberRow {
    std::string name, playerId;
    std::int32_t grade = 0, region = 0;
    bool picked = false, bound = false;
  };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationDistributeDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // Asks first while the current kind has picks not yet sent.
  void Close() override;

  // Shows reward id `level` first.
  void Assign(std::int32_t level);
  void RefreshLst(std::int32_t idx);
  void RefreshIdx(std::int32_t index);
  void RefreshMemberLst();
  bool IsKing() const;
  // A tap on kind cell `index`: asks first while the current kind has picks.
  void SwitchKind(std::int32_t index);
  // The picker for the current kind (the lord only); completes once the picker has its data.
  platform::Task<> OpenOperate();
  // Every pick of every kind in one request, after the lord's confirmation.
  void Send();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _btnOperate = nullptr;
  platform::GButton* _btnConfirm = nullptr;
  platform::GButton* _close = nullptr;
  platform::GList* _memberList = nullptr;
  platform::GList* _listReward = nullptr;
  platform::GList* _rewardbg = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _isKing = nullptr;
  platform::Controller* _isAllGive = nullptr;
  std::vector<widget::ItemEntity> _awards;
  std::vector<pbproto::CentralCastleRewardInfo> _memberDataList;
  // The reward kinds' ids in list order and the id of the kind shown (0 before one is); the rows
  // are looked up on each use, so a reload of the version's reward table between the drawing and
  // a tap is read afresh.
  std::vector<std::int32_t> _rewardIds;
  std::int32_t _curRewardId = 0;
  // The shown kind's row as the version's table holds it now; none when gone.
  const config::SlgCentralCastleReward* CurrentReward() const;
  // The kind shown at list index `index` (its ID is index + 1) as the table holds it now; none when
  // the list has no such kind or a reload took it away.
  const config::SlgCentralCastleReward* RewardAt(std::int32_t index) const;
  // Reward id to the members picked for it and not yet sent.
  std::map<std::int32_t, std::vector<pbproto::SlgClanMemberInfo>> _tempChooseMemberInfo;
  worldmap::SlgCommendationCentralCastleRewardData* _centralCastleRewardData = nullptr;

 private:
  bool CurrentHasPicks() const;
  void FillMemberRow(int i, platform::GObject* item);
  std::map<platform::GObject*, std::shared_ptr<MemberRow>> _rows;
};

class SlgCommendationOperateDialog;

// A candidate in the picker.
class SlgCommendationOperateMemberItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationOperateMemberItem"; }
  void Assign(const pbproto::SlgClanMemberInfo& info, const std::vector<pbproto::SlgClanMemberInfo>& hasChooseMemberInfos);
  void SetOwner(SlgCommendationOperateDialog* owner) { _owner = owner; }
  const pbproto::SlgClanMemberInfo& Info() const { return _info; }

  platform::GComponent* _playerHead = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GButton* _chooseBtn = nullptr;

 private:
  SlgCommendationOperateDialog* _owner = nullptr;
  pbproto::SlgClanMemberInfo _info;
};

// One grade of the picker: its title ("memberTitle": "title", "num", "state", the "click" loader
// that folds it, the "allchoose" button) and its members ("memberList").
class SlgCommendationOperateGradeItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationOperateGradeItem"; }
  void Assign(SlgCommendationOperateDialog* owner, std::int32_t grade);
  void RefreshTitle();
  void RefreshMembers();
  std::int32_t Grade() const { return _grade; }

  platform::GComponent* _memberTitle = nullptr;
  platform::GList* _list = nullptr;
  platform::GObject* _click = nullptr;
  platform::GButton* _allChoose = nullptr;

 private:
  SlgCommendationOperateDialog* _owner = nullptr;
  std::int32_t _grade = 0;
};

class SlgCommendationOperateDialog : public ui::UIDialog {
 public:
  using Members = std::vector<pbproto::SlgClanMemberInfo>;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationOperateDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const config::ISlgReward* data, Members hasChooseInfos, const Members& showInfo,
              std::function<void(const Members&)> action);
  // Copies left to pick: Count - ChooseNum (0 without a reward).
  std::int32_t GetMaxChoose() const;
  std::int32_t CurGradeChooseNum(std::int32_t grade) const;
  void TitleChange();

  bool IsPicked(const pbproto::SlgClanMemberInfo& info) const;
  // A tap on a candidate's choose button: drops a pick, or picks within the maximum.
  void ToggleMember(const pbproto::SlgClanMemberInfo& info);
  // The grade's "allchoose" selected (picks the strongest within the maximum) or unselected (drops the grade).
  void ChooseAll(std::int32_t grade, bool selected);
  void ToggleGrade(std::int32_t grade);
  bool IsExpanded(std::int32_t grade) const { return _hasClicktitleIdx.contains(grade); }
  const Members& GradeMembers(std::int32_t grade) const;
  std::string GradeName(std::int32_t grade) const;
  void Confirm();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _memberInfoList = nullptr;
  platform::GTextField* _title = nullptr;
  const config::ISlgReward* _RewardCfgData = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _checkBtn = nullptr;
  std::function<void(const Members&)> _clickAction;
  std::map<std::int32_t, Members> _dicInfos;
  std::vector<std::int32_t> _gradeLst;
  Members _hasChooseMemberInfo;
  std::set<std::int32_t> _hasClicktitleIdx;

 private:
  void RefreshGroup(std::int32_t grade);
};

// A reward given: name, grade name and the kind's page.
class SlgCommendationRecordItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationRecordItem"; }
  void Assign(const pbproto::CentralCastleRewardInfo& data, int index);

  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _clanName = nullptr;
  platform::GTextField* _nobility = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _pos = nullptr;
};

class SlgCommendationRecordDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationRecordDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RequestInfo();

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::vector<pbproto::CentralCastleRewardInfo> _records;
  worldmap::SlgCommendationCentralCastleRewardData* _data = nullptr;
};

// Binds the cells of these screens to the package items of "SlgCommendation".
void RegisterCommendationRewardCells();

}  // namespace mapscreens
