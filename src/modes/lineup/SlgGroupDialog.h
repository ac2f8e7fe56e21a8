// The world-map team screens: SlgGroupDialog edits the camp's three march teams
// and the town gate team, one page each, with the coach's figures, the soldiers
// of every seat (SoldierResizeItem rows), the beast trainer's ready soldiers and
// the coach's stamina. A march team that is out refuses every change; the town
// gate page is read-only for heroes and soldiers. SlgGatePresetDialog edits the
// town gate's preset team.
//
//   auto slg = co_await ui::UIHelper::OpenDialog<modes::SlgGroupDialog>();
//   if (slg) slg->Show(0, config::ClientParameterTable::SlgGroupAndGateMenu);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "item/SystemJumpHelper.h"
#include "modes/lineup/LineUpViews.h"
#include "modes/lineup/LodeGroupDialog.h"
#include "modes/lineup/TeamScreenServices.h"
#include "ui/PopupWindow.h"
#include "ui/UIControlBinding.h"

namespace config {
class Camp;
}
namespace platform {
class GGraph;
class GLoader;
class GSlider;
}  // namespace platform

namespace widget {
class SystemFuncList;
class TimeFieldCountDown;
}  // namespace widget

namespace modes {

// The team screen's info popup (its text in the child "content"): shown by the info button,
// hidden again by a tap anywhere outside it.
class PopupTip : public ui::PopupWindow {
 public:
  using PopupWindow::PopupWindow;
  static void Register(const std::string& url);
  const char* TypeName() const override { return "PopupTip"; }
};

// One soldier level of a seat: a slider from 0 to MaxNum with minus and plus buttons.
class SoldierResizeItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SoldierResizeItem"; }

  void Assign(SoldierSumInfo* soldier, bool isGate);
  // The chosen count (the callback may lower it) and the redraw.
  void SetSelectNum(std::int64_t value, bool fromSlider);
  void Redraw();

  platform::GComponent* _item = nullptr;
  platform::GComponent* _barPanel = nullptr;
  platform::GTextField* _barText = nullptr;
  platform::GSlider* _progress = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GButton* _addBtn = nullptr;
  std::function<void(SoldierResizeItem& item)> onSelectNumChanged;
  std::int64_t selectNum = 0;
  SoldierSumInfo* Info = nullptr;
  bool _isGate = false;

 private:
  void OnMinus();
  void OnAdd();
  void OnSlider();
  void TipGate();
  bool _wired = false;
};

// One march team (or the town gate) in the coach list.
class CoachSelectItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CoachSelectItem"; }
  void Assign(std::int32_t coachIndex, bool isSelect);
  void ShowGate(bool isSelect);

  platform::GLoader* _icon = nullptr;
  platform::Controller* _state = nullptr;
};

// One level of ready soldiers.
class BeastTrainingItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeastTrainingItem"; }
  void Assign(const BeastForceData& data);

  platform::GComponent* _item = nullptr;
  platform::GTextField* _num = nullptr;
};

class SlgGroupBase : public LodeGroupDialog, public item::IJumpIndexDialog {
 public:
  std::string BindClassName() const override { return "SlgGroupBase"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClose() override;
  void OnUpdate() override;
  void SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list) override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;
  void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) override;
  void Switch() override;
  std::shared_ptr<IGroupOperateData> GenOperateData() override;

  // Opens the page named by a decimal text; a text that is no number or names no page is logged
  // and ignored.
  void JumpIndex(const std::string& index) override;
  virtual void SetCoachInfo(int index) {}
  virtual void RefreshPageBtn() {}
  void SavePlan();
  bool isGate() const { return !pageMenu.empty() && CurTeam + 1 == static_cast<int>(pageMenu.size()); }
  // The camp of a page, none past the coaches.
  const config::Camp* CoachOf(int page) const;

  std::vector<const config::Camp*> _Coachs;
};

