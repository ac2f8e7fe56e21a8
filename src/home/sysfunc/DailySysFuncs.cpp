/*
 * Implements the everyday home entries: quests, mail, friends, season card, master, pets, wall,
 * towers, temple and daily dungeon. Entries that need configuration tables load them in WaitReady.
 * UpdateRedPoint generally returns early unless it is forced or a change is reported, then
 * computes the dot from service slots or player data. A few entries also act on a tap or on
 * opening, handing the dialog its subject once it exists or storing that the player has seen it.
 */
#include "home/sysfunc/DailySysFuncs.h"

#include <string>
#include <utility>
#include <vector>

#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "data/TableManager.h"
#include "data/params/HomeSysfunc.h"
#include "hero/ui/HeroScreenCells.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "home/sysfunc/EntryViews.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallStarDialogs.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/UnlockServices.h"
#include "widget/SharedCells.h"

namespace home {

using entry::Slot;

namespace detail_DailySysFuncs {
// Stops at the first type with a reward to collect; an empty list gives false.
bool AnyReward(std::initializer_list<std::int32_t> types) {
  for (std::int32_t type : types) {
    if (widget::SharedCellServices::HasReward(type, nullptr)) return true;
  }
  return false;
}
// Without an agent nothing counts as changed, so an unforced refresh that relies on this returns
// early.
bool ItemsChanged() {
  core::GameAgent* agent = entry::Agent();
  return agent && agent->Get<item::ItemData>().IsDirty();
}
}  // namespace detail_DailySysFuncs

// ---- Quests and invitations ----

platform::Task<bool> QuestSysFunc::WaitReady() { return entry::LoadReady({"Quest", "AchievementAward", "DailyQuestSeason"}); }

void QuestSysFunc::UpdateRedPoint(bool force) {
  // Counter changes also trigger a refresh here, besides quest changes; the invitation entry below
  // listens to quest changes alone.
  if (!force && !Slot(HomeServices::Get().panels.questsChanged) && !entry::CountersChanged()) return;
  // Daily, daily liveness, weekly, weekly liveness and achievement quests.
  SetRedDot(detail_DailySysFuncs::AnyReward({2, 3, 4, 5, 6}) || Slot(HomeServices::Get().daily.achievementPointAward), false);
}

platform::Task<bool> FriendInviteSysFunc::WaitReady() {
  return entry::LoadReady({"Quest", "AchievementAward", "DailyQuestSeason"});
}

void FriendInviteSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().panels.questsChanged)) return;
  SetRedDot(detail_DailySysFuncs::AnyReward({103, 104}), false);  // new and old invitations
}

platform::Task<bool> ShopSysFunc::WaitReady() { return entry::LoadReady({"ShopItem", "Shop"}); }

// ---- Mail, red packets, friends, help, travel ----

void MailSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.mailChanged)) return;
  SetRedDot(Slot(daily.unreadMail), false);
}

platform::Task<bool> RegionRedPacketSysFunc::WaitReady() { return entry::LoadReady({"RegionRedPacket"}); }

void RegionRedPacketSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().panels.redPacketsChanged)) return;
  // No dot is set here. The refresh serves as the moment to let the service decide about opening
  // the red packet dialog, and an unset slot does nothing.
  if (const auto& open = HomeServices::Get().daily.checkOpenRegionRedPacketDialog) open();
}

void FriendsSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.friendsChanged)) return;
  SetRedDot(Slot(daily.friendsRedDot), false);
}

void HeroFriendFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.talentChanged)) return;
  // One request for help is enough to light the dot; an unset counter leaves it dark.
  SetRedDot(daily.techHelpCount && daily.techHelpCount() >= 1, false);
}

void TravelFunc::UpdateRedPoint(bool force) {
  if (!force && !detail_DailySysFuncs::ItemsChanged()) return;
  core::GameAgent* agent = entry::Agent();
  // Any positive amount of the stamina item lights the dot. A forced refresh without an agent puts
  // it out.
  SetRedDot(agent && item::ItemHelper::GetMoneyNum(*agent, StaminaItem) > 0, false);
}

