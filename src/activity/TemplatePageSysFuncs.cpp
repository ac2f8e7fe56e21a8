/*
 * Answers four questions for each season page entry: whether it is unlocked, whether a tap opens
 * it, whether its dot shows and what must load first. The answers come from ActivityTemplateHelper
 * and the shared entry rules, and no state is kept here. Two notions of season matter: IsOutTime()
 * without an argument asks about the current season, while IsOutTime(SeasonID()) asks about the
 * entry's own. Most dots are recomputed when forced or when data they depend on is dirty.
 * RegisterTemplatePageHandlers ties the classes to entry ids and has to run before handlers are
 * looked up.
 */
#include "activity/TemplatePageSysFuncs.h"

#include <any>

#include "activity/ActivitySpringMonsterData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/pages/CrazyHatShop.h"
#include "commerce/BattlePassData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySysTag.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "hero/data/HeroData.h"
#include "item/ItemData.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "quest/model/QuestData.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_TemplatePageSysFuncs {

using H = ActivityTemplateHelper;
using detail_entries::AnyDirty;
using detail_entries::LoadSeasonNests;
using detail_entries::LoadSeasonTable;
using detail_entries::RowHolds;
using detail_entries::SeasonDataDirty;

// A tap on a page whose season stopped playing: the ActivityFinish tip, nothing opened.
bool RefuseTap() {
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
  return false;
}

}  // namespace detail_TemplatePageSysFuncs

namespace dt = detail_TemplatePageSysFuncs;

// ---- play ----

platform::Task<bool> TemplatePlaySysFunc::WaitReady() { return dt::LoadSeasonNests(SeasonID()); }

// The lock and the tap use different limits. With EndTime 500 and ClosedTime 900, an untagged row
// at 600 is still unlocked, yet its tap gives the tip because play is over; an OutTimeMain row
// opens. The time asked about is the current season's, not SeasonID()'s.
bool TemplatePlaySysFunc::OnClicked(ui::UIDialog::Args args) {
  if (!dt::H::IsOutTime() || dt::RowHolds(Config(), config::ActivitySysTag::OutTimeMain))
    return ActBaseSysFunc::OnClicked(std::move(args));
  return dt::RefuseTap();
}

bool TemplatePlaySysFunc::TriggerUnlockCheck() { return dt::SeasonDataDirty(); }

// The window is tested first, so a row outside it is locked without running the ordinary row
// check. Both must pass for the entry to unlock.
bool TemplatePlaySysFunc::CheckUnlock() {
  return !detail_entries::OutOfPlayWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplatePlaySysFunc::UpdateRedPoint(bool force) {
  // The dot rests on season, item and money data. When none of these changed and the call is not
  // forced, the old value stands and the cost is not worked out again.
  if (!force && !dt::AnyDirty<ActivityTemplateData, item::ItemData, player::MoneyData>()) return;
  SetRedDot(dt::H::IsEnoughCost(SeasonID()), false);
}

// Overrides the cost dot inherited from the play page. Without it, the trial entries would light
// up whenever the season's cost is held.
void TemplateHeroTestSysFunc::UpdateRedPoint(bool) { SetRedDot(false, false); }

// ---- rank ----

platform::Task<bool> TemplateRankSysFunc::WaitReady() { return dt::LoadSeasonTable(); }

void TemplateRankSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dt::SeasonDataDirty()) return;
  // Passes actParam as it stands, not SeasonID() as the other handlers do, so an argument without
  // a season reaches the helper unresolved.
  SetRedDot(dt::H::HadRankAward(actParam.seasonID, actParam.subID, actParam.extraID), false);
}

platform::Task<bool> TemplateRank_2SysFunc::WaitReady() { return dt::LoadSeasonTable(); }

// The award can only be taken in the claim window (EndTime < now <= ClosedTime), so the dot
// follows that window as the rank page's does rather than being asked only before EndTime.
void TemplateRank_2SysFunc::UpdateRedPoint(bool force) {
  if (!force && !dt::SeasonDataDirty()) return;
  SetRedDot(dt::H::HadRankAward(actParam.seasonID, actParam.subID, actParam.extraID), false);
}

