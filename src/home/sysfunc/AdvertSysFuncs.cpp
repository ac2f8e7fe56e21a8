/*
 * Decides when the main screen's adverts may pop up and what a tap on them does beforehand. CanPop
 * answers from the row's time window, the activity list, the clock or the slots of HomeServices,
 * and a missing service counts as a no. Taps and openings build on DefaultSysFunc or
 * entry::OpenThen, and two handlers first clear or store a mark about the advert. Handlers with
 * IsClose ask the dialog manager whether their dialog is still opening or open.
 */
#include "home/sysfunc/AdvertSysFuncs.h"

#include <string>

#include "config/ActivityTable.h"
#include "config/SystemPopup.h"
#include "config/SystemUnlock.h"
#include "core/GameTime.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "home/sysfunc/EntryViews.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"

namespace home {

using entry::Slot;

// ---- Direct advert ----

bool DirectAdvFunc::CanPop(const config::SystemPopup& cfg) {
  // Stored even when the window has passed, and only by address: the row has to outlive the later
  // IsClose and OnOpenDialog calls.
  _cfg = &cfg;
  return cfg.CheckInTime(entry::Now());
}

bool DirectAdvFunc::IsClose() {
  if (!_cfg || !Config()) return false;
  return !ui::UIDialogManager::Instance().IsOpeningOrOpend(Config()->Dialog);
}

void DirectAdvFunc::OnOpenDialog(ui::UIDialog::Args args) {
  if (!Config() || Config()->Dialog.empty()) return;
  // Copied now, so the callback does not depend on _cfg, which another CanPop may replace while
  // the dialog is opening. Without a row the end time is 0.
  const std::int64_t endTime = _cfg ? _cfg->endTime : 0;
  const config::SystemUnlock* row = Config();
  entry::OpenThen(Config()->Dialog, std::move(args), [endTime, row](ui::UIDialog& dialog) {
    if (auto* view = dynamic_cast<IDirectAdvView*>(&dialog)) view->Assign(endTime, row);
  });
}

// ---- Seven-day rank advert ----

platform::Task<bool> SevenRankAdSysFunc::WaitReady() { return entry::LoadReady({"Activity"}); }

bool SevenRankAdSysFunc::CanPop(const config::SystemPopup& cfg) {
  if (!CheckUnlock()) return false;
  const auto& infos = HomeServices::Get().activities.infos;
  if (!infos) return false;
  const std::int64_t now = entry::Now();
  for (const HomeServices::ActivityRecord& info : infos()) {
    const config::Activity* row = config::ActivityTable::Instance().Get(info.ID);
    // An activity without a table row is passed over; a later one may still match.
    if (!row) continue;
    // The group id as a float against the row's value, exactly.
    if (static_cast<float>(row->GroupId) == cfg.CValue1 && info.ClosedTime > now) return true;
  }
  return false;
}

// ---- Championship new-bet advert ----

bool ChampGuessAdFunc::CanPop(const config::SystemPopup&) {
  // Set before the flag is read, so a tap after any CanPop clears the flag, even if the answer was
  // no.
  _data = true;
  return Slot(HomeServices::Get().champ.hasNewBetFlag);
}

bool ChampGuessAdFunc::IsClose() { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("ChampGuessADDialog"); }

bool ChampGuessAdFunc::OnClicked(ui::UIDialog::Args arg) {
  // Clearing comes before the visibility test, so a refused tap uses up the flag too.
  if (_data) {
    if (const auto& clear = HomeServices::Get().champ.clearNewBetFlag) clear();
  }
  if (ui::UIHelper::IsDialogVisible("ChampGuessDialog")) return false;
  return DefaultSysFunc::OnClicked(std::move(arg));
}

// ---- Championship invitation ----

bool ChampInviteFunc::CanPop(const config::SystemPopup&) {
  // A key that is not stored reads as the default 0, which lets the invitation pop.
  return Slot(HomeServices::Get().champ.isRoundTurn) && player::UserLocalStorageHelper::GetInt(PoppedKey, 0) == 0;
}

bool ChampInviteFunc::OnClicked(ui::UIDialog::Args arg) {
  player::UserLocalStorageHelper::SetInt(PoppedKey, 1, core::GameTime::Now() + core::TimeSpan::FromDays(2));
  return DefaultSysFunc::OnClicked(std::move(arg));
}

// ---- Championship advert ----

bool ChampADFunc::CanPop(const config::SystemPopup&) {
  const auto& timesOf = HomeServices::Get().champ.times;
  if (!timesOf) return false;
  const HomeServices::ChampTimes t = timesOf();
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // The start counts and the finish does not: with a start of 100 and a finish of 200, it pops at
  // 100 and 199 but not at 200. A start of 0 means no championship.
  return t.startTime != 0 && now >= t.startTime && now < t.champFinishedTime;
}

// ---- World-map announcements ----

bool SlgCommendationAdvertisementFunc::CanPop(const config::SystemPopup&) {
  return Slot(HomeServices::Get().announcements.commendationPopMsg);
}

bool SlgCommendationAdvertisementFunc::IsClose() {
  return !ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgCommendationAdvertisementDialog");
}

bool CampNewFlagFunc::CanPop(const config::SystemPopup&) {
  // The slot yields an id, not a yes or no, so a missing slot and an id of 0 or less both mean
  // nothing to announce.
  const auto& flag = HomeServices::Get().announcements.newFlagId;
  return flag && flag() > 0;
}

bool CampNewFlagFunc::IsClose() { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgNewFlagDialog"); }

}  // namespace home