// ---- Season card and master ----

bool SeasonCardSysFunc::TriggerUnlockCheck() { return Slot(HomeServices::Get().daily.activityTemplateChanged); }

bool SeasonCardSysFunc::CheckUnlock() {
  // The base check goes first, so the card's own condition is only asked once the base conditions
  // hold.
  return DefaultSysFunc::CheckUnlock() && Slot(HomeServices::Get().daily.seasonCardUnlock);
}

void SeasonCardSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  // Either a payment or a month card change is enough to recompute; both must be quiet for the
  // early return.
  if (!force && !Slot(services.welfare.payInfoChanged) && !Slot(services.welfare.monthCardChanged)) return;
  SetRedDot(Slot(services.daily.hadSeasonCardMonthCard), false);
}

bool MasterSlgCampLevelSysFunc::OnClicked(ui::UIDialog::Args) {
  // The unlock is worked out again at the tap, so a state that went stale since the last refresh
  // cannot open the screen. A locked entry shows its tip and reports the tap as refused.
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  // The camp variant of the master screen takes the master type as the other master screens do.
  entry::OpenThen("SlbMasterDialog", {}, [](ui::UIDialog& dialog) {
    // The type can only be passed on once the dialog exists, so it is assigned in the callback. A
    // dialog without this interface is left as it is.
    if (auto* view = dynamic_cast<hero::IIdAssignDialog*>(&dialog)) view->Assign(MasterSlgCampLevel);
  });
  return true;
}

void MasterSlgCampLevelSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.masterChanged)) return;
  // Uses the same master type that the tap assigns to the dialog, so dot and screen speak of the
  // same master.
  SetRedDot(daily.masterCanUpgrade && daily.masterCanUpgrade(MasterSlgCampLevel), false);
}

// ---- Pets and the wall ----

platform::Task<bool> PetSysFunc::WaitReady() {
  return entry::LoadReady({"Pet", "PetSkillLevel", "PetSkillUnlock", "PetSkillAddition"});
}

void PetSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  // Bag and money changes count too, because the dot may depend on what the player owns even when
  // the pet data stays the same.
  if (!force && !Slot(daily.petChanged) && !entry::BagOrMoneyChanged()) return;
  SetRedDot(Slot(daily.petRedDot), false);
}

platform::Task<bool> WallLevelUpSysFunc::WaitReady() { return entry::LoadReady({"WallGrade", "WallLevel"}); }

void WallLevelUpSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.wallChanged) && !entry::BagOrMoneyChanged()) return;
  // Two separate reasons light the dot: the wall can be upgraded, or a skill slot is empty.
  SetRedDot(Slot(daily.wallCanUpgrade) || Slot(daily.wallEmptySkillSlot), false);
}

platform::Task<bool> WallStarUpSysFunc::WaitReady() { return entry::LoadReady({"WallGrade", "WallLevel", "WallSkinStar"}); }

void WallStarUpSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.wallChanged) && !entry::BagOrMoneyChanged()) return;
  SetRedDot(Slot(daily.wallCanActive), false);
}

void WallStarUpSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  // Without a configuration row, or with a row that names no dialog, nothing opens.
  if (!Config() || Config()->Dialog.empty()) return;
  entry::OpenThen(Config()->Dialog, std::move(args), [](ui::UIDialog& dialog) {
    auto* starUp = dynamic_cast<WallStarUpDialog*>(&dialog);
    // The agent is fetched inside the callback, so the wall shown is the current one when the
    // dialog is ready and not the one at the tap. If the agent is gone by then, the dialog gets no
    // wall.
    core::GameAgent* agent = entry::Agent();
    if (starUp && agent) starUp->Assign(WallHelper::CurWallId(*agent));
  });
}

