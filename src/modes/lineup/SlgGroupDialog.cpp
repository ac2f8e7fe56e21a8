/*
 * Runs the line-up screens of the camp coaches and the town gate, where every page pairs a saved
 * plan with a camp, plus a smaller editor for gate presets. Show collects the camps in page order,
 * Assign then copies the page's coach and the line-up, and the seats, soldier counts and buttons
 * are drawn from those. Page i of the plan menu and entry i of _Coachs must stay the same team,
 * with the gate last; the gate's seats can't be edited here. Hero changes live in operateData and
 * have to be saved before the page is switched or left. Soldier changes are made on a separate
 * copy of the coach and sent when the mask is tapped.
 */
#include "modes/lineup/SlgGroupDialog.h"

#include <algorithm>
#include <charconv>

#include "config/BabelTowerRobotHeroTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/CombatSkillTable.h"
#include "config/SkillTable.h"
#include "config/SysFuncGroupID.h"
#include "config/rules/Modes.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBase.h"
#include "data/params/ModesLineup.h"
#include "data/params/WorldmapScreens.h"
#include "data/params/WorldmapWorld.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/SystemJumpHelper.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupTabs.h"
#include "net/messages/enums.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"

namespace modes {

namespace detail_SlgGroupDialog {

// Makes the UI factory build a T for the package item at url. It has to run before such an item is
// created: the list renderers below find their cells by dynamic_cast and pass over a cell of
// another type.
template <class T>
void RegisterAt(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

std::string Pair(std::int64_t a, std::int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

// Finds the slot by its Idx, not by its place in the list, and gives null for a seat without one.
// The pointer leads into coach, so it is good for as long as coach lives and its slot list is
// unchanged.
const pbproto::CampCoachSlot* SlotOf(const pbproto::CampCoachInfo& coach, std::int32_t seat) {
  for (const pbproto::CampCoachSlot& slot : coach.CampCoachSlots) {
    if (slot.Idx == seat) return &slot;
  }
  return nullptr;
}

// The counts come from the server, so they are added with HeldSum and not with a plain +, whose
// overflow would be undefined.
std::int64_t SoldierSum(const std::vector<pbproto::CampCoachSoldier>& soldiers) {
  std::int64_t sum = 0;
  for (const auto& s : soldiers) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, s.Count);
  return sum;
}

std::int64_t CoachSoldierNum(const pbproto::CampCoachInfo& coach) {
  std::int64_t sum = 0;
  for (const auto& slot : coach.CampCoachSlots) sum += SoldierSum(slot.Soldiers);
  return sum;
}

// Accepts a whole decimal number and nothing else: "3" gives 3, while "", "3a", " 3" and a number
// too large for int give nullopt. "-1" does parse, so the caller still has to check the range.
std::optional<int> ParseIndex(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace detail_SlgGroupDialog

// ---- SoldierResizeItem ----

void PopupTip::Register(const std::string& url) { detail_SlgGroupDialog::RegisterAt<PopupTip>(url); }

void SoldierResizeItem::Register(const std::string& url) { detail_SlgGroupDialog::RegisterAt<SoldierResizeItem>(url); }

// _barPanel is itself found by the first pass, so the second pass, which looks for the controls
// inside it, can't come earlier.
void SoldierResizeItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_barPanel) ui::UIControlBinding::BindFields(this, _barPanel);
}

void SoldierResizeItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item);
  f.Control("_barPanel", _barPanel);
  f.Control("_barText", _barText);
  f.Control("_progress", _progress, "GSlider");
  f.Control("_minusBtn", _minusBtn);
  f.Control("_addBtn", _addBtn);
}

// Keeps the pointer and writes the chosen count back through it, so the SoldierSumInfo must
// outlive the row's use and must not move in memory. A list reuses its cells, so Assign may run
// many times on one object; _wired keeps the handlers from being added again, which would make one
// tap on plus count twice.
void SoldierResizeItem::Assign(SoldierSumInfo* soldier, bool isGate) {
  Info = soldier;
  _isGate = isGate;
  if (!_wired) {
    _wired = true;
    if (_minusBtn) _minusBtn->OnClick().Add([this](platform::EventContext&) { OnMinus(); });
    if (_addBtn) _addBtn->OnClick().Add([this](platform::EventContext&) { OnAdd(); });
    if (_progress) _progress->OnChanged().Add([this](platform::EventContext&) { OnSlider(); });
    // On the gate the slider takes no touches, so the panel around it answers the tap with the
    // explanation instead.
    if (_barPanel)
      _barPanel->OnClick().Add([this](platform::EventContext&) {
        if (_isGate) TipGate();
      });
  }
  if (!Info) return;
  const auto& draw = TeamScreenServices::Get().drawBeastItem;
  // The count is passed as 0 because the number is shown in _barText, next to the maximum.
  if (_item && draw) draw(*_item, Info->Lv, 0);
  if (_progress) {
    // The range is set before Redraw sets the value, so the value is never placed within the range
    // of the row that used this cell before.
    _progress->SetMin(0);
    _progress->SetMax(static_cast<double>(Info->MaxNum));
    _progress->SetTouchable(!isGate);
  }
  // Set directly and not through SetSelectNum: filling a row is not an edit, so the listener must
  // not run.
  selectNum = Info->CurNum;
  Redraw();
}

