/*
 * Decides for an activity button whether it is unlocked, whether it shows a red dot and which page
 * a tap opens. The page handler records its page, then opens the row's dialog with its own season
 * argument; the season entry looks its running season up from the row at each call instead of
 * keeping it. The two meet in the static ActivityTemplateData::ActivitySeasonId: a tap on the
 * season entry writes it, and page handlers without a season of their own read it.
 */
#include "activity/ActBaseSysFunc.h"

#include <any>

#include "activity/ActivityServices.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/AdventureEntries.h"
#include "activity/BoardAndRescueEntries.h"
#include "activity/CombinedSeasonEntries.h"
#include "activity/PawnShopEntries.h"
#include "activity/PlayActivityEntries.h"
#include "activity/SeasonEntryVariants.h"
#include "activity/TemplatePageSysFuncs.h"
#include "activity/TradeSysFunc.h"
#include "activity/WelfareEntries.h"
#include "activity/ads/AdPopups.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlock.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "player/MoneyData.h"
#include "quest/model/QuestData.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace {

// True when the two share at least one bit, so a row with several tags passes for each of them.
bool TagsHold(config::ActivitySysTag tags, config::ActivitySysTag tag) {
  return (static_cast<std::int32_t>(tags) & static_cast<std::int32_t>(tag)) != 0;
}

template <class Node>
bool NodeDirty(core::GameAgent& agent) {
  return agent.Get<Node>().IsDirty();
}

}  // namespace

// ---- ActBaseSysFunc ----

std::int32_t ActBaseSysFunc::SeasonID() const {
  return actParam.seasonID > 0 ? actParam.seasonID : ActivityTemplateData::ActivitySeasonId;
}

// The argument is a copy of actParam, so a later SetActParam on this shared handler doesn't change
// what this page was given. An argument that already holds a value goes through untouched.
bool ActBaseSysFunc::OnClicked(ui::UIDialog::Args arg) {
  if (!arg.has_value()) arg = std::any(actParam);
  return DefaultSysFunc::OnClicked(std::move(arg));
}

// Setup comes first so that the record is in place when the page opens. The extra id is the
// handler's, even if args carries another one. Without a row or a default agent only the recording
// is skipped.
void ActBaseSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  if (const config::SystemUnlock* row = Config()) {
    if (core::GameAgent* agent = core::GameAgent::Default()) {
      agent->Get<ActivityTabData>().Setup(row->LayoutGroup, row->ID(), actParam.extraID, row->Dialog);
    }
  }
  DefaultSysFunc::OnOpenDialog(std::move(args));
}

// With no season at all, or no row, the answer is true before the tags are looked at. A
// DurationTime row of a season ending at 500 gives the base answer at 100 and false at 600.
bool ActBaseSysFunc::CheckUnopen() {
  if (actParam.seasonID <= 0 && ActivityTemplateData::ActivitySeasonId <= 0) return true;
  const config::SystemUnlock* row = Config();
  if (!row) return true;
  const std::int32_t season = actParam.seasonID < 1 ? ActivityTemplateData::ActivitySeasonId : actParam.seasonID;
  if (TagsHold(row->ActivitySysTags, config::ActivitySysTag::DurationTime) && ActivityTemplateHelper::IsOutTime(season))
    return false;
  return DefaultSysFunc::CheckUnopen();
}

// ---- ActEnterSysFunc ----

std::int32_t ActEnterSysFunc::FindSeason() const {
  const config::SystemUnlock* row = Config();
  if (!row || row->Param.empty()) return 0;
  return ActivityTemplateHelper::FindSeasonId(row->Param[0]);
}

// Each exit returns true: a missing row, parameter or season means there is nothing to prepare,
// not a failure. The season table has to be loaded before the id is looked up in it, and the
// nested tables before the nested handlers are asked for.
platform::Task<bool> ActEnterSysFunc::WaitReady() {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  const config::SystemUnlock* row = Config();
  if (!row || row->Param.empty()) co_return true;
  const std::int32_t id = FindSeason();
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  auto* season = const_cast<config::ActivitySeason*>(id > 0 && seasons.IsLoaded() ? seasons.Get(id) : nullptr);
  if (!season) co_return true;
  if (!(season->ActivitySystemUnlockTable() && season->ActivitySystemUnlockTable()->IsLoaded())) {
    co_await data::TableHelper::LoadNests(season, false);
  }
  for (config::SystemUnlockID nested : row->NestedIDs) unlock::SysFuncHelper::GetFuncImplt(nested, id);
  // The entry button shows the season's own name, icon and model.
  if (const config::ActivityParameterTable* params = season->ActivityParameterTable(); params && params->IsLoaded()) {
    // Written into the config row itself, so whoever reads this row sees the season's values; an
    // empty season field leaves the row's value as it is.
    auto* own = const_cast<config::SystemUnlock*>(row);
    if (!params->Seasons().ActivityName.empty()) own->BtnName = params->Seasons().ActivityName;
    if (!params->Seasons().ActivityIcon.empty()) own->BtnIcon = params->Seasons().ActivityIcon;
    if (!params->Seasons().ActivitySpine.empty()) own->BtnSpine = params->Seasons().ActivitySpine;
  }
  CallSerRank(id);
  co_return true;
}

