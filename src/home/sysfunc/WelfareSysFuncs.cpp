/*
 * Decides unlocking, dots and taps for the gift, pass, reward, quest, chat and card entries.
 * WaitReady loads the tables where an entry needs them, CheckUnlock adds conditions to the base
 * test or replaces it, and UpdateRedPoint mostly recomputes the dot when forced or when a change
 * signal is up. The pop-up gift uses its refresh for a countdown in its name instead, and two
 * entries re-test the unlock before a tap opens their dialog. Data comes through HomeServices and
 * RedDotSources hooks, and an unset hook usually means nothing to show.
 */
#include "home/sysfunc/WelfareSysFuncs.h"

#include <algorithm>

#include "config/BattlePassTable.h"
#include "config/BuildingTable.h"
#include "config/SystemUnlock.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/Commerce2.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/Game.h"
#include "data/params/HomeBuilding.h"
#include "data/params/HomeSysfunc.h"
#include "home/CommunityDialog.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "home/sysfunc/EntryViews.h"
#include "item/ItemData.h"
#include "item/RedDotHelper.h"
#include "net/messages/enums.pb.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/UnlockServices.h"

namespace home {

using entry::Slot;

// ---- Pop-up gift ----

platform::Task<bool> PopGiftSysFunc::WaitReady() { return entry::LoadReady({"PopGift"}); }

// A change of the gifts asks for a new unlock test, since one may have arrived or gone.
bool PopGiftSysFunc::TriggerUnlockCheck() { return Slot(HomeServices::Get().gifts.changed); }

// A time of 0 or less counts as no gift. UpdateRedPoint relies on this test for more than the
// lock: a true result also proves that the giftMinTime hook is set.
bool PopGiftSysFunc::CheckUnlock() {
  const auto& minTime = HomeServices::Get().gifts.giftMinTime;
  return DefaultSysFunc::CheckUnlock() && minTime && minTime() > 0;
}

std::string PopGiftSysFunc::FormatRemaining(std::int64_t seconds) {
  // The end may already have passed when the name is refreshed; the countdown then stands at zero
  // instead of going negative.
  seconds = std::max<std::int64_t>(seconds, 0);
  constexpr std::int64_t kDay = 86400;
  if (seconds < kDay) {
    return core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(seconds),
                                             config::ClientParameterTable::FormatTimeHourMinuteSecond);
  }
  // The hours field of a time of day would wrap at 24: a gift lasting longer shows its full hours.
  std::string hours = std::to_string(seconds / 3600);
  if (hours.size() < 2) hours.insert(0, "0");
  // Only the rest below one hour goes through the formatter. For 90061 seconds the hours are 25
  // and the rest is 61 seconds, which gives 25:01:01. The backslash makes the colon a literal
  // character of the time format.
  return hours + ":" + core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(seconds % 3600), "mm\\:ss");
}

void PopGiftSysFunc::UpdateRedPoint(bool) {
  // A locked entry keeps its last name. Past this line giftMinTime can be called without a test of
  // its own.
  if (!CheckUnlock()) return;
  _endTime = HomeServices::Get().gifts.giftMinTime();
  // Runs at every refresh whatever the force flag says, because the remaining time changes without
  // any signal. No dot is set here.
  SetName(FormatRemaining(_endTime - entry::Now()));
}

// ---- Thousand-draw track ----

platform::Task<bool> KiloRakedSysFunc::WaitReady() { return entry::LoadReady({"BattlePass"}); }

// Open before season 2 while the last reward of the track is not in state 2. The base test, the
// season and the existence of rows are settled first, because the last row is read without a
// further check.
bool KiloRakedSysFunc::CheckUnlock() {
  if (!DefaultSysFunc::CheckUnlock()) return false;
  core::GameAgent* agent = entry::Agent();
  if (!agent || agent->Get<player::PlayerData>().info.seasonID >= 2) return false;
  constexpr auto kThousandDraw = static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassThousandDraw);
  const auto& ids = config::BattlePassTable::Instance().GetListIdByType(kThousandDraw);
  // The decltype expression merely names the row list's type, to give an empty list when no pass
  // id exists; front() must not be called on an empty id list.
  const auto rows =
      ids.empty() ? decltype(config::BattlePassTable::Instance().Get(0)){} : config::BattlePassTable::Instance().Get(ids.front());
  if (rows.empty()) {
    // Without a track there is no last reward to wait for: nothing to show.
    if (!loggedNoPass_) core::Log::Error("[KiloRakedSysFunc] no thousand-draw pass rows: the entry stays locked");
    // Remembered because the unlock test can run many times, and the error should be logged once
    // per handler.
    loggedNoPass_ = true;
    return false;
  }
  const config::BattlePass* last = rows.back();
  const auto& state = item::RedDotSources::Get().passRewardState;
  // State 2 of the last row is what locks the entry, so any other state keeps it open even if
  // earlier rows are finished. With no state hook the entry stays open.
  return !state || state(last->ID, last->Index, last->Value, kThousandDraw) != 2;
}

void KiloRakedSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Passes& passes = HomeServices::Get().passes;
  // The chapter and the tower count as signals besides the passes, so the dot is also recomputed
  // when the player advances there.
  if (!force && !unlock::UnlockServices::Get().ChapterChanged() && !Slot(passes.changed) && !Slot(passes.towerChanged)) return;
  core::GameAgent* agent = entry::Agent();
  SetRedDot(agent && item::RedDotHelper::CheckKiolRedDot(*agent), false);
}

// ---- Building time reward ----

platform::Task<bool> BuildingTimeRewardSysFunc::WaitReady() { return entry::LoadReady({"Building"}); }

bool BuildingTimeRewardSysFunc::CheckUnlock() {
  // The row only gates the configuration load; once loaded the research building decides.
  const auto& hasRecord = HomeServices::Get().buildings.hasRecord;
  // The base test is left out on purpose of the rule above: an existing record of the building is
  // enough, and an unset hook means locked.
  return hasRecord && hasRecord(config::BuildingTable::Instance().TechBuildingId);
}

// Uses the condition itself as the trigger instead of a change signal, so a new test is asked for
// as soon as the building has its record.
bool BuildingTimeRewardSysFunc::TriggerUnlockCheck() { return CheckUnlock(); }

void BuildingTimeRewardSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().buildings.changed)) return;
  SetRedDot(Slot(HomeServices::Get().buildingBox.hadFullTime), false);
}

bool BuildingTimeRewardSysFunc::OnClicked(ui::UIDialog::Args) {
  // Tested again at the tap, since the button may still be on screen while the condition fails;
  // the player then gets the lock tip and the tap reports false.
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  // The page is chosen in the callback because the dialog does not exist before it opens. A dialog
  // that does not implement the view interface gives a null cast and is left as it opened.
  entry::OpenThen("TrainingDialog", {}, [](ui::UIDialog& dialog) {
    if (auto* view = dynamic_cast<ITrainingDialogView*>(&dialog)) view->Assign(ShowTypeBuilding);
  });
  return true;
}

// ---- Building pass ----

platform::Task<bool> BuildingPassCardSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }

void BuildingPassCardSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  // The bag and money are watched along with passes and buildings, so a change in any of them
  // recomputes the free-item test.
  if (!force && !Slot(services.passes.changed) && !Slot(services.buildings.changed) && !entry::BagOrMoneyChanged()) return;
  const auto& free = services.passes.hadFreeItem;
  SetRedDot(free && free(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassBuilding)), false);
}

bool BuildingPassCardSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  // Opens the shared pass dialog and then points it at the building pass through the same kind of
  // checked cast as the training dialog.
  entry::OpenThen("BattlePassComponent", {}, [](ui::UIDialog& dialog) {
    if (auto* view = dynamic_cast<IBattlePassView*>(&dialog)) view->Assign(pbproto::BattlePassType::BattlePassBuilding);
  });
  return true;
}

// ---- Welfare hub ----

platform::Task<bool> BonusSysFunc::WaitReady() { return entry::LoadReady({"BattlePass", "SignIn", "TotalPay"}); }

void BonusSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  // Gathers the signals of the sources tested below: sign-in, passes, payments, counters and the
  // season total. A new condition for the dot needs its signal here too, or the dot would stay
  // stale until a forced refresh.
  const bool changed = Slot(services.pay.signInChanged) || Slot(services.passes.changed) ||
                       Slot(services.welfare.payInfoChanged) || entry::CountersChanged() || Slot(services.pay.totalChanged) ||
                       Slot(services.welfare.totalSeasonChanged);
  if (!force && !changed) return;
  core::GameAgent* agent = entry::Agent();
  // Without an agent the dot keeps its last value; the thousand-draw entry clears it in that case.
  if (!agent) return;
  using item::RedDotHelper;
  // One waiting reward in any of these sources is enough, and the later ones are not asked once
  // one is found.
  const bool red = RedDotHelper::CheckKiolRedDot(*agent) || RedDotHelper::CheckSignHighInRedDot(*agent, 2, 5) ||
                   RedDotHelper::CheckTotalPayRedDot(*agent, static_cast<std::int32_t>(pbproto::PayTotalType::PayTotalDay)) ||
                   RedDotHelper::CheckTotalPayRedDot(*agent, static_cast<std::int32_t>(pbproto::PayTotalType::PayTotalTotal)) ||
                   RedDotHelper::CheckTotalPaySeasonRedDot(*agent);
  SetRedDot(red, false);
}

