/*
 * Fills the research overview from the config tables and camp helpers, and turns taps into dialogs
 * or a help request. WaitReady loads the tables; Assign then picks a group, ShowGroup stores its
 * labels in labelList, and the list calls back into RenderLabel, which draws a cell and wires its
 * taps. ShowBuildingLearningState stores curLearningId and state, and ClickState acts on those
 * stored values. OnUpdate redraws when college or help data changes. The popup's item renderers
 * read its label, attrList and targetPercent while drawing, so those are set before the line
 * counts.
 */
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"

#include <cmath>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeWidgets.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademyProcessAttrTable.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampAcademySkillUnlockTable.h"
#include "config/CampTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_SlgBuildingWarCollegeResearchDialog {

template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

// Replaces the target's click listeners instead of adding to them. List cells are rendered
// repeatedly, and without Clear a cell drawn twice would run its action twice, possibly for a
// label it showed earlier.
void OnTap(platform::GObject* target, std::function<void()> action) {
  if (!target) return;
  target->OnClick().Clear();
  target->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Completion as a fraction, where 1 is complete and 0.5 is shown as 50.00%. Without a screen agent
// it falls back to 0, so the label looks unstarted.
double Percent(std::int32_t label) {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? SlgBuildingHelper::GetCompletePercent(*agent, label) : 0.0;
}

// Takes the label from the skill's level 1 row. 0 means there is no such row; RenderLabel relies
// on that to avoid matching a red dot to a label.
std::int32_t LabelOf(std::int32_t skillId) {
  const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(skillId, 1);
  return row ? static_cast<std::int32_t>(row->Label) : 0;
}

// A skillId of 0 or less opens the tree on the label alone; a positive one opens it at that skill.
void OpenTree(std::int32_t label, std::int32_t skillId) {
  // The ids are passed as parameters, not captured: a coroutine keeps its parameters in its own
  // frame, while captures would die with this temporary lambda at the first suspension.
  [](std::int32_t label, std::int32_t skillId) -> platform::Task<> {
    auto tree = co_await ui::UIHelper::OpenDialog<SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog");
    if (!tree) co_return;
    if (skillId > 0) {
      tree->Assign(label, skillId);
    } else {
      tree->Assign(label);
    }
  }(label, skillId)
                                                      .Forget();
}

}  // namespace detail_SlgBuildingWarCollegeResearchDialog

namespace wcov = detail_SlgBuildingWarCollegeResearchDialog;

// The item renderers dynamic_cast their cells to these classes and skip a cell of another type, so
// a cell whose url is not mapped here would stay unfilled.
void RegisterWarCollegeOverviewCells() {
  wcov::RegisterAt<UnitSelect>("ui://Slb_MilitaryInstitute/Unit_Select");
  wcov::RegisterAt<UnitTarget>("ui://Slb_MilitaryInstitute/Unit_Target");
  wcov::RegisterAt<UnitSlgWarCollegePropTips>("ui://Slb_MilitaryInstitute/Unit_PropTips");
  wcov::RegisterAt<UnitSlgWarCollegePropData>("ui://Slb_MilitaryInstitute/Unit_PropData");
  wcov::RegisterAt<UnitSlgWarCollegePropData2>("ui://Slb_MilitaryInstitute/Unit_PropData2");
}

std::string WarCollegeLabelLockText(std::int32_t label) {
  // UnlockLabelLv holds a building id followed by the level it must reach. With {10101, 3} the
  // label stays locked while building 10101 is below level 3.
  const config::CampAcademySkillUnlock* row =
      config::CampAcademySkillUnlockTable::Instance().Get(static_cast<pbproto::AcademySkillLabelType>(label));
  // A missing row or an incomplete pair counts as unlocked, because callers read the empty string
  // as open.
  if (!row || row->UnlockLabelLv.size() < 2) return {};
  if (SlgBuildingHelper::GetCampLevel(row->UnlockLabelLv[0]) >= row->UnlockLabelLv[1]) return {};
  return player::UITextHelper::GetStr("SlgWarCollegeUnlockText", SlgBuildingHelper::GetBuildingName(row->UnlockLabelLv[0]),
                                      row->UnlockLabelLv[1]);
}

