/*
 * Answers three questions about a season's play entries: is the entry open, does its red dot show,
 * and what does a tap do. The activity data is read through the callback slots of
 * ActivityServices, so the handlers hold little state of their own. An unlock check tests the
 * season window first and the base class's rule last, with a push window in between where the
 * activity has one. A dot pass usually asks first whether something it watches changed, unless it
 * is forced, then hands the new value to SetRedDot.
 */
#include "activity/PlayActivityEntries.h"

#include <any>

#include "activity/ActivityServices.h"
#include "activity/ActivitySpringMonsterData.h"
#include "activity/EntryRuleParts.h"
#include "activity/events/ParadiseData.h"
#include "config/SystemUnlockID.h"
#include "core/GameTime.h"
#include "data/params/Activity.h"
#include "item/ItemData.h"
#include "player/MoneyData.h"
#include "quest/model/QuestData.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_PlayActivityEntries {

using H = ActivityTemplateHelper;
namespace de = detail_entries;

const ActivityServices::Play& Slots() { return ActivityServices::Get().play; }

// Now inside [StartTime, EndTime) of an activity's own push; false without the push.
bool InsidePush(const std::function<std::optional<PushWindow>()>& slot) {
  // An unset slot and a slot that returns no window both end as nullopt, so callers need no test
  // of their own. With a window of 200 to 300, second 199 gives false, 200 and 299 give true, and
  // 300 gives false.
  const std::optional<PushWindow> window = slot ? slot() : std::nullopt;
  if (!window) return false;
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  return window->startTime <= now && now < window->endTime;
}

// The draws' dots recompute when the items, the collection or the quests changed.
bool DrawNodesChanged() {
  return de::AnyDirty<item::ItemData, quest::QuestData>() || de::Ask(ActivityServices::Get().variants.collectionChanged);
}

}  // namespace detail_PlayActivityEntries

namespace dp = detail_PlayActivityEntries;

// ---- draws ----

bool ActivityTemplateDrawWheelSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void ActivityTemplateDrawWheelSysFunc::TryInit() {
  if (!_wrapSeason) _wrapSeason = SeasonID();
}

// TryInit has to come before the dereference of _wrapSeason below, which would otherwise read an
// empty optional on the first pass.
void ActivityTemplateDrawWheelSysFunc::UpdateRedPoint(bool force) {
  TryInit();
  if (!force && !dp::de::AnyDirty<item::ItemData>() && !dp::de::Ask(dp::Slots().drawWheelChanged)) return;
  SetRedDot(dp::de::Ask(dp::Slots().drawWheelRedDot, *_wrapSeason), false);
}

bool TemplateBalloonSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateBalloonSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dp::DrawNodesChanged()) return;
  const std::int32_t season = SeasonID();
  const config::ActivitySeason* row = dp::H::GetSeasonConfig(season);
  const auto& rewards = ActivityServices::Get().variants.collectionRewardsRedDot;
  // Either reason lights the dot: a collection reward or enough to draw. A missing season row or
  // an unset slot rules out only the first, and EnoughDraw is still asked.
  SetRedDot((row && rewards && rewards(*row)) || dp::H::EnoughDraw(season), false);
}

bool TemplateDrawSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateDrawSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dp::DrawNodesChanged()) return;
  SetRedDot(dp::H::EnoughDraw(SeasonID()), false);
}

platform::Task<bool> TemplateCollCharSysFunc::WaitReady() { return dp::de::LoadSeasonNests(SeasonID()); }

bool TemplateCollCharSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateCollCharSysFunc::UpdateRedPoint(bool force) {
  // Outside a forced pass only ParadiseData is watched, so whatever GetCollRedPointState reads has
  // to mark that node dirty for the dot to follow.
  if (!force && !dp::de::AnyDirty<ParadiseData>()) return;
  SetRedDot(ParadiseHelper::GetCollRedPointState(SeasonID()), false);
}

// ---- digit-flip lottery and card flip ----

bool ActFlipDigitLotterySysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && ActEnterSysFunc::CheckUnlock();
}

