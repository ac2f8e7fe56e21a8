/*
 * Draws a research tree as nested lists and lets the player start, speed up, claim or get help
 * with research. Opening the dialog, a tab click or changed building or talent data leads to Show,
 * which reads the selected talent from TalentHelper and then redraws the floors, the bottom panel,
 * the tabs and the money bar. A click on a talent cell stores the new selection first and then
 * calls back into ShowSelect, which redraws the list and the panel. The per-frame OnUpdate drives
 * the countdowns in the panel and in the cells. Buttons send requests through BuildingHelper, and
 * the screen follows once the data are marked dirty.
 */
#include "home/building/BuffSelectDialog.h"

#include <algorithm>
#include <cmath>

#include "camp/base/HomeBuildingWidgets.h"
#include "camp/base/ItemSpeedDetailDialog.h"
#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "commerce/TimeGiftData.h"
#include "config/BuildingTable.h"
#include "config/TalentTable.h"
#include "config/rules/Home.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HomeBuilding.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/TalentHelper.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace home {

// The one instance is built on the first call and lives until the program ends, so callbacks
// stored in it stay reachable from every caller.
BuffSelectServices& BuffSelectServices::Get() {
  static BuffSelectServices services;
  return services;
}

namespace detail_BuffSelectDialog {

// Callers test the result for null and then fall back to a neutral value or leave the screen as it
// is.
core::GameAgentBase* BsAgent() { return core::GameAgentBase::Default(); }

// Without an agent the time is 0, so a positive end time never looks reached.
std::int64_t BsNow() {
  core::GameAgentBase* agent = BsAgent();
  return agent ? net::ServerTimeHelper::GetUnixTime(agent) : 0;
}

// Level 0 stands for a talent not learnt, and is also the answer when there is no agent.
std::int32_t BsLevelOf(std::int32_t talentId) {
  core::GameAgentBase* agent = BsAgent();
  return agent ? TalentHelper::GetLevel(*agent, talentId) : 0;
}

bool BsLearnt(std::int32_t talentId) { return BsLevelOf(talentId) > 0; }

// A floor the table does not know yields a shared empty vector, so callers can take the size or
// loop without a null check. That vector is static because a reference to it is returned.
const std::vector<std::int32_t>& BsFloor(std::int32_t label, std::int32_t floor) {
  static const std::vector<std::int32_t> none;
  const std::vector<std::int32_t>* ids = config::TalentTable::Instance().GetIdsByFloor(label, floor);
  return ids ? *ids : none;
}

// The time text of a number of seconds, as the building screens show durations.
std::string BsTimeText(std::int64_t seconds) {
  // The helper takes ticks, so the seconds are scaled up first.
  return camp::TimeViewHelper::GetTimeTextSec(seconds * camp::TimeViewHelper::TicksPerSecond);
}

// The first (item, amount) pair of a cost the player cannot pay; none: {0, 0}.
std::pair<std::int32_t, std::int64_t> BsFirstShort(const std::vector<std::int32_t>& cost) {
  core::GameAgentBase* agent = BsAgent();
  // The cost is a flat list of pairs, hence the step of 2; an odd last entry is ignored. With cost
  // {10, 500, 11, 3} and a player holding 500 of item 10 but 1 of item 11, the first pair passes
  // and {11, 3} is returned.
  for (std::size_t i = 0; agent && i + 1 < cost.size(); i += 2) {
    if (item::BuyHelper::GetMoneyNum(*agent, cost[i]) < cost[i + 1]) return {cost[i], cost[i + 1]};
  }
  // Item id 0 means that nothing is short, which is why ClickGo and ClickOneKey test id != 0. A
  // missing agent gives the same answer.
  return {0, 0};
}

// A null cell, a cell that is no component, or a child that is missing or not a text field leaves
// everything unchanged, because each cast then yields null.
void BsSetChildText(platform::GObject* cell, const char* name, const std::string& text) {
  auto* com = dynamic_cast<platform::GComponent*>(cell);
  if (auto* child = com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr) child->SetText(text);
}

}  // namespace detail_BuffSelectDialog

using namespace detail_BuffSelectDialog;

// ---- LineItem ----

void LineItem::Active(bool isActive) { platform::uitk::SelectPage(_state, isActive ? 1 : 0); }

// ---- BuffItem ----

void BuffItem::Register() {
  // Two package items share this one class, so the same factory serves both looks of the cell.
  auto make = [] { return std::make_shared<BuffItem>(); };
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_Tech/Unit_BuffCamp", make);
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_Tech/Unit_BuffCamp2", make);
}

void BuffItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The countdown wraps the bound text field, so it can be made only after BindFields has run. A
  // layout without that field leaves _time null, and the later uses check for that.
  if (_timeField) {
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    _time->SetBaseFormat("");
  }
}

void BuffItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_select", _select);
  f.Controller("_redDot", _redDot);
  f.Control("_num", _num, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_time", _timeField, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_bar", _bar, "GProgressBar");
}

// Loads the level and research end time first, then the length of the next level's research,
// because the bar and ShowState are computed from these members. Without an agent only the id is
// stored.
void BuffItem::Assign(std::int32_t talentId) {
  _talentId = talentId;
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  _talentLevel = TalentHelper::GetLevel(*agent, talentId);
  _researchUnixTime = TalentHelper::GetInResearchTalentTime(*agent, talentId);
  // The row of level + 1 holds the cost of the research that leads to it. CostTime is in minutes
  // and the bar counts seconds, so 10 becomes 600; the Held helpers keep the sum and the product
  // within the int range.
  if (const config::Talent* next = TalentHelper::GetTalentConfig(talentId, core::ServerNumber::HeldSum(_talentLevel, 1)))
    _durationTime = core::ServerNumber::HeldProduct(next->CostTime, 60);
  if (_bar) {
    _bar->SetMin(0);
    // The range is set before ShowTime so that the value is placed on the right scale.
    _bar->SetMax(_durationTime);
  }
  ShowTime(0);
  // An unlearnt talent takes its name and icon from the level 1 row.
  const config::Talent* row = TalentHelper::GetTalentConfig(talentId, std::max(_talentLevel, 1));
  if (row) {
    if (_name) _name->SetText(row->Name);
    if (_icon) _icon->SetUrl(row->Icon);
  }
  if (_num)
    _num->SetText(core::CompositeFormat::Format("({0}/{1})", _talentLevel, config::TalentTable::Instance().MaxLevel(talentId)));
  ShowState();
}

// An index the controller has no page for is ignored, so a layout with fewer pages keeps its
// current one.
void BuffItem::SetRedDot(int isShow) {
  if (_redDot && isShow >= 0 && isShow < _redDot->PageCount()) _redDot->SetSelectedIndex(isShow);
}

// Picks the page: 1 while research runs, 0 for not learnt, 3 for the highest level, and 2 for
// learnt with levels left. Running research is tested first, so a level 0 talent on its first
// research shows 1 and not 0. With a maximum of 5, level 3 gives 2 and level 5 gives 3.
void BuffItem::ShowState() {
  core::GameAgentBase* agent = BsAgent();
  const bool inResearch = agent && TalentHelper::GetInResearchTalentId(*agent) == _talentId && _talentId > 0;
  const std::int32_t maxLevel = config::TalentTable::Instance().MaxLevel(_talentId);
  int state = 2;
  if (inResearch && _researchUnixTime > 0 && BsNow() < _researchUnixTime) {
    state = 1;
  } else if (_talentLevel <= 0) {
    state = 0;
  } else if (_talentLevel >= maxLevel) {
    state = 3;
  }
  platform::uitk::SelectPage(_state, state);
  // The end time is read again from TalentHelper because Update has set the member to -1 by the
  // time research is over. The red dot thus marks a finished research that is still registered as
  // the current one.
  const std::int64_t end = agent && inResearch ? TalentHelper::GetInResearchTalentTime(*agent, _talentId) : -1;
  SetRedDot(inResearch && end > 0 && BsNow() >= end ? 1 : 0);
}

void BuffItem::ShowTime(float) {
  if (_researchUnixTime < 1) return;
  // The value is the time already spent: with a duration of 600, an end at 1000 and the clock at
  // 700, it is 700 + 600 - 1000 = 300, half of the bar.
  if (_bar) _bar->SetValue(static_cast<double>(BsNow() + _durationTime - _researchUnixTime));
  if (_time) _time->SetEndTime(_researchUnixTime, nullptr);
}

// Called by the dialog's OnUpdate for the cells present in the lists. A cell without a running
// research returns at once.
void BuffItem::Update() {
  if (_researchUnixTime <= 0) return;
  if (_time) _time->Update();
  if (_researchUnixTime >= BsNow()) {
    ShowTime(0.1f);
  } else {
    // Setting -1 makes this switch happen once; it also stops ShowState from picking the running
    // page again. Later calls leave at the first line until Assign loads a new end time.
    _researchUnixTime = -1;
    ShowState();
  }
}

