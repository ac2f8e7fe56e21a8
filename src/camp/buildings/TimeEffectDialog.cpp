/*
 * Fills three texts and two page controllers to explain how an efficiency changes a duration.
 * Assign takes seconds and branches on the state, whereas AssignByHospital takes milliseconds and
 * divides by the cure rate itself. Both go through DurationText, which expects seconds, and keep
 * the rate they show in effect.
 */
#include "camp/buildings/TimeEffectDialog.h"

#include <cmath>
#include <limits>

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampAcademyLevelTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/CampBase.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "net/messages/campcity.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AdditionData.h"
#include "ui/TextFields.h"
#include "ui/UIControlBinding.h"
#include "widget/DurationFormat.h"

namespace camp {

namespace {

// Takes a fraction, so 1 is shown as 100 percent.
std::string Percent(double value) { return core::CompositeFormat::Format("{0:P}", value); }

using ui::SetText;

}  // namespace

std::string TimeEffectDialog::DurationText(std::int64_t seconds) {
  // 86399 seconds still uses the hour pattern; 86400, a full day, switches to the day pattern.
  return widget::DurationFormat::Format(seconds, seconds < 86400 ? data::ClientParameterFields::FormatTimeHourMinuteSecond
                                                                 : data::ClientParameterFields::FormatTimeDayHourMinute);
}

void TimeEffectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_value1", _value1, "GTextField");
  f.Control("_value2", _value2, "GTextField");
  f.Control("_value3", _value3, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_pos", _pos);
  UIDialog::DescribeFields(f);
}

void TimeEffectDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void TimeEffectDialog::Assign(std::int32_t timeUpCost, TimeEffectDialogState state, std::int32_t ex) {
  const auto s = static_cast<std::int32_t>(state);
  // Only _pos is shifted by ex: WarCollegeResearch with ex 1 selects _pos page 3 but _state page
  // 2.
  platform::uitk::SelectPage(_pos, s + ex);
  platform::uitk::SelectPage(_state, s);
  std::int64_t shown = 0;
  if (state == TimeEffectDialogState::WarCollegeResearch) {
    effect = SlgBuildingHelper::GetWarCollegeStudyRate();
    shown = SlgBuildingHelper::GetAfterEffectCostTime(timeUpCost);
  } else if (state == TimeEffectDialogState::WarCollege) {
    SetText(_value1, Percent(1));
    const config::CampAcademyLevel* row =
        config::CampAcademyLevelTable::Instance().Get(SlgBuildingHelper::GetCampLevel(data::ClientParameterFields::WarCollegeId));
    const double v = row ? row->Efficient - 1.0 : 0.0;
    SetText(_value2, Percent(v));
    effect = SlgBuildingHelper::GetWarCollegeStudyRate();
    // The rate is split into base, level share and the remainder. With Efficient 1.2 and a study
    // rate of 1.5 the texts stand for 100, 20 and 30 percent.
    SetText(_value3, Percent(effect - 1 - v));
    // Leaves before the shared lines at the end, which would overwrite these shares with
    // durations; timeUpCost is not used in this state.
    return;
  } else {
    const pbproto::CampCityInfo* city = SlgBuildingHelper::GetCampCityInfo();
    // Without the city's record the base efficiency applies.
    effect = city ? city->Efficient : 1.0;
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const double bonus =
        agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionCampUpgradeCostTime, 0) : 0;
    const auto off = core::ServerNumber::Or<std::int32_t>(bonus, 0, "upgrade time addition");
    // The bonus is taken off in seconds before the efficiency applies: 3600 less 600 passes on
    // 3000, while 3600 less 4000 is raised to 0.
    std::int32_t c = core::ServerNumber::HeldDifference(timeUpCost, off);
    if (c < 0) c = 0;
    shown = SlgBuildingHelper::GetBuildingAfterEffectCostTime(c);
  }
  SetText(_value3, DurationText(shown));
  SetText(_value1, Percent(effect));
  // Shows the base time as passed in, before any bonus is taken off.
  SetText(_value2, DurationText(timeUpCost));
}

void TimeEffectDialog::AssignByHospital(std::int64_t timeUpCost) {
  // The same page Assign would select for Hospital with ex 1; the count check skips layouts with
  // fewer pages.
  if (_pos && _pos->PageCount() > 4) _pos->SetSelectedIndex(4);
  if (_state && _state->PageCount() > 3) _state->SetSelectedIndex(3);
  effect = SlgBuildingHelper::HospitalCureRate();
  double rate = effect;
  // Written as a negation so that a NaN rate is caught too. Only the local rate is replaced;
  // effect keeps the original value and is what gets shown.
  if (!(rate > 0)) {
    // A cure rate of 0 or below would divide by zero: the base rate applies.
    core::Log::Error("[TimeEffectDialog] HospitalCureRate " + std::to_string(rate) + " is not above 0; 1 is used");
    rate = 1;
  }
  // A rate so small that the time passes the int holds at its top instead of being cast.
  const double cured = std::floor(static_cast<double>(timeUpCost) / rate);
  // 90000 ms at rate 1.5 gives 60000 ms, shown as 60 seconds. A positive result beyond the int
  // range falls back to the maximum, an unusable one that is not positive to 0.
  const auto ms =
      core::ServerNumber::Or<std::int32_t>(cured, cured > 0 ? std::numeric_limits<std::int32_t>::max() : 0, "cure time");
  SetText(_value3, DurationText(ms / 1000));
  SetText(_value1, Percent(effect));
  // Whole seconds only: integer division turns 1999 ms into 1.
  SetText(_value2, DurationText(timeUpCost / 1000));
}

}  // namespace camp
