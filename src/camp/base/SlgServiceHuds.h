// The HUD items of the hospital and the beast trainer: camp buildings with two works, their own
// upgrade and the service they run (healing, beast training). One countdown unit shows one work at
// a time with help and speed-up; a collect bubble counts what is ready and fills with the service's
// progress; a finish button completes the upgrade or collects. The per-frame step waits until the
// level tables are loaded.
//
//   item->Update();     // the panel's per-frame call: the template step, then the work's tick
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "camp/base/SlgCampHuds.h"
#include "camp/buildings/SlgSpeedHelper.h"
#include "platform/tasks/Task.h"

namespace camp {

// What the two service items share: the fields, the upgrade display, the award tip and the
// table wait.
class SlgServiceHudBase : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  void ResetAllControllers() override;
  void OnRefresh() override { RefreshDisplay(true); }
  // The template's step, then the per-frame step of the work once the tables are loaded.
  void Update() override;
  // The work display; without `installEndHook` the countdown keeps its end hook (the hospital's
  // RefreshLastTime).
  void RefreshDisplay(bool installEndHook);

  // The display of the running work (work state 2).
  virtual void RefreshWork() = 0;
  virtual void OnUpdateWork() = 0;
  virtual void OnBubbleClick() = 0;
  virtual void OnClickFin() = 0;

  // The building's upgrade in the countdown.
  void RefreshBuilding();
  int RefreshStateCallBack(int oldState) const;
  bool CheckBuildHelpTimes() const;
  void ShowReceiveTip();
  platform::Task<> WaitReadyFunc();
  // Opens the speed-up screen for the id and queue kind.
  static void OpenItemSpeedDetailDialog(std::int32_t id, SpeedUpType type);

  platform::GButton* _fin = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _work = nullptr;
  platform::Controller* _hasPrompt = nullptr;
  std::shared_ptr<SlgPromptBubble> _promptBubble;
  std::shared_ptr<SlgCommonWorkingUnit> _working;
  platform::Controller* _fireTip = nullptr;
  platform::Transition* _showTip = nullptr;
  platform::GComponent* _rewardTip = nullptr;
  std::int32_t _workState = 0;
  bool _waitReady = false;
  std::int64_t _durationTime = 0;
  std::int32_t _bublleType = 0;
  std::int32_t _buildingId = 0;
  std::int64_t canReceivedCount = -1;

 protected:
  virtual std::int32_t BuildingIdParam() const = 0;
  virtual platform::Task<> LoadTables() = 0;
  // The work state and, through the members, which work is shown.
  virtual std::int32_t DecideWork() = 0;
  // The finished or shown work is the service (not the upgrade).
  virtual bool ServiceShown() const = 0;
  virtual void AskSpeed() = 0;
  void DownTimeCallBack();
  // The countdown's end re-installs its end hook (the hospital's RefreshLastTime does not).
  bool reinstallEndHook_ = true;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~SlgServiceHudBase() override { *alive_ = false; }
};

class SlgHospitalHud : public SlgServiceHudBase {
 public:
  SlgHospitalHud() { reinstallEndHook_ = false; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SlgHospitalHud"; }
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void RefreshWork() override;
  void OnUpdateWork() override;
  void OnBubbleClick() override;
  void OnClickFin() override;
  void RefreshHospital();
  void OnInjured();

  platform::GObject* _injuredBtn = nullptr;
  platform::Controller* _hasInjured = nullptr;

 protected:
  std::int32_t BuildingIdParam() const override;
  platform::Task<> LoadTables() override;
  std::int32_t DecideWork() override;
  bool ServiceShown() const override { return _bublleType == 1; }
  void AskSpeed() override;
};

class SlgBeastTrainerHud : public SlgServiceHudBase {
 public:
  std::string BindClassName() const override { return "SlgBeastTrainerHud"; }
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void RefreshWork() override;
  void OnUpdateWork() override;
  void OnBubbleClick() override;
  void OnClickFin() override;
  void RefreshTraining();
  void RefreshWoring();

  std::int32_t _trainingLv = 0;
  std::int32_t _workingType = 0;

 protected:
  std::int32_t BuildingIdParam() const override;
  platform::Task<> LoadTables() override;
  std::int32_t DecideWork() override;
  bool ServiceShown() const override { return _workingType == 1; }
  void AskSpeed() override;
};

// Registers the component URLs of the two items.
void RegisterServiceHud();

}  // namespace camp