// ---- BuffListItem ----

void BuffListItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BuffListItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_lineTop", _lineTop);
  f.Controller("_lineBottom", _lineBottom);
  f.Controller("_redDot", _redDot);
  f.Control("_buff", _buff, "BuffItem");
  f.Wrap("_line1", _line1);
  f.Wrap("_line2", _line2);
}

void BuffListItem::Assign(std::int32_t talentId, std::int32_t floor, std::int32_t label) {
  _talentId = talentId;
  // An id below 1 marks an empty place in the floor, and its cell is hidden.
  if (talentId < 1) {
    SetVisible(false);
    return;
  }
  // Lists reuse their cells, so one hidden earlier for an empty place must be shown again.
  SetVisible(true);
  if (_buff) _buff->Assign(talentId);
  // The first floor has no floor above it and the last has none below, so the upper and the lower
  // connector switch to page 1 there.
  platform::uitk::SelectPage(_lineTop, floor < 2 ? 1 : 0);
  platform::uitk::SelectPage(_lineBottom, floor >= config::TalentTable::Instance().GetMaxCount(label) ? 1 : 0);
  if (_line1) _line1->Active(BsLearnt(talentId));
  core::GameAgentBase* agent = BsAgent();
  // The lower line depends on whether the next floor is unlocked from this talent, while _line1
  // depends on this talent alone.
  if (_line2) _line2->Active(agent && TalentHelper::NextFloorUnlock(*agent, talentId, floor + 1, label));
}

// ---- BuffLineItem ----

void BuffLineItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BuffLineItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_line0", _line0);
  f.Wrap("_line1", _line1);
}

// Lights the two parts of one connector according to which talents of this floor are learnt. The
// floor's width decides which talents count for which index; an empty floor or an unlisted width
// leaves the lines as they are.
void BuffLineItem::Assign(std::int32_t index, std::int32_t floor, std::int32_t label) {
  _index = index;
  _floor = floor;
  _label = label;
  const std::vector<std::int32_t>& ids = BsFloor(label, floor);
  auto set = [this](bool a, bool b) {
    if (_line0) _line0->Active(a);
    if (_line1) _line1->Active(b);
  };
  switch (ids.size()) {
    case 1:
    case 2:
      set(BsLearnt(ids[0]), BsLearnt(ids[0]));
      break;
    case 3: {
      // With three talents the outer ones decide: connector 0 follows the first and the other
      // follows the third. The middle talent has no influence.
      const bool lit = BsLearnt(index == 0 ? ids[0] : ids[2]);
      set(lit, lit);
      break;
    }
    case 4:
      // With four talents the outer connectors follow the first and the last talent. The middle
      // one is split: its _line0 lights if either of the first two is learnt, its _line1 if either
      // of the last two is.
      if (index == 0) {
        set(BsLearnt(ids[0]), BsLearnt(ids[0]));
      } else if (index == 1) {
        set(BsLearnt(ids[0]) || BsLearnt(ids[1]), BsLearnt(ids[2]) || BsLearnt(ids[3]));
      } else {
        set(BsLearnt(ids[3]), BsLearnt(ids[3]));
      }
      break;
    default:
      break;
  }
}

// ---- BuffSelectItem ----

void BuffSelectItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<BuffListItem*>(cell);
      // The renderer can be asked for an index outside the current talents; such a cell is left
      // untouched.
      if (!item || index < 0 || static_cast<std::size_t>(index) >= _talentList.size()) return;
      const std::int32_t id = _talentList[static_cast<std::size_t>(index)];
      item->Assign(id, _floor, _label);
      core::GameAgentBase* agent = BsAgent();
      const bool selected = agent && TalentHelper::GetSelectTalentId(*agent) == id;
      if (platform::GObject* buff = item->GetChild("buff")) {
        if (auto* com = dynamic_cast<platform::GComponent*>(buff))
          platform::uitk::SelectPage(com->GetController("select"), selected ? 1 : 0);
      }
      // The cell may have been rendered before, so the old handler is removed. Otherwise handlers
      // would pile up and one click would select several talents in turn.
      item->OnClick().Clear();
      item->OnClick().Add([this, id](platform::EventContext&) {
        // The selection must be stored before _invoke runs, because the dialog's ShowSelect reads
        // it back from TalentHelper.
        if (core::GameAgentBase* a = BsAgent()) TalentHelper::SetSelectTalentId(*a, id);
        if (_invoke) _invoke();
      });
    });
  }
  if (_lineList) {
    _lineList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (auto* line = dynamic_cast<BuffLineItem*>(cell)) line->Assign(index, _floor, _label);
    });
  }
}

void BuffSelectItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_lineList", _lineList, "GList");
}

void BuffSelectItem::Assign(std::int32_t floor, std::int32_t label) {
  _floor = floor;
  _label = label;
  Show();
}

void BuffSelectItem::Show() {
  // The ids are copied into the member since the renderer and its bounds check use them after this
  // call.
  _talentList = BsFloor(_label, _floor);
  if (_list) {
    _list->SetNumItems(static_cast<int>(_talentList.size()));
    _list->RefreshVirtualList();
  }
  int lines = 0;
  const config::TalentTable& table = config::TalentTable::Instance();
  // Connectors need a floor above, so floor 1 gets none, and neither does a floor when one of the
  // two is missing from the table.
  if (_floor > 1 && table.GetIdsByFloor(_label, _floor - 1) && table.GetIdsByFloor(_label, _floor)) {
    const int above = static_cast<int>(BsFloor(_label, _floor - 1).size());
    const int here = static_cast<int>(_talentList.size());
    // Floors of equal width need no connector here. Otherwise there is one for each gap of the
    // wider floor: 1 talent above 3 gives 3 - 1 = 2, and 2 above 4 gives 3.
    if (above != here) lines = std::max(above, here) - 1;
  }
  if (_lineList) {
    _lineList->SetNumItems(lines);
    _lineList->RefreshVirtualList();
  }
}

// ---- BuffSelectTipComp ----

void BuffSelectTipComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_num3", _num3, "GTextField");
  f.Control("_num4", _num4, "GTextField");
  f.Control("_num5", _num5, "GTextField");
}

// Shows how the next level's research time comes about: rates, base time, time after effects and
// the flat addition. At the highest level there is no next row, and the texts stay as they were.
void BuffSelectTipComp::Assign(std::int32_t talentId, std::int32_t label) {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const config::Talent* next =
      TalentHelper::GetTalentConfig(talentId, core::ServerNumber::HeldSum(TalentHelper::GetLevel(*agent, talentId), 1));
  if (!next) return;
  using pbproto::AdditionType;
  using player::AdditionHelper;
  const double r = BuildingHelper::GetResearchAddRate(*agent);
  // The addition for this tree and the one stored under label 0 are summed; the new-rate value
  // further down is read for this tree alone.
  const double t = AdditionHelper::GetAdditionValue(*agent, AdditionType::AdditionTechRate, label) +
                   AdditionHelper::GetAdditionValue(*agent, AdditionType::AdditionTechRate, 0);
  const double v = AdditionHelper::GetAdditionValue(*agent, AdditionType::AdditionTechValue, label) +
                   AdditionHelper::GetAdditionValue(*agent, AdditionType::AdditionTechValue, 0);
  const double n = AdditionHelper::GetAdditionValue(*agent, AdditionType::AdditionTechNewRate, label);
  // The building rate is in percent and the addition is a fraction, so they are brought to one
  // scale: r = 20 and t = 0.1 give (0.2 + 0.1) * 100 = 30%.
  if (_num1) _num1->SetText(core::CompositeFormat::Format("{0}%", (r / 100 + t) * 100));
  if (_num5) _num5->SetText(core::CompositeFormat::Format("-{0}%", n * 100));
  // Widening to 64 bits before the multiplication keeps a large number of minutes from
  // overflowing.
  if (_num2) _num2->SetText(BsTimeText(static_cast<std::int64_t>(next->CostTime) * 60));
  if (_num3) _num3->SetText(BsTimeText(TalentHelper::GetAfterEffectCostTime(*agent, next->CostTime, label)));
  if (_num4) _num4->SetText(BsTimeText(core::ServerNumber::Or<std::int64_t>(v, 0, "tech time addition")));
}

// ---- BuffSelectBottomComp ----

