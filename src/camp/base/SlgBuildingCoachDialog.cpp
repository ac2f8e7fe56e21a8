/*
 * Fills three views of camp buildings from a camp id: a full dialog for a coach camp, a popup
 * summary of one march team, and a tips dialog for a city house. Each view keeps the id and looks
 * the server records up again when it draws, so a changed id plus a redraw is enough to switch
 * buildings. In the coach dialog the arrows change the id and run Refresh, while OnUpdate polls
 * dirty flags and redraws what they touch. Both coach views draw heroes through one cell helper
 * and open the line-up editor through OpenCoachLineUp. Bound controls may be null, so they are
 * tested before use.
 */
#include "camp/base/SlgBuildingCoachDialog.h"

#include <any>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/AccessoryTable.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/Camp.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCoachLevelTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "config/CampRampartLevelTable.h"
#include "config/CampTable.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "data/params/ModesLineup.h"
#include "data/params/WorldmapScreens.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemData.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "net/messages/campcity.pb.h"
#include "net/messages/campcoach.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TextVar.h"

namespace camp {

namespace detail_SlgBuildingCoachDialog {

using H = SlgBuildingHelper;

// Draws hero `index` of `heroes` into a role cell, hiding the cell when there is none.
void CdDrawHero(const hero::HeroRecordList& heroes, int index, platform::GObject* cell) {
  if (!cell) return;
  // An index past the end and a null entry both count as no hero. With three heroes in a list of
  // five cells, cells 3 and 4 are hidden.
  const bool has = index >= 0 && index < static_cast<int>(heroes.size()) && heroes[static_cast<std::size_t>(index)];
  // Visibility is set in both cases because a cell hidden by an earlier drawing may get a hero in
  // the next one.
  cell->SetVisible(has);
  if (!has) return;
  if (auto* role = dynamic_cast<hero::UnitRole*>(cell)) {
    role->SetInfo(hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(heroes[static_cast<std::size_t>(index)])));
  }
}

}  // namespace detail_SlgBuildingCoachDialog

using namespace detail_SlgBuildingCoachDialog;

void OpenCoachLineUp(std::int32_t teamIndex) {
  // The team is a parameter, not a capture: parameters are copied into the coroutine frame, while
  // the lambda object itself is gone once this statement ends, before the dialog has finished
  // opening.
  [](std::int32_t team) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<modes::SlgGroupDialog>("SlgGroupDialog");
    if (dialog) dialog->Show(team, data::ClientParameterFields::SlgGroupAndGateMenu);
  }(teamIndex)
                               .Forget();
}

// ---- SlgBuildingCoachDialog ----

void SlgBuildingCoachDialog::DescribeFields(ui::BindFieldList& f) {
  // Each string ties a control or wrapper to its member, so a renamed member needs its string
  // checked against the UI resource as well.
  f.Control("_widget", _widget);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_formation", _formation, "GButton");
  f.Wrap("_money", _money);
  f.Control("_brokenValue", _brokenValue, "GTextField");
  f.Control("_numValue", _numValue, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_limit", _limit);
  f.Control("_heroList", _heroList, "GList");
  f.Wrap("_attrList", _attrList);
  f.Wrap("_heroAttrComp", _heroAttrComp);
  f.Wrap("_topArea", _topArea);
  f.Control("_tabLst", _tabLst, "GList");
  f.Control("_part", _part);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingCoachDialog::WaitReady() {
  // UpdateInfo and the wrapped views work synchronously, so the tables are awaited here first;
  // CampTable, for one, is read directly in UpdateInfo.
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampTable, config::CampLevelTable,
                                        config::CampCoachLevelTable, config::AccessoryTable>();
  co_await data::TableHelper::LoadTable<config::AdditionAttrTypeTable, config::SlgSkinTable, config::SlgSkinStarTable>();
  co_return true;
}

void SlgBuildingCoachDialog::InitComponent() {
  UIDialog::InitComponent();
  // The base call comes first, and the remaining fields are then bound from _widget. The handlers
  // below must follow this step, since they attach only to controls that are already bound.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_leftBtn) _leftBtn->OnClick().Add([this](platform::EventContext&) { OnLeftClick(); });
  if (_rightBtn) _rightBtn->OnClick().Add([this](platform::EventContext&) { OnRightClick(); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_formation) _formation->OnClick().Add([this](platform::EventContext&) { Formation(); });
  if (_money) _money->SetShowList(data::ClientParameterFields::SlgBuildingCoachMoneyList);
  // The renderer is set once here; each later drawing only needs Refresh to set the item count.
  if (_heroList) _heroList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderHero(i, cell); });
}

void SlgBuildingCoachDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so args of
  // another type leave the current camp id as it was. The boxed value must be exactly
  // std::int32_t. ReOpen passes through here too.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _campID = *id;
}

