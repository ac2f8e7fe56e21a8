/*
 * Runs the home entries of the board game and the rescue: when they unlock, what a tap does and
 * when their red dot shows. The board entry takes its day window from BoardWindowOf and its
 * evening stop from InBoardEveningBlock. A rescue tap goes either to the inherited season entry or
 * through a message box to OpenHeroSelect, which makes the season current before it calls the hero
 * selection slot. RegisterBoardAndRescueEntries ties the handler types to their unlock ids.
 */
#include "activity/BoardAndRescueEntries.h"

#include <any>

#include "activity/ActivityServices.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySysTag.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/activity_params/Boards.h"
#include "config/activity_params/Seasons.h"
#include "config/rules/Activity.h"
#include "core/GameAgent.h"
#include "net/ServerTimeHelper.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_BoardAndRescueEntries {

using H = ActivityTemplateHelper;

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

// An unfilled service slot counts as a no, so callers need no check of their own.
bool Ask(const std::function<bool()>& slot) { return slot && slot(); }

}  // namespace detail_BoardAndRescueEntries

namespace db = detail_BoardAndRescueEntries;

// ---- the board game ----

platform::Task<bool> Activity2048SysFun::WaitReady() { return DefaultSysFunc::WaitReady(); }

// With a Game2048Day of 1,3 the entry can be unlocked from 86400 to 259200 seconds after the
// season's start. A season without a usable day list has no window and stays locked.
bool Activity2048SysFun::CheckUnlock() {
  const std::optional<BoardWindow> window = BoardWindowOf(SeasonID());
  const std::int64_t now = db::Now();
  return DefaultSysFunc::CheckUnlock() && window && window->opening <= now && now <= window->closing;
}

// False also when there is no window, so such an entry is neither unlocked nor counted as still to
// open.
bool Activity2048SysFun::CheckUnopen() {
  const std::optional<BoardWindow> window = BoardWindowOf(SeasonID());
  return window && db::Now() < window->opening;
}

bool Activity2048SysFun::OnClicked(ui::UIDialog::Args arg) {
  if (!CheckUnlock()) return false;
  if (!InBoardEveningBlock()) {
    if (!arg.has_value()) arg = std::any(actParam);
    ActBaseSysFunc::OnOpenDialog(std::move(arg));
    return true;
  }
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("Game2048Daliy10BlockTitle"),
                              player::UITextHelper::GetStr("Game2048Daliy10BlockText"), [] {})
      .Forget();
  return false;
}

void Activity2048SysFun::UpdateRedPoint(bool force) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (force || agent->Get<player::MoneyData>().IsDirty())) {
    const config::ActivitySeason* season = db::H::GetSeasonConfig(SeasonID());
    const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
    const std::vector<std::int32_t>& recover = config::ParameterTable::Game2048StaminaRecover;
    const std::int64_t held = params ? agent->Get<player::MoneyData>().Get(params->Boards().Game2048CostItem) : 0;
    SetRedDot(recover.size() >= 3 && held >= recover[2], false);
  }
  // Runs on every call, outside the dirty test above, since the clock can start the block without
  // any money changing. It comes last so that it overrides a dot just set.
  if (InBoardEveningBlock()) {
    SetRedDot(false, false);
    SetRedDot(false, true);
  }
}

void Activity2048SysFun::Update() {
  // The trigger is read once and the answer reused for the state, the dot, the button and the
  // nested dots, so one pass treats them alike.
  const bool force = CheckTrigger();
  if (force) RefreshState();
  if (!GetIsUnlock() || !IsConfigLoaded()) return;
  if (RecheckLock()) {
    RefreshState();
    if (!GetIsUnlock()) return;
  }
  UpdateRedPoint(force);
  if (force) RefreshBtn();
  if (!InBoardEveningBlock()) UpdateNesteds(force, (RedPointDirtyMask & 1u) != 0);
}

// ---- the rescue ----

bool ActivitySaveAQiuEnterSysFunc::OnClicked(ui::UIDialog::Args args) {
  // A report goes first, even in play time, and an unfilled inPlayTime slot counts as outside it;
  // both cases lead to the inherited tap.
  const ActivityServices::Rescue& r = ActivityServices::Get().rescue;
  // Answers whether the season entry's tap opened anything: a tap that opens nothing is no success.
  if (db::Ask(r.isReport) || !db::Ask(r.inPlayTime)) return ActEnterSysFunc::OnClicked(std::move(args));
  // The box can outlive this handler, so its callback holds only a weak reference and does nothing
  // if lock() fails.
  std::weak_ptr<ActivitySaveAQiuEnterSysFunc> self = std::static_pointer_cast<ActivitySaveAQiuEnterSysFunc>(shared_from_this());
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("SaveAQiuEnterTitle"), player::UITextHelper::GetStr("SaveAQiuEnterContent"),
      [self] {
        if (auto h = self.lock()) h->OpenHeroSelect();
      },
      [] {})
      .Forget();
  return true;
}

void ActivitySaveAQiuEnterSysFunc::OpenHeroSelect() {
  const config::SystemUnlock* row = Config();
  if (!row || row->Param.empty()) return;
  const std::int32_t s = db::H::FindSeasonId(row->Param[0]);
  if (db::H::IsOutCloseTime(s)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
    return;
  }
  // Set only after the close check, so a closed season leaves the current season as it was.
  ActivityTemplateData::ActivitySeasonId = s;
  const config::ActivitySeason* season = db::H::GetSeasonConfig(s);
  const config::ActivitySystemUnlockTable* table = season ? season->ActivitySystemUnlockTable() : nullptr;
  if (!table) return;
  // The SubID and ExtraID of this row become the hero selection's argument, so the choice of page
  // decides what is opened.
  const config::ActivitySystemUnlock* main =
      table->GetBySysTag(db::H::IsOutTime() ? config::ActivitySysTag::OutTimeMain : config::ActivitySysTag::Main);
  if (!main) return;  // the way in needs a page row of the season
  if (const config::ActivityParameterTable* params = season->ActivityParameterTable())
    db::H::ReplacePkg(&params->Seasons().PkgReplace);
  if (core::GameAgent* agent = core::GameAgent::Default())
    agent->Get<ActivityTabData>().Setup(row->LayoutGroup, row->ID(), actParam.extraID, row->Dialog);
  if (const auto& open = ActivityServices::Get().rescue.openHeroSelect) open(s, main->SubID, main->ExtraID);
}

void ActivitySaveAQiuEnterSysFunc::UpdateRedPoint(bool force) {
  if (!force && !db::Ask(ActivityServices::Get().rescue.changed)) return;
  const std::int32_t o = SeasonID();
  if (db::H::IsOutCloseTime(db::H::FindSeasonId(o))) {
    SetRedDot(false, false);
    return;
  }
  SetRedDot(RescueRedDot(o), false);
}

// The D2 entry has its own type and id but inherits all its behaviour, so a change to the board
// entry changes both.
void RegisterBoardAndRescueEntries() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<Activity2048SysFun>({Id::Activity2048});
  SysFuncImplAttribute::Register<Activity2048D2SysFun>({Id::Activity2048D2});
  SysFuncImplAttribute::Register<ActivitySaveAQiuEnterSysFunc>({Id::ActivityEnterSaveAQiu});
}

}  // namespace activity
