/*
 * Handles taps and red dots for the championship's entries, from the main button to the screens
 * behind it. Nearly all decisions rest on one snapshot of the championship times, compared with
 * the current time, plus optional HomeServices slots that count as no when absent. The red-dot
 * methods share a pattern: switch the dot off when the entry is locked, return early when nothing
 * changed and no refresh is forced, and otherwise compute it anew. Some taps also send a request
 * to the server, whose answer is not awaited here.
 */
#include "home/sysfunc/ChampSysFuncs.h"

#include <vector>

#include "config/rules/Contest.h"
#include "core/GameAgent.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "net/messages/champ.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/rank.pb.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/DefaultSysFunc.h"

namespace home {

using entry::Slot;

namespace detail_ChampSysFuncs {

// Without the service, callers get default-constructed times instead of having to test the slot
// themselves.
HomeServices::ChampTimes Times() {
  const auto& times = HomeServices::Get().champ.times;
  return times ? times() : HomeServices::ChampTimes{};
}

// The server keeps this flag as a red-point counter; the callers treat exactly 1 as unseen
// records.
std::uint32_t RecordFlag() {
  return entry::Counter(pbproto::PlayerValueType::PlayerValueRedPoint, ChampQualifyRecordSysFunc::RecordFlagSubType);
}

// ChampViewHelper.BattleCampUnlock: signed up and the sign-up has ended.
bool BattleOpen(const HomeServices::ChampTimes& t) { return t.isSignUp && entry::Now() >= t.signUpEndTime; }

// ChampHelper.InRoundDuration: the rounds run and the last combat can still start.
bool InRoundDuration(const HomeServices::ChampTimes& t) {
  // Both ends count. If the rounds began at 1000, the finish were 5000 and a combat took 600, the
  // range would be 1000 to 4400, so that a combat started at the last moment still ends in time.
  const std::int64_t now = entry::Now();
  return now >= t.roundStartTime && now <= t.champFinishedTime - config::ParameterTable::ChampCombatDuration;
}

// ChampHelper.ReqFetchScheduleInfo: the schedule of the player's championship.
void ReqFetchScheduleInfo() {
  core::GameAgent* agent = entry::Agent();
  // With no agent there is no player id to ask for, so nothing is sent.
  if (!agent) return;
  pbproto::ChampFetchScheduleInfoRequest req;
  req.Pid = agent->Get<player::PlayerData>().GetPlayerUID();
  entry::Send(req);
}

// Returns true when the entry is locked and the tip has been shown, in which case the caller must
// stop and report the tap as refused.
bool LockedTap(unlock::DefaultSysFunc& handler) {
  if (handler.CheckUnlock()) return false;
  entry::LockTip(handler);
  return true;
}

}  // namespace detail_ChampSysFuncs

// ---- Main entry: the screen of the current stage ----

bool ChampSysFunc::OnClicked(ui::UIDialog::Args) {
  if (detail_ChampSysFuncs::LockedTap(*this)) return false;
  const HomeServices::ChampTimes t = detail_ChampSysFuncs::Times();
  // No start time means that no championship is announced; the player gets a tip and no screen.
  if (t.startTime <= 0) {
    ui::UIHelper::ShowTipWithKey("ActivityNotOpen");
    return false;
  }
  const std::int64_t now = entry::Now();
  // A player who has not signed up stays with this screen, whatever the time.
  const char* screen = "ChampSignUpDialog";
  if (t.isSignUp) {
    if (now >= t.signUpEndTime) {
      screen = "ChampBattleDialog";
    } else if (now >= t.qualifierEndTime) {
      screen = "ChampScheduleDialog";
    }
  }
  entry::OpenByName(screen);
  return true;
}

// ---- Sign-up ----

bool ChampSignUpSysFunc::CheckUnlock() {
  // The exact opposite of BattleOpen: for the same times and clock, one of the two entries is open
  // and the other locked. A player who never signed up keeps this one even after the deadline.
  const HomeServices::ChampTimes t = detail_ChampSysFuncs::Times();
  return !t.isSignUp || entry::Now() < t.signUpEndTime;
}

void ChampSignUpSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::ChampTimes t = detail_ChampSysFuncs::Times();
  // Tested before the change flags, so a dot left from an earlier state goes off even when nothing
  // reports a change.
  if (!IsUnlock() || t.startTime < 1) {
    SetRedDot(false, false);
    return;
  }
  const HomeServices::Champ& champ = HomeServices::Get().champ;
  // The qualifier line-up's heroes and wall skills both count.
  if (!force && !Slot(champ.changed) && !Slot(HomeServices::Get().heroes.changed) && !Slot(HomeServices::Get().daily.wallChanged))
    return;
  // Both limits are exclusive: with a start of 100 and an end of 200, the dot can light for
  // signing up from 101 to 199.
  const std::int64_t now = entry::Now();
  // ChampViewHelper.CheckSignUp: the sign-up is running and the player has not signed up.
  const bool canSignUp = t.startTime > 0 && now > t.startTime && now < t.signUpEndTime && !t.isSignUp;
  // A missing qualifier line-up lights the dot on its own, also for a player who has already
  // signed up.
  SetRedDot(canSignUp || Slot(champ.qualifierPlanWanted), false);
}