// ---- label cell ----------------------------------------------------------------------------------

void UnitTarget::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitTarget::SetPropText(const std::string& desc) {
  if (propText) propText->SetText(desc);
}

void UnitSelect::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitSelect::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("redDot", redDot);
  f.Controller("target", target);
  f.Control("img", img, "GLoader");
  f.Control("name", name, "GTextField");
  f.Control("percent", percent, "GTextField");
  f.Control("lockText", lockText, "GTextField");
  f.Control("bar", bar, "GProgressBar");
  f.Control("btnTips", btnTips, "GButton");
  f.Control("targetUnit", targetUnit, "UnitTarget");
}

void UnitSelect::SetRedDot(bool show) { platform::uitk::SelectPage(redDot, show ? 1 : 0); }

void UnitSelect::SetState(std::int32_t value) { platform::uitk::SelectPage(state, value); }

void UnitSelect::SetName(const std::string& value) {
  if (name) name->SetText(value);
}

void UnitSelect::SetTargetShow(bool show) { platform::uitk::SelectPage(target, show ? 1 : 0); }

void UnitSelect::SetLockText(const std::string& value) {
  if (lockText) lockText->SetText(value);
}

void UnitSelect::SetIcon(const std::string& url) {
  if (img) img->SetUrl(url);
}

// Expects a fraction: 0.4567 gives the text "45.67%". The label must be set before this call,
// since the marker lookup at the end reads it.
void UnitSelect::SetPercent(double p) {
  if (percent) percent->SetText(p <= 0 ? std::string("0%") : core::CompositeFormat::Format("{0:0.00}", p * 100) + "%");
  if (bar) {
    // With a maximum of 1 the bar takes the fraction directly, without scaling to percent.
    bar->SetMax(1);
    bar->SetValue(p);
  }
  ShowTargetAndProp(p);
}

// Puts the marker on the first milestone above the current percent. At completion the marker is
// only hidden; its position and text stay as they were.
void UnitSelect::ShowTargetAndProp(double p) {
  if (p >= 1) {
    SetTargetShow(false);
    return;
  }
  SetTargetShow(true);
  const auto rows = config::CampAcademyProcessAttrTable::Instance().Get(static_cast<pbproto::AcademySkillLabelType>(label));
  if (rows.empty() || !targetUnit) return;
  // Rounded down so it compares with whole-number Process values: 0.4567 becomes 45, which passes
  // a milestone at 20 but not one at 50.
  const auto reached = static_cast<std::int32_t>(std::floor(p * 100));
  for (const config::CampAcademyProcessAttr* row : rows) {
    // The first row above the reached percent wins, so the nearest milestone is found only if the
    // table lists a label's rows in ascending Process order.
    if (!row || row->Process <= reached) continue;
    targetUnit->SetPropText(row->desc);
    // Maps 0 to 100 percent onto the track between the two x limits, which is 716 wide. A
    // milestone at 50 lands at 0.5 * 716 + 26 = 384.
    targetUnit->SetXY(static_cast<float>(row->Process) / 100.0f * (progressPosMaxX - progressPosMinX) + progressPosMinX,
                      targetUnit->Y());
    return;
  }
  // Reached when no listed milestone is above the current percent: the marker returns to the start
  // of the track and keeps its last text.
  targetUnit->SetXY(progressPosMinX, targetUnit->Y());
}

// ---- attribute popup -----------------------------------------------------------------------------

void UnitSlgWarCollegePropData::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitSlgWarCollegePropData::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name, "GTextField");
  f.Control("value", value, "GTextField");
}