void SoldierResizeItem::TipGate() { ModeServices::ShowTip("SlgGateCoachNotOper"); }

// At 0 the clamp turns -1 back into 0. The clamp needs MaxNum to be at least 0. SetSelectNum runs
// even when the number stays the same, so the listener is asked again on each tap.
void SoldierResizeItem::OnMinus() {
  if (_isGate) return TipGate();
  if (Info) SetSelectNum(std::clamp<std::int64_t>(selectNum - 1, 0, Info->MaxNum), false);
}

void SoldierResizeItem::OnAdd() {
  if (_isGate) return TipGate();
  if (Info) SetSelectNum(std::clamp<std::int64_t>(selectNum + 1, 0, Info->MaxNum), false);
}

void SoldierResizeItem::OnSlider() {
  if (_isGate || !_progress) return;
  // The slider's value is a double and the fraction is dropped: 12.9 becomes 12 soldiers.
  SetSelectNum(static_cast<std::int64_t>(_progress->Value()), true);
}

// The order matters. The listener may lower selectNum, and only then is it stored in Info. With a
// seat limit of 100 and 70 soldiers of other levels, a wish for 50 comes back as 30, and 30 is
// what is stored and shown. Storing before the call would keep the 50.
void SoldierResizeItem::SetSelectNum(std::int64_t value, bool fromSlider) {
  selectNum = value;
  if (onSelectNumChanged) onSelectNumChanged(*this);
  if (Info) Info->CurNum = selectNum;
  if (!fromSlider) {
    Redraw();
    return;
  }
  // The slider is redrawn a frame later, once its own drag has ended.
  std::weak_ptr<platform::GObject> self = shared_from_this();
  platform::Timers::CallLater(0, [self] {
    if (auto item = std::dynamic_pointer_cast<SoldierResizeItem>(self.lock())) item->Redraw();
  });
}

void SoldierResizeItem::Redraw() {
  if (!Info) return;
  if (_progress) _progress->SetValue(static_cast<double>(selectNum));
  if (_barText) _barText->SetText(detail_SlgGroupDialog::Pair(selectNum, Info->MaxNum));
}

// ---- CoachSelectItem, BeastTrainingItem ----

void CoachSelectItem::Register(const std::string& url) { detail_SlgGroupDialog::RegisterAt<CoachSelectItem>(url); }
void CoachSelectItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }
void CoachSelectItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon);
  f.Controller("_state", _state);
}

// coachIndex counts from 1 for the coaches; 0 is what ShowGate passes for the gate.
void CoachSelectItem::Assign(std::int32_t coachIndex, bool isSelect) {
  if (const auto& draw = TeamScreenServices::Get().drawCoachIcon) draw(*this, coachIndex);
  SetPage(_state, isSelect ? 1 : 0);
}

void CoachSelectItem::ShowGate(bool isSelect) { Assign(0, isSelect); }

void BeastTrainingItem::Register(const std::string& url) { detail_SlgGroupDialog::RegisterAt<BeastTrainingItem>(url); }
void BeastTrainingItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }
void BeastTrainingItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item);
  f.Control("_num", _num);
}

void BeastTrainingItem::Assign(const BeastForceData& data) {
  const auto& draw = TeamScreenServices::Get().drawBeastItem;
  if (_item && draw) draw(*_item, data.beastLv, data.lastCount);
  if (_num) _num->SetText(player::UITextHelper::GetMoney(data.lastCount));
}

// ---- SlgGroupBase ----

platform::Task<bool> SlgGroupBase::WaitReady() {
  // Show reads the camp table without waiting for it, so it has to be loaded before the screen
  // counts as ready. If the base is not ready, the table is not loaded at all.
  const bool ready = co_await LodeGroupDialog::WaitReady();
  if (!ready) co_return false;
  co_await data::TableHelper::LoadTable<config::CampTable>();
  co_return true;
}

void SlgGroupBase::InitComponent() {
  LodeGroupDialog::InitComponent();
  // Page numbers are indexes into this menu, in GenOperateData and Switch as well as in
  // OtherCheck. The last entry is treated as the gate throughout, which matches the order built in
  // Show.
  pageMenu = config::ClientParameterTable::SlgGroupAndGateMenu;
}

// Gives null outside the list, which happens when the camp table is not loaded or the gate has no
// row. Callers have to handle that and mostly draw empty values.
const config::Camp* SlgGroupBase::CoachOf(int page) const {
  return page >= 0 && page < static_cast<int>(_Coachs.size()) ? _Coachs[static_cast<std::size_t>(page)] : nullptr;
}

// _Coachs is rebuilt before the base Show, so whatever the base draws can already look up its
// camp. The buttons and the coach's figures follow it, as they depend on the page then set.
void SlgGroupBase::Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) {
  _Coachs.clear();
  const config::CampTable& camps = config::CampTable::Instance();
  if (camps.IsLoaded()) {
    if (auto coaches = camps.GetCampsByType(pbproto::CampType::CampCoach)) _Coachs = *coaches;
    // The gate goes behind all the coaches: with three coaches they are pages 0 to 2 and the gate
    // is page 3. Putting it elsewhere would pair plans with the wrong camps.
    if (const config::Camp* gate = camps.Get(config::ClientParameterTable::TownGateId)) _Coachs.push_back(gate);
  }
  LodeGroupDialog::Show(curTeam, showTeam);
  RefreshPageBtn();
  SetCoachInfo(CurTeam);
}

