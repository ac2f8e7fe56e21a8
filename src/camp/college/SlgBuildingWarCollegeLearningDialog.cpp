/*
 * Draws one label's skill tree and handles its taps, redraws and closing. Assign keeps the label
 * and writes the selected skill to the shared war college data; Show reads it back and fills the
 * floors, whose renderers hand floor number and label down to the skill lines and connectors. A
 * tap travels the other way: the skill cell stores its id, then calls the dialog, which redraws if
 * the selection moved. OnUpdate repeats Show when the data it watches changes, and closing leads
 * back to the research overview.
 */
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/SlgWarCollegeSlectBottomComp.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeWidgets.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "data/TableHelper.h"
#include "hero/ui/HeroScreenServices.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace camp {

namespace detail_SlgBuildingWarCollegeLearningDialog {

// A missing child gives a null wrapper, which Light skips, so a layout without that line part
// still draws.
std::shared_ptr<SlgWarCollegeLineItem> WrapLine(platform::GComponent* line) {
  return line ? ui::UIObjectWrap<platform::GComponent>::Create<SlgWarCollegeLineItem>(line) : nullptr;
}

void Light(const std::shared_ptr<SlgWarCollegeLineItem>& line, bool lit) {
  if (line) line->Active(lit);
}

platform::GComponent* ChildComponent(platform::GComponent* root, const char* name) {
  return root ? dynamic_cast<platform::GComponent*>(root->GetChild(name)) : nullptr;
}

}  // namespace detail_SlgBuildingWarCollegeLearningDialog

namespace wctree = detail_SlgBuildingWarCollegeLearningDialog;

// The list renderers cast each cell to one of these classes and skip a cell that does not match,
// so the registration has to precede the creation of the cells, or they stay unfilled.
void RegisterWarCollegeTreeCells() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_MilitaryInstitute/Unit_Floor",
                                                     [] { return std::make_shared<WarCollegeSelectItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_MilitaryInstitute/Unit_BuffLine",
                                                     [] { return std::make_shared<WarCollegeBuffLine>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_MilitaryInstitute/Unit_LineItem",
                                                     [] { return std::make_shared<WarCollegeLineItem>(); });
}

void SlgWarCollegeLineItem::Active(bool isActive) { platform::uitk::SelectPage(state, isActive ? 1 : 0); }

// ---- skill line ----------------------------------------------------------------------------------

void WarCollegeBuffLine::ConstructFromResource() {
  // Binding covers only what DescribeFields lists. The two line halves are not in it, so they are
  // looked up by child name and wrapped here.
  ui::UIControlBinding::BindFields(this, this);
  line1 = wctree::WrapLine(wctree::ChildComponent(this, "line1"));
  line2 = wctree::WrapLine(wctree::ChildComponent(this, "line2"));
}

void WarCollegeBuffLine::DescribeFields(ui::BindFieldList& f) {
  f.Controller("lineTop", lineTop);
  f.Controller("lineBottom", lineBottom);
  f.Controller("redDot", redDot);
  f.Control("buff", buff, "WarCollegeBuffCamp");
}

void WarCollegeBuffLine::Assign(std::int32_t talentId, std::int32_t floor, std::int32_t label) {
  _talentId = talentId;
  if (talentId < 1) {
    SetVisible(false);
    return;
  }
  // The same cell can be assigned again, so one hidden earlier for an id below 1 has to be made
  // visible.
  SetVisible(true);
  if (buff) buff->Assign(talentId);
  // Page 1 marks the ends of the tree. With five floors, floor 1 gets it on lineTop and floor 5 on
  // lineBottom, while floors 2 to 4 get it on neither; a lone floor gets both.
  platform::uitk::SelectPage(lineTop, floor < 2 ? 1 : 0);
  platform::uitk::SelectPage(lineBottom, floor >= config::CampAcademySkillTable::Instance().GetMaxCount(label) ? 1 : 0);
  // line1 lights once this skill has reached level 1. line2 looks downwards instead and asks
  // whether this skill unlocks something on the next floor.
  wctree::Light(line1, WarCollegeTalentLevel(talentId) > 0);
  core::GameAgentBase* agent = ScreenAgent();
  wctree::Light(line2, agent && SlgBuildingHelper::NextFloorUnlock(*agent, talentId, floor + 1, label));
}

