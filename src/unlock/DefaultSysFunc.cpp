/*
 * Takes one feature entry through lock, load and red-dot state, one Update a frame. A trigger
 * leads to RefreshState, which first starts the configuration load if the row allows it; the
 * finished load sets the trigger again, and the refresh after that works out the unlock state and
 * tells the listeners. Only an unlocked, loaded handler goes on to its red dots, nested entries
 * and button. EndOfFrame must come after Update, as it clears the dirty marks that readers look at
 * in between.
 */
#include "unlock/DefaultSysFunc.h"

#include <exception>
#include <utility>

#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/Unlock.h"
#include "net/ServerTime.h"
#include "player/PlayerData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"

namespace unlock {

core::MulticastDelegate<void(const std::string&, bool)>& DefaultSysFunc::OnSysFuncState() {
  static core::MulticastDelegate<void(const std::string&, bool)> event;
  return event;
}

platform::Task<bool> DefaultSysFunc::WaitReady() { co_return true; }

const config::SystemUnlock* DefaultSysFunc::Config() const {
  return entrySeason_ == 0 ? config_ : SysFuncHelper::SeasonEntry(entrySeason_, entryName_);
}

void DefaultSysFunc::AssignEntry(std::int32_t seasonId, std::string name) {
  entrySeason_ = seasonId;
  entryName_ = std::move(name);
}

bool DefaultSysFunc::CheckUnlockBase() { return SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), Config(), false); }

void DefaultSysFunc::Init() {
  if (IsConfigLoaded()) RefreshState();
}

void DefaultSysFunc::Update() {
  const bool force = CheckTrigger();
  if (force) RefreshState();
  if (!GetIsUnlock() || !IsConfigLoaded()) return;
  if (RecheckLock()) {
    RefreshState();
    // Closed again: like any locked handler it skips its red-dot and button steps.
    if (!GetIsUnlock()) return;
  }
  UpdateRedPoint(force);
  if (force) RefreshBtn();
  if (auto button = btn_.lock()) button->Update();
  // Comes after UpdateRedPoint, so that a red dot set there (bit 0 of the mask) also has the
  // nested value worked out again in this frame.
  UpdateNesteds(force, (RedPointDirtyMask & 1u) != 0);
}

bool DefaultSysFunc::CheckTrigger() {
  if (trigger) {
    trigger = false;
    return true;
  }
  if (UnlockServices::Get().ChapterChanged()) return true;
  // Loaded handlers, and those with no start-up attempt, rely on the feature's own cheap test.
  if (IsConfigLoaded() || !bootTryLoadedCfg) return TriggerUnlockCheck();
  // Locked at the start-up attempt: re-tested only when the clock, the season, the world map
  // or the activities move on.
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  auto& clock = agent->Get<net::ServerTime>();
  const auto unit =
      data::ClientParameterFields::FuncTimeDirtyHours ? net::ServerTime::DirtyFlag::Hours : net::ServerTime::DirtyFlag::Minutes;
  if (clock.IsDirty(unit)) return true;
  if (agent->Get<player::PlayerData>().IsDirty(player::PlayerData::DirFlag::SeasonID)) return true;
  return UnlockServices::Get().SlgOpenInfoChanged() || UnlockServices::Get().ActivityAdded();
}

void DefaultSysFunc::RefreshState() {
  if (!IsConfigLoaded()) {
    LoadConfig(true);
    return;
  }
  const bool unlocked = CheckUnlock();
  // State and flags are stored before the event is raised, so a listener that asks the handler
  // sees the new state.
  if (unlocked != GetIsUnlock()) {
    IsDirty = true;
    SetIsUnlock(unlocked);
    SetIsUnopen(unlocked ? true : CheckUnopen());
    const config::SystemUnlock* row = Config();
    OnSysFuncState().Invoke(row ? row->SystemChat : std::string(), GetIsUnlock());
  }
  // Runs on every locked refresh, not only on a change, so the unopen value can move while the
  // lock state stays the same.
  if (!unlocked) {
    SetRedDot(false, false);
    SetIsUnopen(CheckUnopen());
  }
}

void DefaultSysFunc::LoadConfig(bool force) {
  // One load at a time: a forced refresh while WaitReady runs waits for that load.
  if (configLoad_ == CfgLoadState::Loading) return;
  // Unforced, a load starts only from None; forced, a loaded handler runs WaitReady again.
  if (configLoad_ != CfgLoadState::None && !force) return;
  if (!CheckUnlockBase()) return;
  // The coroutine needs a shared pointer to keep the handler alive while it waits. Locking the
  // weak one gives null for a handler no shared pointer owns, where shared_from_this would throw.
  std::shared_ptr<DefaultSysFunc> self = weak_from_this().lock();
  if (!self) {
    const config::SystemUnlock* row = Config();
    core::Log::Error("[SysFunc] " + (row ? row->Name : std::string("?")) +
                     ": a handler not held by the registry cannot load its configuration");
    return;
  }
  RunLoad(std::move(self)).Forget();
}

