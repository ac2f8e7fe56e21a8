/*
 * Decides when the rank entries are unlocked, and when the rank, halidom, relic, companion and
 * camp skin entries carry a red dot. The handlers read callbacks from HomeServices, and an
 * unforced UpdateRedPoint leaves the dot alone unless a change signal it watches is raised. For
 * the ranks, the row's first Param picks an activity group, and both the unlock and the dot walk
 * the activity list for that group. The halidom dot also depends on a stored mark, which a tap
 * writes before it refreshes the dot.
 */
#include "home/sysfunc/RankSysFuncs.h"

#include "config/ActivityTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/HomeSysfunc.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/SharedCells.h"

namespace home {

using entry::Slot;

namespace detail_RankSysFuncs {
constexpr std::int32_t kQuestActivity = 11;
}

// ---- Seven-day, season and city ranks ----

platform::Task<bool> SevenRankSysFunc::WaitReady() { return entry::LoadReady({"Activity", "SevenRankGift"}); }

std::optional<std::int32_t> SevenRankSysFunc::Group() {
  if (Config() && !Config()->Param.empty()) return Config()->Param.front();
  // The unlock test is repeated while the game runs, so this flag keeps one bad row from filling
  // the log. It belongs to the handler object, so a new handler reports again.
  if (!loggedNoParam_) {
    core::Log::Error("[SevenRankSysFunc] " + (Config() ? Config()->Name : std::string("?")) +
                     ": the row has no Param naming its activity group; the entry stays locked");
  }
  loggedNoParam_ = true;
  return std::nullopt;
}

const config::Activity* SevenRankSysFunc::FindOpenActivity(std::int32_t group) const {
  const auto& infos = HomeServices::Get().activities.infos;
  if (!infos) return nullptr;
  const std::int64_t now = entry::Now();
  for (const HomeServices::ActivityRecord& info : infos()) {
    const config::Activity* row = config::ActivityTable::Instance().Get(info.ID);
    if (!row) continue;  // an activity without a row is skipped, the search goes on
    // The closing time must lie strictly ahead: with ClosedTime 1000 the activity matches at 999
    // and no longer at 1000. The first match ends the search, so the list's order decides between
    // several open activities of a group.
    if (row->GroupId == group && info.ClosedTime > now) return row;
  }
  return nullptr;
}

bool SevenRankSysFunc::CheckUnlock() {
  // Asked first and combined last, so the base check runs on each call, even when no group or
  // activity is found.
  const bool base = CheckUnlockBase();
  const std::optional<std::int32_t> group = Group();
  if (!group) return false;
  const config::Activity* activity = FindOpenActivity(*group);
  // The season is tested on the one activity found and is not a search filter. If a season 2
  // activity stands before a season 1 activity, the seven-day rank stays locked and the season
  // rank opens.
  return activity && SeasonFits(activity->Season) && base;
}

void SevenRankSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  const bool changed = Slot(services.activities.ranksChanged) || entry::ProfileChanged() || Slot(services.activities.changed) ||
                       Slot(services.panels.questsChanged) || entry::CountersChanged();
  if (!force && !changed) return;
  const std::optional<std::int32_t> group = Group();
  // Without a group there is nothing to ask the sources about, so a dot from earlier is cleared.
  if (!group) {
    SetRedDot(false, false);
    return;
  }
  bool red = false;
  if (services.activities.infos) {
    const std::int64_t now = entry::Now();
    const auto& hasReward = widget::SharedCellServices::Get().hasReward;
    // Unlike the unlock search, this does not stop at the first open activity: one with claimable
    // quests further down the list is enough for the dot, whatever its season.
    for (const HomeServices::ActivityRecord& info : services.activities.infos()) {
      const config::Activity* row = config::ActivityTable::Instance().Get(info.ID);
      if (!row || row->GroupId != *group) continue;
      // The quests count after the start and up to and including the closing second. With
      // StartTime 100 and ClosedTime 200 that is 101 to 200.
      if (info.StartTime < now && info.ClosedTime >= now && hasReward &&
          hasReward(detail_RankSysFuncs::kQuestActivity, &row->QuestList)) {
        red = true;
        break;
      }
    }
  }
  // Draws and gifts are asked only while the dot is still off. They get the group and no activity,
  // so they can light the dot even if no activity passed the time test above.
  if (!red && services.activities.drawRed) red = services.activities.drawRed(*group);
  if (!red && services.activities.allGiftRed) red = services.activities.allGiftRed(*group);
  SetRedDot(red, false);
}