// ---- connector -----------------------------------------------------------------------------------

void WarCollegeLineItem::ConstructFromResource() {
  line0 = wctree::WrapLine(wctree::ChildComponent(this, "line0"));
  line1 = wctree::WrapLine(wctree::ChildComponent(this, "line1"));
}

void WarCollegeLineItem::DescribeFields(ui::BindFieldList&) {}

void WarCollegeLineItem::Assign(std::int32_t index, std::int32_t floor, std::int32_t label) {
  _index = index;
  _floor = floor;
  _label = label;
  ShowLine();
}

// Works from the skills of the connector's own floor, the lower of the two it joins; the floor
// above affects only how many connectors exist. A floor with more than four skills leaves both
// halves on their present page.
void WarCollegeLineItem::ShowLine() {
  const std::vector<std::int32_t>* ids = config::CampAcademySkillTable::Instance().GetIdsByFloor(_label, _floor);
  if (!ids) return;
  auto learned = [&](std::size_t i) { return i < ids->size() && WarCollegeTalentLevel((*ids)[i]) > 0; };
  auto both = [&](bool lit) {
    wctree::Light(line0, lit);
    wctree::Light(line1, lit);
  };
  switch (ids->size()) {
    case 1:
      both(learned(0));
      break;
    case 3:
      // A floor of three under a single skill has two connectors: the first follows skill 0, the
      // second skill 2. The middle skill lights neither. With only the third learned, the pages
      // read 00 11.
      both(learned(_index == 0 ? 0 : 2));
      break;
    case 4:
      if (_index == 0) {
        both(learned(0));
      } else if (_index == 1) {
        // The middle connector of a four-skill floor spans two pairs, so each half lights when
        // either skill of its pair is learned. With only the second skill learned, the three
        // connectors read 00 10 00.
        wctree::Light(line0, learned(0) || learned(1));
        wctree::Light(line1, learned(2) || learned(3));
      } else {
        both(learned(3));
      }
      break;
    case 2:
      // Two skills: each half follows the skill on its side.
      wctree::Light(line0, learned(0));
      wctree::Light(line1, learned(1));
      break;
    default:
      break;
  }
}

// ---- floor ---------------------------------------------------------------------------------------

void WarCollegeSelectItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void WarCollegeSelectItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("list", list, "GList");
  f.Control("lineList", lineList, "GList");
}

void WarCollegeSelectItem::Assign(std::int32_t floor, std::int32_t label) {
  // The renderers are set before Show, which sets the item counts and so makes the lists draw.
  if (list) list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderSkill(i, cell); });
  if (lineList) lineList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderLine(i, cell); });
  _floor = floor;
  _label = label;
  // Cleared first so that a floor the table does not know keeps no ids from the floor this cell
  // showed before.
  _talentList.reset();
  if (const std::vector<std::int32_t>* ids = config::CampAcademySkillTable::Instance().GetIdsByFloor(label, floor)) {
    _talentList = *ids;
  }
  Show();
}

void WarCollegeSelectItem::Show() {
  if (list && _talentList) {
    list->SetNumItems(static_cast<int>(_talentList->size()));
    list->RefreshVirtualList();
  }
  const std::vector<std::int32_t>* prev =
      _floor > 1 ? config::CampAcademySkillTable::Instance().GetIdsByFloor(_label, _floor - 1) : nullptr;
  // Connectors are needed only where the number of skills changes between floors, one fewer than
  // the larger count: 1 above 3 gives 2, 4 above 1 gives 3, 4 above 4 gives none. Floor 1 has
  // nothing above it and gets none.
  int connectors = 0;
  if (prev && _talentList && prev->size() != _talentList->size()) {
    connectors = static_cast<int>(std::max(prev->size(), _talentList->size())) - 1;
  }
  if (lineList) {
    lineList->SetNumItems(connectors);
    lineList->RefreshVirtualList();
  }
}