void SlgBuildingCoachDialog::OnOpen() {
  UIDialog::OnOpen();
  // Only the config row and the arrow position are prepared here; the drawing itself is done by
  // OnShow through Refresh.
  UpdateInfo();
  if (_money) _money->Refresh(true);
}

void SlgBuildingCoachDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

// Derives _config, the camp list and the arrow position from _campID. Refresh calls it first, so
// code that changes the shown camp only has to set _campID.
void SlgBuildingCoachDialog::UpdateInfo() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  _config = config::CampTable::Instance().Get(_campID);
  // The list is filled once, from the type of the first camp that has a config row, and is then
  // kept for the arrows.
  if (_campArray.empty() && _config) H::GetCampsByID(*agent, _config->Type, &_campArray);
  // Stays -1 when the camp is not in the list; Step copes with that value.
  _selectIndex = -1;
  for (std::size_t i = 0; i < _campArray.size(); ++i) {
    if (_campArray[i] == _campID) _selectIndex = static_cast<int>(i);
  }
}

void SlgBuildingCoachDialog::Refresh() {
  UpdateInfo();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const pbproto::CampInfo* info = Info();
  const pbproto::CampCoachInfo* coach = CoachInfo();
  // Without a server record the views are still drawn, with the requested id and level 0.
  const std::int32_t campId = info ? info->CampId : _campID;
  const std::int32_t level = info ? info->Level : 0;
  if (_topArea) _topArea->Assign(campId, level);
  if (_attrList) _attrList->Assign(campId, level, false, true, true);
  if (_heroAttrComp) _heroAttrComp->Assign(campId, level);
  if (_brokenValue) _brokenValue->SetText(player::UITextHelper::GetFight(coach ? coach->Destruction : 0));
  if (_numValue) {
    _numValue->SetText(player::UITextHelper::GetFight(H::GetCoachSoldierNum(*agent, _campID)) + "/" +
                       player::UITextHelper::GetFight(H::GetCoachSoldierMaxNum(*agent, _campID)));
  }
  // The heroes must be stored before SetNumItems, because RenderHero reads them by index. A
  // missing plan becomes an empty list, which hides all five cells.
  _heroInfos = H::GetCoachPlan(*agent, _campID).value_or(hero::HeroRecordList{});
  if (_heroList) _heroList->SetNumItems(5);
  if (_name) _name->SetText(_config ? _config->Name : std::string());
  if (_limit) {
    _limit->SetAction([this] { Close(); });
    _limit->Assign(_campID);
  }
  if (_tabLst) {
    // The parts tab opens with season 5.
    if (agent->Get<player::PlayerData>().seasonID <= 4) {
      // Later refreshes find no such child and skip the removal. It has to come before the loop
      // below, which walks the remaining buttons.
      if (platform::GObject* part = _tabLst->GetChild("part")) _tabLst->RemoveChild(part);
    }
    // The authored tab buttons are the items: each gets its handler.
    for (int i = 0; i < _tabLst->NumChildren(); ++i) TabRender(i, _tabLst->GetChildAt(i));
  }
  CheckTabRedDot();
}

void SlgBuildingCoachDialog::RenderHero(int index, platform::GObject* role) { CdDrawHero(_heroInfos, index, role); }

void SlgBuildingCoachDialog::TabRender(int, platform::GObject* button) {
  auto* b = dynamic_cast<platform::GButton*>(button);
  if (!b) return;
  // Refresh runs this for each button every time, so old handlers are dropped first; otherwise
  // they would pile up and one click would run several times.
  b->OnClick().Clear();
  if (b->Name() == "info") {
    b->OnClick().Add([this](platform::EventContext&) { Refresh(); });
  } else if (b->Name() == "part") {
    b->OnClick().Add([this](platform::EventContext&) {
      const auto& assign = CampServices::Get().assignPartPanel;
      // The panel is drawn by a function supplied through CampServices, which may be unset; the
      // click then does nothing.
      if (!assign || !_part) return;
      // The panel calls back with another building id. The name and red dot follow at once; the
      // other views take the new id at the next Refresh.
      assign(*_part, _campID, true, [this](std::int32_t buildingId) {
        _campID = buildingId;
        _config = config::CampTable::Instance().Get(buildingId);
        if (_name) _name->SetText(_config ? _config->Name : std::string());
        CheckTabRedDot();
      });
    });
  }
}

