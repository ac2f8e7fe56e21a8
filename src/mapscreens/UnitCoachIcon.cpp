/*
 * Shows a march team's state as an icon with a progress bar and time text, and turns a tap into
 * the action that fits the state. Assign binds Refresh to the team model; Refresh picks the pages
 * and either fills the bar at once or sets up a time span in _time, which OnUpdate then advances
 * through SetTime. Taps pass a lock check, then an optional callback, and only then move the map
 * or open the team screen. The town gate icon shares the bar helper but has no running state: its
 * bar is always full.
 */
#include "mapscreens/UnitCoachIcon.h"

#include <algorithm>

#include "config/Camp.h"
#include "config/CampTable.h"
#include "data/params/CampBase.h"
#include "data/params/WorldmapScreens.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_UnitCoachIcon {

using pbproto::SlgCoachState;

// Page names of the state controller, in the order of SlgCoachState.
constexpr const char* kStatePages[] = {"SlgCoachStateIdle",          "SlgCoachStateMoving",    "SlgCoachStateCollecting",
                                       "SlgCoachStateBatting",       "SlgCoachStateStationed", "SlgCoachStateWaitingAssemble",
                                       "SlgCoachStateWaitingBattle", "SlgCoachStateReturning", "SlgCoachStateAssist"};

// A state outside the nine names gives nullptr, for example 9 or -1, and Refresh then leaves the
// controller on its current page.
const char* StatePage(SlgCoachState state) {
  const auto i = static_cast<std::int32_t>(state);
  return i >= 0 && i < static_cast<std::int32_t>(std::size(kStatePages)) ? kStatePages[i] : nullptr;
}

void SetBar(platform::GProgressBar* bar, double max, double value) {
  if (!bar) return;
  bar->SetMax(max);
  bar->SetValue(value);
}

}  // namespace detail_UnitCoachIcon

namespace coachicon = detail_UnitCoachIcon;

// ---- UnitCoachIcon ----

double UnitCoachIcon::ProgressTime::GetTime(std::int64_t now) const {
  // An empty span counts as finished, which also avoids dividing 0 by 0 when Refresh had no times
  // and passed 0 and 0. Otherwise the share is linear and not clamped: from 100 to 200, a now of
  // 150 gives 0.5 and 250 gives 1.5.
  if (StartTime == EndTime) return 1;
  return static_cast<double>(now - static_cast<std::int64_t>(StartTime)) /
         (static_cast<double>(EndTime) - static_cast<double>(StartTime));
}

void UnitCoachIcon::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitCoachIcon>(); });
}

UnitCoachIcon::UnitCoachIcon() = default;

// Lowering the flag tells a KeepWorld still waiting for its map move not to write into this icon,
// and clearing the binder keeps the model from calling Refresh on it.
UnitCoachIcon::~UnitCoachIcon() {
  *alive_ = false;
  _binder.Clear();
}

void UnitCoachIcon::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { OnClickSelf(); });
}

