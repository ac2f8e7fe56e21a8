/*
 * Runs the town gate screen, an upgrade dialog with added panels for flags, the gate's team, its
 * hit points and its parts. GateHpRules turns the last gate record from the server and the current
 * time into hit points, a state and the time of the next change. SlgTownGateStatus shows that
 * result and computes it again when this time comes, so the bar moves without a new message. The
 * dialog fills every panel when shown, and afterwards polls the dirty flags of the data objects
 * and redraws the panels concerned. Flags and parts are drawn by callbacks from CampServices, each
 * of which may be unset.
 */
#include "camp/buildings/SlgBuildingTownGateDialog.h"

#include <algorithm>

#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgBuildingScoreDialog.h"
#include "config/AccessoryTable.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampFlagStarTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "config/CampRampartLevelTable.h"
#include "config/SlgBuffTable.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBase.h"
#include "data/params/WorldmapScreens.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/camprampart.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_SlgBuildingTownGateDialog {

using H = SlgBuildingHelper;

// Seconds from `from` to `now` as the signed 32-bit count the rules measure in; a clock behind
// the record counts as no time passed.
std::int64_t TgElapsed(std::int64_t now, std::int64_t from) {
  // With now 100 and from 130 the difference is -30, which is returned as 0. A start of 0 gives
  // the whole Unix time, which matters for a gate without a record.
  const auto elapsed = static_cast<std::int32_t>(now - from);
  return std::max<std::int64_t>(elapsed, 0);
}

// The burn damage up to now; none without a burn interval or without a last burn time (the
// burn's start is unknown, so no damage can be measured).
std::int64_t TgBurnDamage(const pbproto::CampRampartNotify& info, std::int64_t now) {
  if (info.BurnCD() == 0 || !info.ShouldSerializeLastBurnTime()) return 0;
  // The division comes first, so just whole intervals count: 25 seconds with an interval of 10 and
  // a damage of 3 give 2 * 3 = 6, not 7.
  return TgElapsed(now, info.LastBurnTime()) / info.BurnCD() * static_cast<std::int64_t>(info.BurnHurtHp());
}

// Where recovery counts from: the later of the burn end and the last recovery.
std::int64_t TgRecoveryStart(const pbproto::CampRampartNotify& info) {
  return std::max<std::int64_t>(info.BurnEndTime(), info.LastRecoverTime());
}

void TgSetText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

// A controller page the package should hold; a missing page is logged and the page kept.
void TgPage(platform::Controller* c, int page, const char* what) {
  // A missing controller is passed over without a log entry, which lets callers hand on the null
  // that TgRedDot may return.
  if (!c) return;
  if (page < 0 || page >= c->PageCount()) {
    core::Log::Error(std::string("[SlgBuildingTownGateDialog] ") + what + " has no page " + std::to_string(page));
    return;
  }
  c->SetSelectedIndex(page);
}

// Gives null for a missing list, a missing child or a child that is no component. The index is
// checked before GetChildAt so that a short tab list ends in a log entry.
platform::Controller* TgRedDot(platform::GList* tab, int index) {
  if (!tab) return nullptr;
  if (index >= tab->NumChildren()) {
    core::Log::Error("[SlgBuildingTownGateDialog] the tab list has no child " + std::to_string(index));
    return nullptr;
  }
  auto* child = dynamic_cast<platform::GComponent*>(tab->GetChildAt(index));
  return child ? child->GetController("redDot") : nullptr;
}

}  // namespace detail_SlgBuildingTownGateDialog

using namespace detail_SlgBuildingTownGateDialog;

// ---- GateHpRules ----