// ---- Battle ----

bool ChampBattleSysFunc::CheckUnlock() { return detail_ChampSysFuncs::BattleOpen(detail_ChampSysFuncs::Times()); }

bool ChampBattleSysFunc::OnClicked(ui::UIDialog::Args arg) {
  // Asks for the score rank ahead of the opening; the request goes out whatever the base handler
  // then decides about the tap.
  pbproto::RankPlayerRankRequest req;
  req.rankType = pbproto::RankType::RankChampScore;
  entry::Send(req);
  return DefaultSysFunc::OnClicked(std::move(arg));
}

void ChampBattleSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::ChampTimes t = detail_ChampSysFuncs::Times();
  if (!IsUnlock() || t.startTime < 1) {
    SetRedDot(false, false);
    return;
  }
  const HomeServices::Champ& champ = HomeServices::Get().champ;
  if (!force && !Slot(champ.changed) && !entry::CountersChanged()) return;
  // The moment of the qualifier's end still counts. Reward, free match and line-up light the dot
  // only up to then, while new records light it at any time.
  const bool qualifying = entry::Now() <= t.qualifierEndTime;
  const bool newRecords = detail_ChampSysFuncs::RecordFlag() == 1;
  const bool reward = champ.rewardRank && champ.rewardRank() >= 1 && qualifying;
  // A missing service counts as no battles fought. If ChampFreeMatchTimes were 3, a count of 2
  // would light the dot and a count of 3 would not.
  const std::int32_t fought = champ.battleNum ? champ.battleNum() : 0;
  const bool freeMatch = fought < config::ParameterTable::ChampFreeMatchTimes && qualifying;
  const bool plan = Slot(champ.qualifierPlanWanted) && qualifying;
  SetRedDot(newRecords || reward || freeMatch || plan, false);
}

// ---- Schedule and bets ----

bool ChampScheduleSysFunc::OnClicked(ui::UIDialog::Args arg) {
  // The schedule is fetched only while a combat can still start; outside that range the screen
  // opens without a new request.
  if (detail_ChampSysFuncs::InRoundDuration(detail_ChampSysFuncs::Times())) detail_ChampSysFuncs::ReqFetchScheduleInfo();
  return DefaultSysFunc::OnClicked(std::move(arg));
}

void ChampScheduleSysFunc::UpdateRedPoint(bool force) {
  if (!IsUnlock() || detail_ChampSysFuncs::Times().startTime < 1) {
    SetRedDot(false, false);
    return;
  }
  // The trigger and the value come from different places: a change of heroes causes the check, and
  // the championship slot gives the answer.
  if (!force && !Slot(HomeServices::Get().heroes.changed)) return;
  SetRedDot(Slot(HomeServices::Get().champ.qualityGroupRedDot), false);
}