void UnitCoachIcon::DescribeFields(ui::BindFieldList& f) {
  f.Control("_iconState", _iconState, "GLoader");
  f.Control("_progress", _progress, "GProgressBar");
  f.Control("_txtState", _txtState, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_lock", _lock);
}

void UnitCoachIcon::Assign(std::shared_ptr<worldmap::SlgCoachModel> model, worldmap::ISlgWorld* world,
                           std::function<void()> onSelfClick) {
  _world = world;
  _onClick = std::move(onSelfClick);
  // The old model must be unbound while _coachModel still holds it. Assigning the same model again
  // therefore leaves one binding, not two. With a null model Refresh returns at once and the last
  // drawing stays.
  if (_coachModel) _binder.Unbind(_coachModel.get());
  _coachModel = std::move(model);
  if (_coachModel) _binder.Bind(_coachModel.get(), core::Observer::Bind<&UnitCoachIcon::Refresh>(this));
  Refresh();
}

void UnitCoachIcon::Refresh() {
  if (!_coachModel) return;
  worldmap::SlgCoachModel& model = *_coachModel;
  const pbproto::SlgCoachState state = model.State();
  const bool unlocked = model.IsUnLock();
  worldmap::SelectPage(_lock, unlocked ? 0 : 1);
  // A page the component does not have is skipped, so the controller keeps its selection.
  if (const char* page = coachicon::StatePage(state); _state && page && _state->PageIndex(page) >= 0) {
    _state->SetSelectedPage(page);
  }
  if (_iconState) _iconState->SetUrl(worldmap::SlgViewHelper::GetCoachStateIcon(state).value_or(std::string()));
  // Drops the span of the previous state; otherwise SetTime would go on overwriting the bar in
  // states that show stamina or nothing.
  _time.reset();
  // A locked team shows page 0 whatever its state, and its bar is left as it was.
  if (!unlocked) {
    worldmap::SelectPage(_state, 0);
    return;
  }
  switch (state) {
    case pbproto::SlgCoachState::SlgCoachStateIdle:
    case pbproto::SlgCoachState::SlgCoachStateStationed:
      // The maximum is at least 1, so a stamina limit of 0 still gives the bar a usable range.
      coachicon::SetBar(_progress, static_cast<double>(std::max<std::int64_t>(1, model.StaminaLimit())),
                        static_cast<double>(model.Stamina()));
      return;
    case pbproto::SlgCoachState::SlgCoachStateMoving:
    case pbproto::SlgCoachState::SlgCoachStateReturning: {
      const auto& march = model.UnitInfo();
      // Without march data both ends are 0, which draws a full bar and a remaining time of 0.
      _time.emplace(march ? march->MoveStartTime : 0u, march ? march->MoveEndTime : 0u, true);
      break;
    }
    case pbproto::SlgCoachState::SlgCoachStateCollecting: {
      const auto& collect = model.CollectStateProgressNotify();
      // The false keeps SetTime from writing the text, so collecting moves only the bar.
      _time.emplace(collect ? collect->Start : 0u, collect ? collect->End : 0u, false);
      break;
    }
    default:
      coachicon::SetBar(_progress, 1, 0);
      return;
  }
  // The time left is never negative, so -1 matches no value and forces the first draw.
  _lastUpdateTime = -1;
  SetTime();
}

void UnitCoachIcon::SetTime() {
  if (!_coachModel || !_time) return;
  const std::int64_t now = widget::TimeFieldClock::Now();
  const std::int64_t left = std::max<std::int64_t>(0, static_cast<std::int64_t>(_time->EndTime) - now);
  // Runs each frame but redraws only when the whole seconds left change. With an end of 200 and a
  // now of 150, 50 is drawn once and then skipped until 151. After the end the value stays 0, so
  // drawing stops.
  if (left == _lastUpdateTime) return;
  _lastUpdateTime = left;
  coachicon::SetBar(_progress, 1, _time->GetTime(now));
  if (_time->ShowTime && _txtState) {
    _txtState->SetText(worldmap::SlgViewHelper::FormatDuration(static_cast<double>(left)));
  }
}

void UnitCoachIcon::OnUpdate() {
  if (!_coachModel) return;
  _coachModel->UpdateState();
  SetTime();
}

// The move may finish after the icon is gone, so the flag is taken before the wait and checked
// before _world is touched. A move that yields no world keeps the old one.
platform::Task<void> UnitCoachIcon::KeepWorld(platform::Task<worldmap::SlgWorld*> move) {
  std::weak_ptr<bool> alive = alive_;
  worldmap::SlgWorld* world = co_await std::move(move);
  if (auto a = alive.lock(); a && *a && world) _world = world;
}

void UnitCoachIcon::OnClickSelf() {
  if (!_coachModel) return;
  worldmap::SlgCoachModel& model = *_coachModel;
  // The lock is tested before the callback, so a locked team shows the tip even when the owner
  // supplied its own tap action.
  if (!model.IsUnLock()) {
    ui::UIHelper::ShowTipWithKey("SlgCoachUnlock");
    return;
  }
  if (_onClick) {
    _onClick();
    return;
  }
  switch (model.State()) {
    case pbproto::SlgCoachState::SlgCoachStateCollecting:
    case pbproto::SlgCoachState::SlgCoachStateBatting:
    case pbproto::SlgCoachState::SlgCoachStateStationed:
    case pbproto::SlgCoachState::SlgCoachStateWaitingAssemble:
    case pbproto::SlgCoachState::SlgCoachStateWaitingBattle:
    case pbproto::SlgCoachState::SlgCoachStateAssist:
      KeepWorld(worldmap::SlgWorldHelper::MoveTo(model.TileIndex())).Forget();
      break;
    case pbproto::SlgCoachState::SlgCoachStateMoving:
    case pbproto::SlgCoachState::SlgCoachStateReturning:
      // A team on the road has no fixed tile, so the map follows its march; without march data the
      // tap does nothing.
      if (const auto& march = model.UnitInfo()) KeepWorld(worldmap::SlgWorldHelper::Follow(march)).Forget();
      break;
    case pbproto::SlgCoachState::SlgCoachStateIdle:
      worldmap::SlgViewHelper::OpenCoachGroup(model.Index);
      break;
    default:
      break;
  }
}

// ---- UnitTownGateIcon ----

void UnitTownGateIcon::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitTownGateIcon>(); });
}

void UnitTownGateIcon::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { GoGroupDialog(); });
}

void UnitTownGateIcon::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtState", _txtState, "GTextField");
  f.Control("_iconState", _iconState, "GLoader");
  f.Control("_progress", _progress, "GProgressBar");
}

// Nothing in this class calls this on construction, so the owner has to call it to fill the icon.
// A missing gate row gives an empty name.
void UnitTownGateIcon::GateRefresh() {
  const config::Camp* row = config::CampTable::Instance().Get(data::ClientParameterFields::TownGateId);
  if (_txtState) _txtState->SetText(row ? row->Name : std::string());
  if (_iconState) _iconState->SetUrl(data::ClientParameterFields::SlgTownGateIcon);
  coachicon::SetBar(_progress, 1, 1);
}

void UnitTownGateIcon::GoGroupDialog() {
  // The gate's line-up is the menu's last entry; OpenCoachGroup clamps the page to it.
  worldmap::SlgViewHelper::OpenCoachGroup(static_cast<std::int32_t>(data::ClientParameterFields::SlgGroupAndGateMenu.size()));
}

}  // namespace mapscreens
