/*
 * Decides when the clan and union entries are unlocked and when their dots light, reading nearly
 * everything through the slots of HomeServices::clan. A dot refresh that is not forced usually
 * asks a change slot first and returns early if nothing moved, then works the dot out afresh. The
 * battle entry and its personal and rank pages share helpers that combine clan membership with the
 * state of the battle week. The management buttons are one template that only asks for a
 * permission number.
 */
#include "home/sysfunc/ClanSysFuncs.h"

#include <optional>

#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "player/PlayerData.h"
#include "unlock/DefaultSysFunc.h"

namespace home {

using entry::Slot;

namespace detail_ClanSysFuncs {

// Other values mean started but not in battle: with 3 the rank page stays open while the personal
// page closes.
constexpr std::int32_t kNoStart = 1;
constexpr std::int32_t kBattle = 2;

// An installed slot decides alone. Otherwise a non-empty clan id in the player data counts as
// membership, and without an agent the answer is no.
bool HadClan() {
  const HomeServices::Clan& clan = HomeServices::Get().clan;
  if (clan.hadClan) return clan.hadClan();
  core::GameAgent* agent = entry::Agent();
  return agent && !agent->Get<player::PlayerData>().GetClanUID().empty();
}

// An unset slot reads as not started, which keeps the personal and rank pages locked.
std::int32_t BattleState() {
  const auto& state = HomeServices::Get().clan.battleState;
  return state ? state() : kNoStart;
}

// In the battle week, a personal contribution box of today waits.
bool PersonDot() { return HadClan() && BattleState() == kBattle && Slot(HomeServices::Get().clan.showGetPersonReddot); }

}  // namespace detail_ClanSysFuncs

// ---- Clan battle ----

platform::Task<bool> ClanBattleSysFunc::WaitReady() { return entry::LoadReady({"ClanBattlePersonAward"}); }

bool ClanBattleSysFunc::TriggerUnlockCheck() { return Slot(HomeServices::Get().clan.battleChanged); }

bool ClanBattleSysFunc::CheckUnlock() {
  const auto& startOf = HomeServices::Get().clan.battleStartTime;
  // An unset slot, an empty result and a start of 0 all mean no battle and lock the entry. A start
  // equal to the current second already passes, and only then does the base check have its say.
  const std::optional<std::int64_t> start = startOf ? startOf() : std::nullopt;
  if (!start || *start == 0 || core::GameTime::UnixTimeSeconds() < *start) return false;
  return DefaultSysFunc::CheckUnlock();
}

void ClanBattleSysFunc::UpdateRedPoint(bool force) {
  // This comes before the change test, so a locked entry drops its dot even on a refresh that is
  // not forced.
  if (!IsUnlock()) {
    SetRedDot(false, false);
    return;
  }
  if (!force && !Slot(HomeServices::Get().clan.battleChanged)) return;
  SetRedDot(detail_ClanSysFuncs::PersonDot() || Slot(HomeServices::Get().clan.showYesterdayRedDot), false);
}

void ClanBattleMainSysFunc::UpdateRedPoint(bool force) {
  // Nothing lights this dot; a forced refresh puts it out and other refreshes leave it alone.
  if (force) SetRedDot(false, false);
}

platform::Task<bool> ClanBattlePersonSysFunc::WaitReady() { return entry::LoadReady({"ClanBattlePersonAward"}); }

bool ClanBattlePersonSysFunc::CheckUnlock() {
  // The base check is not called, so membership and the week decide alone.
  return detail_ClanSysFuncs::HadClan() && detail_ClanSysFuncs::BattleState() == detail_ClanSysFuncs::kBattle;
}

void ClanBattlePersonSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().clan.battleChanged)) return;
  SetRedDot(detail_ClanSysFuncs::PersonDot(), false);
}

bool ClanBattleRankSysFunc::CheckUnlock() {
  return detail_ClanSysFuncs::HadClan() && detail_ClanSysFuncs::BattleState() != detail_ClanSysFuncs::kNoStart;
}

void ClanBattleRankSysFunc::UpdateRedPoint(bool force) {
  if (force) SetRedDot(false, false);
}

// ---- Clan boss and information ----

void ClanBossSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Clan& clan = HomeServices::Get().clan;
  if (!force && !Slot(clan.bossChanged)) return;
  // The line-up is only asked about when there is neither a free challenge nor an award, since
  // either one settles the dot.
  if (Slot(clan.bossHasFreeChallengeTimes) || Slot(clan.bossHasAwardToReceive)) {
    SetRedDot(true, false);
    return;
  }
  SetRedDot(Slot(clan.bossPlanWanted), false);
}

void ClanInfoSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Clan& clan = HomeServices::Get().clan;
  if (!force && !Slot(clan.clanDataChanged)) return;
  SetRedDot(Slot(clan.hadJoin), false);
}

// ---- Management buttons ----

template <bool Union, std::int32_t Permission>
bool PermissionSysFunc<Union, Permission>::CheckUnlock() {
  const HomeServices::Clan& clan = HomeServices::Get().clan;
  // The union branch does not look at the home clan, and an unset slot refuses the permission.
  if (Union) return clan.unionMeHadPermission && clan.unionMeHadPermission(Permission);
  // ClanHelper.MeHadPermission: a clan, and its title lists the permission.
  return detail_ClanSysFuncs::HadClan() && clan.meHadPermission && clan.meHadPermission(Permission);
}

// The header only declares CheckUnlock, so each pair used by a button class there must be
// instantiated here. A new pair without its line fails to link.
template class PermissionSysFunc<false, 1>;
template class PermissionSysFunc<false, 4>;
template class PermissionSysFunc<false, 5>;
template class PermissionSysFunc<false, 6>;
template class PermissionSysFunc<false, 9>;
template class PermissionSysFunc<true, 1>;
template class PermissionSysFunc<true, 4>;
template class PermissionSysFunc<true, 5>;
template class PermissionSysFunc<true, 6>;

}  // namespace home