void BuffSelectBottomComp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Controller("_tip", _tip);
  f.Wrap("_buff", _buff);
  f.Control("_helpNum", _helpNum, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_desc1", _desc1, "GTextField");
  f.Control("_desc2", _desc2, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_goBtn", _goBtn, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_oneKeyBtn", _oneKeyBtn, "GButton");
  f.Control("_itemBtn", _itemBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_emptyClick", _emptyClick);
  f.Wrap("_tipComp", _tipComp);
  f.Wrap("_cost", _cost);
}

// The handlers read _selectTalentId when clicked, so Assign can change the talent without
// registering them again.
void BuffSelectBottomComp::InitComponent() {
  if (_goBtn) _goBtn->OnClick().Add([this](platform::EventContext&) { ClickGo(); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ClickHelp(); });
  if (_itemBtn) _itemBtn->OnClick().Add([this](platform::EventContext&) { ClickItem(); });
  if (_oneKeyBtn) _oneKeyBtn->OnClick().Add([this](platform::EventContext&) { ClickOneKey(); });
  // The info button toggles the tip, while a click on the empty area can only close it.
  if (_infoBtn) {
    _infoBtn->OnClick().Add(
        [this](platform::EventContext&) { platform::uitk::SelectPage(_tip, _tip && _tip->SelectedIndex() == 1 ? 0 : 1); });
  }
  if (_emptyClick) {
    _emptyClick->OnClick().Add([this](platform::EventContext&) {
      if (_tip && _tip->SelectedIndex() == 1) _tip->SetSelectedIndex(0);
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // Row i uses entries 2i and 2i + 1. With _lockList {101, 3, 1005, 2} and _startPreIndex 1,
      // row 0 asks for building 101 at level 3 and row 1 for talent 1005 at level 2.
      const std::size_t at = static_cast<std::size_t>(index) * 2;
      if (index < 0 || at + 1 >= _lockList.size()) return;
      const std::int32_t id = _lockList[at];
      const std::int32_t need = _lockList[at + 1];
      core::GameAgentBase* agent = BsAgent();
      std::string name;
      std::int32_t have = 0;
      // Ids below the boundary are building ids and the rest are talent ids, so name and level
      // come from different helpers.
      if (index < _startPreIndex) {
        name = BuildingHelper::GetBuildingName(id);
        have = agent ? BuildingHelper::GetLevel(*agent, id) : 0;
      } else {
        have = BsLevelOf(id);
        const config::Talent* row = TalentHelper::GetTalentConfig(id, std::max(have, 1));
        name = row ? row->Name : std::string();
      }
      BsSetChildText(cell, "desc", player::UITextHelper::GetStr("BuildBuffDesc", name, need));
      BsSetChildText(cell, "num", core::CompositeFormat::Format("({0}/{1})", have, need));
      auto* com = dynamic_cast<platform::GComponent*>(cell);
      platform::uitk::SelectPage(com ? com->GetController("state") : nullptr, have >= need ? 1 : 0);
    });
  }
}

void BuffSelectBottomComp::Assign(std::int32_t talentId, std::int32_t label) {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  // An id below 1 falls back to the tree's default talent, so the panel can be filled before
  // anything is selected.
  _selectTalentId = talentId >= 1 ? talentId : TalentHelper::GetDefaultTalentId(*agent, label);
  _label = label;
  const std::int32_t level = TalentHelper::GetLevel(*agent, _selectTalentId);
  // The server's level: the next one is held at the int's end (where no row lies).
  if (const config::Talent* next = TalentHelper::GetTalentConfig(_selectTalentId, core::ServerNumber::HeldSum(level, 1))) {
    // Building pairs come first and talent pairs follow, with _startPreIndex as the number of
    // building rows. BuildLevel must consist of whole pairs, or the talent pairs behind it would
    // be read one entry off.
    _lockList = next->BuildLevel;
    _startPreIndex = static_cast<std::int32_t>(next->BuildLevel.size() / 2);
    _lockList.insert(_lockList.end(), next->PreID.begin(), next->PreID.end());
  }
  // A layout whose controller has a single page has no quick-study look, so it is left alone.
  if (_state2 && _state2->PageCount() > 1) {
    const bool quick =
        TalentHelper::CheckVipLevelOverQuickStudy(*agent) && camp::SlgBuildingHelper::CheckTalentCanUp(_selectTalentId, false);
    _state2->SetSelectedIndex(quick ? 1 : 0);
  }
  platform::uitk::SelectPage(_tip, 0);
  // These methods read _selectTalentId, _label and _lockList, so they must come after the
  // assignments above.
  ShowConditions();
  ShowTexts();
  ShowState();
  ShowTimeAndPrice();
  if (_buff) _buff->Assign(_selectTalentId, false);
  if (_tipComp) _tipComp->Assign(_selectTalentId, _label);
}

void BuffSelectBottomComp::ShowConditions() {
  if (!_list) return;
  // A building pair takes a row, as does a talent pair; an odd tail takes none.
  const int buildingRows = _startPreIndex;
  // The sizes are unsigned, so the minimum keeps the subtraction from wrapping around when the
  // list is shorter than the building rows need. Five entries with one building row give (5 - 2) /
  // 2 = 1 talent row.
  const int talentRows = static_cast<int>((_lockList.size() - std::min<std::size_t>(_lockList.size(), buildingRows * 2)) / 2);
  _list->SetNumItems(buildingRows + talentRows);
  _list->RefreshVirtualList();
}

void BuffSelectBottomComp::ShowTexts() {
  const std::int32_t level = BsLevelOf(_selectTalentId);
  // An unlearnt talent is described as level 1, with level 2 as the following one. Time and price
  // instead start from the real level, so for that talent they belong to level 1.
  const std::int32_t c = std::max(level, 1);
  const config::Talent* row = TalentHelper::GetTalentConfig(_selectTalentId, c);
  if (_name) _name->SetText(row ? row->Name : std::string());
  if (_level) _level->SetText(player::UITextHelper::GetStr("LevelText", c));
  if (!row) {
    if (_desc1) _desc1->SetText("");
    if (_desc2) _desc2->SetText("");
    return;
  }
  const config::Talent* next = TalentHelper::GetTalentConfig(_selectTalentId, core::ServerNumber::HeldSum(c, 1));
  if (_desc1) _desc1->SetText(row->Desc);
  // At the highest level there is no next row, and a placeholder text takes its place.
  if (_desc2) _desc2->SetText(next ? next->Desc : player::UITextHelper::GetStr("NULLValue"));
}

void BuffSelectBottomComp::ShowTimeAndPrice() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const config::Talent* next =
      TalentHelper::GetTalentConfig(_selectTalentId, core::ServerNumber::HeldSum(BsLevelOf(_selectTalentId), 1));
  if (!next) return;
  if (_time) _time->SetText(BsTimeText(TalentHelper::GetAfterEffectCostTime(*agent, next->CostTime, _label)));
  // The panel displays the first cost pair; the click handlers check the whole list through
  // BsFirstShort.
  if (_cost && next->Cost.size() >= 2) {
    _cost->SetItem(next->Cost[0], next->Cost[1], item::BuyHelper::GetMoneyNum(*agent, next->Cost[0]), false);
  }
}