// With an end of 500 and a close of 900, the time 500 asks nothing, 501 to 900 ask, and 901
// doesn't. A season without loop info is skipped.
void ActEnterSysFunc::CallSerRank(std::int32_t id) {
  const pbproto::ActivityLoopInfo* info = ActivityTemplateHelper::GetLoopInfo(id);
  if (!info) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (static_cast<std::int64_t>(info->EndTime) < now && now <= static_cast<std::int64_t>(info->ClosedTime)) {
    ActivityTemplateHelper::CallSerRank(id);
  }
}

// A row without a parameter passes here but fails in CheckUnlock, which also turns down a season
// past its close.
bool ActEnterSysFunc::CheckUnlockBase() {
  if (!DefaultSysFunc::CheckUnlockBase()) return false;
  const config::SystemUnlock* row = Config();
  return !row || row->Param.empty() || FindSeason() > 0;
}

bool ActEnterSysFunc::CheckUnlock() {
  const config::SystemUnlock* row = Config();
  if (!row || row->Param.empty()) return false;
  const std::int32_t id = FindSeason();
  return id > 0 && !ActivityTemplateHelper::IsOutCloseTime(id) && DefaultSysFunc::CheckUnlock();
}

// The second test catches a close that comes by time alone, when no data change marks the node
// dirty.
bool ActEnterSysFunc::TriggerUnlockCheck() {
  if (ActivityTemplateData* data = ActivityTemplateHelper::Data(); data && data->IsDirty()) return true;
  const std::int32_t id = FindSeason();
  return id > 0 && ActivityTemplateHelper::IsOutCloseTime(id);
}

bool ActEnterSysFunc::OnClicked(ui::UIDialog::Args) {
  const config::SystemUnlock* row = Config();
  if (!row || row->Param.empty()) return false;
  const std::int32_t id = FindSeason();
  if (!ActivityTemplateHelper::IsOutCloseTime(id)) {
    // Set before the page opens, as page handlers without their own season fall back on it; it
    // stays set even if no page opens.
    ActivityTemplateData::ActivitySeasonId = id;
    // Answers whether a page opened: no running season or no main page is not a success.
    return ActivityTemplateHelper::OpenTemplatePlay(id);
  }
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
  return false;
}

void ActEnterSysFunc::UpdateRedPoint(bool force) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const ActivityServices::Entry& entry = ActivityServices::Get().entry;
  // Unless forced, the rewards are checked again only when one of these sources has changed;
  // otherwise the dot keeps its last state.
  if (!force) {
    const bool changed = NodeDirty<ActivityTemplateData>(*agent) || NodeDirty<item::ItemData>(*agent) ||
                         NodeDirty<player::MoneyData>(*agent) || NodeDirty<quest::QuestData>(*agent) ||
                         NodeDirty<commerce::PayInfoData>(*agent) || NodeDirty<ActivityTemplateRankData>(*agent) ||
                         (entry.othersChanged && entry.othersChanged());
    if (!changed) return;
  }
  const std::int32_t id = FindSeason();
  if (ActivityTemplateHelper::IsOutCloseTime(id)) {
    SetRedDot(false, false);
    return;
  }
  using H = ActivityTemplateHelper;
  // The chain stops at the first reward found, so the optional collRedPoint hook runs only when
  // all the tests before it are false.
  const bool red = H::IsEnoughCost(id) || H::HadShopFreeItem(id, 0) || H::HadBattlePassFreeItem(id) || H::HasQuestReward(id, 1) ||
                   H::HasQuestReward(id, 2) || H::HadRankAward(id, 0) || H::HadHeroStarGift(id) ||
                   (entry.collRedPoint && entry.collRedPoint(id));
  SetRedDot(red, false);
}

void RegisterEntryHandlers() {
  unlock::SysFuncImplAttribute::Register(unlock::SysFuncImplAttribute::kActivityDefault,
                                         [] { return std::make_shared<ActBaseSysFunc>(); });
  // The main screen's first season entry; the others are the season entry variants.
  unlock::SysFuncImplAttribute::Register<ActEnterSysFunc>({config::SystemUnlockID::ActivityTemplate1});
  unlock::SysFuncImplAttribute::Register<TradeSysFunc>({config::SystemUnlockID::Trade});
  RegisterTemplatePageHandlers();
  RegisterSeasonEntryVariants();
  RegisterCombinedSeasonEntries();
  RegisterBoardAndRescueEntries();
  RegisterPlayActivityEntries();
  RegisterPawnShopEntries();
  RegisterAdventureEntries();
  RegisterWelfareEntries();
  RegisterAdPopups();
}

}  // namespace activity