// ---- shops ----

platform::Task<bool> TemplateShopSysFunc::WaitReady() { return dt::LoadSeasonTable(); }

// Clears the dot on each call, whether forced or not, since there is no data to wait for.
void TemplateShopSysFunc::UpdateRedPoint(bool) { SetRedDot(false, false); }

platform::Task<bool> TemplateShopCrazySysFunc::WaitReady() { return dt::LoadSeasonNests(SeasonID()); }

// Uses the season window instead of the play window, so the shop outlives the end of play: with
// ClosedTime 900 an untagged row is open at 899 and locked at 900. OutTimeMain gives no exemption
// here, unlike on the play page.
bool TemplateShopCrazySysFunc::CheckUnlock() {
  return !detail_entries::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateShopCrazySysFunc::UpdateRedPoint(bool force) {
  // Watches the random shop's data alone. A change in season data does not refresh this dot unless
  // the call is forced.
  if (!force && !dt::AnyDirty<ActivityRandomShopData>()) return;
  SetRedDot(CrazyHatShopViewHelper::HadFreeFreshTime(SeasonID()), false);
}

// ---- pages of the current season ----

platform::Task<bool> TemplateCurrentSeasonSysFunc::WaitReady() { return dt::LoadSeasonNests(SeasonID()); }

// Has no OutTimeMain exception, so the tap is refused as soon as the current season stops playing,
// whatever tags the row carries.
bool TemplateCurrentSeasonSysFunc::OnClicked(ui::UIDialog::Args args) {
  if (!dt::H::IsOutTime()) return ActBaseSysFunc::OnClicked(std::move(args));
  return dt::RefuseTap();
}

bool TemplateCurrentSeasonSysFunc::TriggerUnlockCheck() { return dt::SeasonDataDirty(); }

// The row's own season plays no part in the time test. An entry of season 11 locks when season 12
// is current and over, even if 11 still plays.
bool TemplateCurrentSeasonSysFunc::CheckUnlock() { return !dt::H::IsOutTime() && DefaultSysFunc::CheckUnlock(); }

void TemplateDailySysFunc::UpdateRedPoint(bool force) {
  if (!force && !dt::AnyDirty<ActivityTemplateData, quest::QuestData>()) return;
  // The second argument is what separates the three quest handlers: 2 here, 1 for
  // TemplateQuestSysFunc and 3 for TemplateQuestClanSysFunc. Swapping them would light the dot of
  // the wrong page.
  SetRedDot(dt::H::HasQuestReward(SeasonID(), 2), false);
}

void TemplateQuestSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dt::AnyDirty<ActivityTemplateData, quest::QuestData>()) return;
  SetRedDot(dt::H::HasQuestReward(SeasonID(), 1), false);
}

// The order decides the result. The end of play locks first, even for a paid clan. Then a loop
// record settles it by IsClanPay, so an unpaid clan stays locked although the row's conditions are
// met. The row check is reached only when GetLoopInfo returns null.
bool TemplateQuestClanSysFunc::CheckUnlock() {
  if (dt::H::IsOutTime()) return false;
  if (const pbproto::ActivityLoopInfo* loop = dt::H::GetLoopInfo(SeasonID())) return loop->IsClanPay();
  return DefaultSysFunc::CheckUnlock();
}

void TemplateQuestClanSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dt::AnyDirty<ActivityTemplateData, quest::QuestData>()) return;
  SetRedDot(dt::H::HasQuestReward(SeasonID(), 3), false);
}

void TemplatePassSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dt::AnyDirty<ActivityTemplateData, commerce::BattlePassData>()) return;
  SetRedDot(dt::H::HadBattlePassFreeItem(SeasonID()), false);
}

