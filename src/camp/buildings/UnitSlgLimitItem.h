// The upgrade widgets of the camp building screens: the limit widget (what the next level needs,
// how long it takes, the running upgrade's progress and one set of buttons chosen by the
// building's state, 0 to 7), the condition and cost lists, the duration cell, the attribute
// row lists and the master attribute panel. Components bind their own children when the toolkit
// builds them; list wrappers wrap a list the host screen binds.
//
//   camp::UnitSlgLimitItem::Register("ui://Slb_Common/UnitSlgLimitItem");
//   limit->Assign(10301);                         // again whenever the camp's data change
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader3D;
class GProgressBar;
class GTextField;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace camp {

// Row cells with the texts "title", "cur" and "next": a row's Name, Before and After.
void FillAttrCell(platform::GObject* cell, const std::vector<SlgBuildingUpgradeAttr>& attrs, int index);

class SlgAttrList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgAttrList"; }
  void InitComponent() override;
  void Assign(std::int32_t slgBuildingId, std::int32_t level, bool needScore, bool needCur, bool needAdd);

  std::int32_t _curLevel = 0;
  std::int32_t _slgBuildingId = 0;
  std::vector<SlgBuildingUpgradeAttr> _attrs;
};

class SlgHeroAttrList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgHeroAttrList"; }
  void InitComponent() override;
  void Assign(std::int32_t slgBuildingId, std::int32_t level);

  std::int32_t _curLevel = 0;
  std::int32_t _slgBuildingId = 0;
  std::vector<SlgBuildingUpgradeAttr> _attrs;
};

// The master attributes of a camp: their rows, and the button that makes them active.
class SlgHeroAttrComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  ~SlgHeroAttrComp() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgHeroAttrComp"; }
  void InitComponent() override;
  void Update() override;
  void Assign(std::int32_t slgBuildingId, std::int32_t level);
  void RefreshState();
  void ClickActive();
  void PlayVfx();

  platform::GList* _heroAttrList = nullptr;
  platform::GButton* _activeBtn = nullptr;
  platform::Controller* _activeState = nullptr;
  platform::GLoader3D* _activeVFX = nullptr;
  std::int32_t _curLevel = 0;
  std::int32_t _slgBuildingId = 0;
  std::vector<SlgBuildingUpgradeAttr> _attrs;

 private:
  // The opening effect runs when the server's push arrives, which may come after the panel is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class UnitSlgConditionItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgConditionItem"; }
  void Assign(bool isOK, const std::string& desc);

  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
};

class SlgConditionList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgConditionList"; }
  void InitComponent() override;
  void Assign(std::int32_t slgBuildingId, std::int32_t curLevel);

  std::vector<std::int32_t> _levelUpLimit;
};

class SlgCostList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgCostList"; }
  void InitComponent() override;
  void Assign(std::int32_t slgBuildingId, std::int32_t curLevel);

  std::vector<std::int64_t> _levelUpCost;
};

class UnitSlgInfoItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgInfoItem"; }
  void SetTextInfo(const std::string& title, const std::string& num);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _num = nullptr;
};

// The duration of an upgrade, a training or a cure; its detail button explains it.
class UnitSlgCostTime : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgCostTime"; }

  // A building's upgrade time, less the upgrade-time bonus when asked, after the city's efficiency.
  void SetTime(std::int64_t time, bool needAddition);
  void SetTimeTrain(std::int64_t time);
  // Milliseconds of cure at the base rate, after the hospital's cure rate.
  void SetTimeHospital(std::int64_t milliseconds);
  void SetHelpTime(std::int32_t times);
  void SetHelpTimeStr(const std::string& str);
  void SetState(std::int32_t state);
  void Assign(std::int32_t timeUp) { needTime = timeUp; }
  void SetAction(std::function<void()> action) { _actionInfo = std::move(action); }
  void ClickDetail();

  platform::GTextField* _time = nullptr;
  platform::GTextField* _helpTime = nullptr;
  platform::GButton* _detailBtn = nullptr;
  platform::Controller* _state = nullptr;
  std::function<void()> _actionInfo;
  std::int32_t needTime = 0;
};

class UnitSlgLimitItem : public platform::GComponent, public ui::IBindable, public ui::IUIUpdate {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgLimitItem"; }
  // The per-frame step (the host's, with the frame's time step): once a second while an upgrade runs.
  void Update() override;
  void OnUpdate(float deltaTime);

  void Assign(std::int32_t slgBuildingId);
  void ShowState() { SetState(curState); }
  void SetState(std::int32_t state);
  void SetBeaster(bool isBeaster);
  void SetAction(std::function<void()> action) { _actionInfo = std::move(action); }
  void SetEndTime(std::int64_t time);
  void SetBarPercent(double value, double max);
  void ShowCostTime();
  void ShowProgressBar();
  void SetSpeedBtn(std::int64_t endTime);
  std::int32_t GetCurBuildingState() const;

  void ClickGoto();
  void ClickUpgrade();
  void ClickSpeedUp();
  void ClickAssist();
  void ClickComplete();
  void ClickWaitSet();
  void ClickWaitCancel();

  platform::Controller* _state = nullptr;
  platform::Controller* _beaster = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GProgressBar* _bar = nullptr;
  UnitSlgCostTime* _costTime = nullptr;
  platform::GList* _costListControl = nullptr;
  platform::GList* _conditionListControl = nullptr;
  std::shared_ptr<SlgCostList> _costList;
  std::shared_ptr<SlgConditionList> _conditionList;
  platform::GButton* _btnGoto = nullptr;
  platform::GButton* _btnUpgrade = nullptr;
  platform::GButton* _btnSpeedUp = nullptr;
  platform::GButton* _btnComplete = nullptr;
  platform::GButton* _btnAssist = nullptr;
  platform::GButton* _btnWaitSet = nullptr;
  platform::GButton* _btnWaitCancel = nullptr;

  std::int32_t slgBuildingId = 0;
  std::int32_t curLevel = 0;
  std::int32_t curState = 0;
  float countDownTime = 0;
  std::int64_t refreshEndTime = 0;
  std::vector<std::int32_t> _levelUpLimit;
  std::vector<std::int64_t> _levelUpCost;
  std::function<void()> _actionInfo;

 private:
  // True when every cost is owned; else opens the source of the first short item.
  bool CheckCosts() const;
};

}  // namespace camp