// Draws one id and value pair of the summed attributes.
void UnitSlgWarCollegePropData::Assign(std::int32_t attrNameId, double attrValue) {
  if (name) {
    // The tip text is itself a format string that takes the attribute's name as its argument.
    const std::string format = player::UITextHelper::GetStr(config::SystemTipID::MasterAttrName);
    name->SetText(core::CompositeFormat::Format(format, player::UITextHelper::GetAttrName(attrNameId, false)));
  }
  if (value) {
    // AttackPct (6) and HPMaxPct (7) are fractions shown as percents.
    const bool pct = attrNameId == 6 || attrNameId == 7;
    // The plus sign is always prepended, so the value is presented as a bonus. The p2 format
    // multiplies by 100 itself, so the raw fraction is passed.
    value->SetText("+" + (pct ? core::CompositeFormat::Format("{0:p2}", attrValue)
                              : player::UITextHelper::GetAttrValue(attrNameId, attrValue)));
  }
}

void UnitSlgWarCollegePropData2::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

// Chooses the text by comparing whole percents: with target 33, a row at 20 gets the reached text
// and a row at 50 the not-enough one. Equality counts as reached.
void UnitSlgWarCollegePropData2::Assign(const config::CampAcademyProcessAttr& row, std::int32_t target) {
  if (!desc) return;
  desc->SetText(player::UITextHelper::GetStr(
      target < row.Process ? "SlgWarCollegePercentNotEnoughAddText" : "SlgWarCollegePercentAddText", row.Process, row.desc));
}

// Binding has to come first, because it fills list1 and list2; renderers can only be attached to
// lists that are already bound.
void UnitSlgWarCollegePropTips::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (list1) {
    list1->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* data = dynamic_cast<UnitSlgWarCollegePropData*>(cell);
      const std::size_t at = static_cast<std::size_t>(i) * 2;
      if (data && i >= 0 && at + 1 < attrList.size()) data->Assign(static_cast<std::int32_t>(attrList[at]), attrList[at + 1]);
    });
  }
  if (list2) {
    list2->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* data = dynamic_cast<UnitSlgWarCollegePropData2*>(cell);
      // A milestone a reload took away since the list was counted leaves its line as it is.
      const std::vector<const config::CampAcademyProcessAttr*> rows = Milestones();
      if (data && i >= 0 && static_cast<std::size_t>(i) < rows.size() && rows[static_cast<std::size_t>(i)]) {
        data->Assign(*rows[static_cast<std::size_t>(i)], targetPercent);
      }
    });
  }
}

void UnitSlgWarCollegePropTips::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("tips", tips);
  f.Control("list1", list1, "GList");
  f.Control("list2", list2, "GList");
}

void UnitSlgWarCollegePropTips::SetState(std::int32_t value) { platform::uitk::SelectPage(state, value); }

// Both the line count and the renderer use this lookup, so null rows are dropped the same way and
// line i means the same row in both while the table is unchanged.
std::vector<const config::CampAcademyProcessAttr*> UnitSlgWarCollegePropTips::Milestones() const {
  std::vector<const config::CampAcademyProcessAttr*> rows;
  const config::CampAcademyProcessAttrTable& table = config::CampAcademyProcessAttrTable::Instance();
  // Label 0 is the summed-attributes mode and has no milestones of its own.
  if (label == 0 || !table.IsLoaded()) return rows;
  for (const config::CampAcademyProcessAttr* row : table.Get(static_cast<pbproto::AcademySkillLabelType>(label))) {
    if (row) rows.push_back(row);
  }
  return rows;
}

