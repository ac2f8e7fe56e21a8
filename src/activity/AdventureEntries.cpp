/*
 * Decides when the entries of a season's two adventures are unlocked, what a tap on them does and
 * when their red dots light. The team adventure's handlers turn their season into a phase through
 * a service hook and gate locks, taps and dots on it; the node-path handlers go by server time and
 * the rescue hooks instead. Dot updates that are not forced usually stop early when no data they
 * depend on has changed, which leaves the last dot standing. RegisterAdventureEntries ties the
 * handler classes to their unlock ids.
 */
#include "activity/AdventureEntries.h"

#include <any>
#include <memory>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/CombinedSeasonEntries.h"
#include "activity/EntryRuleParts.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "commerce/PayInfoData.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_AdventureEntries {

using H = ActivityTemplateHelper;
namespace de = detail_entries;

// Without a hook the phase is 0, which keeps the enter and gift entries locked.
std::int32_t Phase(std::int32_t season) {
  const auto& state = ActivityServices::Get().teamAdventure.getState;
  return state ? state(season) : 0;
}

bool AdventureDot(std::int32_t season) { return de::Ask(ActivityServices::Get().teamAdventure.checkBambooSwordRedNum, season); }

// Looks at the EnterRed flag alone, so other changes to the data do not cause a new dot check.
// Without an agent nothing counts as changed.
bool EnterRedChanged() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && agent->Get<BambooSwordData>().IsDirty(BambooSwordDataFlag::EnterRed);
}

// The page argument a tap carries: the one handed in, else the handler's own.
ActParam ArgOf(const ui::UIDialog::Args& arg, const ActParam& own) {
  // The pointer form of any_cast gives null for an empty argument or another type instead of
  // throwing.
  if (const ActParam* p = std::any_cast<ActParam>(&arg)) return *p;
  return own;
}

}  // namespace detail_AdventureEntries

namespace da = detail_AdventureEntries;

// ---- team adventure ----

void BambooSwordSysFunc::UpdateRedPoint(bool force) {
  if (!force && !da::EnterRedChanged()) return;
  SetRedDot(da::AdventureDot(SeasonID()), false);
}

// True only when the entry has no season of its own and its row has a Param to look one up with.
// The null test on the row has to come before the read of Param.
bool BambooSwordEnterSysFunc::MainScreenRow() const {
  const config::SystemUnlock* row = Config();
  return actParam.seasonID <= 0 && row && !row->Param.empty();
}

// Looked up on each call, since a main-screen entry can exist before its season does. Param[0] may
// be read here because MainScreenRow has already ruled out a missing row and an empty list.
std::int32_t BambooSwordEnterSysFunc::AdventureSeason() const {
  if (MainScreenRow()) return da::H::FindSeasonId(Config()->Param[0]);
  return SeasonID();
}

platform::Task<bool> BambooSwordEnterSysFunc::WaitReady() { return da::de::LoadSeasonNests(AdventureSeason()); }

// Phases 0 and below and 4 and above only show a tip and report the tap as refused; phases 1 to 3
// go on to a page.
bool BambooSwordEnterSysFunc::OnClicked(ui::UIDialog::Args arg) {
  const std::int32_t season = AdventureSeason();
  const std::int32_t phase = da::Phase(season);
  if (phase <= 0) {
    player::SystemTipHelper::Show(config::SystemTipID::ActivityNotOpen);
    return false;
  }
  if (phase >= 4) {
    player::SystemTipHelper::Show(config::SystemTipID::ActivityFinish);
    return false;
  }
  // This row carries no season in its argument, so the season is made current before its main page
  // is opened.
  if (MainScreenRow()) {
    ActivityTemplateData::ActivitySeasonId = season;
    return da::H::OpenTemplatePlay(season);
  }
  // Has to run before actParam is copied into the argument, or the page would open with the old
  // SubID. An argument handed in by the caller still wins over actParam.
  da::de::TakeKeyedSubId(season, Key, actParam.subID);
  if (!arg.has_value()) arg = std::any(actParam);
  OnOpenDialog(std::move(arg));
  return true;
}

