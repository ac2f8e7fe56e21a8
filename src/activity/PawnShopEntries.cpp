/*
 * Works out when the pawn shop and treasure bowl entries are locked, dotted or tappable, from
 * per-season parameters and the server clock. BeforeOpening and PotPhaseOver are the shared time
 * gates: each CheckUnlock asks one of them first and then adds its own limit or a base class's
 * rule. Once play is over, HandToOutTimePage passes a tap on, and its result becomes the tap's
 * result. A missing parameter switches its gate off instead of locking the entry.
 */
#include "activity/PawnShopEntries.h"

#include <any>
#include <charconv>
#include <string>

#include "activity/ActivityServices.h"
#include "activity/CombinedSeasonEntries.h"
#include "activity/EntryRuleParts.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "config/activity_params/Draws.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_PawnShopEntries {

using H = ActivityTemplateHelper;
namespace de = detail_entries;

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

// Locked while now <= start + "StarTime"; nothing locks without the parameter.
bool BeforeOpening(std::int32_t season) {
  const std::optional<std::int32_t> delay = PawnShopParameter(season, "StarTime");
  // The offset is widened so that the sum is formed in 64 bits. With a start of 100000 and an
  // offset of 3600, second 103600 is still locked and 103601 is not.
  return delay && Now() <= H::GetStartTime(season) + static_cast<std::int64_t>(*delay);
}

// Locked from end - "TreasurePotDuration" on; nothing locks without the parameter.
bool PotPhaseOver(std::int32_t season) {
  const std::optional<std::int32_t> duration = TreasurePotDuration(season);
  // With the end at 964000 and a duration of 86400, the phase is over from 877600 on, that second
  // included.
  return duration && Now() >= H::GetEndTime(season) - *duration;
}

// Hands a tap to the season's OutTimeMain page; answers whether a handler took it and opened it.
bool HandToOutTimePage(const ActParam& p) {
  // The search keeps the caller's sub id, so a page group without such a row opens nothing and the
  // tap reports false.
  const config::ActivitySystemUnlock* row = H::GetSysUnlockConfig(p.seasonID, p.subID, config::ActivitySysTag::OutTimeMain);
  if (!row) return false;
  const auto handler = std::dynamic_pointer_cast<ActBaseSysFunc>(unlock::SysFuncHelper::GetFuncImplt(
      *row, unlock::SysFuncImplAttribute::GetType(unlock::SysFuncImplAttribute::kActivityDefault), std::to_string(p.seasonID)));
  if (!handler) return false;
  // Must come before the tap, which receives a copy of these parameters as its argument. ExtraID
  // is taken from the page's own row, not from the caller.
  handler->SetActParam(p.seasonID, p.subID, row->ExtraID);
  return handler->OnClicked(std::any(handler->actParam));
}

}  // namespace detail_PawnShopEntries

namespace dw = detail_PawnShopEntries;

std::optional<std::int32_t> TreasurePotDuration(std::int32_t season) {
  const config::ActivitySeason* row = dw::H::GetSeasonConfig(season);
  const config::ActivityParameterTable* params = row ? row->ActivityParameterTable() : nullptr;
  if (!params || !params->IsLoaded()) return std::nullopt;
  const std::string text = params->GetValue("TreasurePotDuration");
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: "86400" passes, "86400s" leaves ptr short of the end, and
  // a value beyond int32 sets ec. A leading minus is accepted.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// ---- pawn shop ----

platform::Task<bool> ActivityPawnShopSysFunc::WaitReady() { return dw::de::LoadSeasonNests(SeasonID()); }

// Asks no base rule, so this window alone decides. With a close time of 1050400 and an
// EndAheadTime of 7200, second 1043200 is the last one open. Without EndAheadTime nothing here
// ends the window.
bool ActivityPawnShopSysFunc::CheckUnlock() {
  const std::int32_t season = SeasonID();
  if (dw::BeforeOpening(season)) return false;
  const std::optional<std::int32_t> ahead = PawnShopParameter(season, "EndAheadTime");
  return !ahead || dw::Now() <= dw::H::GetOverTime(season) - *ahead;
}

bool ActivityPawnShopSysFunc::OnClicked(ui::UIDialog::Args arg) {
  const std::int32_t season = SeasonID();
  const std::optional<std::int32_t> delay = PawnShopParameter(season, "StarTime");
  const std::int64_t now = dw::Now();
  // Strictly less, whereas BeforeOpening also locks the equal second. At exactly 103600 the tap
  // therefore skips this tip and reaches the base class, which deals with the row as a locked one.
  if (delay && now < dw::H::GetStartTime(season) + static_cast<std::int64_t>(*delay)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityNotOpen);
    return false;
  }
  // The hand-over depends on StarTime as well: without it every tap goes to the base class, even
  // after the end. With it, the end second itself already belongs to the OutTimeMain page.
  if (!delay || now < dw::H::GetEndTime(season)) return TemplatePlaySysFunc::OnClicked(std::move(arg));
  // A tap that opens nothing is no success: the out-of-time page's handler answers.
  return dw::HandToOutTimePage(actParam);
}

platform::Task<bool> ActivityPawnShopSys2Func::WaitReady() { return dw::de::LoadSeasonTable(); }

// The end second still counts as open here, although the play entry hands its tap over from that
// same second.
bool ActivityPawnShopSys2Func::CheckUnlock() {
  const std::int32_t season = SeasonID();
  return !dw::BeforeOpening(season) && dw::Now() <= dw::H::GetEndTime(season);
}