GateSnapshot GateHpRules::Extrapolate(const pbproto::CampRampartNotify* info, std::int64_t maxHp, GateRecovery rec,
                                      std::int64_t now) {
  // A gate without a record starts from 0 hit points and start time 0. The whole Unix time then
  // counts as recovery, which with ordinary figures fills the gate up to maxHp.
  GateSnapshot out;
  std::int64_t hp = info ? info->Hp() : 0;
  const bool hasBurnEnd = info && info->ShouldSerializeBurnEndTime();
  const bool burning = hasBurnEnd && now < static_cast<std::int64_t>(info->BurnEndTime());
  std::int64_t start = 0;
  // Hit points, amounts and intervals are server numbers: every sum and product below is held at
  // the int64 range instead of overflowing.
  using N = core::ServerNumber;
  // While the fire lasts there is damage and no recovery; recovery is added in the other branch.
  if (burning) {
    hp = N::HeldDifference(hp, TgBurnDamage(*info, now));
  } else {
    if (info) {
      start = TgRecoveryStart(*info);
      if (hasBurnEnd && info->ShouldSerializeLastRecoverTime() && info->LastRecoverTime() < info->BurnEndTime()) {
        hp = N::HeldDifference(hp, TgBurnDamage(*info, now));
      }
    }
    // Whole intervals count here too: start 100, now 125, interval 10 and amount 5 give two ticks
    // and 10 hit points. The check on the interval also prevents a division by zero.
    if (rec.interval > 0) hp = N::HeldSum(hp, N::HeldProduct(TgElapsed(now, start) / rec.interval, rec.amount));
  }
  // Damage can go below 0 and recovery above the maximum. The upper bound is itself held at 0 or
  // more, because std::clamp is undefined when the upper bound lies below the lower one.
  out.curHp = std::clamp<std::int64_t>(hp, 0, std::max<std::int64_t>(maxHp, 0));

  // The two states exclude each other through `burning`. A gate that is burning at 0 hit points,
  // or is full after a fire, gets neither and keeps the snapshot's default state.
  if (hasBurnEnd && !burning && out.curHp < maxHp) out.state = GateState::Broken;
  if (burning && out.curHp > 0) out.state = GateState::Boiling;

  if (out.state == GateState::Broken && rec.interval > 0 && rec.amount > 0) {
    // The next tick is counted from the start and not from now, so it stays on the recovery grid:
    // start 100, now 125 and interval 10 give 100 + 3 * 10 = 130.
    out.refreshTime = N::HeldSum(start, N::HeldProduct(TgElapsed(now, start) / rec.interval + 1, rec.interval));
  } else if (out.state == GateState::Boiling && info->BurnCD() > 0 && info->ShouldSerializeLastBurnTime()) {
    // Boiling implies a record, so `info` is not null here. Last burn 100, now 125 and interval 10
    // leave r = 5 and a refresh at 130. At 130 itself r is 0 and a full interval is added, giving
    // 140; otherwise the refresh time would equal now and the status would be assigned again at
    // once.
    const std::int64_t r = TgElapsed(now, info->LastBurnTime()) % info->BurnCD();
    out.refreshTime = N::HeldSum<std::int64_t>(now, r != 0 ? info->BurnCD() - r : info->BurnCD());
  }
  return out;
}

std::int64_t GateHpRules::RepairEnd(std::int64_t curHp, std::int64_t maxHp, GateRecovery rec, std::int64_t nextRefreshTime) {
  // Without recovery, or without a next tick to count from, the gate is never whole by itself.
  if (curHp >= maxHp || rec.amount <= 0 || rec.interval <= 0 || nextRefreshTime <= 0) return 0;
  using N = core::ServerNumber;
  // curHp < maxHp here; the rounding up is done without adding the amount, which may be near the
  // int64 end.
  const std::int64_t missing = N::HeldDifference(maxHp, curHp);
  // Rounds up, since a last partial tick is still needed: 25 missing at 10 per tick take 2 + 1 = 3
  // ticks.
  const std::int64_t ticks = missing / rec.amount + (missing % rec.amount != 0 ? 1 : 0);
  // The first tick falls on nextRefreshTime itself, so one interval fewer follows: 3 ticks from
  // 130 at 10 seconds end at 150.
  return N::HeldSum(nextRefreshTime, N::HeldProduct(ticks - 1, rec.interval));
}