// ---- Daily offers ----

bool DailyOfferSysFunc::CheckUnlock() { return DefaultSysFunc::CheckUnlock() && item::RedDotHelper::CheckALLDailyOfferRedDot(); }

void DailyOfferSysFunc::UpdateRedPoint(bool force) {
  // Payments are the one signal here, so anything else reaches the dot only through a forced
  // refresh.
  if (!force && !Slot(HomeServices::Get().welfare.payInfoChanged)) return;
  SetRedDot(item::RedDotHelper::CheckDailyOfferRedDot(), false);
}

// ---- Online rewards ----

platform::Task<bool> OnlineRewardsSysFunc::WaitReady() { return entry::LoadReady({"OnlineAward"}); }

bool OnlineRewardsSysFunc::CheckUnlock() {
  core::GameAgent* agent = entry::Agent();
  return DefaultSysFunc::CheckUnlock() && agent && OnlineRewardHelper::CanShowOnlineAward(*agent);
}

// Ignores the force flag and recomputes at every call, so no change signal is needed. Without an
// agent the dot is cleared.
void OnlineRewardsSysFunc::UpdateRedPoint(bool) {
  core::GameAgent* agent = entry::Agent();
  SetRedDot(agent && item::RedDotHelper::CheckOnlineRewardsRedDot(*agent), false);
}

// ---- Seven-day quests ----

platform::Task<bool> SevenQuestSysFunc::WaitReady() {
  return entry::LoadReady({"Quest", "SevenDayQuest", "SevenDayAward", "Consume"});
}

bool SevenQuestSysFunc::CheckUnlock() {
  if (!DefaultSysFunc::CheckUnlock()) return false;
  const auto& expire = HomeServices::Get().welfare.day7QuestExpireTime;
  // An unset hook and a quest round without an end time both give no value, which locks the entry.
  const std::optional<std::int64_t> end = expire ? expire() : std::nullopt;
  // The end itself is excluded: with an end of 1000 the entry is open at 999 and locked at 1000.
  return end && entry::Now() < *end;
}

void SevenQuestSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  // Quests, counters and the seven-day data each can change what is claimable, so one of them is
  // enough to go on.
  if (!force && !Slot(services.panels.questsChanged) && !entry::CountersChanged() && !Slot(services.welfare.day7QuestChanged))
    return;
  SetRedDot(item::RedDotHelper::CheckDay7QuestRedDot(), false);
}

// ---- Chat ----

void ChatSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Welfare& welfare = HomeServices::Get().welfare;
  // The chat signal has to be up for a new look at the messages; otherwise the dot stays as it is.
  if (!force && !Slot(welfare.chatChanged)) return;
  SetRedDot(Slot(welfare.hadAllNewMessage), false);
}

// ---- Privilege cards ----

namespace detail_WelfareSysFuncs {
// The card's dot: recomputed when forced or the month cards changed.
void MonthCardDot(unlock::DefaultSysFunc& handler, bool force, const std::string& goodsId) {
  const HomeServices::Welfare& welfare = HomeServices::Get().welfare;
  if (!force && !Slot(welfare.monthCardChanged)) return;
  // The goods id selects the card, so the four entries below share this code and differ in the id
  // they pass. An unset hook clears the dot.
  handler.SetRedDot(welfare.hadRewardMonthCard && welfare.hadRewardMonthCard(goodsId), false);
}
}  // namespace detail_WelfareSysFuncs

platform::Task<bool> TowerVipSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }
void TowerVipSysFunc::UpdateRedPoint(bool force) {
  detail_WelfareSysFuncs::MonthCardDot(*this, force, config::ClientParameterTable::MonthTowerCardGoodId);
}
platform::Task<bool> TemplePrivilegeSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }
void TemplePrivilegeSysFunc::UpdateRedPoint(bool force) {
  detail_WelfareSysFuncs::MonthCardDot(*this, force, config::ClientParameterTable::MonthTempleCardGoodId);
}
platform::Task<bool> BuildingVIPCardSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }
void BuildingVIPCardSysFunc::UpdateRedPoint(bool force) {
  detail_WelfareSysFuncs::MonthCardDot(*this, force, config::ClientParameterTable::MonthBuildingCardGoodId);
}
platform::Task<bool> BattleVIPCardSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }
void BattleVIPCardSysFunc::UpdateRedPoint(bool force) {
  // The change signal names no card, so a change of one card makes this dot and those of the other
  // three be recomputed, each for its own goods id.
  detail_WelfareSysFuncs::MonthCardDot(*this, force, config::ClientParameterTable::MonthBattleCardGoodId);
}

}  // namespace home