void SlgBuildingCoachDialog::CheckTabRedDot() {
  // With a single tab left there is no parts button to mark, as after the removal in Refresh.
  if (!_tabLst || _tabLst->NumChildren() <= 1) return;
  auto* part = dynamic_cast<platform::GComponent*>(_tabLst->GetChild("part"));
  if (!part) return;
  platform::uitk::SelectPage(part->GetController("redDot"), H::HasPartUnitIsBetterByID(_campID) ? 1 : 0);
}

void SlgBuildingCoachDialog::Step(int by) {
  const int n = static_cast<int>(_campArray.size());
  if (n < 2) return;
  // Wraps in both directions, also from -1 (a camp not in the list).
  _selectIndex = ((_selectIndex + by) % n + n) % n;
  _campID = _campArray[static_cast<std::size_t>(_selectIndex)];
  Refresh();
}

void SlgBuildingCoachDialog::OnLeftClick() { Step(-1); }

void SlgBuildingCoachDialog::OnRightClick() { Step(1); }

const pbproto::CampInfo* SlgBuildingCoachDialog::Info() const {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? H::GetCampInfo(*agent, _campID) : nullptr;
}

const pbproto::CampCoachInfo* SlgBuildingCoachDialog::CoachInfo() const {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? H::GetCoachInfo(*agent, _campID) : nullptr;
}

void SlgBuildingCoachDialog::Formation() {
  const pbproto::CampCoachInfo* coach = CoachInfo();
  // Both records are required: a camp without a coach record has no team to edit.
  if (!Info() || !coach) return;
  // Index counts from 1 and OpenCoachLineUp from 0, so Index 3 opens team 2.
  OpenCoachLineUp(core::ServerNumber::HeldDifference(coach->Index, 1));
}

void SlgBuildingCoachDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const auto& helpChanged = CampServices::Get().helpDataChanged;
  // The camp, the hero plans and the help data feed many of the views, so a change in one of them
  // redraws everything. The help check is an optional function and is tested before the call.
  if (H::IsCampDirty(*agent, _campID) || agent->Get<hero::HeroPlanData>().IsDirty() || (helpChanged && helpChanged())) {
    Refresh();
  }
  // Money, items and builder data only lead to a redraw of the limit item, which spares a full
  // Refresh.
  if (_limit && (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() ||
                 agent->Get<SlgBBuilderInfoData>().IsDirty())) {
    _limit->Assign(_campID);
  }
  if (agent->Get<SlgBPartData>().IsDirty()) {
    const auto& assign = CampServices::Get().assignPartPanel;
    // Passes false and no callback, where the tab click passes true and a callback.
    if (assign && _part) assign(*_part, _campID, false, {});
    CheckTabRedDot();
  }
}

// ---- SlgBuildingCoachTips ----

void SlgBuildingCoachTips::Register(const std::string& url) {
  // The factory builds this class only for objects created after the registration, so it must run
  // before the first popup is made from the url.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgBuildingCoachTips>(); });
}

// The popup is both the owner of the fields and the root they are searched in, unlike the dialogs,
// which bind from _widget.
void SlgBuildingCoachTips::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgBuildingCoachTips::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num, "GTextField");
  f.Control("_destruction", _destruction, "GTextField");
  f.Control("_power", _power, "GTextField");
  f.Control("_showdetail", _showdetail, "GButton");
  f.Control("heroLst", heroLst, "GList");
}

// Can be called again for another camp on the same popup. The id is stored before the lookup, and
// without a coach record the fields are left untouched.
void SlgBuildingCoachTips::Assign(std::int32_t campId) {
  _campId = campId;
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampCoachInfo* coach = agent ? H::GetCoachInfo(*agent, campId) : nullptr;
  if (!coach) return;
  // The stored handler id marks the button as connected, so repeated calls add one handler only.
  // That handler reads _campId at the click and so follows the latest Assign.
  if (_showdetail && detailHandler_ == 0) {
    detailHandler_ = _showdetail->OnClick().Add([this](platform::EventContext&) { ShowDetailAsync(); });
  }
  if (_num) {
    // The soldiers and their limit as plain numbers, a space after the slash.
    _num->SetText(core::CompositeFormat::Format("{0}/ {1}", H::GetSoldierNum(*coach), coach->SoldierLimit));
  }
  if (_destruction) _destruction->SetText(player::UITextHelper::GetMoney(coach->Destruction));
  if (_power) _power->SetText(player::UITextHelper::GetMoney(coach->Power));
  // Cleared first so that a team without a plan does not show the heroes of the previous camp.
  heroInfos.clear();
  const auto& plans = data::ClientParameterFields::SlgGroupMenu;
  const std::int32_t team = coach->Index - 1;
  // Guards the index into the plan list: Index 1 reads plans[0], Index 0 gives -1 and is refused,
  // and with four plans Index 5 gives 4 and is refused too.
  if (team >= 0 && team < static_cast<std::int32_t>(plans.size())) {
    heroInfos =
        hero::HeroPlanHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(plans[static_cast<std::size_t>(team)]), false)
            .value_or(hero::HeroRecordList{});
  } else {
    // A team beyond the plan list has no heroes to show.
    core::Log::Error("[SlgBuildingCoachTips] march team " + std::to_string(coach->Index) + " of camp " + std::to_string(campId) +
                     " has no plan in SlgGroupMenu");
  }
  if (!heroLst) return;
  heroLst->SetNumItems(0);  // the cells go back before the new drawing
  heroLst->SetItemRenderer([this](int i, platform::GObject* cell) { SetItemRenderer(i, cell); });
  // Five cells are drawn whatever the number of heroes; CdDrawHero hides those left over.
  heroLst->SetNumItems(5);
}