void ChampGuessSysFunc::UpdateRedPoint(bool force) {
  // Unlike the schedule and worship dots, this one does not look at the start time; the lock and
  // the bet slot decide alone.
  if (!IsUnlock()) {
    SetRedDot(false, false);
    return;
  }
  const HomeServices::Champ& champ = HomeServices::Get().champ;
  if (!force && !Slot(champ.playerChanged)) return;
  SetRedDot(Slot(champ.isBetOpen), false);
}

void ChampWorshipSysFunc::UpdateRedPoint(bool force) {
  if (!IsUnlock() || detail_ChampSysFuncs::Times().startTime < 1) {
    SetRedDot(false, false);
    return;
  }
  const HomeServices::Champ& champ = HomeServices::Get().champ;
  // Two sources can cause a recount, the championship itself and its hot value; either one is
  // enough.
  if (!force && !Slot(champ.changed) && !Slot(champ.hotChanged)) return;
  SetRedDot(Slot(champ.worshipRedDot), false);
}

// ---- Qualifier records ----

namespace detail_ChampSysFuncs {
// The records are opened first and the flag is read after that wait, so a value that changed
// meanwhile is the one that counts. If the flag is not 1, no request is sent.
platform::Task<> OpenQualifyRecords() {
  if (const auto& open = HomeServices::Get().champ.openQualifyRecord) co_await open();
  // The flag is cleared on the server; the dot goes off with the counter's push.
  if (detail_ChampSysFuncs::RecordFlag() == 1) {
    pbproto::PlayerValueSetRequest req;
    req.type = pbproto::PlayerValueType::PlayerValueRedPoint;
    req.subType = ChampQualifyRecordSysFunc::RecordFlagSubType;
    req.value = 0;
    entry::Send(req);
  }
}
}  // namespace detail_ChampSysFuncs

bool ChampQualifyRecordSysFunc::OnClicked(ui::UIDialog::Args) {
  if (detail_ChampSysFuncs::LockedTap(*this)) return false;
  // Runs detached, so the tap is reported as accepted before the records are open. The coroutine
  // is a free function and keeps no pointer to this handler.
  detail_ChampSysFuncs::OpenQualifyRecords().Forget();
  return true;
}

void ChampQualifyRecordSysFunc::UpdateRedPoint(bool force) {
  if (!IsUnlock()) {
    SetRedDot(false, false);
    return;
  }
  // Only a change of the counters can alter this dot, since the record flag is its sole source.
  if (!force && !entry::CountersChanged()) return;
  SetRedDot(detail_ChampSysFuncs::RecordFlag() == 1, false);
}

// ---- Buttons of the championship screens ----

bool ChampPreviewAwardSysFunc::OnClicked(ui::UIDialog::Args) {
  // The button handlers from here on do not call DefaultSysFunc::OnClicked, so each has to test
  // the lock and show the tip itself.
  if (detail_ChampSysFuncs::LockedTap(*this)) return false;
  entry::OpenByName("ChampAwardPreviewDialog");
  return true;
}

bool ChampShopSysFunc::OnClicked(ui::UIDialog::Args) {
  if (detail_ChampSysFuncs::LockedTap(*this)) return false;
  // The shop is reached through the jump hook rather than by a dialog name. Without a hook nothing
  // opens, yet the tap still counts as handled.
  if (const auto& jump = ui::UIServiceHooks::Get().jump) jump(ShopJumpId);
  return true;
}

bool ChampRecordSysFunc::OnClicked(ui::UIDialog::Args) {
  if (detail_ChampSysFuncs::LockedTap(*this)) return false;
  entry::OpenByName("ChampGuessRecordDialog");
  return true;
}

bool ChampRankSysFunc::OnClicked(ui::UIDialog::Args) {
  if (detail_ChampSysFuncs::LockedTap(*this)) return false;
  // Two pages: the score rank and the bet win-rate rank.
  entry::OpenByName("ChampRankDialog",
                    std::vector<pbproto::RankType>{pbproto::RankType::RankChampScore, pbproto::RankType::RankChampBetWinRate});
  return true;
}

}  // namespace home