// Fills list2 for a label or list1 for 0. Which of the two is visible is not decided here; callers
// pair this with SetState, 1 for a label and 0 for the sum.
void UnitSlgWarCollegePropTips::Assign(std::int32_t shown) {
  bool empty = true;
  if (shown != 0) {
    // Stored before Milestones is called, since that reads the member and not the argument.
    label = shown;
    const std::size_t count = Milestones().size();
    // Rounded down like the cell's marker, so a label at 33.33% is compared as 33. It must be set
    // before the lines are drawn.
    targetPercent = static_cast<std::int32_t>(std::floor(wcov::Percent(shown) * 100));
    if (list2) {
      list2->SetNumItems(static_cast<int>(count));
      list2->ScrollToView(0);
    }
    empty = count == 0;
  } else {
    attrList = SlgBuildingHelper::GetWarCollegeAllPropAdd();
    // Two entries make one line, so {7, 0.1} gives a single line.
    if (list1) list1->SetNumItems(static_cast<int>(attrList.size() / 2));
    empty = attrList.size() < 2;
  }
  // Page 1 stands for nothing to list, page 0 for at least one line.
  platform::uitk::SelectPage(tips, empty ? 1 : 0);
}

// ---- overview ------------------------------------------------------------------------------------

void SlgBuildingWarCollegeResearchDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn, "GButton");
  f.Wrap("money", money);
  f.Controller("state", stateCtrl);
  f.Controller("page", page);
  f.Controller("tips", tips);
  f.Control("clanList", clanList, "GList");
  f.Control("stateBtn", stateBtn, "GButton");
  f.Control("btnAllTips", btnAllTips, "GButton");
  f.Control("propTips", propTips, "UnitSlgWarCollegePropTips");
  // The order matters: button i opens group i + 1 in InitComponent, so reordering these names
  // would move the tabs to other groups.
  static const char* const kChoose[] = {"btnChoose1", "btnChoose2", "btnChoose3", "btnChoose4", "btnChoose5"};
  for (std::size_t i = 0; i < btnChooseControls.size(); ++i) f.Control(kChoose[i], btnChooseControls[i], "GButton");
  f.Control("study", study, "UnitWarCollegeStudyIcon");
  f.Control("name", name, "GTextField");
  f.Control("skillName", skillName, "GTextField");
  f.Control("downTime", downTimeField, "GTextField");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingWarCollegeResearchDialog::WaitReady() {
  // The unlock rows too: the overview can be reached without the building screen, which loads them.
  co_await data::TableHelper::LoadTable<config::CampTable, config::CampAcademySkillTable, config::CampAcademyLevelTable,
                                        config::CampAcademyProcessAttrTable, config::CampAcademySkillUnlockTable>();
  co_return true;
}

// Wires the bound controls. Most are checked for null first, so a layout lacking one of them loses
// that function and the rest still works.
void SlgBuildingWarCollegeResearchDialog::InitComponent() {
  if (downTimeField) {
    downTime = std::make_shared<widget::TimeFieldCountDown>(downTimeField);
    downTime->SetBaseFormat("");
  }
  wcov::OnTap(backBtn, [this] { Close(); });
  wcov::OnTap(stateBtn, [this] { ClickState(); });
  wcov::OnTap(btnAllTips, [this] { ShowAllTips(); });
  for (std::size_t i = 0; i < btnChooseControls.size(); ++i) {
    if (!btnChooseControls[i]) continue;
    btnChoose[i] = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(btnChooseControls[i]);
    // Groups count from 1, array slots from 0. The number is captured by value, so a button keeps
    // its own group after the loop ends.
    const auto group = static_cast<std::int32_t>(i) + 1;
    wcov::OnTap(btnChooseControls[i], [this, group] { ShowGroup(group); });
  }
  if (clanList) clanList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderLabel(i, cell); });
}

// The countdown is advanced before the agent check, so it keeps running even when there is no
// agent to read data from.
void SlgBuildingWarCollegeResearchDialog::OnUpdate() {
  if (downTime) downTime->Update();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const auto& helpChanged = CampServices::Get().helpDataChanged;
  // The help callback may be unset, hence the test before calling it. It is not called at all when
  // the college data is already dirty.
  if (agent->Get<SlgBWarCollegeData>().IsDirty() || (helpChanged && helpChanged())) {
    // Redraws cells for the labels already in labelList; the chosen group is left unchanged.
    if (clanList) clanList->RefreshVirtualList();
    ShowBuildingLearningState();
    ShowRecommend();
  }
}