// ---- Modes ----

void TowerSysFunc::UpdateRedPoint(bool force) {
  core::GameAgent* agent = entry::Agent();
  // Even a forced refresh leaves the dot as it was when there is no agent, unlike the travel
  // entry, which puts it out.
  if (!agent) return;
  const HomeServices::Welfare& welfare = HomeServices::Get().welfare;
  if (!force && !agent->Get<modes::TowerData>().IsDirty() && !Slot(welfare.monthCardChanged)) return;
  // An unset slot counts as no card reward. The dot lights for this reward or for one from the
  // tower itself, so month card changes must pass the test above as well.
  const bool card = welfare.hadRewardMonthCard && welfare.hadRewardMonthCard(config::ClientParameterTable::MonthTowerCardGoodId);
  SetRedDot(modes::TowerHelper::CanAward() || card, false);
}

platform::Task<bool> BabelTowerSysFunc::WaitReady() { return entry::LoadReady({"BabelTower"}); }

void BabelTowerSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  DefaultSysFunc::OnOpenDialog(std::move(args));
  // Opening the screen silences the floor dot until the next day.
  player::UserLocalStorageHelper::SetInt("BabelTowerRedPoint", 0, core::DataValidityType::Permanent);
  // The two keys differ in lifetime: the permanent one is set to 0 and stays so until written
  // again, while this one lapses with the day.
  player::UserLocalStorageHelper::SetInt("BabelTowerPassedRedPoint", 1, core::DataValidityType::Today);
  // The change is marked and the dot recomputed only after both values are stored, so neither
  // works from the old ones. The refresh is forced to get past the change test.
  if (const auto& mark = HomeServices::Get().daily.markBabelTowerChanged) mark();
  UpdateRedPoint(true);
}

void BabelTowerSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.babelTowerChanged)) return;
  SetRedDot(Slot(daily.babelTowerRedPoint), false);
}

platform::Task<bool> TempleSysFunc::WaitReady() { return entry::LoadReady({"Temple"}); }

void TempleSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  // The temple dot draws on three sources, its own data, quests and month cards, and returns early
  // only if none of them changed.
  if (!force && !Slot(services.daily.templeChanged) && !Slot(services.panels.questsChanged) &&
      !Slot(services.welfare.monthCardChanged))
    return;
  SetRedDot(Slot(services.daily.templeRedPoint), false);
}

platform::Task<bool> TempleElementSysFunc::WaitReady() { return entry::LoadReady({"Temple"}); }

namespace detail_DailySysFuncs {
// The names are taken by value because the coroutine keeps its own copy of its parameters. A
// reference to the caller's temporary list could dangle once the task suspends.
platform::Task<bool> WarmUpDungeons(std::vector<std::string> names) {
  co_await data::TableManager::Instance().LoadTables(names);
  // The warm-up runs after the tables have been awaited. The entry reports ready whether or not a
  // warm-up is installed.
  if (const auto& warmup = HomeServices::Get().daily.dungeonWarmup) warmup();
  co_return true;
}
}  // namespace detail_DailySysFuncs

platform::Task<bool> DailyDungeonSysFunc::WaitReady() { return detail_DailySysFuncs::WarmUpDungeons({"DailySection"}); }

void DailyDungeonSysFunc::UpdateRedPoint(bool force) {
  // This stands before the change test, so the guide group is set on each refresh, forced or not,
  // as long as the entry is unlocked and the dialog check for MainDialog passes.
  if (CheckUnlock() && ui::UIHelper::ContainsDialog("MainDialog", true)) unlock::UnlockServices::Get().SetGuideGroup(GuideGroup);
  const HomeServices::Daily& daily = HomeServices::Get().daily;
  if (!force && !Slot(daily.dungeonChanged)) return;
  // The early return above skips only this dot, not the guide group.
  SetRedDot(Slot(daily.dungeonToSweepOrChallenge), false);
}

}  // namespace home