void WarCollegeSelectItem::RenderSkill(int index, platform::GObject* cell) {
  auto* line = dynamic_cast<WarCollegeBuffLine*>(cell);
  if (!line || !_talentList || index < 0 || static_cast<std::size_t>(index) >= _talentList->size()) return;
  const std::int32_t id = (*_talentList)[static_cast<std::size_t>(index)];
  line->Assign(id, _floor, _label);
  core::GameAgentBase* agent = ScreenAgent();
  const std::int32_t selected = agent ? SlgBuildingHelper::GetSelectTalentId(*agent) : 0;
  if (line->buff) platform::uitk::SelectPage(line->buff->select, id == selected ? 1 : 0);
  // Each redraw runs this again on the same cells. Without the Clear, handlers would pile up and
  // one tap would also select the ids the cell showed earlier.
  line->OnClick().Clear();
  line->OnClick().Add([this, id](platform::EventContext&) {
    // The id is stored before the callback runs, because CheckSelection takes the new selection
    // from the shared data and gets no argument.
    if (core::GameAgentBase* a = ScreenAgent()) SlgBuildingHelper::SetSelectTalentId(*a, id);
    if (_invoke) _invoke();
  });
}

void WarCollegeSelectItem::RenderLine(int index, platform::GObject* cell) {
  if (auto* connector = dynamic_cast<WarCollegeLineItem*>(cell)) connector->Assign(index, _floor, _label);
}

void WarCollegeSelectItem::StepCells() {
  if (!list) return;
  // Walks the cells that exist as children, not the item count, and passes over hidden lines.
  for (int i = 0; i < list->NumChildren(); ++i) {
    auto* line = dynamic_cast<WarCollegeBuffLine*>(list->GetChildAt(i));
    if (line && line->buff && line->Visible()) line->buff->OnUpdate();
  }
}

// ---- dialog --------------------------------------------------------------------------------------

void SlgBuildingWarCollegeLearningDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn, "GButton");
  f.Control("list", list, "GList");
  f.Control("buffCamp", buffCamp, "SlgWarCollegeSlectBottomComp");
  f.Wrap("money", money);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingWarCollegeLearningDialog::WaitReady() {
  // The renderers and floor counts read the tables without waiting, so loading has to finish
  // before the dialog is shown.
  co_await data::TableHelper::LoadTable<config::CampAcademySkillTable, config::CampAcademyLevelTable>();
  co_return true;
}

void SlgBuildingWarCollegeLearningDialog::InitComponent() {
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { ClickBack(); });
  if (list) {
    // List index 0 is floor 1. The label is read at draw time, so this one renderer serves
    // whichever label Assign sets later.
    list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* floor = dynamic_cast<WarCollegeSelectItem*>(cell);
      if (!floor || i >= config::CampAcademySkillTable::Instance().GetMaxCount(_label)) return;
      floor->Assign(i + 1, _label);
      floor->SetClickAction([this] { CheckSelection(); });
    });
  }
  if (money) {
    money->SetShowList(WarCollegeMoneyList());
    money->Refresh(true);
  }
}

void SlgBuildingWarCollegeLearningDialog::Assign(std::int32_t type, std::int32_t id) {
  _label = type;
  // The selection has to be stored before Show, which reads it back from the shared data.
  if (core::GameAgentBase* agent = ScreenAgent()) SlgBuildingHelper::SetSelectTalentId(*agent, id);
  Show();
}

void SlgBuildingWarCollegeLearningDialog::Assign(std::int32_t type) {
  core::GameAgentBase* agent = ScreenAgent();
  // The default comes from the player's progress: with every skill of label 1 at its maximum it is
  // 101, the label's first.
  Assign(type, agent ? SlgBuildingHelper::GetDefaultTalentId(*agent, type) : -1);
}

void SlgBuildingWarCollegeLearningDialog::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  // Refreshing the cached id here keeps CheckSelection comparing against what is really drawn,
  // even when the selection was changed from elsewhere.
  _cacheSelect = agent ? SlgBuildingHelper::GetSelectTalentId(*agent) : 0;
  ShowFloors();
  if (money) money->Refresh(true);
  if (buffCamp) buffCamp->Assign(_cacheSelect, _label);
}