void SlgBuildingWarCollegeResearchDialog::Assign() {
  platform::uitk::SelectPage(page, 0);
  ShowGroup(1);
  ShowBuildingLearningState();
  ShowRecommend();
}

// Opens on the tab holding the label. It needs the skill table, so it belongs after WaitReady.
void SlgBuildingWarCollegeResearchDialog::Assign(std::int32_t labelType) {
  const std::int32_t group =
      config::CampAcademySkillTable::Instance().GetGroupByLabel(static_cast<pbproto::AcademySkillLabelType>(labelType));
  // Pages count from 0 and groups from 1, so group 3 selects page 2. Selecting the page only moves
  // the tab; ShowGroup fills the list.
  platform::uitk::SelectPage(page, group - 1);
  ShowGroup(group);
  ShowBuildingLearningState();
  ShowRecommend();
}

void SlgBuildingWarCollegeResearchDialog::ShowGroup(std::int32_t group) {
  // Replaced before the item count is set, because RenderLabel looks its label up here by index.
  labelList = config::CampAcademySkillTable::Instance().GetGroupList(group);
  if (clanList) clanList->SetNumItems(static_cast<int>(labelList.size()));
}

// Draws a label in one of three states: 0 open, 1 complete, 2 locked. Name, icon and taps are set
// for locked labels too, so a locked one can still explain itself.
void SlgBuildingWarCollegeResearchDialog::RenderLabel(int index, platform::GObject* cell) {
  auto* unit = dynamic_cast<UnitSelect*>(cell);
  if (!unit || index < 0 || static_cast<std::size_t>(index) >= labelList.size()) return;
  const auto label = static_cast<std::int32_t>(labelList[static_cast<std::size_t>(index)]);
  const config::CampAcademySkillUnlock* row =
      config::CampAcademySkillUnlockTable::Instance().Get(labelList[static_cast<std::size_t>(index)]);
  const std::string lock = WarCollegeLabelLockText(label);
  // Must precede SetPercent, which uses the cell's label to find the next milestone.
  unit->SetLabel(label);
  if (lock.empty()) {
    const double p = wcov::Percent(label);
    // Redrawing starts from no dot, so one shown for a finished research disappears once that
    // research is no longer waiting.
    unit->SetRedDot(false);
    unit->SetPercent(p);
    unit->SetState(p >= 1 ? 1 : 0);
    core::GameAgentBase* agent = ScreenAgent();
    if (agent && SlgBuildingHelper::GetResearchState() == 2) {
      // The dot marks the label owning the finished skill. The test against 0 keeps an unknown
      // skill from matching.
      const std::int32_t finishedLabel = wcov::LabelOf(SlgBuildingHelper::GetInResearchTalentId(*agent));
      unit->SetRedDot(finishedLabel != 0 && finishedLabel == label);
    }
  } else {
    unit->SetState(2);
    unit->SetLockText(lock);
    unit->SetTargetShow(false);
  }
  unit->SetName(row ? row->LabelName : std::string());
  unit->SetIcon(row ? row->LabelIcon : std::string());
  // The handler captures the label, not the index, so it still opens the right tree if labelList
  // changes before the next drawing.
  wcov::OnTap(unit->img, [this, label] { OpenLabel(label); });
  wcov::OnTap(unit->btnTips, [this, index, label] { ShowLabelTips(index, label); });
}

// The lock is evaluated again at the tap, so a building level gained since the cell was drawn
// counts at once.
void SlgBuildingWarCollegeResearchDialog::OpenLabel(std::int32_t label) {
  const std::string lock = WarCollegeLabelLockText(label);
  if (!lock.empty()) {
    ui::UIHelper::ShowTip(lock).Forget();
    return;
  }
  wcov::OpenTree(label, 0);
}