void TemplateHeroGiftSysFunc::UpdateRedPoint(bool force) {
  // Four data sources can move this dot, so all four are in the check; leaving one out would keep
  // a stale dot after a change in that source.
  if (!force && !dt::AnyDirty<ActivityTemplateData, hero::HeroData, player::PlayerValueData, commerce::PayInfoData>()) return;
  SetRedDot(dt::H::HadHeroStarGift(SeasonID()), false);
}

// ---- gifts (own season) ----

platform::Task<bool> TemplateGiftSysFunc::WaitReady() { return dt::LoadSeasonNests(SeasonID()); }

bool TemplateGiftSysFunc::OnClicked(ui::UIDialog::Args args) {
  if (!dt::H::IsOutTime(SeasonID())) return ActBaseSysFunc::OnClicked(std::move(args));
  return dt::RefuseTap();
}

bool TemplateGiftSysFunc::TriggerUnlockCheck() { return dt::SeasonDataDirty(); }

// Passing SeasonID() is the difference from the current-season pages: a gift entry of a season
// that still plays stays open when another season is current and already over.
bool TemplateGiftSysFunc::CheckUnlock() { return !dt::H::IsOutTime(SeasonID()) && DefaultSysFunc::CheckUnlock(); }

void TemplateGiftSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dt::AnyDirty<ActivityTemplateData, commerce::PayInfoData>()) return;
  const config::SystemUnlock* row = Config();
  // Without a configuration row the SubID falls back to 0 instead of dereferencing null.
  SetRedDot(dt::H::HadShopFreeItem(SeasonID(), row ? row->SubID : 0), false);
}

// Several ids may share one class, but each id appears once here. A new page id needs an entry in
// this list to be served by one of these handlers.
void RegisterTemplatePageHandlers() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<TemplatePlaySysFunc>({Id::TemplatePlay, Id::TemplatePlay1, Id::TemplatePlay2});
  SysFuncImplAttribute::Register<TemplateSubPlaySysFunc>({Id::TemplateSubPlay});
  // Despite their names, TemplatePlay3 to TemplatePlay5 are the trial pages without a dot, while
  // TemplatePlay to TemplatePlay2 above get the ordinary play handler.
  SysFuncImplAttribute::Register<TemplateHeroTestSysFunc>({Id::TemplatePlay3, Id::TemplatePlay4, Id::TemplatePlay5});
  SysFuncImplAttribute::Register<TemplateRankSysFunc>(
      {Id::TemplateRank, Id::TemplateRank1, Id::TemplateRank2, Id::TemplateRank3, Id::TemplateRank4});
  // TemplateRank_2 and TemplateRank2 are different ids: the one with the underscore has its own
  // class, the other belongs to TemplateRankSysFunc.
  SysFuncImplAttribute::Register<TemplateRank_2SysFunc>({Id::TemplateRank_2});
  SysFuncImplAttribute::Register<TemplateShopSysFunc>(
      {Id::TemplateShop, Id::TemplateShop1, Id::TemplateShop2, Id::TemplateShop3, Id::TemplateShop4});
  SysFuncImplAttribute::Register<TemplateShopCrazySysFunc>({Id::TemplateCrazyShop});
  SysFuncImplAttribute::Register<TemplateDailySysFunc>({Id::TemplateDaily});
  SysFuncImplAttribute::Register<TemplateQuestSysFunc>({Id::TemplateQuest});
  SysFuncImplAttribute::Register<TemplateQuestClanSysFunc>({Id::TemplateQuestClan});
  SysFuncImplAttribute::Register<TemplatePassSysFunc>({Id::TemplatePass, Id::TemplatePass1});
  SysFuncImplAttribute::Register<TemplateGiftSysFunc>(
      {Id::TemplateGift, Id::TemplateGift1, Id::TemplateGift2, Id::TemplateGift3, Id::TemplateGift4});
  SysFuncImplAttribute::Register<TemplateHeroGiftSysFunc>({Id::TemplateHeroGift, Id::TemplateHeroGift1});
}

}  // namespace activity