// Chooses the panel page, the first match winning: 1 locked, 5 highest level, 0 not being
// researched, 4 time is up and ready to claim, 3 running with no more help to ask for, 2 running
// with help still possible.
void BuffSelectBottomComp::ShowState() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const std::int32_t level = BsLevelOf(_selectTalentId);
  const bool inResearch = TalentHelper::GetInResearchTalentId(*agent) == _selectTalentId;
  const std::int64_t end = inResearch ? TalentHelper::GetInResearchTalentTime(*agent, _selectTalentId) : 0;
  // The limit is a base number plus the player's addition: a base of 5 and an addition of 2 allow
  // 7 helps, so the seventh turns page 2 into page 3.
  const double helpLimit = config::ParameterTable::TechHelpedTimes +
                           player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionBuildTechBeHelpMax, 0);
  const std::int32_t helped = TalentHelper::TechHelpedTime(*agent);
  int state = 2;
  if (!TalentHelper::IsTalentUnlock(*agent, _selectTalentId, core::ServerNumber::HeldSum(level, 1))) {
    state = 1;
  } else if (level >= config::TalentTable::Instance().MaxLevel(_selectTalentId)) {
    state = 5;
  } else if (!inResearch) {
    state = 0;
  } else if (BsNow() >= end) {
    state = 4;
  } else if (TalentHelper::HadHelped(*agent) || helped >= helpLimit) {
    state = 3;
  }
  platform::uitk::SelectPage(_state, state);
  // Remembering the end lets Update switch to the claim page when time runs out, without waiting
  // for new data. 0 means there is nothing to wait for.
  _refreshTime = inResearch ? end : 0;
  if (_itemBtn) platform::uitk::SelectPage(_itemBtn->GetController("redDot"), state == 4 ? 1 : 0);
  if (_helpNum) _helpNum->SetText(core::CompositeFormat::Format("{0}/{1}", helped, helpLimit));
}

void BuffSelectBottomComp::Update() {
  UIObjectWrap::Update();
  if (_refreshTime > 0 && BsNow() >= _refreshTime) {
    ShowState();
    // This must follow ShowState, which sets _refreshTime to the same end again; cleared earlier,
    // it would make the panel refresh on every frame.
    _refreshTime = 0;
  }
}

