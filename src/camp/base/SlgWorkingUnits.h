// The progress widgets of the camp building HUDs and the collect bubble over camp buildings.
// SlgCommonWorkingUnit shows one running job (countdown, bar, one button that asks for help or
// speeds up) whose rules the owning HUD gives as callbacks; SlgUIBuildingWorkingItem is the war
// college's running research and SlgUIBuildingWorkingItemBuild a camp building's running upgrade;
// SlgPromptBubble is the bubble with icon, number and bar. All are wrappers over components the
// owner binds by control name; they change the camp only by requests.
//
//   auto unit = ui::UIObjectWrap<platform::GComponent>::Create<camp::SlgCommonWorkingUnit>(com);
//   unit->SetAskSpeedAction([] { OpenSpeedUp(); });
//   unit->Assign(endUnix, 3600);
//   unit->ListenUpdate();          // from the owner's tick
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace camp {

class SlgCommonWorkingUnit : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommonWorkingUnit"; }
  void InitComponent() override;

  void Assign(std::int64_t endtime, std::int64_t durationTime);
  // The owner's tick: nothing once the countdown has ended until the next Assign.
  void ListenUpdate();
  // The bar shows the seconds elapsed.
  void RefreshBar();
  void onClick();
  void SetIsBaseFormat() { _isBaseFormat = true; }
  void SetAskHelpAction(std::function<void()> a) { _askHelpAction = std::move(a); }
  void SetAskSpeedAction(std::function<void()> a) { _askSpeedAction = std::move(a); }
  void SetCheckHelpTimeAction(std::function<bool()> f) { _CheckHelpTimeFunc = std::move(f); }
  void SetRefreshStateAction(std::function<int(int)> f) { _RefreshStateAction = std::move(f); }
  void SetDownTimeEndAction(std::function<void()> a) { _downTimeEndAction = std::move(a); }
  void SetIcon(const std::string& icon);

  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GProgressBar* _bar = nullptr;
  platform::GButton* _click = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader* _icon = nullptr;
  std::function<void()> _askHelpAction;
  std::function<bool()> _CheckHelpTimeFunc;
  std::function<int(int)> _RefreshStateAction;
  std::function<void()> _askSpeedAction;
  std::function<void()> _downTimeEndAction;
  std::int64_t _endTime = -1;
  bool _downTimeFinish = false;
  std::int64_t _durationTime = 0;
  bool _isBaseFormat = false;
};

// What the research and the upgrade widget share: the countdown to `_researchUnixTime`, the bar
// of the seconds done, and the speed-up screen of the job.
class SlgBuildingWorkingBase : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // The owner's tick: the countdown while the end is ahead; past it, -1 until the next Refresh.
  void Update() override;
  void ShowTime(float duration);
  void SetCompleteCallback(std::function<void()> action) { _completeAction = std::move(action); }
  void OpenItemSpeedDetailDialog();
  virtual void onClick() = 0;

  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GProgressBar* _bar = nullptr;
  platform::GButton* _click = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader* _icon = nullptr;
  std::function<void()> _completeAction;
  std::int64_t _researchUnixTime = -1;
  std::int64_t _durationTime = 0;
  std::int32_t _stateIndex = 0;

 protected:
  // The id and kind the speed-up screen is assigned.
  virtual std::int32_t SpeedId() const = 0;
  virtual std::int32_t SpeedKind() const = 0;
  // After the time step: the upgrade widget sets its page, the research widget leaves it.
  virtual void AfterShowTime() {}
};

// The war college's running research.
class SlgUIBuildingWorkingItem : public SlgBuildingWorkingBase {
 public:
  std::string BindClassName() const override { return "SlgUIBuildingWorkingItem"; }
  void Refresh();
  void onClick() override;

  std::int32_t _talentId = 0;

 protected:
  std::int32_t SpeedId() const override { return _talentId; }
  std::int32_t SpeedKind() const override;
};

// A camp building's running upgrade.
class SlgUIBuildingWorkingItemBuild : public SlgBuildingWorkingBase {
 public:
  static constexpr const char* UpgradeIcon = "ui://Slb_Common/icon_01";

  std::string BindClassName() const override { return "SlgUIBuildingWorkingItemBuild"; }
  void SetSlgBuildingId(std::int32_t id);
  void Refresh();
  void onClick() override;
  // 0 stays 0; otherwise 2 (finish for free) when the free-finish time exceeds the seconds left, else 1.
  int RefreshStateCallBack(int oldState) const;

  std::int32_t slgBuildingId = 0;

 protected:
  std::int32_t SpeedId() const override { return slgBuildingId; }
  std::int32_t SpeedKind() const override;
  void AfterShowTime() override;
};

class SlgPromptBubble : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgPromptBubble"; }
  void SetBarValue(float value);
  void SetMax(float max);
  float GetMax() const;
  void SetNum(const std::string& text);
  void SetNumController(int state);
  void SetBubbleIcon(const std::string& icon);

  platform::GProgressBar* _bar = nullptr;
  platform::GLoader* _bubbleIcon = nullptr;
  platform::GTextField* _bubbleNum = nullptr;
  platform::Controller* _num = nullptr;
};

}  // namespace camp
