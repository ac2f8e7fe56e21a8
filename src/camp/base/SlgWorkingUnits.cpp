/*
 * Drives the camp's countdown widgets and the collect bubble. Each widget holds an absolute end
 * time and a total duration, and works out the seconds done from these and the server clock, so a
 * tick needs no stored progress. SlgCommonWorkingUnit gets its job through Assign and its rules
 * through callbacks, while the research and upgrade widgets read theirs from the game agent in
 * Refresh and share the tick in SlgBuildingWorkingBase. In all of them state page 0 means a click
 * asks for help. Refresh or Assign has to run before ticks show anything useful.
 */
#include "camp/base/SlgWorkingUnits.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "config/CampAcademySkill.h"
#include "config/CampLevel.h"
#include "core/GameAgentBase.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "player/AdditionData.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_SlgWorkingUnits {

// Server time in unix seconds; end times are compared with this and not with the device clock.
std::int64_t WuNow() { return net::ServerTimeHelper::unixTime(); }

// Without an agent the bonus counts as 0, so callers can use the result without a check.
double WuAddition(pbproto::AdditionType type) {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, 0) : 0.0;
}

// The lookup is an optional hook in CampServices; while none is installed, no job counts as being
// in help.
bool WuInHelp(pbproto::HelpType type, std::int32_t id) {
  const auto& inHelp = CampServices::Get().isInHelp;
  return inHelp && inHelp(type, id);
}

// Nobody to ask, or help for this job was asked already: the speed-up page.
std::int32_t WuStateIndex(pbproto::HelpType type, std::int32_t id) {
  core::GameAgentBase* agent = ScreenAgent();
  const bool nobody = !agent || SlgBuildingHelper::HadHelped(*agent);
  // The condition groups as (nobody || in help) ? 1 : 0, so page 0 needs both an agent that can
  // still ask and a job not yet in help.
  return nobody || WuInHelp(type, id) ? 1 : 0;
}

// The tip appears at once and does not wait for the request, which is sent only when there is an
// agent.
void WuAskHelp(pbproto::HelpType type, std::int32_t id) {
  ui::UIHelper::ShowTipWithKey("HelpSpeedTip");
  if (core::GameAgentBase* agent = ScreenAgent()) {
    SlgBuildingHelper::RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, id, type, "");
  }
}

// Replaces the caller's countdown with one that has an empty base format. A missing text field
// leaves the pointer as it was, so users of it check for null.
void WuCountdown(platform::GTextField* field, std::shared_ptr<widget::TimeFieldCountDown>& time) {
  if (!field) return;
  time = std::make_shared<widget::TimeFieldCountDown>(field);
  time->SetBaseFormat("");
}

}  // namespace detail_SlgWorkingUnits

using namespace detail_SlgWorkingUnits;

// ---- SlgCommonWorkingUnit ----

void SlgCommonWorkingUnit::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _timeField, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_click", _click, "GButton");
  f.Controller("_state", _state);
  f.Control("_icon", _icon, "GLoader");
}

void SlgCommonWorkingUnit::InitComponent() {
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { onClick(); });
  if (_timeField) _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
}

// Starts showing a job. With now 10000, an end of 12000 and a duration of 3600, 2000 s remain and
// the bar opens at 1600 of 3600. The duration may be longer than end minus start, since it can
// include sped-up seconds. Fewer than 1 s remaining marks the job finished, and ListenUpdate then
// does nothing.
void SlgCommonWorkingUnit::Assign(std::int64_t endtime, std::int64_t durationTime) {
  _endTime = endtime;
  const std::int64_t remaining = endtime - WuNow();
  _downTimeFinish = remaining < 1;
  if (_timeField) {
    // A fresh countdown: the single format must not be overridden by earlier per-size formats.
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    // The format is picked once from the time left now: under 86400 s (one day) it shows hours,
    // minutes and seconds, otherwise days, hours and minutes. It is not picked again until the
    // next Assign.
    if (_isBaseFormat) {
      _time->SetFormat(remaining < 86400 ? config::ClientParameterTable::FormatTimeHourMinuteSecond
                                         : config::ClientParameterTable::FormatTimeDayHourMinute,
                       "");
    } else {
      _time->SetBaseFormat("");
    }
    _time->SetEndTime(_endTime, [this] {
      // The flag is set before the owner's action because that action may call Assign with a new
      // job; setting it afterwards would mark the new job as finished.
      _downTimeFinish = true;
      if (_downTimeEndAction) _downTimeEndAction();
    });
    _time->Refresh(true);
  }
  _durationTime = std::max<std::int64_t>(0, durationTime);
  if (_bar) _bar->SetMax(static_cast<double>(_durationTime));
  RefreshBar();
  // Help is offered only if a check is installed and says yes; without one the unit opens on the
  // speed-up page.
  platform::uitk::SelectPage(_state, _CheckHelpTimeFunc && _CheckHelpTimeFunc() ? 0 : 1);
}

