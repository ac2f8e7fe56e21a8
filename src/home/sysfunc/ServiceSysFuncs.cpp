/*
 * Handles taps, unlock tests and red dots for the march-team buttons, the housekeeper entries, VIP
 * service, message subscription, sign-in, the game club and the platform side bar. The state lives
 * mostly elsewhere: in callbacks of HomeServices and RedDotSources, in counters and in marks kept
 * in local storage. The march-team buttons test their lock again at the tap, and two of them turn
 * the selected team into a camp through SelectedCoachCamp. Where a tap or refresh writes a mark,
 * it does so before the step that may read it.
 */
#include "home/sysfunc/ServiceSysFuncs.h"

#include <string>
#include <vector>

#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/HomeHousekeeper.h"
#include "data/params/HomeSysfunc.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "home/sysfunc/EntryViews.h"
#include "item/RedDotHelper.h"
#include "net/messages/playervalue.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SharedCells.h"
#include "worldmap/model/SlgData.h"

namespace home {

using entry::Slot;

// ---- March-team buttons ----

std::optional<std::int32_t> SelectedCoachCamp(const char* who) {
  const HomeServices::MarchTeam& team = HomeServices::Get().marchTeam;
  const std::vector<std::int32_t> camps = team.coachCamps ? team.coachCamps() : std::vector<std::int32_t>{};
  // The team number is an index into the unlocked camps, and no selection counts as team 0. With
  // camps {3, 5}, no selection gives 3, team 1 gives 5, and team 2 is logged and gives nothing.
  const std::int32_t index = team.selectedTeam ? team.selectedTeam().value_or(0) : 0;
  // An empty camp list fails here even for team 0, so the access at the end stays inside the list.
  if (index < 0 || static_cast<std::size_t>(index) >= camps.size()) {
    core::Log::Error(std::string("[") + who + "] the selected team " + std::to_string(index) + " has no unlocked coach camp (" +
                     std::to_string(camps.size()) + " unlocked)");
    return std::nullopt;
  }
  return camps[static_cast<std::size_t>(index)];
}

platform::Task<bool> SlbGroupCoachSysFunc::WaitReady() { return entry::LoadReady({"Camp", "Shop"}); }

bool SlbGroupCoachSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  const std::optional<std::int32_t> camp = SelectedCoachCamp("SlbGroupCoachSysFunc");
  if (!camp) return false;
  entry::OpenByName("SlgBuildingCoachDialog", *camp);
  return true;
}

bool SlbGroupReplenishSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  const HomeServices::MarchTeam& team = HomeServices::Get().marchTeam;
  const std::optional<std::int32_t> camp = SelectedCoachCamp("SlbGroupReplenishSysFunc");
  if (!camp) return false;
  // A selection without a value means that no team screen is open. SelectedCoachCamp has then
  // fallen back to team 0, so replenishing still goes ahead for the first camp, but no heroes are
  // filled in.
  const bool screenOpen = team.selectedTeam && team.selectedTeam().has_value();
  if (screenOpen && team.fillHerosIfEmpty) team.fillHerosIfEmpty();
  // The tap reports what the callback returns; without a callback it counts as not handled.
  return team.replenish && team.replenish(*camp);
}

bool SlbGroupPresetSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  entry::OpenThen("SlgGatePresetDialog", {}, [](ui::UIDialog& dialog) {
    // Show needs the opened dialog, so it is passed along as a callback. A dialog that does not
    // implement the view interface is left as it is.
    if (auto* view = dynamic_cast<IGatePresetView*>(&dialog)) view->Show(PresetPlan);
  });
  return true;
}

// ---- Housekeeper ----

bool HouseKeeper6SysFunc::OnClicked(ui::UIDialog::Args) {
  // The caller's argument is dropped and replaced by the configured goods id, so the entry opens
  // for the same goods wherever the tap came from.
  return DefaultSysFunc::OnClicked(config::ClientParameterTable::HouseKeeperPayStoreGoodId1);
}

bool HouseKeeper98SysFunc::OnClicked(ui::UIDialog::Args) {
  return DefaultSysFunc::OnClicked(config::ClientParameterTable::HouseKeeperPayStoreGoodId2);
}

bool HouseKeeperEntranceSysFunc::CheckUnlock() {
  core::GameAgent* agent = entry::Agent();
  if (!agent) return false;
  auto coach = agent->Get<worldmap::SlgData>().CoachStore.GetElement(1);
  // The element is checked for null before use, and the entry needs both this coach to be unlocked
  // and its own row's conditions to hold.
  return coach && coach->IsUnLock() && DefaultSysFunc::CheckUnlock();
}

// ---- VIP customer service ----

bool VIPServiceSysFunc::TriggerUnlockCheck() { return Slot(HomeServices::Get().pay.totalChanged) || entry::CountersChanged(); }