void SlgBuildingCoachTips::SetItemRenderer(int idx, platform::GObject* hero) { CdDrawHero(heroInfos, idx, hero); }

void SlgBuildingCoachTips::ShowDetailAsync() {
  core::Log::Info("ShowDetail");
  core::GameAgentBase* agent = ScreenAgent();
  // Looked up again at the click instead of being kept from Assign, as the record may have been
  // replaced or removed in between.
  const pbproto::CampCoachInfo* coach = agent ? H::GetCoachInfo(*agent, _campId) : nullptr;
  if (coach) OpenCoachLineUp(coach->Index - 1);
}

// ---- SlgBuildingCivilianResidenceTipsDialog ----

void SlgBuildingCivilianResidenceTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_name", _name, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_people", _people, "GTextField");
  f.Control("_levelUpTex", _levelUpTex, "GTextField");
  f.Controller("_state", _state);
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Wrap("_heroAttrComp", _heroAttrComp);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingCivilianResidenceTipsDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampLevelTable, config::CampCityHouseLevelTable,
                                        config::CampTable, config::CampRampartLevelTable>();
  co_return true;
}

void SlgBuildingCivilianResidenceTipsDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void SlgBuildingCivilianResidenceTipsDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Args of another type leave _campId unchanged, which is 10201 on a fresh dialog.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _campId = *id;
}

// Does all its lookups first and draws only when the house, the camp record and the current level
// row exist. ReOpen calls it again after storing the new id, so it must stay repeatable.
void SlgBuildingCivilianResidenceTipsDialog::OnOpen() {
  UIDialog::OnOpen();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const pbproto::CampCityHouseInfo* house = H::GetCityHouseInfo(_campId);
  const pbproto::CampInfo* record = H::GetCampInfo(*agent, _campId);
  const config::Camp* row = config::CampTable::Instance().Get(_campId);
  const config::CampCityHouseLevelTable& levels = config::CampCityHouseLevelTable::Instance();
  // Level rows are found by camp id and level together, so the record is needed before the row can
  // be looked up.
  const config::CampCityHouseLevel* current = record ? levels.Get(record->CampId, record->Level) : nullptr;
  if (!house || !record || !current) return;
  // Not part of the test above: a missing next row skips only the upgrade text, and the rest is
  // still drawn.
  const config::CampCityHouseLevel* next = levels.Get(record->CampId, core::ServerNumber::HeldSum(record->Level, 1));
  if (_name && row) _name->SetText(row->Name);
  if (_level) _level->SetText("（" + player::UITextHelper::GetLevel(record->Level, false) + "）");
  if (_people) {
    // The wording comes from the text table; argument 0 is the present number of people and
    // argument 1 the maximum of the current level.
    const std::string format = player::UITextHelper::GetStr("SlgCivilianResidenceTips");
    _people->SetText(core::CompositeFormat::Format(format, std::to_string(house->People), current->TempMaxPeople));
  }
  platform::uitk::SelectPage(_state, record->Level == static_cast<std::int32_t>(levels.Count()) ? 1 : 0);
  // The people the next level needs, the text's template variable "count".
  if (next) widget::SetTextVar(_levelUpTex, "count", std::to_string(next->UpgradeNeedPeople));
  if (_modelLoader && row) ui::UIHelper::LoadModelObject(_modelLoader, row->IconStatic);
  if (_heroAttrComp) _heroAttrComp->Assign(_campId, record->Level);
}

}  // namespace camp