// CheckUnlock may call this again and again, so loadingSeason_ keeps a second load of the same
// season from starting. The load is not awaited: the answer stays false until a later call finds
// the tables there.
bool BambooSwordEnterSysFunc::SeasonTablesReady(std::int32_t season) {
  if (da::de::NestsLoaded(season)) return true;
  if (season > 0 && loadingSeason_ != season && da::H::GetSeasonConfig(season)) {
    loadingSeason_ = season;
    da::de::LoadSeasonNests(season).Forget();
  }
  return false;
}

// Reports true once for a season whose tables have just arrived, because their loading need not
// mark any season data dirty. For season 11 the first call after loading stores 11 and returns
// true; later calls depend on SeasonDataDirty.
bool BambooSwordEnterSysFunc::TriggerUnlockCheck() {
  const std::int32_t season = AdventureSeason();
  if (season > 0 && readySeason_ != season && da::de::NestsLoaded(season)) {
    readySeason_ = season;
    return true;
  }
  return da::de::SeasonDataDirty();
}

// Has a side effect: while the season's tables are missing it starts their load and stays locked.
bool BambooSwordEnterSysFunc::CheckUnlock() {
  const std::int32_t season = AdventureSeason();
  if (!SeasonTablesReady(season)) return false;
  if (da::de::OutOfSeasonWindow(Config(), season)) return false;
  const std::int32_t phase = da::Phase(season);
  return phase >= 1 && phase <= 3 && DefaultSysFunc::CheckUnlock();
}

// The adventure's own data, money and items are the three sources whose change can move this dot.
void BambooSwordEnterSysFunc::UpdateRedPoint(bool force) {
  if (!force && !da::de::AnyDirty<BambooSwordData, player::MoneyData, item::ItemData>()) return;
  SetRedDot(da::AdventureDot(AdventureSeason()), false);
}

platform::Task<bool> BambooSwordGiftSysFunc::WaitReady() { return da::de::LoadSeasonNests(SeasonID()); }

bool BambooSwordGiftSysFunc::OnClicked(ui::UIDialog::Args arg) {
  if (da::H::IsOutTime()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
    return false;
  }
  return ActBaseSysFunc::OnClicked(std::move(arg));
}

bool BambooSwordGiftSysFunc::TriggerUnlockCheck() { return da::de::SeasonDataDirty(); }

bool BambooSwordGiftSysFunc::CheckUnlock() {
  if (da::H::IsOutTime()) return false;
  const std::int32_t phase = da::Phase(SeasonID());
  return (phase == 1 || phase == 2) && DefaultSysFunc::CheckUnlock();
}

// The phase is tested before the dirty check, so a dot lit in phase 2 goes out on the first update
// in phase 3 even if that update is not forced and no data changed.
void BambooSwordGiftSysFunc::UpdateRedPoint(bool force) {
  const std::int32_t season = SeasonID();
  const std::int32_t phase = da::Phase(season);
  if (phase != 1 && phase != 2) {
    SetRedDot(false, false);
    return;
  }
  if (!force && !da::de::AnyDirty<ActivityTemplateData, commerce::PayInfoData>()) return;
  const config::SystemUnlock* row = Config();
  // Without a config row the shop is asked with SubID 0.
  SetRedDot(da::H::HadShopFreeItem(season, row ? row->SubID : 0), false);
}

platform::Task<bool> BambooSwordRankSysFunc::WaitReady() { return da::de::LoadSeasonTable(); }

void BambooSwordRankSysFunc::UpdateRedPoint(bool force) {
  if (!force && !da::de::SeasonDataDirty()) return;
  const std::int32_t phase = da::Phase(SeasonID());
  // The phase test comes first, so from phase 3 on the dot is off whatever awards remain.
  SetRedDot(phase <= 2 && da::H::HadRankAward(actParam.seasonID, actParam.subID, actParam.extraID), false);
}

// ---- node-path adventure ----

platform::Task<bool> ActivitySaveAQiuSysFunc::WaitReady() { return da::de::LoadSeasonNests(SeasonID()); }