class SlgGroupDialog : public SlgGroupBase, public ISlgGroupDialogView {
 public:
  std::string BindClassName() const override { return "SlgGroupDialog"; }
  // The world map opens the screen by its row name and shows a page through the view.
  void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) override {
    SlgGroupBase::Show(curTeam, showTeam);
  }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void Assign(std::shared_ptr<IGroupOperateData> data) override;
  void Refresh() override;
  int OtherCheck(const hero::HeroWrapInfo& info) override;
  void OtherHeroState(hero::UnitRoleSelect& item, const hero::HeroWrapInfo& info) override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;
  void OnClickSoldiersIcon(RoleLevel& cell, const std::string& heroUID, std::int32_t seatID) override;
  void OnRenderHero(RoleLevel& cell, const std::string& heroUID, std::int32_t seatID) override;
  void UnloadSkill(std::int32_t seat) override;
  void EquipSkill(std::int32_t wallId, std::int32_t seat) override;
  void SetCoachInfo(int index) override;
  void RefreshPageBtn() override;

  void FillHerosIfEmpty();
  void GoSlgWorld();
  void ShowPsInfo();
  void ClickInfo();
  void OnMaskClick();
  void OnClickReadySoldier();
  void RefreshReadySoldier();
  void OnSelectNumChanged(SoldierResizeItem& item);
  // The open pane: 0 none, 1 ready soldiers, 2 stamina, 3 soldiers of a seat.
  int Pane() const;

  platform::GButton* _fightBtn = nullptr;
  // The feature buttons of the layout groups SlbGroupTab (35) and SlbGroupGateTab (36).
  std::shared_ptr<widget::SystemFuncList> _groupList;
  std::shared_ptr<widget::SystemFuncList> _gateList;
  platform::GTextField* _coachName = nullptr;
  platform::GTextField* _coachFight = nullptr;
  platform::GTextField* _coachPS = nullptr;
  platform::GTextField* _coachSoldier = nullptr;
  platform::GTextField* _coachDestruction = nullptr;
  platform::GTextField* _coachBurden = nullptr;
  platform::GList* _coachCarList = nullptr;
  platform::GLoader* _coachIcon = nullptr;
  platform::GButton* _psInfo = nullptr;
  platform::Controller* _tip = nullptr;
  platform::Controller* _type = nullptr;
  platform::GObject* _mask = nullptr;
  PopupTip* _popup = nullptr;
  platform::GComponent* _readySoldiers = nullptr;
  platform::GComponent* _readySoldierInfo = nullptr;
  platform::GComponent* _psPanel = nullptr;
  // Time to the next stamina point and to full stamina, counting down each frame.
  std::shared_ptr<widget::TimeFieldCountDown> _nextPowerTime;
  std::shared_ptr<widget::TimeFieldCountDown> _allPowerTime;
  platform::GTextField* _powerRecoverCycle = nullptr;
  platform::GComponent* _joinPanel = nullptr;
  platform::GList* _soldierList = nullptr;
  platform::GButton* _Info = nullptr;

  std::optional<pbproto::CampCoachInfo> _coachData;
  // The coach whose seat is edited: a copy, sent back whole when the pane closes; the camp's own
  // record changes only by the server's push.
  std::optional<pbproto::CampCoachInfo> coachData;
  std::int32_t _editCampId = 0;
  std::int32_t _editSeat = 0;
  std::vector<SoldierSumInfo> _soldierSumInfo;
  std::vector<BeastForceData> _forceData;
  std::vector<std::string> _OnPlanCaches;
  // The next stamina point and full stamina (Unix seconds) of the last stamina pane.
  std::int64_t nextPowerEnd = 0;
  std::int64_t allPowerEnd = 0;

 private:
  void ShowPane(int page);
  std::int64_t SeatLimit() const;
};

class SlgGatePresetDialog : public HeroGroupDialog, public IGatePresetView {
 public:
  std::string BindClassName() const override { return "SlgGatePresetDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override {}
  void InitComponent() override;
  void Refresh() override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;
  virtual void Show(pbproto::PlanDefine planId);
  // The feature button opens the screen by its row name and shows the plan through the view.
  void Show(std::int32_t planType) override { Show(static_cast<pbproto::PlanDefine>(planType)); }
  virtual std::shared_ptr<IGroupOperateData> GenOperateData();
  void Save(bool isClose);

  platform::GButton* _save = nullptr;
  pbproto::PlanDefine _planId{};
};

}  // namespace modes