void BuffSelectBottomComp::ClickGo() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const config::Talent* next =
      TalentHelper::GetTalentConfig(_selectTalentId, core::ServerNumber::HeldSum(BsLevelOf(_selectTalentId), 1));
  if (!next) return;
  // A cost that cannot be paid opens the source dialog for the first short item, and no request is
  // sent.
  if (const auto [id, amount] = BsFirstShort(next->Cost); id != 0) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
    return;
  }
  const std::int32_t running = TalentHelper::GetInResearchTalentId(*agent);
  // The selected talent is already being researched, so a second click must not request it again.
  if (running == _selectTalentId && running > 0) return;
  BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestTech, _selectTalentId,
                            static_cast<const pbproto::AccelerateItem*>(nullptr));
}

void BuffSelectBottomComp::ClickHelp() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const pbproto::BuildingInfo* tech = BuildingHelper::GetBuildingInfo(*agent, config::BuildingTable::Instance().TechBuildingId);
  // Once the tech building's UnlockTime has come, the click does nothing. A missing building entry
  // does not block the request.
  if (tech && BsNow() >= tech->UnlockTime) return;
  // The tip appears at once and does not depend on the outcome of the request.
  ui::UIHelper::ShowTipWithKey("HelpSpeedTip");
  BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestHelped, _selectTalentId,
                            static_cast<const pbproto::AccelerateItem*>(nullptr));
}

void BuffSelectBottomComp::ClickItem() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const std::int32_t id = _selectTalentId;
  const std::int64_t end = TalentHelper::GetInResearchTalentTime(*agent, id);
  // One button has two roles: before the end time it opens the speed-up dialog, and otherwise it
  // goes on to finish the research.
  if (end > 0 && BsNow() < end) {
    // The id is passed as a parameter because parameters are copied into the coroutine's frame. A
    // capture would live in the temporary lambda, which is gone by the time the coroutine resumes
    // after co_await.
    [](std::int32_t talentId) -> platform::Task<> {
      auto dialog = co_await ui::UIHelper::OpenDialog<camp::ItemSpeedDetailDialog>("ItemSpeedDetailDialog");
      if (dialog) dialog->Assign(talentId);
    }(id)
                                     .Forget();
    return;
  }
  if (const auto& open = BuffSelectServices::Get().openStudySuccess) open(id);
  BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestFinish, id,
                            static_cast<const pbproto::AccelerateItem*>(nullptr));
}

void BuffSelectBottomComp::ClickOneKey() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const config::Talent* next =
      TalentHelper::GetTalentConfig(_selectTalentId, core::ServerNumber::HeldSum(BsLevelOf(_selectTalentId), 1));
  if (!next) return;
  if (const auto [id, amount] = BsFirstShort(next->Cost); id != 0) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, amount).Forget();
    return;
  }
  // One-key study starts only while no talent is in research; otherwise the player just gets a
  // tip.
  if (TalentHelper::GetInResearchTalentId(*agent) <= 0) {
    if (const auto& open = BuffSelectServices::Get().openOneKeyStudy) open(_selectTalentId);
  } else {
    ui::UIHelper::ShowTipWithKey("TalentLearningTips");
  }
}

// ---- BuffSelectDialog ----

void BuffSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Wrap("_buffCamp", _buffCamp);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BuffSelectDialog::WaitReady() {
  // The tables must be loaded before the dialog is filled, since the renderers and the click code
  // read them directly through Instance().
  co_await data::TableHelper::LoadTable<config::TalentTable, config::BuildingTable>();
  co_return true;
}

void BuffSelectDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* floor = dynamic_cast<BuffSelectItem*>(cell);
      if (!floor || index < 0 || index >= config::TalentTable::Instance().GetMaxCount(_label)) return;
      // The callback is set before the row is filled, so its cells can report a click from the
      // start.
      floor->SetClickAction([this] { ShowSelect(); });
      // List rows count from 0 and floors from 1, so row 0 shows floor 1.
      floor->Assign(index + 1, _label);
    });
  }
  platform::GComponent* content = Content.get();
  _btnList.clear();
  for (int i = 1; i <= data::ClientParameterFields::BuffSelectDialogNum; ++i) {
    // A missing tab keeps its place, so tab i still shows tree i.
    auto* tab = content ? dynamic_cast<platform::GButton*>(content->GetChild("tab" + std::to_string(i))) : nullptr;
    _btnList.push_back(tab);
    if (!tab) continue;
    tab->OnClick().Clear();
    tab->OnClick().Add([this, i](platform::EventContext&) {
      _label = i;
      // Changing the tree also selects that tree's default talent; otherwise the panel would keep
      // showing a talent of the tree just left.
      if (core::GameAgentBase* agent = BsAgent())
        TalentHelper::SetSelectTalentId(*agent, TalentHelper::GetDefaultTalentId(*agent, i));
      Show();
    });
  }
  // The research currencies; item 10 while the data give none.
  const auto& money = data::ClientParameterFields::TalentMoneyList;
  if (_money) _money->SetShowList(money.empty() ? std::vector<std::int32_t>{10} : money);
}