void SlgBuildingWarCollegeLearningDialog::ShowFloors() {
  if (!list) return;
  list->SetNumItems(config::CampAcademySkillTable::Instance().GetMaxCount(_label));
  list->RefreshVirtualList();
  core::GameAgentBase* agent = ScreenAgent();
  const std::int32_t selected = agent ? SlgBuildingHelper::GetSelectTalentId(*agent) : 0;
  if (const config::CampAcademySkill* first = SlgBuildingHelper::GetCampAcademySkillConfig(selected, 1)) {
    if (first->Line >= 1 && first->Line <= list->NumItems()) list->ScrollToView(first->Line - 1);
  }
}

void SlgBuildingWarCollegeLearningDialog::CheckSelection() {
  core::GameAgentBase* agent = ScreenAgent();
  const std::int32_t selected = agent ? SlgBuildingHelper::GetSelectTalentId(*agent) : 0;
  // Tapping the selected skill again ends here. A selection of 0 or less does not count as
  // unchanged and goes on to redraw.
  if (selected > 0 && selected == _cacheSelect) return;
  _cacheSelect = selected;
  ShowFloors();
  if (buffCamp) buffCamp->Assign(selected, _label);
}

void SlgBuildingWarCollegeLearningDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const auto& helpChanged = CampServices::Get().helpDataChanged;
  // helpChanged is an optional hook, so it is tested before it is called. The redraw comes before
  // the cell steps below, which then work on the new content.
  if (agent->Get<SlgBWarCollegeData>().IsDirty() || (helpChanged && helpChanged()) || agent->Get<player::MoneyData>().IsDirty()) {
    Show();
  }
  if (!list) return;
  for (int i = 0; i < list->NumChildren(); ++i) {
    if (auto* floor = dynamic_cast<WarCollegeSelectItem*>(list->GetChildAt(i))) floor->StepCells();
  }
}

void SlgBuildingWarCollegeLearningDialog::ClickBack() {
  core::GameAgentBase* agent = ScreenAgent();
  const std::int64_t end = agent ? SlgBuildingHelper::GetInResearchTalentTime(*agent) : -1;
  if (agent && end > 0) {
    const std::vector<pbproto::AccelerateItem> items = SlgBuildingHelper::AutoSpeedUp(end, SpeedUpType::Academy);
    // Minutes become seconds, widened to 64 bits before the multiplication. With 600 seconds left,
    // 5 minutes of items cover 300 and the gift is offered; 30 minutes cover 1800 and it is not.
    // An exact match or a research already past its end offers nothing.
    const std::int64_t covered = static_cast<std::int64_t>(SlgBuildingHelper::GetTotalTime_Minute(items)) * 60;
    if (covered < end - net::ServerTimeHelper::unixTime()) {
      hero::HeroScreenServices::TriggerPop(*agent, static_cast<std::int32_t>(pbproto::PopGiftType::PopGiftBuildingAccel), 0);
    }
  }
  Close();
}

void SlgBuildingWarCollegeLearningDialog::OnClose() {
  UIDialog::OnClose();
  // An overview that is open or still opening is kept, so closing the tree over it does not create
  // a second one.
  if (ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgBuildingWarCollegeResearchDialog")) return;
  core::GameAgentBase* agent = ScreenAgent();
  // 0 stands for no research label. It stays 0 when there is no agent or the research id has no
  // level 1 row, and the overview is then assigned without a label.
  std::int32_t label = 0;
  if (agent) {
    const std::int32_t inResearch = SlgBuildingHelper::GetInResearchTalentId(*agent);
    if (const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(inResearch, 1)) {
      label = static_cast<std::int32_t>(row->Label);
    }
  }
  // The label is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while captures would die with this temporary lambda at the first suspension. The body also
  // uses nothing of the dialog, which may be gone when the overview arrives.
  [](std::int32_t label) -> platform::Task<> {
    auto overview = co_await ui::UIHelper::OpenDialog<SlgBuildingWarCollegeResearchDialog>("SlgBuildingWarCollegeResearchDialog");
    if (!overview) co_return;
    if (label > 0) {
      overview->Assign(label);
    } else {
      overview->Assign();
    }
  }(label)
                                .Forget();
}

}  // namespace camp