// The index arrives as text and is checked against the whole menu, gate included. With four pages,
// "3" opens the gate, while "4", "-1" and "x" are logged and leave the screen as it is.
void SlgGroupBase::JumpIndex(const std::string& index) {
  const std::optional<int> page = detail_SlgGroupDialog::ParseIndex(index);
  const auto& menu = config::ClientParameterTable::SlgGroupAndGateMenu;
  if (!page || *page < 0 || *page >= static_cast<int>(menu.size())) {
    core::Log::Warn("SlgGroupBase: jump index '" + index + "' names no team page; ignored");
    return;
  }
  Show(*page, menu);
}

std::shared_ptr<IGroupOperateData> SlgGroupBase::GenOperateData() {
  // There is no range check here: CurTeam must be a valid page of pageMenu when this is called.
  // Switch keeps to that by refusing pages outside the menu.
  return std::make_shared<SlgGroupOperateData>(pageMenu[static_cast<std::size_t>(CurTeam)], false,
                                               pbproto::PlanDefine::PlanDefineMain, false);
}

void SlgGroupBase::SavePlan() {
  // Does nothing while there is no line-up yet, or when operateData is of another kind.
  if (auto* slg = dynamic_cast<SlgGroupOperateData*>(operateData.get())) slg->SavePlan();
}

// Saving has to come before GoSwitch, while operateData still belongs to the page being left;
// afterwards those changes could no longer be reached. A page outside the menu puts the old
// selection back, and choosing the current page again costs no save or redraw.
void SlgGroupBase::Switch() {
  if (!_team) return;
  const int p = _team->SelectedIndex();
  if (p == CurTeam) return;
  if (p < 0 || p >= static_cast<int>(pageMenu.size())) {
    RestorePage();
    return;
  }
  SetCoachInfo(p);
  SavePlan();
  GoSwitch();
}

// Saved first, before the base class takes the screen down.
void SlgGroupBase::OnClose() {
  SavePlan();
  LodeGroupDialog::OnClose();
}

// The base step is the one of OtherHeroWallGroupDialog, not of LodeGroupDialog as elsewhere in
// this class. When the heroes are dirty, UpdateIsDirty is not called in that frame because ||
// stops early.
void SlgGroupBase::OnUpdate() {
  OtherHeroWallGroupDialog::OnUpdate();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool heroes = agent && agent->Get<hero::HeroData>().IsDirty();
  if (operateData && (heroes || operateData->UpdateIsDirty())) {
    GoSwitch();
    SetPageBtn();
  }
}

// Puts heroes that are in no other team first, as their key is negative, then the others by team
// number, and orders equal keys by SlgGroupSort. The keys are worked out once per hero beforehand,
// so the comparison does not repeat the team search; rows that compare equal keep their order.
void SlgGroupBase::SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list) {
  const IGroupOperateData* data = operateData.get();
  const bool gate = isGate();
  std::vector<std::pair<int, hero::HeroWrapInfo>> keyed;
  keyed.reserve(list.size());
  // std::move is just a cast here. The row is moved inside emplace_back, after OtherTeamCheck has
  // read it, so the key is never computed from an emptied row.
  for (auto& w : list) keyed.emplace_back(OtherTeamCheck(w, pbproto::PlanDefine::PlanDefineCampRampart), std::move(w));
  std::stable_sort(keyed.begin(), keyed.end(), [data, gate](const auto& x, const auto& y) {
    if (x.first != y.first) return x.first < y.first;
    return hero::HomeHeroHelper::SlgGroupSort(data, x.second, y.second, gate) < 0;
  });
  list.clear();
  for (auto& [k, w] : keyed) list.push_back(std::move(w));
}

void SlgGroupBase::OnClickHero(const std::string& heroUID, std::int32_t seatID) {
  // The gate's line-up is shown but can't be changed by tapping.
  if (isGate()) return;
  LodeGroupDialog::OnClickHero(heroUID, seatID);
}

// ---- SlgGroupDialog ----

void SlgGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_fightBtn", _fightBtn);
  f.Wrap("_groupList", _groupList);
  f.Wrap("_gateList", _gateList);
  f.Control("_coachName", _coachName);
  f.Control("_coachFight", _coachFight);
  f.Control("_coachPS", _coachPS);
  f.Control("_coachSoldier", _coachSoldier);
  f.Control("_coachDestruction", _coachDestruction);
  f.Control("_coachBurden", _coachBurden);
  f.Control("_coachCarList", _coachCarList, "GList");
  f.Control("_coachIcon", _coachIcon);
  f.Control("_psInfo", _psInfo);
  f.Controller("_tip", _tip);
  f.Controller("_type", _type);
  f.Control("_mask", _mask);
  f.Control("_popup", _popup, "PopupTip");
  f.Control("_readySoldiers", _readySoldiers);
  f.Control("_readySoldierInfo", _readySoldierInfo);
  f.Control("_psPanel", _psPanel);
  f.Wrap("_nextPowerTime", _nextPowerTime);
  f.Wrap("_allPowerTime", _allPowerTime);
  f.Control("_powerRecoverCycle", _powerRecoverCycle);
  f.Control("_joinPanel", _joinPanel);
  f.Control("_soldierList", _soldierList, "GList");
  f.Control("_Info", _Info);
  SlgGroupBase::DescribeFields(f);
}

