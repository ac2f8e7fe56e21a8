/*
 * Draws one feature's entry button from its handler and its SystemUnlock row, and passes taps to
 * that handler before the OnClick callback. Bind links handler and button, then Assign redraws
 * everything: countdown, red dot, look and effects. After that two per-frame steps keep it
 * current: the handler's step runs the countdown, the dialog's step redraws after a lock change.
 * The page of timeController also works as a switch, since page 0 stops the countdown from being
 * stepped.
 */
#include "widget/SysFuncButton.h"

#include <algorithm>

#include "config/SystemUnlockTable.h"
#include "core/Log.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace widget {

namespace detail_SysFuncButton {
// Loads the effect and shows the loader only for a name (an empty name hides it).
void LoadVfx(platform::GLoader3D* loader, const std::string& name) {
  if (!loader) return;
  loader->SetUrl(name);
  loader->SetVisible(!name.empty());
}
}  // namespace detail_SysFuncButton

ActivityEndTimes& ActivityEndTimes::Get() {
  static ActivityEndTimes slots;
  return slots;
}

void SysFuncButton::Register(const std::string& url) {
  // Each button is made shared, which Self() needs to hand itself to a handler.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SysFuncButton>(); });
}

void SysFuncButton::ConstructFromResource() {
  redDot_ = GetController("redDot");
  spcredDot_ = GetController("spcredDot");
  unlock_ = GetController("unlock");
  unopen_ = GetController("unopen");
  timeController_ = GetController("timeController");
  icon3D_ = dynamic_cast<platform::GLoader3D*>(GetChild("icon3D"));
  iconEffectBack_ = dynamic_cast<platform::GLoader3D*>(GetChild("iconEffectBack"));
  iconEffectFront_ = dynamic_cast<platform::GLoader3D*>(GetChild("iconEffectFront"));
  if (auto* field = dynamic_cast<platform::GTextField*>(GetChild("time"))) time_ = std::make_unique<TimeFieldCountDown>(field);
  // The qualifier is needed because the OnClick callback member hides the toolkit's event of the
  // same name.
  GObject::OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

std::shared_ptr<unlock::ISystemFuncBtn> SysFuncButton::Self() {
  // Buttons made by a package are shared; one made on the stack has no owner to share.
  std::shared_ptr<platform::GObject> self = weak_from_this().lock();
  if (!self) return nullptr;
  // Shares ownership with the toolkit object but points at its ISystemFuncBtn base, so Bind can
  // compare it with what GetBtn() returns.
  return std::shared_ptr<unlock::ISystemFuncBtn>(self, static_cast<unlock::ISystemFuncBtn*>(this));
}

void SysFuncButton::Assign(config::SystemUnlockID id) {
  // Set before the lookup: an id without a row changes SysID while the bound handler and its look
  // stay.
  SysID = id;
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(id);
  if (!row) {
    core::Log::Error("[Widget] SysFuncButton: no SystemUnlock row for id " + std::to_string(static_cast<int>(id)));
    return;
  }
  Bind(unlock::SysFuncHelper::GetFuncImplt(row->Name, row));
}

void SysFuncButton::Bind(std::shared_ptr<unlock::DefaultSysFunc> impl) {
  auto self = Self();
  // The previous handler lets go of this button, so its red dots stop landing here.
  if (impl_ && impl_ != impl && self && impl_->GetBtn() == self) impl_->BindButton(nullptr);
  // The handler drives one button (its red dots and name land on this one from now on); a button
  // it drove before keeps the handler for its own taps and redraws, as a fixed button and a list
  // button of the same feature both open it.
  if (impl) impl->BindButton(self);
  // Runs after the handler is linked, and for null too: impl_ is cleared, the countdown page and
  // red dot go to 0 and the effects hide, while name and icon stay.
  Assign(std::move(impl));
}

void SysFuncButton::Assign(std::shared_ptr<unlock::DefaultSysFunc> impl) {
  impl_ = std::move(impl);
  SetActivityLastTime(impl_ ? impl_->Config() : nullptr);
  if (!IsDisposed()) platform::uitk::SelectPage(redDot_, 0);
  Refresh();
  InitVfx();
}

void SysFuncButton::Refresh() {
  if (!impl_ || IsDisposed()) return;
  const config::SystemUnlock* row = impl_->Config();
  if (!row) {
    SetLock(false);
    return;
  }
  // Sets the object's name; the unqualified SetName below writes the visible title.
  if (!row->BtnCode.empty()) GObject::SetName(row->BtnCode);
  if (!row->BtnIcon.empty()) SetIcon(row->BtnIcon);
  if (!row->BtnName.empty()) SetName(row->BtnName);
  const bool lockLook = row->LockWay == config::LockWay::Lock || row->LockWay == config::LockWay::HideThenLock;
  SetLock(lockLook && !impl_->IsUnlock());
}

void SysFuncButton::SetLock(bool value) {
  if (IsDisposed()) return;
  platform::uitk::SelectPage(unlock_, value ? 0 : 1);
  // The unopen page shows only together with the lock look, so unlocking also resets it to 0.
  platform::uitk::SelectPage(unopen_, value && impl_ && impl_->IsUnopen() ? 1 : 0);
}

void SysFuncButton::SetRedDot(bool value) {
  if (!IsDisposed()) platform::uitk::SelectPage(redDot_, value ? 1 : 0);
}

void SysFuncButton::SetSpcRedDot(bool value) {
  if (!IsDisposed()) platform::uitk::SelectPage(spcredDot_, value ? 1 : 0);
}

void SysFuncButton::SetName(const std::string& name) { SetTitle(name); }

void SysFuncButton::TimeRefresh() {
  if (time_) time_->Refresh(true);
}

void SysFuncButton::StopCountdown() {
  // Replaces the end action with none, so an earlier one cannot fire later.
  if (time_) time_->SetEndTime(0, nullptr);
  platform::uitk::SelectPage(timeController_, 0);
}

void SysFuncButton::SetActivityLastTime(const config::SystemUnlock* cfg) {
  if (!cfg || cfg->Param1.empty()) {
    platform::uitk::SelectPage(timeController_, 0);
    return;
  }
  if (time_) {
    time_->SetBaseFormatEx("");
    time_->SetBaseColor();
  }
  const std::int64_t now = TimeFieldClock::Now();
  auto collect = [&](const std::function<std::int64_t(std::int32_t)>& source) {
    _cacheValidEndTimes.clear();
    if (!source) return;
    for (std::int32_t id : cfg->Param1) {
      const std::int64_t end = source(id);
      // An end equal to now counts as over. This lets the end action below drop the activity that
      // has just finished and move on to the next.
      if (end > now) _cacheValidEndTimes.push_back(end);
    }
    std::sort(_cacheValidEndTimes.begin(), _cacheValidEndTimes.end());
  };
  auto& sources = ActivityEndTimes::Get();
  collect(sources.seasonLoopEnd);
  // Sorting puts kNoEnd last, so finding it in front means that no season loop has a finite end.
  // Ends {now+600, kNoEnd} count down 600 seconds; {kNoEnd} alone falls through to the records,
  // whose pass replaces the cached list.
  if (_cacheValidEndTimes.empty() || _cacheValidEndTimes.front() == kNoEnd) {
    collect(sources.recordEnd);
    if (_cacheValidEndTimes.empty()) {
      StopCountdown();
      return;
    }
  }
  const std::int64_t end = _cacheValidEndTimes.front();
  if (end == kNoEnd) {
    StopCountdown();
    return;
  }
  if (timeController_ && timeController_->PageCount() > 1) timeController_->SetSelectedIndex(1);
  if (!time_) return;
  // The countdown is owned by this button and runs its end action from this
  // button's step, so the action never outlives the button.
  time_->SetEndTime(end, [this] {
    if (time_ && time_->Content()) time_->Content()->SetVisible(false);
    // Works out the nearest end again: with ends at +600 and +3600 the first run is followed by
    // one of 3000 seconds, and after the second the page returns to 0.
    SetActivityLastTime(impl_ ? impl_->Config() : nullptr);
  });
  if (time_->Content()) time_->Content()->SetVisible(true);
}

void SysFuncButton::InitVfx() {
  const config::SystemUnlock* row = impl_ ? impl_->Config() : nullptr;
  static const std::string none;
  const auto& effects = row ? row->BtnEffect : std::vector<std::string>{};
  // An empty name also hides the loader, so a recycled button does not keep showing the previous
  // feature's effects. Effect 0 goes behind the icon loader and effect 1 in front; a missing entry
  // counts as empty.
  detail_SysFuncButton::LoadVfx(icon3D_, row ? row->BtnSpine : none);
  detail_SysFuncButton::LoadVfx(iconEffectBack_, effects.size() > 0 ? effects[0] : none);
  detail_SysFuncButton::LoadVfx(iconEffectFront_, effects.size() > 1 ? effects[1] : none);
}

void SysFuncButton::UpdateFromHandler() {
  if (timeController_ && timeController_->SelectedIndex() != 0 && time_) time_->Update();
  OnUpdate();
}

void SysFuncButton::UpdateFromDialog() {
  // Only reads the mark and does not clear it, so the button redraws in each pass that finds it
  // set.
  if (impl_ && impl_->IsDirty) Refresh();
}

void SysFuncButton::OnClicked() {
  if (impl_ && !impl_->OnClicked({})) return;
  if (OnClick) OnClick(*this);
}

// ---- MoreBtn ----

void MoreBtn::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MoreBtn>(); });
}

void MoreBtn::ConstructFromResource() {
  redDot_ = GetController("redDot");
  showAll_ = GetController("showAll");
  OnClick().Add([this](platform::EventContext&) {
    // Looked up at tap time, so SetClickCallback can be called or changed after construction.
    if (callback_) callback_();
  });
}

void MoreBtn::SetRedPoint(bool value) { platform::uitk::SelectPage(redDot_, value ? 1 : 0); }
void MoreBtn::SetGoShowAll(bool showAll) { platform::uitk::SelectPage(showAll_, showAll ? 1 : 0); }
// The controller page is the only store of this state; without the controller the answer is false
// whatever was set.
bool MoreBtn::RedPoint() const { return redDot_ && redDot_->SelectedIndex() == 1; }
bool MoreBtn::GoShowAll() const { return showAll_ && showAll_->SelectedIndex() == 1; }

}  // namespace widget
