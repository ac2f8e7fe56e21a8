// The popup that explains a duration: the efficiency that applies, the base duration and the
// duration after it (a building upgrade, a research, a cure), or, for the war college, how its
// study rate is made up. The opener awaits it and then assigns what to explain.
//
//   auto d = co_await ui::UIHelper::OpenDialog<camp::TimeEffectDialog>("TimeEffectDialog");
//   d->Assign(needTime, camp::TimeEffectDialogState::Normal, 0);
#pragma once

#include <cstdint>
#include <string>

#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GComponent;
class GTextField;
}  // namespace platform

namespace camp {

// What the time effect popup explains.
enum class TimeEffectDialogState : std::int32_t { Normal = 0, WarCollege = 1, WarCollegeResearch = 2, Hospital = 3 };

// The popup as the widgets open it (by its row name), so that they need not know its class.
class ITimeEffectDialog {
 public:
  virtual ~ITimeEffectDialog() = default;
  virtual void Assign(std::int32_t timeUpCost, TimeEffectDialogState state, std::int32_t ex) = 0;
};

class TimeEffectDialog : public ui::UIDialog, public ITimeEffectDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TimeEffectDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // timeUpCost: the base seconds; ex: the offset of the _pos page.
  void Assign(std::int32_t timeUpCost, TimeEffectDialogState state, std::int32_t ex) override;
  // timeUpCost: milliseconds of cure at the base rate.
  void AssignByHospital(std::int64_t timeUpCost);

  // A duration with the hour-minute-second pattern below one day, else the day-hour-minute one.
  static std::string DurationText(std::int64_t seconds);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _value1 = nullptr;
  platform::GTextField* _value2 = nullptr;
  platform::GTextField* _value3 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _pos = nullptr;
  double effect = 1.0;
};

}  // namespace camp