// The soldier rows read the soldier levels, the seats the skills and the robot heroes.
platform::Task<bool> SlgGroupDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampSoldierLevelTable, config::SkillTable, config::CombatSkillTable,
                                        config::BabelTowerRobotHeroTable>();
  co_return co_await SlgGroupBase::WaitReady();
}

void SlgGroupDialog::InitComponent() {
  SlgGroupBase::InitComponent();
  // Some of the described fields sit inside these two panels, so the same field list is bound
  // again against each. The panels are themselves fields and must have been bound by the base
  // first.
  if (_psPanel) ui::UIControlBinding::BindFields(this, _psPanel);
  if (_joinPanel) ui::UIControlBinding::BindFields(this, _joinPanel);
  if (_fightBtn) _fightBtn->OnClick().Add([this](platform::EventContext&) { GoSlgWorld(); });
  if (_psInfo) _psInfo->OnClick().Add([this](platform::EventContext&) { ShowPsInfo(); });
  if (_mask) {
    _mask->OnClick().Add([this](platform::EventContext&) { OnMaskClick(); });
    _mask->SetVisible(false);
  }
  if (_Info) _Info->OnClick().Add([this](platform::EventContext&) { ClickInfo(); });
  if (_groupList) _groupList->Setup(static_cast<std::int32_t>(config::SysFuncGroupID::SlbGroupTab), nullptr);
  if (_gateList) _gateList->Setup(static_cast<std::int32_t>(config::SysFuncGroupID::SlbGroupGateTab), nullptr);
  if (_nextPowerTime)
    _nextPowerTime->SetFormat(widget::TimeType::Min, config::ClientParameterTable::LocalFormatTimeMinuteSecond, "");
  if (_allPowerTime)
    _allPowerTime->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::LocalFormatTimeHourMinute, "");
  if (_soldierList) {
    _soldierList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<SoldierResizeItem*>(cell);
      // The list can still draw a cell when _soldierSumInfo has already been emptied, so the index
      // is checked against the vector and not against the list's item count.
      if (!item || i < 0 || i >= static_cast<int>(_soldierSumInfo.size())) return;
      item->onSelectNumChanged = [this](SoldierResizeItem& row) { OnSelectNumChanged(row); };
      // The row gets a pointer into the vector. _soldierSumInfo must therefore not be resized
      // while its rows can be edited.
      item->Assign(&_soldierSumInfo[static_cast<std::size_t>(i)], isGate());
    });
  }
  if (_coachCarList) {
    _coachCarList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<CoachSelectItem*>(cell);
      if (!item) return;
      // The last page is the gate, so a menu of four gives coach cells 0 to 2, numbered 1 to 3,
      // and the gate in cell 3. That cell is marked when the coach's Index is i + 7, here 10.
      // Without a coach the index is 0 and no cell is marked.
      const int coachPlans = static_cast<int>(pageMenu.size()) - 1;
      const std::int32_t index = _coachData ? _coachData->Index : 0;
      if (i < coachPlans) {
        item->Assign(i + 1, index == i + 1);
      } else {
        item->ShowGate(index == i + 7);
      }
    });
  }
  if (_readySoldiers) {
    if (auto* icon = dynamic_cast<platform::GLoader*>(_readySoldiers->GetChild("icon"))) icon->SetUrl("ui://Slb_Common/icon_04");
    _readySoldiers->OnClick().Add([this](platform::EventContext&) { OnClickReadySoldier(); });
  }
}

void SlgGroupDialog::OnShow() {
  SlgGroupBase::OnShow();
  if (_groupList) _groupList->Refresh(false);
  if (_gateList) _gateList->Refresh(false);
  RefreshReadySoldier();
}

void SlgGroupDialog::Assign(std::shared_ptr<IGroupOperateData> data) {
  // The coach comes first: the seat cells draw its soldiers while the line-up is assigned.
  const config::Camp* camp = CoachOf(_team ? _team->SelectedIndex() : CurTeam);
  _coachData = camp ? TeamScreenServices::Get().CoachInfo(camp->ID) : std::nullopt;
  SlgGroupBase::Assign(std::move(data));
  // Setting the count draws the cells, which compare themselves with _coachData, so this has to
  // follow the new coach above.
  if (_coachCarList) _coachCarList->SetNumItems(static_cast<int>(config::ClientParameterTable::SlgGroupAndGateMenu.size()));
  SetPage(_type, _coachData && _coachData->CampId == config::ClientParameterTable::TownGateId ? 1 : 0);
  // Dragging is switched off on the gate, in line with OnClickHero, which ignores taps there.
  _area.RefresDraggable(!isGate());
}