// Refreshes the research panel and the state that ClickState uses: 0 idle, 1 running, 2 finished,
// 3 running with help already asked or received.
void SlgBuildingWarCollegeResearchDialog::ShowBuildingLearningState() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  curLearningId = SlgBuildingHelper::GetInResearchTalentId(*agent);
  // Selected here because an idle panel has no skill row and leaves through the early return
  // below, before the final page selection.
  if (curLearningId < 1) platform::uitk::SelectPage(stateCtrl, 0);
  state = SlgBuildingHelper::GetResearchState();
  if (study) study->Assign(curLearningId, false);
  const config::CampAcademySkill* row =
      WarCollegeDisplayRow(curLearningId, SlgBuildingHelper::GetTalentLevel(*agent, curLearningId));
  // Without a row the name and countdown keep their last contents.
  if (!row) return;
  if (name) name->SetText(row->Name);
  if (downTime) {
    downTime->SetEndTime(SlgBuildingHelper::GetInResearchTalentTime(*agent), nullptr);
    downTime->Refresh(true);
  }
  // Only a running research is promoted to 3, which switches the button from asking for help to
  // speeding up. A finished one keeps state 2.
  if (state == 1) {
    const auto& isInHelp = CampServices::Get().isInHelp;
    if ((isInHelp && isInHelp(pbproto::HelpType::HelpAcademy, curLearningId)) || SlgBuildingHelper::HadHelped(*agent)) {
      state = 3;
    }
  }
  platform::uitk::SelectPage(stateCtrl, state);
}

// The name comes from the level 1 row whatever level the skill has; without a recommendation the
// old text stays.
void SlgBuildingWarCollegeResearchDialog::ShowRecommend() {
  const config::CampAcademySkill* row =
      SlgBuildingHelper::GetCampAcademySkillConfig(SlgBuildingHelper::GetRecommondSearchId(), 1);
  if (row && skillName) skillName->SetText(row->Name);
}

// Acts on the state last stored by ShowBuildingLearningState, so the tap matches the page the
// player sees.
void SlgBuildingWarCollegeResearchDialog::ClickState() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  switch (state) {
    case 0: {
      const std::int32_t recommended = SlgBuildingHelper::GetRecommondSearchId();
      if (recommended > 0) wcov::OpenTree(wcov::LabelOf(recommended), recommended);
      break;
    }
    case 1:
      SlgBuildingHelper::RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, curLearningId,
                                        pbproto::HelpType::HelpAcademy, "");
      break;
    case 2:
      // Opens the tree at the finished skill.
      wcov::OpenTree(wcov::LabelOf(curLearningId), curLearningId);
      break;
    case 3:
      // The id travels as a parameter, so the coroutine does not touch the dialog after it
      // suspends.
      [](std::int32_t id) -> platform::Task<> {
        auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
        if (dialog) dialog->Assign(id, SpeedUpType::Academy);
      }(curLearningId)
                                 .Forget();
      break;
    default:
      break;
  }
}

// Shows the attribute sum: popup state 0 goes with label 0, which fills list1.
void SlgBuildingWarCollegeResearchDialog::ShowAllTips() {
  if (!propTips) return;
  propTips->SetVisible(true);
  if (tips && tips->PageCount() >= 2) tips->SetSelectedIndex(1);
  propTips->SetState(0);
  propTips->Assign(0);
}

void SlgBuildingWarCollegeResearchDialog::ShowLabelTips(int index, std::int32_t label) {
  if (!propTips) return;
  propTips->SetVisible(true);
  // Page 1 belongs to the summed popup, so the pages for cells start at 2: the first cell of a
  // group selects page 2, the second page 3.
  platform::uitk::SelectPage(tips, index + 2);
  propTips->SetState(1);
  propTips->Assign(label);
}

}  // namespace camp
