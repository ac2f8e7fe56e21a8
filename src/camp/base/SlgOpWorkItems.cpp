/*
 * Fills and steps three kinds of timed rows: builders, queued builds and beast training. Assigning
 * a row reads its record through SlgBuildingHelper or takes it from the caller, selects a page of
 * the _state controller and, for the two rows with a bar, arms a countdown. OnUpdate then moves
 * the bar through SlgOpFill and steps the countdown. When a countdown ends, the row redraws itself
 * after a delay through FinishLater. Taps go through the virtual OnClickRow, which opens a dialog,
 * shows a tip or points the base screen at a building.
 */
#include "camp/base/SlgOpWorkItems.h"

#include <algorithm>

#include "camp/base/SLBDialog.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBBeastTrainingData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampLevel.h"
#include "config/CampLevelTable.h"
#include "core/ServerNumber.h"
#include "data/params/CampBase.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campcity.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_SlgOpWorkItems {

std::int64_t OpNow() { return net::ServerTimeHelper::unixTime(); }

// With no text field bound, `time` stays as it was, normally null, which is why the rows test
// _time before each use.
void OpCountdown(platform::GTextField* field, std::shared_ptr<widget::TimeFieldCountDown>& time) {
  if (!field) return;
  time = std::make_shared<widget::TimeFieldCountDown>(field);
  time->SetBaseFormatEx("");
}

}  // namespace detail_SlgOpWorkItems

using namespace detail_SlgOpWorkItems;

// With end 1000, now 940 and duration 300, 60 seconds remain and the fill is 1 - 60/300 = 0.8. The
// result is not clamped: it passes 1 once now is beyond end, and drops below 0 if more time
// remains than the duration. The first test also keeps the division from dividing by zero.
double SlgOpFill(std::int64_t end, std::int64_t now, std::int64_t duration) {
  if (duration <= 0) return 1.0;
  return 1.0 - static_cast<double>(end - now) / static_cast<double>(duration);
}

// ---- SlgOpRowBase ----

SlgOpRowBase::~SlgOpRowBase() { *alive_ = false; }

void SlgOpRowBase::ConstructFromResource() {
  // Binding comes first because the subclasses build their countdown on _timeField straight after
  // this method returns.
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { OnClickRow(); });
}

void SlgOpRowBase::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_select", _select);
}

void SlgOpRowBase::SetSelect(int page) { platform::uitk::SelectPage(_select, page); }

void SlgOpRowBase::FinishLater(std::function<void()> finish) {
  // The lambda captures nothing and takes the token and the callback as parameters, so both live
  // in the coroutine's own frame during the wait. The row itself is touched only inside finish,
  // after the token has shown that it still exists.
  [](std::weak_ptr<bool> alive, std::function<void()> finish) -> platform::Task<> {
    co_await platform::Delay(1.0f);
    if (auto a = alive.lock(); a && *a) finish();
  }(alive_, std::move(finish))
                                                                     .Forget();
}

// ---- SlgOpWorkItem ----

void SlgOpWorkItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgOpWorkItem>(); });
}

void SlgOpWorkItem::DescribeFields(ui::BindFieldList& f) {
  SlgOpRowBase::DescribeFields(f);
  f.Control("_time", _timeField, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
}

void SlgOpWorkItem::ConstructFromResource() {
  SlgOpRowBase::ConstructFromResource();
  OpCountdown(_timeField, _time);
}

void SlgOpWorkItem::Assign(std::int32_t slotIndex) {
  _slotIndex = slotIndex;
  RefreshState();
}

// Page 0 is a missing or idle builder, page 1 a camp in its level-up state, page 2 a builder with
// a camp that is not in that state, or no agent to ask. The times are read again on each call, so
// this serves both a new assignment and a finished countdown.
void SlgOpWorkItem::RefreshState() {
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampBuilderInfo* builder = SlgBuildingHelper::GetCampBuilderInfoByQueueId(_slotIndex);
  const std::int32_t campId = builder ? builder->BuildingCampId : 0;
  if (!builder || campId < 1) {
    platform::uitk::SelectPage(_state, 0);
  } else {
    platform::uitk::SelectPage(_state, agent && SlgBuildingHelper::InLevelUpState(*agent, campId) ? 1 : 2);
  }
  if (builder && agent) {
    const pbproto::CampInfo* camp = SlgBuildingHelper::GetCampInfo(*agent, campId);
    _startTime = camp ? camp->StartTime : 0;
    _endTime = camp ? camp->EndTime : 0;
    // The cost sits on the row of the level being built: a camp at level 4 uses the level 5 row.
    // Without such a row the duration is 0, which SlgOpFill draws as full.
    const config::CampLevel* next = config::CampLevelTable::Instance().Get(
        campId, core::ServerNumber::HeldSum(SlgBuildingHelper::GetCampLevel(*agent, campId), 1));
    _durationTime = next ? next->UpgradeCostSec : 0;
    if (_time) {
      // The end does not change the page by itself. A second later the builder and camp records
      // are read again, and they decide what the row shows.
      _time->SetEndTime(_endTime, [this] {
        FinishLater([this] {
          _endTime = 0;
          RefreshState();
        });
      });
      _time->Refresh(true);
    }
  } else {
    _endTime = 0;
  }
  // The text needs an end still ahead, while the bar needs only a known end, so a job whose time
  // has passed keeps its bar without a countdown.
  if (_timeField) _timeField->SetVisible(_endTime >= 1 && OpNow() < _endTime);
  if (_bar) {
    _bar->SetVisible(_endTime > 0);
    _bar->SetMax(1.0);
  }
}

// For a raw cost of 600 seconds shortened to 450, the first step gives 1 - 450/600 = 0.25.
void SlgOpWorkItem::OnUpdate() {
  if (_startTime < 1) return;
  // The row's raw UpgradeCostSec, not the shortened time: a shortened upgrade starts part-filled.
  if (_bar && _endTime > 0) _bar->SetValue(SlgOpFill(_endTime, OpNow(), _durationTime));
  if (_time) _time->Update();
}

void SlgOpWorkItem::OnClickRow() {
  // The queue's builder record now: a builder push replaces the node's list.
  const pbproto::CampBuilderInfo* builder = SlgBuildingHelper::GetCampBuilderInfoByQueueId(_slotIndex);
  if (!builder) return;
  if (builder->BuildingCampId < 1) {
    ui::UIHelper::ShowTipWithKey("SlgQueueEmptyTip");
    return;
  }
  // The dialog is keyed by the builder, not by the camp it is working on.
  CampDialogs::Open("SlgQueueDialog", builder->BuilderId).Forget();
}

// ---- SlgOpWaitWorkItem ----

void SlgOpWaitWorkItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgOpWaitWorkItem>(); });
}