void SlgGroupDialog::Refresh() {
  SlgGroupBase::Refresh();
  if (CurTeam >= 0 && CurTeam < static_cast<int>(config::ClientParameterTable::SlgGroupAndGateMenu.size())) {
    ApplyArtifContRule(config::ClientParameterTable::SlgGroupAndGateMenu[static_cast<std::size_t>(CurTeam)]);
  }
}

// Replaces the base's update and does not call it. A change in line-up, coach or heroes rebuilds
// the page; the count of trained soldiers is checked separately, since it touches one number and
// needs no rebuild.
void SlgGroupDialog::OnUpdate() {
  const TeamScreenServices& s = TeamScreenServices::Get();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool heroes = agent && agent->Get<hero::HeroData>().IsDirty();
  if ((operateData && operateData->UpdateIsDirty()) || s.CoachChanged() || heroes) {
    GoSwitch();
    SetPageBtn();
    SetCoachInfo(_team ? _team->SelectedIndex() : CurTeam);
  }
  if (s.BeastChanged()) RefreshReadySoldier();
}

// The bar shows stamina as a share of its limit: 30 of 120 gives 0.25. A limit of 0 or a missing
// coach gives an empty bar instead of a division by zero.
void SlgGroupDialog::RefreshPageBtn() {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const config::Camp* camp = CoachOf(static_cast<int>(i));
    const auto coach = camp ? TeamScreenServices::Get().CoachInfo(camp->ID) : std::nullopt;
    if (camp) pages[i]->SetIcon(camp->Icon);
    pages[i]->SetNum(coach ? std::to_string(coach->Stamina) : "0");
    pages[i]->SetSlider(
        coach && coach->StaminaLimit > 0 ? static_cast<float>(coach->Stamina) / static_cast<float>(coach->StaminaLimit) : 0.0f);
  }
}

// Asks the service for the coach of index rather than using _coachData: Switch calls this for the
// new page while _coachData is still that of the old one. Without a camp the texts are emptied and
// the figures show 0.
void SlgGroupDialog::SetCoachInfo(int index) {
  const config::Camp* camp = CoachOf(index);
  const auto info = camp ? TeamScreenServices::Get().CoachInfo(camp->ID) : std::nullopt;
  if (_coachIcon) _coachIcon->SetUrl(camp ? camp->Icon : std::string());
  if (_coachName) _coachName->SetText(camp ? camp->Name : std::string());
  if (_coachFight) _coachFight->SetText(player::UITextHelper::GetFight(info ? info->Power : 0));
  if (_coachPS) _coachPS->SetText(std::to_string(info ? info->Stamina : 0));
  if (_coachSoldier) {
    const std::string pair =
        detail_SlgGroupDialog::Pair(info ? detail_SlgGroupDialog::CoachSoldierNum(*info) : 0, info ? info->SoldierLimit : 0);
    _coachSoldier->SetText(player::UITextHelper::GetStr("CoachSoldierTitle", pair));
  }
  if (_coachDestruction) {
    _coachDestruction->SetText(
        player::UITextHelper::GetStr("CoachDestructionTitle", player::UITextHelper::GetMoney(info ? info->Destruction : 0)));
  }
  if (_coachBurden) {
    _coachBurden->SetText(
        player::UITextHelper::GetStr("CoachBurdenTitle", player::UITextHelper::GetMoney(info ? info->Burden : 0)));
  }
}

// The coach's seat limit: the soldier limit shared by five seats, the fraction dropped.
std::int64_t SlgGroupDialog::SeatLimit() const { return _coachData ? _coachData->AverageSoldierLimit() : 0; }

// Writes the seat's soldiers over the seat limit, such as "120/200". A seat the coach has no slot
// for shows 0, and without a coach the limit is 0 too.
void SlgGroupDialog::OnRenderHero(RoleLevel& cell, const std::string&, std::int32_t seatID) {
  std::int64_t inSeat = 0;
  if (_coachData) {
    if (const pbproto::CampCoachSlot* slot = detail_SlgGroupDialog::SlotOf(*_coachData, seatID)) {
      inSeat = detail_SlgGroupDialog::SoldierSum(slot->Soldiers);
    }
  }
  cell.SetNum2(detail_SlgGroupDialog::Pair(inSeat, SeatLimit()));
}

void SlgGroupDialog::OnClickHero(const std::string& heroUID, std::int32_t seatID) { SlgGroupBase::OnClickHero(heroUID, seatID); }

void SlgGroupDialog::UnloadSkill(std::int32_t seat) {
  SlgGroupBase::UnloadSkill(seat);
  // A skill change is saved at once and does not wait for the page switch or the closing of the
  // screen.
  SavePlan();
}

void SlgGroupDialog::EquipSkill(std::int32_t wallId, std::int32_t seat) {
  SlgGroupBase::EquipSkill(wallId, seat);
  SavePlan();
}

// The open pane: 0 is none, 1 the trained soldiers, 2 the stamina times and 3 the soldiers of a
// seat. OnMaskClick uses it to tell whether there is an edit to send.
int SlgGroupDialog::Pane() const { return _tip ? _tip->SelectedIndex() : 0; }

void SlgGroupDialog::ShowPane(int page) {
  if (_mask) _mask->SetVisible(page != 0);
  SetPage(_tip, page);
}