bool ActivitySaveAQiuSysFunc::OnClicked(ui::UIDialog::Args arg) {
  const std::int32_t season = SeasonID();
  if (net::ServerTimeHelper::unixTime() < da::H::GetStartTime(season) || actParam.seasonID < 1) {
    player::SystemTipHelper::Show(config::SystemTipID::ActivityNotOpen);
    return false;
  }
  // The key is a literal, so ActivitySaveAQiu2SysFunc, which inherits this method, also opens with
  // the SubID of the first entry's row.
  da::de::TakeKeyedSubId(season, "ActivitySaveAQiu", actParam.subID);
  const ActivityServices::Rescue& r = ActivityServices::Get().rescue;
  // A player who has signed up, or who taps outside the play window, goes straight to the page;
  // the others are asked first.
  if (da::de::Ask(r.isReport) || !da::de::Ask(r.inPlayTime)) {
    if (!arg.has_value()) arg = std::any(actParam);
    OnOpenDialog(std::move(arg));
    return true;
  }
  // The box can outlive the entry, so its callback holds a weak pointer and does nothing once the
  // handler is gone.
  std::weak_ptr<ActivitySaveAQiuSysFunc> self = std::static_pointer_cast<ActivitySaveAQiuSysFunc>(shared_from_this());
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("SaveAQiuEnterTitle"), player::UITextHelper::GetStr("SaveAQiuEnterContent"),
      [self, arg] {
        auto h = self.lock();
        // Read when the player confirms, not at the tap, so a hook removed in between is noticed.
        const auto& open = ActivityServices::Get().rescue.openHeroSelect;
        if (!h || !open) return;
        const ActParam p = da::ArgOf(arg, h->actParam);
        open(p.seasonID, p.subID, p.extraID);
      },
      [] {})
      .Forget();
  // The tap counts as handled as soon as the box is requested; the player's answer comes later.
  return true;
}

bool ActivitySaveAQiuSysFunc::TriggerUnlockCheck() { return da::de::SeasonDataDirty(); }

bool ActivitySaveAQiuSysFunc::CheckUnlock() { return actParam.seasonID > 0; }

void ActivitySaveAQiuSysFunc::UpdateRedPoint(bool force) {
  if (!force && !da::de::Ask(ActivityServices::Get().rescue.changed) &&
      !da::de::AnyDirty<ActivityTemplateData, item::ItemData, player::MoneyData, commerce::PayInfoData,
                        ActivityTemplateRankData>())
    return;
  const std::int32_t season = SeasonID();
  // Once the season is out of time the dot is cleared, without asking the three sources below.
  if (da::H::IsOutTime(season)) {
    SetRedDot(false, false);
    return;
  }
  SetRedDot(RescueRedDot(season) || da::H::HadShopFreeItem(season, 0) || da::H::HadRankAward(season, 0), false);
}

// Shows the rescue dot alone, without the shop and rank parts of its base class, so the rescue
// hook is the only change it has to watch.
void ActivitySaveAQiu2SysFunc::UpdateRedPoint(bool force) {
  if (!force && !da::de::Ask(ActivityServices::Get().rescue.changed)) return;
  const std::int32_t season = SeasonID();
  SetRedDot(!da::H::IsOutTime(season) && RescueRedDot(season), false);
}

void RegisterAdventureEntries() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<BambooSwordSysFunc>({Id::ActivityBambooSword});
  // The main screen's second season entry is the team adventure's way in.
  SysFuncImplAttribute::Register<BambooSwordEnterSysFunc>({Id::ActivityBambooSwordEnter, Id::ActivityTemplate2});
  SysFuncImplAttribute::Register<BambooSwordGiftSysFunc>({Id::ActivityBambooSwordGift});
  SysFuncImplAttribute::Register<BambooSwordRankSysFunc>({Id::ActivityBambooSwordRank1, Id::ActivityBambooSwordRank2});
  SysFuncImplAttribute::Register<ActivitySaveAQiuSysFunc>({Id::ActivitySaveAQiu});
  SysFuncImplAttribute::Register<ActivitySaveAQiu2SysFunc>({Id::ActivitySaveAQiu2});
}

}  // namespace activity