// The bonuses are fractions: 0.5 on a recovery time of 10 seconds gives 5, and 0.5 on 20 hit
// points gives 30. Without an agent both are 0 and the row's figures apply. A time bonus of 1 or
// more makes the interval 0 or negative, so users of the result must check it before dividing, as
// Extrapolate and RepairEnd do.
GateRecovery GateHpRules::Recovery(const config::CampRampartLevel& cfg) {
  core::GameAgentBase* agent = ScreenAgent();
  const double cdPct =
      agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionCampRampartRecoverCDPct, 0) : 0;
  const double hpPct =
      agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionCampRampartRecoverHpPct, 0) : 0;
  // A bonus that takes the figure beyond any int64 (or NaN) is refused and the row's own figure kept.
  return GateRecovery(core::ServerNumber::Or<std::int64_t>((1 - cdPct) * cfg.CDHealSec, cfg.CDHealSec, "gate recovery time"),
                      core::ServerNumber::Or<std::int64_t>((1 + hpPct) * cfg.HealHp, cfg.HealHp, "gate recovery hp"));
}

// ---- GateTip ----

void GateTip::Register(const std::string& url) {
  // Objects the package creates for this url become GateTip, the type under which the status panel
  // binds its popup.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GateTip>(); });
}

void GateTip::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Without the text field `_time` stays null, and both Update and Assgin then leave the countdown
  // out.
  if (_timeField) {
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    _time->SetBaseFormat("");
    _time->SetBaseStrFormat(player::UITextHelper::GetStr("AutoBattleSeconds", 0));
  }
}

void GateTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_healTxt", _healTxt, "GTextField");
  f.Control("_time", _timeField, "GTextField");
}

// Called from SlgTownGateStatus::Update, which is what keeps the countdown running.
void GateTip::Update() {
  PopupWindow::Update();
  if (_time) _time->Update();
}

void GateTip::Assgin(const config::CampRampartLevel& cfg, std::int64_t curHp, std::int64_t maxHp, std::int64_t nextRefreshTime) {
  TgSetText(_healTxt, player::UITextHelper::GetStr("GateHealTxt", cfg.CDHealSec, cfg.HealHp));
  // RepairEnd gives 0 when there is nothing to count down to: a full gate, no recovery or no known
  // next tick.
  endTime = GateHpRules::RepairEnd(curHp, maxHp, GateHpRules::Recovery(cfg), nextRefreshTime);
  if (_time) _time->SetEndTime(endTime, {});
}

// ---- SlgTownGateStatus ----

void SlgTownGateStatus::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bar", _bar, "GProgressBar");
  f.Controller("_state2", _state2);
  f.Control("_popUp", _popUp, "GateTip");
  f.Control("_smallBtn", _smallBtn, "GButton");
}

void SlgTownGateStatus::InitComponent() {
  if (_smallBtn) _smallBtn->OnClick().Add([this](platform::EventContext&) { ClickSmallBtn(); });
}

// The order of the steps matters. The level, MaxHp, now_ and CurHp must be stored before SetState
// reads them, SetLastRefreshTime needs the state, and the popup needs the refresh time. A missing
// agent or level row ends the method early and leaves the values of the last successful call.
void SlgTownGateStatus::Assign() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int32_t gateId = data::ClientParameterFields::TownGateId;
  const config::CampRampartLevel* row = config::CampRampartLevelTable::Instance().Get(H::GetCampLevel(*agent, gateId));
  if (!row) {
    core::Log::Error("[SlgTownGateStatus] no CampRampartLevel row for the level of camp " + std::to_string(gateId));
    return;
  }
  cfgLevel = row->Level;
  // The server's bonus may lie beyond any int64 (or be NaN): such a total is refused (logged) and
  // the row's own figure kept.
  MaxHp = core::ServerNumber::Or<std::int64_t>(
      row->Hp + player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionCampRampartHp, 0),
      static_cast<std::int64_t>(row->Hp), "town gate hp");
  // The time is read once and stored, so hit points, state and refresh time all refer to the same
  // second.
  now_ = core::GameTime::UnixTimeSeconds();
  CurHp = GateHpRules::Extrapolate(Info(), MaxHp, GateHpRules::Recovery(*row), now_).curHp;
  if (_bar) {
    _bar->SetMax(static_cast<double>(MaxHp));
    _bar->SetValue(static_cast<double>(CurHp));
  }
  SetState();
  SetLastRefreshTime();
  if (_popUp) _popUp->Assgin(*row, CurHp, MaxHp, refreshTime);
}