void SlgGroupDialog::OnClickSoldiersIcon(RoleLevel&, const std::string&, std::int32_t seatID) {
  const config::Camp* camp = CoachOf(_team ? _team->SelectedIndex() : CurTeam);
  if (!camp) return;
  const std::int32_t campId = camp->ID;
  // A busy coach's soldiers can't be changed, so this is asked before any edit state is touched.
  if (ModeServices::Get().IsCoachBusy(campId)) {
    ModeServices::ShowTip("CoachIsBusy");
    return;
  }
  // coachData is the copy being edited and is not the same field as _coachData, which the screen
  // draws from. An update while the pane is open may replace _coachData without losing the edit.
  coachData = TeamScreenServices::Get().CoachInfo(campId);
  const auto& sum = TeamScreenServices::Get().soldierSumInfo;
  _soldierSumInfo = sum ? sum(campId, seatID, SeatLimit()) : std::vector<SoldierSumInfo>{};
  std::int64_t total = 0;
  for (const SoldierSumInfo& row : _soldierSumInfo) total += row.MaxNum;
  // Nothing is in the seat and nothing could be added, so the pane would hold rows that can't be
  // moved. The tip takes its place.
  if (total == 0) {
    ModeServices::ShowTip("SlgNotSolider");
    return;
  }
  // Camp and seat are remembered here, so the edit goes to the coach it was opened for and not to
  // whichever page is selected when the mask is tapped.
  _editCampId = campId;
  _editSeat = seatID;
  ShowPane(3);
  if (_soldierList) {
    _soldierList->SetNumItems(static_cast<int>(_soldierSumInfo.size()));
    // One or two rows shrink the list to its content; from three on it takes a fixed size.
    if (_soldierSumInfo.size() < 3) {
      _soldierList->ResizeToFit();
    } else {
      _soldierList->SetSize(551, 296);
    }
  }
}

// Keeps the whole seat within its limit. The other levels are added up and the rest is what this
// row may have: limit 100 with 70 elsewhere leaves 30, so 50 becomes 30. If the others already
// exceed the limit the rest is negative and the row gets 0. Levels must be unique among the rows,
// as a row is told from the others by its Lv.
void SlgGroupDialog::OnSelectNumChanged(SoldierResizeItem& item) {
  if (!item.Info) return;
  std::int64_t others = 0;
  for (const SoldierSumInfo& row : _soldierSumInfo) {
    if (row.Lv != item.Info->Lv) others += row.CurNum;
  }
  const std::int64_t free = SeatLimit() - others;
  std::int64_t v = item.selectNum;
  if (v > free) {
    v = free;
    // A drag calls this again and again, so the tip is shown once and then held back until the
    // number falls below the free amount. Landing exactly on that amount leaves the flag as it is.
    if (!item.Info->ShowTipped) {
      ModeServices::ShowTip("CoachSoldierSlotMax");
      item.Info->ShowTipped = true;
    }
  } else if (v < free) {
    item.Info->ShowTipped = false;
  }
  item.selectNum = std::max<std::int64_t>(v, 0);
}

void SlgGroupDialog::OnMaskClick() {
  const int pane = Pane();
  if (pane == 3 && coachData) {
    // The edit goes into the copy of the coach; the whole slot list goes to the server.
    pbproto::CampCoachSlot* slot = nullptr;
    for (pbproto::CampCoachSlot& s : coachData->CampCoachSlots) {
      if (s.Idx == _editSeat) slot = &s;
    }
    if (slot) {
      // Rows are matched by level. A level new to the slot is appended, one brought down to 0
      // stays as an entry with count 0, and levels without a row keep their number.
      for (const SoldierSumInfo& row : _soldierSumInfo) {
        auto it = std::find_if(slot->Soldiers.begin(), slot->Soldiers.end(), [&](const auto& s) { return s.Lv == row.Lv; });
        if (it == slot->Soldiers.end()) {
          pbproto::CampCoachSoldier& added = slot->Soldiers.emplace_back();
          added.Lv = row.Lv;
          // emplace_back may move the storage and leave the old iterator invalid, so it is taken
          // anew from the end.
          it = slot->Soldiers.end() - 1;
        }
        it->Count = row.CurNum;
      }
    } else {
      core::Log::Warn("SlgGroupDialog: the coach of camp " + std::to_string(_editCampId) + " has no slot " +
                      std::to_string(_editSeat) + "; its soldiers are sent unchanged");
    }
    if (const auto& adjust = TeamScreenServices::Get().adjustCar) adjust(_editCampId, coachData->CampCoachSlots);
    // Clearing the copy ends the edit; a further tap on the mask finds no coachData and sends
    // nothing.
    coachData.reset();
    _soldierSumInfo.clear();
  }
  ShowPane(0);
}

void SlgGroupDialog::RefreshReadySoldier() {
  if (!_readySoldiers) return;
  if (auto* num = dynamic_cast<platform::GTextField*>(_readySoldiers->GetChild("num"))) {
    num->SetText(player::UITextHelper::GetMoney(TeamScreenServices::Get().BeastTrainCount()));
  }
}