// Asks FindSeason(), where the draw wheel asks SeasonID(); the first answer is kept.
void ActFlipDigitLotterySysFunc::TryInit() {
  if (!_wrapSeason) _wrapSeason = FindSeason();
}

void ActFlipDigitLotterySysFunc::UpdateRedPoint(bool force) {
  TryInit();
  const ActivityServices::Play& s = dp::Slots();
  if (!force && !dp::de::AnyDirty<item::ItemData, player::MoneyData>() && !dp::de::Ask(s.flipDigitChanged)) return;
  // Adverts light the dot only until they have been checked: 2 left and unchecked gives a dot, 2
  // left but checked gives none. Being able to draw lights it in either case. An unset count slot
  // counts as no adverts.
  const bool adLeft =
      !dp::de::Ask(s.flipDigitCheckedAd) && s.flipDigitRemainAdCount && s.flipDigitRemainAdCount(*_wrapSeason) > 0;
  SetRedDot(dp::de::Ask(s.flipDigitCanDraw, *_wrapSeason) || adLeft, false);
}

bool ActFlipCardSysFunc::TriggerUnlockCheck() { return dp::de::SeasonDataDirty(); }

bool ActFlipCardSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && ActEnterSysFunc::CheckUnlock();
}

platform::Task<bool> TemplateFlipCardSysFunc::WaitReady() { return dp::de::LoadSeasonNests(SeasonID()); }

bool TemplateFlipCardSysFunc::TriggerUnlockCheck() { return dp::de::SeasonDataDirty(); }

bool TemplateFlipCardSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateFlipCardSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dp::de::AnyDirty<item::ItemData>() && !dp::de::Ask(dp::Slots().flipCardChanged)) return;
  SetRedDot(dp::de::Ask(ActivityServices::Get().combined.flipCardRedDot, SeasonID()), false);
}

// ---- monster hunt ----

platform::Task<bool> TemplatePlay2SysFunc::WaitReady() { return dp::de::LoadSeasonNests(SeasonID()); }

bool TemplatePlay2SysFunc::TriggerUnlockCheck() { return dp::de::SeasonDataDirty(); }

bool TemplatePlay2SysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplatePlay2SysFunc::UpdateRedPoint(bool force) {
  if (!force && !ActivitySpringMonsterHelper::ActivitySpringMonsterDataDirty()) return;
  const auto& left = dp::Slots().monsterChallengesLeft;
  // The tests run left to right: unless IsInSlgState() holds, the count is not asked for, and an
  // unset slot gives no dot. One challenge left lights it, 0 clears it.
  SetRedDot(ActivitySpringMonsterHelper::IsInSlgState() && left && left(config::ClientParameterTable::NewYearNianMonsterTag) != 0,
            false);
}

// ---- wealth-god board ----

platform::Task<bool> TemplateChoiSanDauDauSysFunc::WaitReady() { return dp::de::LoadSeasonNests(SeasonID()); }

bool TemplateChoiSanDauDauSysFunc::TriggerUnlockCheck() { return dp::de::SeasonDataDirty(); }

bool TemplateChoiSanDauDauSysFunc::CheckUnlock() {
  // The season's window and the push's window must both hold, so the board can close while the
  // season goes on.
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && dp::InsidePush(dp::Slots().wealthBoardWindow) &&
         DefaultSysFunc::CheckUnlock();
}

void TemplateChoiSanDauDauSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dp::de::Ask(dp::Slots().wealthBoardChanged)) return;
  SetRedDot(dp::de::Ask(dp::Slots().wealthBoardRedDot, SeasonID()), false);
}

// ---- cooking ----

platform::Task<bool> TemplateCuisineSysFunc::WaitReady() { return dp::de::LoadSeasonNests(SeasonID()); }