// Opens a tree on its default talent; without an agent the id passed on is 0.
void BuffSelectDialog::Assign(std::int32_t type) {
  core::GameAgentBase* agent = BsAgent();
  Assign(type, agent ? TalentHelper::GetDefaultTalentId(*agent, type) : 0);
}

void BuffSelectDialog::Assign(std::int32_t type, std::int32_t id) {
  _label = type;
  // The selection is stored before Show, which reads it from there and takes no id itself.
  if (core::GameAgentBase* agent = BsAgent()) TalentHelper::SetSelectTalentId(*agent, id);
  Show();
}

void BuffSelectDialog::Show() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  // This comes first because ShowList scrolls to _cacheSelect and the panel is filled from it.
  _cacheSelect = TalentHelper::GetSelectTalentId(*agent);
  ShowList();
  if (_buffCamp) _buffCamp->Assign(_cacheSelect, _label);
  for (std::size_t i = 0; i < _btnList.size(); ++i) {
    // Tabs are stored from 0 and labels start at 1, so label 2 marks the entry at index 1.
    if (_btnList[i]) _btnList[i]->SetSelected(static_cast<std::int32_t>(i) + 1 == _label);
  }
  if (_money) _money->Refresh(true);
}

void BuffSelectDialog::ShowList() {
  if (!_list) return;
  _list->SetNumItems(config::TalentTable::Instance().GetMaxCount(_label));
  _list->RefreshVirtualList();
  if (const config::Talent* row = TalentHelper::GetTalentConfig(_cacheSelect, 1); row && row->Line >= 1) {
    _list->ScrollToView(row->Line - 1);
  }
}

// Called by a cell after it has stored its id. It redraws less than Show does, as tabs and money
// do not depend on the chosen talent.
void BuffSelectDialog::ShowSelect() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  const std::int32_t selected = TalentHelper::GetSelectTalentId(*agent);
  // A click on the talent already selected changes nothing, so the list is not rebuilt or
  // scrolled.
  if (selected > 0 && selected == _cacheSelect) return;
  _cacheSelect = selected;
  ShowList();
  if (_buffCamp) _buffCamp->Assign(_cacheSelect, _label);
}

void BuffSelectDialog::OnUpdate() {
  core::GameAgentBase* agent = BsAgent();
  if (!agent) return;
  // Changes in either data set can alter levels, end times and unlocks, so the whole screen is
  // redrawn.
  if (agent->Get<BuildingData>().IsDirty() || agent->Get<BuildingTalentData>().IsDirty()) Show();
  if (_buffCamp) _buffCamp->Update();
  if (!_list) return;
  // The dialog passes the frame update down by hand through rows and cells; this is what moves the
  // bars and countdowns in the tree. A child of another type is skipped.
  for (int i = 0; i < _list->NumChildren(); ++i) {
    auto* floor = dynamic_cast<BuffSelectItem*>(_list->GetChildAt(i));
    if (!floor || !floor->_list) continue;
    for (int j = 0; j < floor->_list->NumChildren(); ++j) {
      auto* cell = dynamic_cast<BuffListItem*>(floor->_list->GetChildAt(j));
      if (cell && cell->_buff) cell->_buff->Update();
    }
  }
}

void BuffSelectDialog::DoClose() {
  core::GameAgentBase* agent = BsAgent();
  if (agent && TalentHelper::GetResearchState(*agent) == 1) {
    const std::int64_t end = TalentHelper::GetInResearchTalentTime(*agent);
    const std::int64_t left = end - BsNow();
    const std::int64_t minutes = TalentHelper::GetTotalTime_Minute(TalentHelper::AutoSpeedUp(*agent, end));
    // Minutes are turned into seconds to compare with the time left. With 3600 seconds left, 50
    // minutes of speed-up give 3000 and trigger the gift offer, while 60 minutes give exactly 3600
    // and do not.
    if (minutes * 60 < left) commerce::TimeGiftHelper::TriggerPop(*agent, pbproto::PopGiftType::PopGiftBuildingAccel, 0);
  }
  // The dialog closes in every case, whether or not an offer was triggered.
  Close();
}

}  // namespace home