void SlgCommonWorkingUnit::ListenUpdate() {
  if (_downTimeFinish) return;
  RefreshBar();
  if (_time) _time->Update();
  // The callback receives the current page and returns the one to show, so it can keep the help
  // page or change it as the end nears.
  if (_RefreshStateAction && _state) platform::uitk::SelectPage(_state, _RefreshStateAction(_state->SelectedIndex()));
}

// Elapsed is the duration minus the seconds left. The floor of 0 covers an end further away than
// the duration: 100 s in total with 150 s left would give -50.
void SlgCommonWorkingUnit::RefreshBar() {
  if (_bar) _bar->SetValue(static_cast<double>(std::max<std::int64_t>(0, _durationTime + WuNow() - _endTime)));
}

// Page 0 never falls through to speed-up, even with no help action set. Other pages, or a unit
// without a state controller, go to speed-up.
void SlgCommonWorkingUnit::onClick() {
  if (_state && _state->SelectedIndex() == 0) {
    if (_askHelpAction) _askHelpAction();
  } else if (_askSpeedAction) {
    _askSpeedAction();
  }
}

void SlgCommonWorkingUnit::SetIcon(const std::string& icon) {
  if (_icon) _icon->SetUrl(icon);
}

// ---- SlgBuildingWorkingBase ----

void SlgBuildingWorkingBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _timeField, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_click", _click, "GButton");
  f.Controller("_state", _state);
  f.Control("_icon", _icon, "GLoader");
}

void SlgBuildingWorkingBase::InitComponent() {
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { onClick(); });
  WuCountdown(_timeField, _time);
}

// The end second itself still counts as running, so the tick at exactly that time draws the full
// bar. The -1 written later makes both this method and ShowTime return early.
void SlgBuildingWorkingBase::Update() {
  ui::UIObjectWrap<platform::GComponent>::Update();
  if (_researchUnixTime < 1) return;
  if (_researchUnixTime >= WuNow()) {
    ShowTime(0.1f);
  } else {
    _researchUnixTime = -1;
  }
}

// Draws the seconds done: with 600 s in total and the end 100 s ahead, 500. A positive duration
// glides the bar there over that many seconds, as the tick does with 0.1; zero or less sets it at
// once.
void SlgBuildingWorkingBase::ShowTime(float duration) {
  if (_researchUnixTime < 1) return;
  const double done = static_cast<double>(WuNow() + _durationTime - _researchUnixTime);
  if (_bar) {
    if (duration <= 0)
      _bar->SetValue(done);
    else
      _bar->TweenValue(done, duration);
  }
  if (_time) {
    // The countdown object is made once in InitComponent, so a new end time from Refresh reaches
    // it only here, on the next step.
    _time->SetEndTime(_researchUnixTime, [this] {
      if (_completeAction) _completeAction();
    });
    _time->Update();
  }
  AfterShowTime();
}

void SlgBuildingWorkingBase::OpenItemSpeedDetailDialog() {
  // The id and kind are parameters and not captures: a coroutine copies its parameters into its
  // own frame, while captures would die with the temporary lambda as soon as this statement ends,
  // before the dialog has opened.
  [](std::int32_t id, std::int32_t kind) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
    if (dialog) dialog->Assign(id, static_cast<SpeedUpType>(kind));
  }(SpeedId(), SpeedKind())
                                                .Forget();
}

// ---- SlgUIBuildingWorkingItem ----

std::int32_t SlgUIBuildingWorkingItem::SpeedKind() const { return static_cast<std::int32_t>(SpeedUpType::Academy); }

// Does nothing unless a research is running, so the previous values stay. The id must be read
// first, since the end time and the level are looked up by it.
void SlgUIBuildingWorkingItem::Refresh() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent || SlgBuildingHelper::GetResearchState() != 1) return;
  if (_icon) _icon->SetUrl("ui://Slb_Common/icon_09");
  _talentId = SlgBuildingHelper::GetInResearchTalentId(*agent);
  _researchUnixTime = SlgBuildingHelper::GetInResearchTalentTime(*agent, _talentId);
  const std::int32_t level = SlgBuildingHelper::GetTalentLevel(*agent, _talentId);
  // The running research leads to level + 1, so the cost comes from that row. Without such a row
  // the duration keeps its earlier value.
  if (const config::CampAcademySkill* next = SlgBuildingHelper::GetCampAcademySkillConfig(_talentId, level + 1)) {
    _durationTime = SlgBuildingHelper::GetAfterEffectCostTime(next->CostTime);
  }
  _stateIndex = WuStateIndex(pbproto::HelpType::HelpAcademy, _talentId);
  platform::uitk::SelectPage(_state, _stateIndex);
  if (_bar) _bar->SetMax(static_cast<double>(_durationTime));
}

void SlgUIBuildingWorkingItem::onClick() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // The end is read again from the agent because _researchUnixTime may already be -1. Clicks at or
  // after the end are ignored.
  const std::int64_t end = SlgBuildingHelper::GetInResearchTalentTime(*agent, _talentId);
  if (WuNow() >= end) return;
  if (_stateIndex == 1) {
    OpenItemSpeedDetailDialog();
  } else if (_stateIndex == 0) {
    WuAskHelp(pbproto::HelpType::HelpAcademy, _talentId);
  }
}