// Stores the level and looks the row up each time instead of keeping a pointer, which a table
// reload could leave dangling. Level 0 means that no Assign has found a row yet.
const config::CampRampartLevel* SlgTownGateStatus::Cfg() const {
  const config::CampRampartLevelTable& table = config::CampRampartLevelTable::Instance();
  return cfgLevel != 0 && table.IsLoaded() ? table.Get(cfgLevel) : nullptr;
}

// The record stays owned by SlgBTownGateData, so callers use the pointer at once and do not store
// it.
const pbproto::CampRampartNotify* SlgTownGateStatus::Info() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? agent->Get<SlgBTownGateData>().info.get() : nullptr;
}

// Applies the same tests as GateHpRules::Extrapolate to the stored CurHp and now_, so both must
// change together.
void SlgTownGateStatus::SetState() {
  state = GateState::Idle;
  if (const pbproto::CampRampartNotify* info = Info(); info && info->ShouldSerializeBurnEndTime()) {
    const bool burning = now_ < static_cast<std::int64_t>(info->BurnEndTime());
    if (!burning && CurHp < MaxHp) state = GateState::Broken;
    if (burning && CurHp > 0) state = GateState::Boiling;
  }
  // The enum value is used directly as the page index, so the order of GateState and the order of
  // the controller's pages must agree.
  TgPage(_state2, static_cast<int>(state), "_state2");
}

// Runs the rules again with the stored time, this time for the refresh time. The value is taken
// just when the snapshot agrees with the shown state; 0 means that no refresh is due, and Update
// then leaves the panel alone.
void SlgTownGateStatus::SetLastRefreshTime() {
  refreshTime = 0;
  const config::CampRampartLevel* cfg = Cfg();
  if (!cfg || state == GateState::Idle) return;
  GateSnapshot s = GateHpRules::Extrapolate(Info(), MaxHp, GateHpRules::Recovery(*cfg), now_);
  refreshTime = s.state == state ? s.refreshTime : 0;
}

// Fills the popup with the figures of the last Assign, so it agrees with the bar next to it.
void SlgTownGateStatus::ClickSmallBtn() {
  if (!_popUp) return;
  _popUp->SetVisible(true);
  // A level row a reload took away leaves the popup's text as it is.
  if (const config::CampRampartLevel* cfg = Cfg()) _popUp->Assgin(*cfg, CurHp, MaxHp, refreshTime);
}

// Each Assign sets the next refresh time, so the panel keeps itself going from tick to tick. Once
// refreshTime is 0, the next change has to come from the dialog when new gate data arrives.
void SlgTownGateStatus::Update() {
  UIObjectWrap::Update();
  if (_popUp) _popUp->Update();
  if (refreshTime > 0 && core::GameTime::UnixTimeSeconds() >= refreshTime) Assign();
}

// ---- SlgTownGateBeast ----

void SlgTownGateBeast::DescribeFields(ui::BindFieldList& f) {
  f.Control("_formation", _formation, "GButton");
  f.Control("_brokenValue", _brokenValue, "GTextField");
  f.Control("_numValue", _numValue, "GTextField");
  f.Control("_heroList", _heroList, "GList");
}

// The renderer must be in place before Assign sets the item count.
void SlgTownGateBeast::InitComponent() {
  if (_formation) _formation->OnClick().Add([this](platform::EventContext&) { Formation(); });
  if (_heroList) _heroList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderHero(i, cell); });
}