bool VIPServiceSysFunc::CheckUnlock() {
  if (!DefaultSysFunc::CheckUnlock()) return false;
  const auto& totalPay = item::RedDotSources::Get().totalPay;
  const std::optional<item::TotalPayRecord> record = totalPay ? totalPay() : std::nullopt;
  // A player without a pay record stays locked. The threshold itself is enough: if it were 100, a
  // count of 100 would pass and 99 would not.
  if (!record || record->TotalPayCount < config::ClientParameterTable::VIPServicePayCount) return false;
  // Any count other than zero means the code has been awarded, which closes the entry again.
  return entry::Counter(pbproto::PlayerValueType::PlayerValueActivationCodeAwarded,
                        config::ClientParameterTable::VIPServiceActiveCodeID) == 0;
}

// The dot is the unlock state itself. The force flag is ignored, so the state is worked out on
// each call.
void VIPServiceSysFunc::UpdateRedPoint(bool) { SetRedDot(CheckUnlock(), false); }

// ---- Message subscription ----

void MessageSubSysFunc::UpdateRedPoint(bool force) {
  // Sets no dot: the first forced refresh is used to tap the entry once on the player's behalf,
  // and unforced refreshes do nothing.
  if (!force || !Config()) return;
  const std::string key = Config()->Name;
  if (player::UserLocalStorageHelper::GetInt(key, 0) != 0) return;
  // Stored before the tap, so a refresh set off by the tap finds the mark and returns instead of
  // tapping again.
  player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Permanent);
  OnClicked({});
}

// ---- Seven-day sign-in ----

platform::Task<bool> Day7SignInSysFunc::WaitReady() { return entry::LoadReady({"SignIn"}); }

bool Day7SignInSysFunc::CheckUnlock() {
  if (!DefaultSysFunc::CheckUnlock()) return false;
  const auto& signIn = item::RedDotSources::Get().signIn;
  constexpr std::int32_t kSignInAwardSeven = 1;
  const std::optional<item::SignInRecord> record = signIn ? signIn(kSignInAwardSeven) : std::nullopt;
  // Six draws keep the entry open and the seventh locks it; without a sign-in record it is locked
  // as well.
  return record && record->DrawList.size() < 7;
}

void Day7SignInSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().pay.signInChanged)) return;
  SetRedDot(item::RedDotHelper::CheckDay7SignInRedDot(), false);
}

// ---- Housekeeper skins ----

platform::Task<bool> HouseKeeperSkinSysFunc::WaitReady() { return entry::LoadReady({"HousekeeperSkinStar", "HousekeeperSkin"}); }

void HouseKeeperSkinSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::HouseKeeper& keeper = HomeServices::Get().houseKeeper;
  if (!force && !Slot(keeper.skinChanged) && !entry::BagOrMoneyChanged()) return;
  SetRedDot(Slot(keeper.haveSkinCanUp), false);
}

// ---- Game club ----

void GameClubSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().panels.questsChanged) && !entry::CountersChanged()) return;
  constexpr std::int32_t kGameClubMain = 7, kGameClubDaily = 8;
  // One reason is enough, and a missing mark reads as 0. The entry is therefore dotted until the
  // mark is stored, even with no quest reward waiting; afterwards only the two quest types count.
  const bool red = widget::SharedCellServices::HasReward(kGameClubMain, nullptr) ||
                   widget::SharedCellServices::HasReward(kGameClubDaily, nullptr) ||
                   player::UserLocalStorageHelper::GetInt(Key, 0) == 0;
  SetRedDot(red, false);
}

// ---- Platform entries ----

platform::Task<bool> TikTokSideSysFunc::WaitReady() { return entry::LoadReady({"Quest", "DailyQuestSeason"}); }

bool TikTokSideSysFunc::CheckUnlock() {
  if (!DefaultSysFunc::CheckUnlock()) return false;
  // Locked once every quest of the sub type is claimed (a sub type without quests counts as claimed).
  const HomeServices::Panels& quests = HomeServices::Get().panels;
  // Without the callback the entry stays locked, since nothing can tell whether quests are left.
  return quests.questsAllAwarded && !quests.questsAllAwarded(SubType());
}

void TikTokSideSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Panels& quests = HomeServices::Get().panels;
  if (!force && !Slot(quests.questsChanged)) return;
  // The two missing callbacks are read differently: this one counts as nothing finished, the
  // reward one as no reward. With neither present, an entry not yet tapped is still dotted.
  const bool noFinish = !quests.questsNoneFinished || quests.questsNoneFinished(SubType());
  const bool hasReward = quests.questsHaveReward && quests.questsHaveReward(SubType());
  const std::string key = Config() ? Config()->Name : std::string();
  // The mark silences only the new-player reason. With mark 0 and nothing finished the dot is on;
  // with mark 1 it is on only while a reward waits.
  SetRedDot((player::UserLocalStorageHelper::GetInt(key, 0) < 1 && noFinish) || hasReward, false);
}

bool TikTokSideSysFunc::OnClicked(ui::UIDialog::Args arg) {
  // Must come before the refresh, which reads this mark; in the other order the new-player dot
  // would stay on after the tap. It is stored whether or not the entry is unlocked.
  if (Config()) player::UserLocalStorageHelper::SetInt(Config()->Name, 1, core::DataValidityType::Permanent);
  UpdateRedPoint(true);
  return DefaultSysFunc::OnClicked(std::move(arg));
}

}  // namespace home