bool TemplateCuisineSysFunc::OnClicked(ui::UIDialog::Args arg) {
  const auto& windowOf = dp::Slots().cookingWindow;
  const std::optional<PushWindow> window = windowOf ? windowOf() : std::nullopt;
  // Without a window there is no start time to tell early from late, so the tap ends here with no
  // tip.
  if (!window) return false;
  if (!CheckUnlock()) {
    if (const config::SystemUnlock* row = Config()) {
      // With a window of 200 to 300, a tap at 199 shows Desc1 and one at 300 shows Desc. Desc also
      // answers a tap inside the window when the season or the default rule locks the entry.
      // Without a config row no tip appears.
      const bool early = core::GameTime::UnixTimeSeconds() < window->startTime;
      ui::UIHelper::ShowTip(early ? row->Desc1 : row->Desc).Forget();
    }
    return false;
  }
  // Has to run before actParam is copied into the std::any below, or the page would get the old
  // sub id. The lookup goes by Key, not by the id tapped, so TemplateCuisine1 takes the SubID of
  // the row TemplateCuisine.
  dp::de::TakeKeyedSubId(SeasonID(), Key, actParam.subID);
  // A caller's own argument goes to the page as it is; actParam fills in only for an empty one.
  if (!arg.has_value()) arg = std::any(actParam);
  OnOpenDialog(std::move(arg));
  return true;
}

bool TemplateCuisineSysFunc::TriggerUnlockCheck() { return dp::de::SeasonDataDirty(); }

bool TemplateCuisineSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && dp::InsidePush(dp::Slots().cookingWindow) &&
         DefaultSysFunc::CheckUnlock();
}

// Ignores force and has no change test, so the slot is asked on every pass.
void TemplateCuisineSysFunc::UpdateRedPoint(bool) { SetRedDot(dp::de::Ask(dp::Slots().cookingRedDot), false); }

platform::Task<bool> TemplateCuisineMatchSysFunc::WaitReady() { return dp::de::LoadSeasonNests(SeasonID()); }

bool TemplateCuisineMatchSysFunc::OnClicked(ui::UIDialog::Args) {
  dp::de::TakeKeyedSubId(SeasonID(), Key, actParam.subID);
  // The std::any takes a copy of actParam here, so the sub id must already be filled in.
  return ActBaseSysFunc::OnClicked(std::any(actParam));
}

bool TemplateCuisineMatchSysFunc::TriggerUnlockCheck() { return dp::de::SeasonDataDirty(); }

bool TemplateCuisineMatchSysFunc::CheckUnlock() {
  return !dp::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateCuisineMatchSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dp::de::Ask(dp::Slots().cookingChanged)) return;
  SetRedDot(dp::de::Ask(dp::Slots().cookingMatchRedDot, SeasonID()), false);
}

// Two ids in one line share a class and with it the default Key, which is how the second cooking
// or contest row ends up with the first row's SubID. A new handler type needs its own line here.
void RegisterPlayActivityEntries() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<ActivityTemplateDrawWheelSysFunc>({Id::TemplateDrawWheel});
  SysFuncImplAttribute::Register<TemplateBalloonSysFunc>({Id::TemplateBalloon});
  SysFuncImplAttribute::Register<TemplateDrawSysFunc>({Id::TemplateDraw});
  SysFuncImplAttribute::Register<TemplateCollCharSysFunc>({Id::TemplateCollChar});
  SysFuncImplAttribute::Register<ActFlipDigitLotterySysFunc>({Id::ActFlipDigitLottery});
  SysFuncImplAttribute::Register<ActFlipCardSysFunc>({Id::ActFlipCard});
  SysFuncImplAttribute::Register<TemplateFlipCardSysFunc>({Id::TemplateFlipCard});
  SysFuncImplAttribute::Register<TemplateFlipCardEnterSysFunc>({Id::TemplateFlipCardEnter});
  SysFuncImplAttribute::Register<TemplatePlay2SysFunc>({Id::TemplateNianShou});
  SysFuncImplAttribute::Register<TemplateChoiSanDauDauSysFunc>({Id::TemplateChoiSanDau});
  SysFuncImplAttribute::Register<TemplateCuisineSysFunc>({Id::TemplateCuisine, Id::TemplateCuisine1});
  SysFuncImplAttribute::Register<TemplateCuisineMatchSysFunc>({Id::TemplateCuisineMatch, Id::TemplateCuisineMatch1});
}

}  // namespace activity