platform::Task<> DefaultSysFunc::RunLoad(std::shared_ptr<DefaultSysFunc> self) {
  // Set before the first wait, so a second request arriving meanwhile sees Loading and returns.
  self->configLoad_ = CfgLoadState::Loading;
  std::string failure;
  try {
    co_await self->WaitReady();
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
  if (!failure.empty()) {
    // Back to the start state, so that the next trigger or forced refresh loads again.
    self->configLoad_ = CfgLoadState::None;
    const config::SystemUnlock* row = self->Config();
    core::Log::Error("[SysFunc] " + (row ? row->Name : std::string("?")) + " WaitReady failed: " + failure);
    co_return;
  }
  self->configLoad_ = CfgLoadState::Loaded;
  self->trigger = true;
  // The lists that show the entry read it again: hidden while its configuration loaded, it may
  // show now, also where no home node steps the handlers (a screen opened before the home scene).
  self->IsDirty = true;
}

void DefaultSysFunc::RefreshBtn() {
  if (auto button = btn_.lock()) button->Refresh();
}

// Works out the child half of the red dot. Nested groups win over nested ids when a row has both;
// a row with neither has its child value cleared.
void DefaultSysFunc::UpdateNesteds(bool force, bool updateRedPoint) {
  const config::SystemUnlock* row = Config();
  if (row && (!row->NestedGroups.empty() || !row->NestedIDs.empty())) {
    if (force || updateRedPoint || SysFuncHelper::CheckGroupRedpointTrigger(row->NestedGroups) ||
        SysFuncHelper::CheckRedpointTrigger(row->NestedIDs)) {
      const std::int32_t seasonId = row->Param.empty() ? 0 : UnlockServices::Get().FindSeasonId(row->Param[0]);
      const bool value = !row->NestedGroups.empty() ? SysFuncHelper::GetGroupRedpointValue(row->NestedGroups)
                                                    : SysFuncHelper::GetRedpointValue(row->NestedIDs, seasonId);
      SetRedDot(value, true);
    }
    return;
  }
  if (force || updateRedPoint) SetRedDot(false, true);
}

void DefaultSysFunc::SetRedDot(bool value, bool child) {
  // Set even when the value stays the same. EndOfFrame shifts the mask from 1 to 2 and then 4, and
  // RedPointDirty tests against 3, so the mark is seen in this frame and the next.
  RedPointDirtyMask |= 1u;
  if (child) {
    RDValueChild = value;
  } else {
    RDValueSelf = value;
  }
  if (auto button = btn_.lock()) button->SetRedDot(RDValueSelf || RDValueChild);
}

void DefaultSysFunc::SetSpcRedDot(bool value) {
  RDValueSpc = value;
  RedPointDirtyMask |= 1u;
  if (auto button = btn_.lock()) button->SetSpcRedDot(value);
}

void DefaultSysFunc::SetName(const std::string& name) {
  if (auto button = btn_.lock()) button->SetName(name);
}

void DefaultSysFunc::FireAction() {
  if (auto button = btn_.lock()) button->FireAction();
}

// With HideThenLock only the season decides, so an entry in season shows even while locked. With
// Hide it is hidden while locked; other ways of locking keep it shown.
bool DefaultSysFunc::IsHide() const {
  const config::SystemUnlock* row = Config();
  if (!row) return !GetIsUnlock();
  if (row->LockWay == config::LockWay::HideThenLock) return !SystemUnlockHelper::CheckSeason(row);
  return !GetIsUnlock() && row->LockWay == config::LockWay::Hide;
}

void DefaultSysFunc::BindButton(std::shared_ptr<ISystemFuncBtn> button) {
  if (!button) {
    // The old button's dot is cleared first, because the handler cannot reach that button once the
    // binding is replaced.
    if (auto old = btn_.lock()) old->SetRedDot(false);
  }
  btn_ = button;
  // The next Update then runs a forced refresh, which brings a new button up to date.
  trigger = true;
}

bool DefaultSysFunc::OnClicked(ui::UIDialog::Args arg) {
  // Tests the conditions afresh instead of reading the stored flag, which may date from an earlier
  // refresh.
  if (CheckUnlock()) {
    OnOpenDialog(std::move(arg));
    return true;
  }
  if (const config::SystemUnlock* row = Config()) SystemUnlockHelper::ShowLockMessage(row->Desc);
  return false;
}

void DefaultSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  const config::SystemUnlock* row = Config();
  if (!row || row->Dialog.empty()) return;
  ui::UIConfig dialog = ui::UIHelper::GetConfig(row->Dialog);  // logs a name without a row
  if (dialog.DialogName.empty()) return;
  dialog.WaitResLoaded = false;
  ui::UIDialogManager::Instance().Open(std::move(dialog), std::move(args)).Forget();
}

}  // namespace unlock