void SlgTownGateBeast::Assign() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int32_t gateId = data::ClientParameterFields::TownGateId;
  // The gate's own camp record is required, while the team record below is optional: a gate
  // without a team shows power 0.
  if (!H::GetCampInfo(*agent, gateId)) {
    core::Log::Error("[SlgTownGateBeast] no camp record of the town gate " + std::to_string(gateId));
    return;
  }
  const pbproto::CampCoachInfo* team = H::GetCoachInfo(*agent, gateId);
  TgSetText(_brokenValue, player::UITextHelper::GetFight(team ? team->Power : 0));
  TgSetText(_numValue, player::UITextHelper::GetFight(H::GetCoachSoldierNum(*agent, gateId)) + "/" +
                           player::UITextHelper::GetFight(H::GetCoachSoldierMaxNum(*agent, gateId)));
  _heroInfos =
      hero::HeroPlanHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineCampRampart), false)
          .value_or(hero::HeroRecordList{});
  // The heroes are stored before the count is set because RenderHero reads them from `_heroInfos`.
  // Without a saved plan the list is empty and the count of 0 clears the old cells.
  if (_heroList) _heroList->SetNumItems(static_cast<int>(_heroInfos.size()));
}

// An index outside the list or an empty seat takes the second branch, so a cell that is used again
// does not keep the hero it showed before.
void SlgTownGateBeast::RenderHero(int index, platform::GObject* role) {
  auto* cell = dynamic_cast<hero::UnitRole*>(role);
  if (!cell) return;
  if (index >= 0 && index < static_cast<int>(_heroInfos.size()) && _heroInfos[static_cast<std::size_t>(index)]) {
    cell->SetInfo(hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(_heroInfos[static_cast<std::size_t>(index)])));
  } else {
    cell->SetGetedTag(0);
  }
}

void SlgTownGateBeast::Formation() {
  // The line-up lists the barracks and then the gate: the gate's page is the last.
  const auto count = static_cast<std::int32_t>(data::ClientParameterFields::SlgGroupAndGateMenu.size());
  // A menu of four entries, three barracks and the gate, opens page 3. An empty menu would give -1
  // and is held at 0.
  OpenCoachLineUp(std::max(count - 1, 0));
}

// ---- SlgBuildingTownGateDialog ----

SlgBuildingTownGateDialog::SlgBuildingTownGateDialog() : _slgBuildingId(data::ClientParameterFields::TownGateId) {}

void SlgBuildingTownGateDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_flag", _flag);
  f.Wrap("_beast", _beast);
  f.Wrap("_gateStatus", _gateStatus);
  f.Control("_flagPopup", _flagPopup);
  f.Control("_overviewBtn", _overviewBtn, "GButton");
  f.Control("_part", _part);
  f.Control("_tab", _tab, "GList");
  SlgUpgradeDialog2::DescribeFields(f);
}

// The panels look up their rows directly when assigned, so the tables have to be loaded before the
// dialog is shown; SlgTownGateStatus::Assign, for one, gives up without its CampRampartLevel row.
platform::Task<bool> SlgBuildingTownGateDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampFlagStarTable, config::CampFlagSlotTable,
                                        config::CampLevelTable, config::CampRampartLevelTable>();
  co_await data::TableHelper::LoadTable<config::SlgBuffTable, config::AccessoryTable>();
  co_return true;
}

void SlgBuildingTownGateDialog::InitComponent() {
  SlgUpgradeDialog2::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_overviewBtn) _overviewBtn->OnClick().Add([this](platform::EventContext&) { OpenFlagOverview(); });
  // The first two tabs are found by position. The parts tab is looked up by name when needed,
  // since OnShow may remove it.
  _townGateRedDot = TgRedDot(_tab, 0);
  _levelUpRedDot = TgRedDot(_tab, 1);
  if (_tab) _tab->SetItemRenderer([this](int i, platform::GObject* button) { TabRender(i, button); });
}

// The building id and the info action are set before the base OnShow so that it already finds
// them. The red dots come last, once the parts tab is known to stay or has been removed.
void SlgBuildingTownGateDialog::OnShow() {
  SlgBuildingId = _slgBuildingId;
  if (_mainItem) _mainItem->SetInfoAction([this] { ShowDetail(); });
  SlgUpgradeDialog2::OnShow();
  AssignFlag();
  if (_beast) _beast->Assign();
  if (_gateStatus) _gateStatus->Assign();
  core::GameAgentBase* agent = ScreenAgent();
  // The parts panel belongs to season 5 and later; up to season 4 its tab is taken out of the
  // list.
  if (agent && agent->Get<player::PlayerData>().seasonID > 4) {
    AssignPart(false);
  } else if (_tab) {
    // The lookup gives null when the tab is already gone, so showing the dialog a second time does
    // no harm.
    if (platform::GObject* part = _tab->GetChild("part")) _tab->RemoveChild(part);
  }
  // The authored tab buttons are the items: each is rendered once more.
  if (_tab) {
    for (int i = 0; i < _tab->NumChildren(); ++i) TabRender(i, _tab->GetChildAt(i));
  }
  if (_flagPopup) _flagPopup->SetVisible(false);
  RefreshRedDot();
}