// The callback gives no sign of a change, so the dot is set anew on each pass, forced or not. An
// unset callback means no dot.
void ActivityPawnShopSys2Func::UpdateRedPoint(bool) {
  SetRedDot(dw::de::Ask(ActivityServices::Get().combined.pawnShopStaminaFull, SeasonID()), false);
}

// The base rule is asked only once the opening has passed.
bool ActivityPawnShopQuestSysFunc::CheckUnlock() { return !dw::BeforeOpening(SeasonID()) && TemplateQuestSysFunc::CheckUnlock(); }

bool ActivityPawnShopGiftSysFunc::CheckUnlock() { return !dw::BeforeOpening(SeasonID()) && TemplateGiftSysFunc::CheckUnlock(); }

// The qualified call goes straight to DefaultSysFunc and passes over any rule of
// TemplateRankSysFunc.
bool ActivityPawnShopRankSysFunc::CheckUnlock() { return !dw::BeforeOpening(SeasonID()) && DefaultSysFunc::CheckUnlock(); }

// An unforced pass leaves the dot as it is; a forced one clears it.
void ActivityPawnShopRankSysFunc::UpdateRedPoint(bool force) {
  if (force) SetRedDot(false, false);
}

// ---- treasure bowl ----

platform::Task<bool> ActicityTreasureBowlSysFunc::WaitReady() { return dw::de::LoadSeasonTable(); }

bool ActicityTreasureBowlSysFunc::CheckUnlock() { return !dw::PotPhaseOver(SeasonID()) && DefaultSysFunc::CheckUnlock(); }

void ActicityTreasureBowlSysFunc::UpdateRedPoint(bool force) {
  // Without a forced pass, an item change or a report from baseChanged, the dot keeps its last
  // value.
  if (!force && !dw::de::AnyDirty<item::ItemData>() && !dw::de::Ask(ActivityServices::Get().treasureBowl.baseChanged)) return;
  const std::int32_t season = SeasonID();
  const config::ActivitySeason* row = dw::H::GetSeasonConfig(season);
  const config::ActivityParameterTable* params = row ? row->ActivityParameterTable() : nullptr;
  // TreasurePotItem is read as id, then count: with 501 and 10, holding 10 is enough and 9 is not.
  // The order of the checks matters, since the size test guards the indexing and the agent test
  // guards the dereference.
  core::GameAgent* agent = core::GameAgent::Default();
  // Without the pot's cost (id and count) nothing can be opened: no dot.
  const bool held =
      params && params->IsLoaded() && params->Draws().TreasurePotItem.size() >= 2 && agent &&
      item::BuyHelper::GetMoneyNum(*agent, params->Draws().TreasurePotItem[0]) >= params->Draws().TreasurePotItem[1];
  SetRedDot(!dw::H::IsOutTime(season) && held, false);
}

platform::Task<bool> ActicityTreasureBowlEnterSysFunc::WaitReady() { return dw::de::LoadSeasonNests(SeasonID()); }

// The pot phase decides here, not the season's end: with a duration of 86400 the hand-over begins
// a day before the season ends.
bool ActicityTreasureBowlEnterSysFunc::OnClicked(ui::UIDialog::Args arg) {
  if (dw::PotPhaseOver(SeasonID())) return dw::HandToOutTimePage(actParam);
  return TemplatePlaySysFunc::OnClicked(std::move(arg));
}

bool ActicityTreasureBowlEnterSysFunc::CheckUnlock() {
  return !dw::PotPhaseOver(SeasonID()) && TemplatePlaySysFunc::CheckUnlock();
}

// Does not ask the base class. It turns false in the same second as the gate in CheckUnlock, so an
// entry locked by the end of the phase does not look as if it were still to open.
bool ActicityTreasureBowlEnterSysFunc::CheckUnopen() { return !dw::PotPhaseOver(SeasonID()); }

bool ActivityTreasureBowlGiftSysFunc::CheckUnlock() {
  return !dw::PotPhaseOver(SeasonID()) && TemplateGiftSysFunc::CheckUnlock();
}

// Passes over the rule of TemplateShopSysFunc, as the pawn shop's rank does with its template; the
// gift entry keeps its template's rule.
bool ActivityTreasureBowlShopSysFunc::CheckUnlock() { return !dw::PotPhaseOver(SeasonID()) && DefaultSysFunc::CheckUnlock(); }

void RegisterPawnShopEntries() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<ActivityPawnShopSysFunc>({Id::ActivityPawnShop});
  SysFuncImplAttribute::Register<ActivityPawnShopSys2Func>({Id::ActivityPawnShop2});
  SysFuncImplAttribute::Register<ActivityPawnShopQuestSysFunc>({Id::ActivityPawnShopQuest});
  SysFuncImplAttribute::Register<ActivityPawnShopGiftSysFunc>({Id::ActivityPawnShopGift});
  SysFuncImplAttribute::Register<ActivityPawnShopRankSysFunc>({Id::ActivityPawnShopRank});
  SysFuncImplAttribute::Register<ActicityTreasureBowlSysFunc>({Id::ActicityTreasureBowl});
  SysFuncImplAttribute::Register<ActicityTreasureBowlEnterSysFunc>({Id::ActicityTreasureBowlEnter});
  SysFuncImplAttribute::Register<ActivityTreasureBowlGiftSysFunc>({Id::ActivityTreasureBowlGift});
  SysFuncImplAttribute::Register<ActivityTreasureBowlShopSysFunc>({Id::ActivityTreasureBowlShop});
}

}  // namespace activity