// ---- Halidoms ----

namespace detail_RankSysFuncs {
bool HalidomUnlocked() { return unlock::SystemUnlockHelper::CheckUnlock(entry::Agent(), config::SystemUnlockID::Halidom, false); }

// The one-time marker: counts as set while halidoms are locked.
bool HalidomMarkSet() {
  // Reporting the mark as set keeps the first-tap reason away from a locked entry; its dot then
  // rests on halidomRedDot alone.
  if (!detail_RankSysFuncs::HalidomUnlocked()) return true;
  return player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::HalidomSpecialRedDot, 0) != 0;
}
}  // namespace detail_RankSysFuncs

platform::Task<bool> HalidomSysFunc::WaitReady() {
  return entry::LoadReady({"HalidomLevel", "HalidomUnlock", "HalidomStar", "AdditionAttrType"});
}

void HalidomSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Collections& collections = HomeServices::Get().collections;
  if (!force && !Slot(collections.halidomChanged) && !entry::BagOrMoneyChanged()) return;
  SetRedDot(!detail_RankSysFuncs::HalidomMarkSet() || Slot(collections.halidomRedDot), false);
}

bool HalidomSysFunc::OnClicked(ui::UIDialog::Args arg) {
  // Only a tap on the unlocked entry is remembered, so tapping it while locked does not use up the
  // first-tap dot.
  if (detail_RankSysFuncs::HalidomUnlocked()) {
    player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::HalidomSpecialRedDot, 1,
                                           core::DataValidityType::Permanent);
    // Forced, and after the mark is stored, so the dot reads the new mark at once without waiting
    // for a change signal.
    UpdateRedPoint(true);
  }
  return DefaultSysFunc::OnClicked(std::move(arg));
}

// ---- Relics ----

platform::Task<bool> RelicSysFunc::WaitReady() { return entry::LoadReady({"DrawPool", "Relic", "RelicStar", "RelicLevel"}); }

void RelicSysFunc::UpdateRedPoint(bool force) {
  // Stands before the early return, so the guide is requested on each call, including unforced
  // ones where nothing about relics has changed.
  if (CheckUnlock() && ui::UIHelper::ContainsDialog("MainDialog", true)) {
    unlock::UnlockServices::Get().SetGuideGroup(GuideGroup);
  }
  const HomeServices::Collections& collections = HomeServices::Get().collections;
  if (!force && !Slot(collections.relicChanged) && !entry::BagOrMoneyChanged()) return;
  SetRedDot(Slot(collections.relicRedDot), false);
}

// ---- Companions and camp skins ----

platform::Task<bool> BeautySysFunc::WaitReady() {
  return entry::LoadReady({"Beauty", "BeautySkill", "BeautyGoodAddition", "BeautyGoodLevel", "BeautyAptitudeQuality"});
}

void BeautySysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Companions& companions = HomeServices::Get().companions;
  if (!force && !Slot(companions.beautyChanged) && !entry::CountersChanged() && !entry::BagOrMoneyChanged()) return;
  SetRedDot(Slot(companions.beautyRedDot), false);
}

void StudentSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Companions& companions = HomeServices::Get().companions;
  if (!force && !Slot(companions.studentChanged)) return;
  SetRedDot(Slot(companions.studentRedDot), false);
}

void MarrySysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Companions& companions = HomeServices::Get().companions;
  // Listens to the student signal, so the marriage dot is worked out again whenever student data
  // changes; only the question asked afterwards differs from the student entry.
  if (!force && !Slot(companions.studentChanged)) return;
  SetRedDot(Slot(companions.marryRedDot), false);
}

platform::Task<bool> CampSkinSysFunc::WaitReady() { return entry::LoadReady({"CampSkin"}); }

void CampSkinSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Companions& companions = HomeServices::Get().companions;
  if (!force && !Slot(companions.campSkinChanged)) return;
  SetRedDot(Slot(companions.campSkinCanActive), false);
}

}  // namespace home