void SlgGroupDialog::OnClickReadySoldier() {
  if (TeamScreenServices::Get().BeastTrainCount() < 1) {
    ModeServices::ShowTip("SlgNotSolider");
    return;
  }
  // Filled again on every opening, without the levels that have none left. The list draws from
  // this vector, so it must be complete before SetNumItems below.
  _forceData.clear();
  if (const auto& force = TeamScreenServices::Get().beastForceData) {
    for (const BeastForceData& d : force()) {
      if (d.lastCount != 0) _forceData.push_back(d);
    }
  }
  if (_mask) _mask->SetVisible(true);
  if (_tip && _tip->PageCount() >= 2) _tip->SetSelectedIndex(1);
  auto* list = _readySoldierInfo ? dynamic_cast<platform::GList*>(_readySoldierInfo->GetChild("list")) : nullptr;
  if (!list) return;
  list->SetItemRenderer([this](int i, platform::GObject* cell) {
    auto* item = dynamic_cast<BeastTrainingItem*>(cell);
    if (item && i >= 0 && i < static_cast<int>(_forceData.size())) item->Assign(_forceData[static_cast<std::size_t>(i)]);
  });
  list->SetNumItems(static_cast<int>(_forceData.size()));
  list->ResizeToFit();
}

// Works out two end times from the last recovery. With 300 seconds per point, a last recovery at
// 1000 and stamina 8 of 10, the next point comes at 1000 + 300 = 1300 and the full bar at 1000 + 2
// * 300 = 1600. At full stamina, or without a coach, both stay at the present time, so neither
// counts down.
void SlgGroupDialog::ShowPsInfo() {
  const std::int64_t r = config::ParameterTable::CampCoachStaminaRecoverSec;
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  nextPowerEnd = allPowerEnd = now;
  if (_coachData && !_coachData->IsMaxPower()) {
    using core::ServerNumber;
    nextPowerEnd = ServerNumber::HeldSum(_coachData->LastStaminaRecoverTime, r);
    allPowerEnd = ServerNumber::HeldSum(
        _coachData->LastStaminaRecoverTime,
        ServerNumber::HeldProduct(ServerNumber::HeldDifference(_coachData->StaminaLimit, _coachData->Stamina), r));
  }
  ShowPane(2);
  if (_nextPowerTime) _nextPowerTime->SetEndTime(nextPowerEnd, {});
  if (_allPowerTime) _allPowerTime->SetEndTime(allPowerEnd, {});
  if (_powerRecoverCycle) {
    // The recovery period goes into the variable "time" of the designed text.
    _powerRecoverCycle->SetVar("time", TeamScreenServices::Get().FormatDuration(static_cast<double>(r)));
    // SetVar by itself leaves the shown text as it was; the flush puts the new value into it.
    _powerRecoverCycle->FlushVars();
  }
}

void SlgGroupDialog::ClickInfo() {
  if (!_popup) return;
  if (auto* content = dynamic_cast<platform::GTextField*>(_popup->GetChild("content"))) {
    content->SetText(player::UITextHelper::GetStr("SlgGateGroupTip"));
  }
  _popup->SetVisible(true);
}

void SlgGroupDialog::GoSlgWorld() {
  // Saved before the jump, which may take the player away from this screen. The jump itself is
  // started and not waited for.
  SavePlan();
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::SystemJumpHelper::Jump(*agent, 94).Forget();
}

// Fills the free seats with heroes that are in none of the saved coach plans, in the same order as
// the hero list. The plans are read from SlgGroupMenu, which is a different menu from the one with
// the gate.
void SlgGroupDialog::FillHerosIfEmpty() {
  auto* slg = dynamic_cast<SlgGroupOperateData*>(operateData.get());
  if (!slg || slg->GetEmptySeatID() < 1) return;
  _OnPlanCaches.clear();
  for (pbproto::PlanDefine plan : config::ClientParameterTable::SlgGroupMenu) {
    if (const std::vector<std::string>* uids = PlanUids(plan)) {
      for (const std::string& uid : *uids) {
        if (!uid.empty()) _OnPlanCaches.push_back(uid);
      }
    }
  }
  std::vector<hero::HeroWrapInfo> rows = GetWrapInfosWhenRefresh(0);
  SortWrapInfosWhenRefresh(rows);
  bool placed = false;
  for (const hero::HeroWrapInfo& row : rows) {
    if (std::find(_OnPlanCaches.begin(), _OnPlanCaches.end(), row.UID()) != _OnPlanCaches.end()) continue;
    if (slg->GetEmptySeatID() < 1) break;
    // FillHero can report success without seating anyone, so a hero counts as placed only if the
    // next free seat has changed. That decides whether a save is needed at the end, and one save
    // covers all the heroes placed.
    const std::int32_t before = slg->GetEmptySeatID();
    if (!slg->FillHero(row.UID())) break;
    placed = placed || slg->GetEmptySeatID() != before;
  }
  if (placed) slg->SavePlan();
}