// ---- SlgUIBuildingWorkingItemBuild ----

std::int32_t SlgUIBuildingWorkingItemBuild::SpeedKind() const { return static_cast<std::int32_t>(SpeedUpType::Building); }

// Has to be called before Refresh, which looks everything up by this id.
void SlgUIBuildingWorkingItemBuild::SetSlgBuildingId(std::int32_t id) {
  slgBuildingId = id;
  if (_icon) _icon->SetUrl(UpgradeIcon);
}

void SlgUIBuildingWorkingItemBuild::Refresh() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  if (static_cast<int>(SlgBuildingHelper::GetCurBuildingState(slgBuildingId)) < 2) return;
  const pbproto::CampInfo* info = SlgBuildingHelper::GetCampInfo(*agent, slgBuildingId);
  // An end of 0 for an unknown building stops the ticks, which need at least 1.
  _researchUnixTime = info ? info->EndTime : 0;
  const config::CampLevel* next =
      SlgBuildingViewHelper::TableCampLevel(slgBuildingId, SlgBuildingHelper::GetCampLevel(*agent, slgBuildingId) + 1);
  if (!next) return;
  // The bonus is taken off in seconds and the fraction dropped, so 100 - 12.5 gives 87, before the
  // helper applies its own effects.
  const auto shortened =
      static_cast<std::int32_t>(next->UpgradeCostSec - WuAddition(pbproto::AdditionType::AdditionCampUpgradeCostTime));
  _durationTime = SlgBuildingHelper::GetBuildingAfterEffectCostTime(shortened);
  _stateIndex = WuStateIndex(pbproto::HelpType::HelpCampUpgrade, slgBuildingId);
  platform::uitk::SelectPage(_state, _stateIndex);
  if (_bar) _bar->SetMax(static_cast<double>(_durationTime));
}

int SlgUIBuildingWorkingItemBuild::RefreshStateCallBack(int oldState) const {
  if (oldState == 0) return 0;
  core::GameAgentBase* agent = ScreenAgent();
  const std::int64_t end = agent ? SlgBuildingHelper::GetLevelUpEndTime(*agent, slgBuildingId) : 0;
  // The comparison is strict: with 300 free seconds, 299 s left gives 2 and exactly 300 gives 1.
  // After the end the seconds left are negative, so even a bonus of 0 gives 2.
  return WuAddition(pbproto::AdditionType::AdditionSlgCampFinishFreeTime) > static_cast<double>(end - WuNow()) ? 2 : 1;
}

// Runs on each time step, so the page can move from 1 to 2 as the end nears without another
// Refresh.
void SlgUIBuildingWorkingItemBuild::AfterShowTime() {
  if (_state) platform::uitk::SelectPage(_state, RefreshStateCallBack(_state->SelectedIndex()));
}

void SlgUIBuildingWorkingItemBuild::onClick() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int64_t end = SlgBuildingHelper::GetLevelUpEndTime(*agent, slgBuildingId);
  const std::int64_t now = WuNow();
  if (_stateIndex != 0) {
    // _stateIndex holds only the 0 or 1 from Refresh, not the free-finish page set by the ticks,
    // so the free time is tested again. It comes before the check for time left because it can
    // also hold once the end has passed.
    if (WuAddition(pbproto::AdditionType::AdditionSlgCampFinishFreeTime) > static_cast<double>(end - now)) {
      SlgBuildingHelper::ReqLevelUpSpeeedUpList(slgBuildingId, nullptr);
    } else if (now < end) {
      OpenItemSpeedDetailDialog();
    }
  } else if (now < end) {
    WuAskHelp(pbproto::HelpType::HelpCampUpgrade, slgBuildingId);
  }
}

// ---- SlgPromptBubble ----

void SlgPromptBubble::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_bubbleIcon", _bubbleIcon, "GLoader");
  f.Control("_bubbleNum", _bubbleNum, "GTextField");
  f.Controller("_num", _num);
}

void SlgPromptBubble::SetBarValue(float value) {
  if (_bar) _bar->SetValue(value);
}

void SlgPromptBubble::SetMax(float max) {
  if (_bar) _bar->SetMax(max);
}

// Returns 0 when there is no bar, so do not divide by it unchecked. The bar keeps a double; a
// float holds whole seconds exactly up to 16777216, about 194 days.
float SlgPromptBubble::GetMax() const { return _bar ? static_cast<float>(_bar->Max()) : 0.0f; }

void SlgPromptBubble::SetNum(const std::string& text) {
  if (_bubbleNum) _bubbleNum->SetText(text);
}

void SlgPromptBubble::SetNumController(int state) { platform::uitk::SelectPage(_num, state); }

void SlgPromptBubble::SetBubbleIcon(const std::string& icon) {
  if (_bubbleIcon) _bubbleIcon->SetUrl(icon);
}

}  // namespace camp