void SlgOpWaitWorkItem::Assign(const pbproto::CampBuildQueue* info) {
  // A null record clears the copy, and a tap on the row then does nothing. An empty slot, with a
  // record but no camp, answers with a tip instead.
  _info = info ? std::optional<pbproto::CampBuildQueue>(*info) : std::nullopt;
  platform::uitk::SelectPage(_state, info && info->CampId > 0 ? 1 : 0);
}

void SlgOpWaitWorkItem::OnClickRow() {
  if (!_info) return;
  if (_info->CampId < 1) {
    ui::UIHelper::ShowTipWithKey("SlgWaitQueueEmptyTip");
    return;
  }
  CampDialogs::Open("SlgWaitQueueDialog", _info->CampId).Forget();
}

// ---- SlgOpTraingItem ----

void SlgOpTraingItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgOpTraingItem>(); });
}

void SlgOpTraingItem::DescribeFields(ui::BindFieldList& f) {
  SlgOpRowBase::DescribeFields(f);
  f.Control("_time", _timeField, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
}

void SlgOpTraingItem::ConstructFromResource() {
  SlgOpRowBase::ConstructFromResource();
  OpCountdown(_timeField, _time);
}

void SlgOpTraingItem::Assign() {
  const bool unlocked = SlgBuildingHelper::TrainerUnlock();
  SetVisible(unlocked);
  if (!unlocked) return;
  _stateValue = SlgBuildingHelper::GetTraningState();
  // Drawn before the idle return below, so that a row without training still hides its time and
  // bar.
  Refreshstate();
  if (_stateValue < 1) return;
  const std::int64_t start = SlgBuildingHelper::GetStartTime();
  const std::int64_t end = SlgBuildingHelper::GetEndTime();
  _durationTime = std::max<std::int64_t>(0, end - start);
  if (_time) {
    // Unlike the builder row, this one does not ask the helper again: it sets itself idle until
    // the next Assign.
    _time->SetEndTime(end, [this] {
      FinishLater([this] {
        _stateValue = 0;
        Refreshstate();
      });
    });
    _time->Refresh(true);
  }
  if (_bar) _bar->SetMax(1.0);
}

void SlgOpTraingItem::Refreshstate() {
  platform::uitk::SelectPage(_state, _stateValue);
  if (_timeField) _timeField->SetVisible(_stateValue > 0);
  if (_bar) _bar->SetVisible(_stateValue > 0);
}

void SlgOpTraingItem::OnUpdate() {
  if (_stateValue < 1) return;
  // The end is asked for on each step, while the duration dates from the last Assign. Training
  // from 100 to 700 is half full at 400; if the end moves to 500, the bar jumps to 1 - 100/600,
  // about 0.83.
  if (_bar) _bar->SetValue(SlgOpFill(SlgBuildingHelper::GetEndTime(), OpNow(), _durationTime));
  if (_time) _time->Update();
}

void SlgOpTraingItem::OnClickRow() {
  auto base = std::dynamic_pointer_cast<SLBDialog>(ui::UIDialogManager::Instance().GetDialog("SLBDialog"));
  // The cast yields null when the dialog is absent or of another type, so the tap acts only while
  // the base screen is visible.
  if (!base || base->state != ui::State::Visible) return;
  base->PointToID(data::ClientParameterFields::SlgBeastTrainerId);
}

}  // namespace camp