// Returns the page of another team whose saved plan holds the hero, or -1 if he is free. The last
// page, the gate, and the current one are passed over. If that team's coach is busy a tip is
// shown; otherwise a box offers to take him out. The page is returned at once, without waiting for
// the answer, so the hero counts as taken even if the player then agrees.
int SlgGroupDialog::OtherCheck(const hero::HeroWrapInfo& info) {
  if (pageMenu.size() <= 1) return -1;
  for (std::size_t i = 0; i + 1 < pageMenu.size(); ++i) {
    if (static_cast<int>(i) == CurTeam) continue;
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const pbproto::PlanInfo* plan = agent ? hero::HeroPlanHelper::GetPlanInfo(*agent, pageMenu[i]) : nullptr;
    if (!plan || std::find(plan->HeroUidList.begin(), plan->HeroUidList.end(), info.UID()) == plan->HeroUidList.end()) continue;
    const config::Camp* camp = CoachOf(static_cast<int>(i));
    if (camp && ModeServices::Get().IsCoachBusy(camp->ID)) {
      ModeServices::ShowTip("CoachIsBusy");
      return static_cast<int>(i);
    }
    const pbproto::PlanDefine planId = pageMenu[i];
    const std::string uid = info.UID();
    const std::string text = player::UITextHelper::GetStr("CoachPlanTowerGroupMsg",
                                                          player::UITextHelper::GetStr(std::string(pbproto::EnumName(planId))));
    // The answer can come much later, when the plan has changed or this screen is gone. The
    // callback therefore holds copies and not this, and reads the plan afresh.
    ui::UIHelper::ShowMsgDialog("", text, [planId, uid] {
      core::GameAgentBase* a = core::GameAgentBase::Default();
      const pbproto::PlanInfo* saved = a ? hero::HeroPlanHelper::GetPlanInfo(*a, planId) : nullptr;
      if (!saved) return;
      std::vector<std::string> list = saved->HeroUidList;
      // The uid is replaced by an empty string and not erased, so the heroes behind it keep their
      // seats: a, b, c without b becomes a, "", c.
      std::replace(list.begin(), list.end(), uid, std::string());
      hero::HeroPlanHelper::ForceSavePlan(list, saved->WallSkillList, planId, std::nullopt);
    }).Forget();
    return static_cast<int>(i);
  }
  return -1;
}

// Marks a hero in the list: page 2 of _team if he is in another team, 1 if he is chosen here, 0 if
// he is free. The number shown counts from 1 and is that of the other team, or of the current one
// for a free hero.
void SlgGroupDialog::OtherHeroState(hero::UnitRoleSelect& item, const hero::HeroWrapInfo& info) {
  const int team = OtherTeamCheck(info, pbproto::PlanDefine::PlanDefineCampRampart);
  if (item._itemnum2) item._itemnum2->SetText(std::to_string((team >= 0 ? team : CurTeam) + 1));
  const config::Camp* camp = CoachOf(team >= 0 ? team : CurTeam);
  const bool busy = camp && ModeServices::Get().IsCoachBusy(camp->ID);
  const bool gate = isGate();
  if (gate) item.SetSelected(0);
  // Has to be read before SetSelected(0) below clears the same state. On the gate it was cleared
  // already, so no hero there shows as chosen.
  const bool selected = item._choose && item._choose->SelectedIndex() == 1;
  SetPage(item._team, team >= 0 ? 2 : (selected ? 1 : 0));
  item.SetSelected(0);
  SetPage(item._team_Slg, gate && busy ? 2 : 0);
  if (item._text) item._text->SetText(team < 0 ? std::string() : player::UITextHelper::GetStr("SlgGroupOtherTeamDesc", team + 1));
  item.SetTouchable(!gate);
}

// ---- SlgGatePresetDialog ----

void SlgGatePresetDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_save", _save);
  HeroGroupDialog::DescribeFields(f);
}

void SlgGatePresetDialog::InitComponent() {
  HeroGroupDialog::InitComponent();
  if (_save) _save->OnClick().Add([this](platform::EventContext&) { Save(true); });
}

// _planId is set first because GenOperateData reads it to build the line-up.
void SlgGatePresetDialog::Show(pbproto::PlanDefine planId) {
  _planId = planId;
  Assign(GenOperateData());
}

std::shared_ptr<IGroupOperateData> SlgGatePresetDialog::GenOperateData() {
  return std::make_shared<SlgGatePresetGroupOperateData>(_planId, false, pbproto::PlanDefine::PlanDefineMain, false);
}

// The dialog closes even when there was no preset line-up to save.
void SlgGatePresetDialog::Save(bool isClose) {
  if (auto* preset = dynamic_cast<SlgGatePresetGroupOperateData*>(operateData.get())) preset->SavePlan();
  if (isClose) Close();
}

void SlgGatePresetDialog::Refresh() {
  HeroGroupDialog::Refresh();
  const auto& names = config::ClientParameterTable::CanArtifContPlan;
  // The parameter lists plans by name, so the plan's enum name is what is compared. For a listed
  // plan the contract uids left by the base refresh are dropped.
  if (std::find(names.begin(), names.end(), std::string(pbproto::EnumName(_planId))) != names.end()) _contractUids.clear();
}

// In a preset a tap does one thing: it empties the seat. The uid is not used, and the change stays
// in operateData until Save writes it.
void SlgGatePresetDialog::OnClickHero(const std::string&, std::int32_t seatID) {
  if (!operateData) return;
  operateData->RemoveSeat(seatID);
  RefreshUpHero();
  Refresh();
}

}  // namespace modes