// Each data object has its own dirty flag, so a change redraws what depends on it and not the
// whole screen. A level change, for example, touches the upgrade red dot as well as the team
// panel.
void SlgBuildingTownGateDialog::OnUpdate() {
  SlgUpgradeDialog2::OnUpdate();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const auto& gate = agent->Get<SlgBTownGateData>();
  if (gate.IsDirty(SlgBTownGateDataFlag::Flag)) {
    AssignFlag();
    RefreshRedDot();
  }
  if (gate.IsDirty(SlgBTownGateDataFlag::Status) && _gateStatus) _gateStatus->Assign();
  if (agent->Get<SlgBLevelData>().IsDirty()) {
    RefreshRedDot();
    if (_beast) _beast->Assign();
  }
  if (agent->Get<SlgBCoachData>().IsDirty() && _beast) _beast->Assign();
  if (agent->Get<SlgBPartData>().IsDirty()) {
    AssignPart(false);
    RefreshRedDot();
  }
}

// Each dot is set to page 1 or 0 on every call, so one whose reason has gone is also switched off.
void SlgBuildingTownGateDialog::RefreshRedDot() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  TgPage(_townGateRedDot, H::IsFlagRedDot(*agent) ? 1 : 0, "the flag tab's redDot");
  TgPage(_levelUpRedDot, H::CanLevelUp(*agent, SlgBuildingId) ? 1 : 0, "the upgrade tab's redDot");
  if (_tab && _tab->NumChildren() > 1) {
    // Searched again on each call instead of being stored, because the tab may have been removed;
    // the cast then gives null and the dot is skipped.
    if (auto* part = dynamic_cast<platform::GComponent*>(_tab->GetChild("part"))) {
      TgPage(part->GetController("redDot"), H::HasPartUnitIsBetterByID(_slgBuildingId) ? 1 : 0, "the parts tab's redDot");
    }
  }
}

// Tabs other than "part" are left untouched.
void SlgBuildingTownGateDialog::TabRender(int, platform::GObject* button) {
  auto* b = dynamic_cast<platform::GButton*>(button);
  if (!b || b->Name() != "part") return;
  // OnShow renders the tabs each time, so without the Clear one click would call AssignPart once
  // for every earlier render. It also drops any other click handler on this button.
  b->OnClick().Clear();
  b->OnClick().Add([this](platform::EventContext&) { AssignPart(true); });
}

void SlgBuildingTownGateDialog::ShowDetail() {
  ui::UIHelper::OpenDialog<SlgBuildingScoreDialog>("SlgBuildingScoreDialog").Forget();
}

// The popup is shown even when no callback is set; it then keeps its present content.
void SlgBuildingTownGateDialog::OpenFlagOverview() {
  if (!_flagPopup) return;
  _flagPopup->SetVisible(true);
  const auto& assign = CampServices::Get().assignFlagOverview;
  if (assign) assign(*_flagPopup);
}

// Needs both the callback and the flag component; without either, the flags stay as they are.
void SlgBuildingTownGateDialog::AssignFlag() {
  const auto& assign = CampServices::Get().assignGateFlags;
  if (assign && _flag) assign(*_flag, -1, 0);
}

// Passes true when the player clicks the parts tab and false when the dialog is shown or the part
// data changes, so the panel can tell a new visit from a plain refresh.
void SlgBuildingTownGateDialog::AssignPart(bool freshShowState) {
  const auto& assign = CampServices::Get().assignPartPanel;
  if (assign && _part) assign(*_part, _slgBuildingId, freshShowState, {});
}

}  // namespace camp
