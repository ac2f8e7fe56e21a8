/*
 * Shows one selected skill and turns taps into dialogs or requests. Assign stores the selection,
 * splits out the conditions of its next level and calls Show, which fills the texts and runs
 * ShowState and then ShowProgress. ShowState derives controlState from the player's data and the
 * server clock, and both ShowProgress and ClickState depend on the value it leaves behind. Between
 * assignments OnUpdate follows the clock through _refreshTime. The bound pointers are filled by
 * ConstructFromResource, so that has to run before an assignment can show anything.
 */
#include "camp/college/SlgWarCollegeSlectBottomComp.h"

#include <algorithm>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/college/OneClickResearch.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeWidgets.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_SlgWarCollegeSlectBottomComp {

// Accepts a null button, so a layout without that control simply gets no handler. The action is
// moved into the listener and lives as long as the listener does.
void OnTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Null covers three cases alike: no component, no such child, or a child that is not a text field.
// Callers test the result once.
platform::GTextField* TextOf(platform::GComponent* com, const char* child) {
  return com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
}

}  // namespace detail_SlgWarCollegeSlectBottomComp

namespace wcsb = detail_SlgWarCollegeSlectBottomComp;

void SlgWarCollegeSlectBottomComp::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgWarCollegeSlectBottomComp>(); });
}

// Ties layout child names to members. The names differ from the members in places: the child
// "time" goes to timeField, because the member time is the countdown built on top of it.
void SlgWarCollegeSlectBottomComp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("state2", state2);
  f.Controller("text", text);
  f.Control("name", name, "GTextField");
  f.Control("skillName", skillName, "GTextField");
  f.Control("level", level, "GTextField");
  f.Control("desc", desc, "GTextField");
  f.Control("score", score, "GTextField");
  f.Control("needTime", needTime, "GTextField");
  f.Control("time", timeField, "GTextField");
  f.Control("bar", bar, "GProgressBar");
  f.Control("study", study, "UnitWarCollegeStudyIcon");
  f.Control("btnLearn", btnLearnControl, "GButton");
  f.Control("btnState", btnStateControl, "GButton");
  f.Control("detailBtn", detailBtn, "GButton");
  f.Control("oneKeyBtn", oneKeyBtn, "GButton");
  f.Control("costList", costListControl, "GList");
  f.Control("unlockList", unlockList, "GList");
}

void SlgWarCollegeSlectBottomComp::ConstructFromResource() {
  // Binding comes first: every check below tests a pointer that this call fills in.
  ui::UIControlBinding::BindFields(this, this);
  if (timeField) {
    time = std::make_shared<widget::TimeFieldCountDown>(timeField);
    time->SetBaseFormat("");
  }
  if (btnLearnControl) btnLearn = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(btnLearnControl);
  if (btnStateControl) btnState = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(btnStateControl);
  if (costListControl) costList = ui::UIObjectWrap<platform::GList>::Create<OneClickCostList>(costListControl);
  // The renderer reads _lockList when a cell is drawn, so the list has to be filled before the
  // item count is set.
  if (unlockList) unlockList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCondition(i, cell); });
  wcsb::OnTap(detailBtn, [this] { ClickDetail(); });
  wcsb::OnTap(btnLearnControl, [this] { ClickLearn(); });
  wcsb::OnTap(btnStateControl, [this] { ClickState(); });
  wcsb::OnTap(oneKeyBtn, [this] { ClickOneKey(); });
}

// Selects a skill and rebuilds everything shown for it. An id below 1 means no selection and is
// replaced by the default skill of the label; without an agent the id stays as given.
void SlgWarCollegeSlectBottomComp::Assign(std::int32_t talentId, std::int32_t label) {
  core::GameAgentBase* agent = ScreenAgent();
  if (talentId < 1 && agent) talentId = SlgBuildingHelper::GetDefaultTalentId(*agent, label);
  _selectTalentId = talentId;
  _label = label;
  const std::int32_t lv = WarCollegeTalentLevel(talentId);
  // Page 1 marks a skill not yet learned; a learned one goes back to page 0, so a selection
  // moved from an unlearned skill to a learned one does not keep the mark.
  platform::uitk::SelectPage(text, lv < 1 ? 1 : 0);
  // Without a next row (the maximum level) the conditions list is emptied rather than kept from
  // the previous skill.
  _lockList.clear();
  // _lockList is a flat run of id and needed level pairs, buildings first and then skills, and
  // _startPreIndex is the number of building pairs. With PreCampLv {10101, 3} and PreSkillLv {101,
  // 2} the list is {10101, 3, 101, 2} and _startPreIndex is 2 / 2 = 1, so row 0 is a building and
  // row 1 a skill.
  _startPreIndex = 0;
  if (const config::CampAcademySkill* next =
          SlgBuildingHelper::GetCampAcademySkillConfig(talentId, core::ServerNumber::HeldSum(lv, 1))) {
    _lockList = next->PreCampLv;
    _lockList.insert(_lockList.end(), next->PreSkillLv.begin(), next->PreSkillLv.end());
    _startPreIndex = static_cast<std::int32_t>(next->PreCampLv.size() / 2);
  }
  // Show sizes the conditions list from _lockList, so it has to come after the rebuild above.
  Show();
  const bool quickStudy =
      agent && player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionUnlockQuickLearn, 0) > 0;
  // Page 1 needs both the quick-learn addition and a skill that can go up; without the addition
  // the second check is not made.
  platform::uitk::SelectPage(state2, quickStudy && SlgBuildingHelper::CheckTalentCanUp(talentId, true) ? 1 : 0);
}

// Redraws from the stored selection. The level is read again here, but the conditions are those
// Assign last stored, so a change of skill or level has to go through Assign.
void SlgWarCollegeSlectBottomComp::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  const std::int32_t lv = WarCollegeTalentLevel(_selectTalentId);
  // Two entries make one row: four entries in _lockList give two cells.
  if (unlockList) unlockList->SetNumItems(static_cast<int>(_lockList.size() / 2));
  const config::CampAcademySkill* display = WarCollegeDisplayRow(_selectTalentId, lv);
  if (display) {
    if (name) name->SetText(display->Name);
    if (skillName) skillName->SetText(display->Name);
  }
  // A skill not yet learned has level 0 and is shown as level 1.
  if (level) level->SetText(player::UITextHelper::GetStr("LevelText", std::max(lv, 1)));
  if (desc) desc->SetText(display ? display->Desc : std::string());
  ShowState();
  const config::CampAcademySkill* next =
      SlgBuildingHelper::GetCampAcademySkillConfig(_selectTalentId, core::ServerNumber::HeldSum(lv, 1));
  if (next) {
    if (needTime) {
      // The configured time is first adjusted by the player's effects and then turned from seconds
      // into ticks. The product is held at the top of the int64 range, so a study rate close to
      // zero gives a very long time instead of an overflowed one.
      needTime->SetText(TimeViewHelper::GetTimeTextSec(core::ServerNumber::HeldProduct<std::int64_t>(
          SlgBuildingHelper::GetAfterEffectCostTime(next->CostTime), TimeViewHelper::TicksPerSecond)));
    }
    _levelUpCost = next->Cost;
    if (costList) costList->Assign(_levelUpCost);
  }
  if (score && display) score->SetText(player::UITextHelper::GetMoney(display->Score));
  // This is the end of whichever research is running, not necessarily that of the selected skill.
  // Values below 1, including the -1 used without an agent, leave the countdown untouched.
  const std::int64_t end = agent ? SlgBuildingHelper::GetInResearchTalentTime(*agent, 0) : -1;
  if (time && end >= 1) {
    time->SetEndTime(end, nullptr);
    time->Refresh(true);
  }
  // ShowProgress reads controlState, so it has to follow ShowState.
  ShowProgress();
  if (study) study->Assign(_selectTalentId, false);
}

// Picks the state by the first test that matches: conditions not met, maximum level, not in
// research, finished, and last the two running states. The order matters, because a skill that
// passes the first two tests is still Learnable while a different skill is being researched.
void SlgWarCollegeSlectBottomComp::ShowState() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int32_t lv = WarCollegeTalentLevel(_selectTalentId);
  const std::int32_t max = config::CampAcademySkillTable::Instance().MaxLevel(_selectTalentId);
  const std::int64_t end = SlgBuildingHelper::GetInResearchTalentTime(*agent, 0);
  const bool inResearch = SlgBuildingHelper::GetInResearchTalentId(*agent) == _selectTalentId;
  // Only research on the selected skill is followed by the clock; 0 switches OnUpdate off for the
  // others.
  _refreshTime = inResearch ? end : 0;
  if (!SlgBuildingHelper::IsTalentUnlock(*agent, _selectTalentId, core::ServerNumber::HeldSum(lv, 1))) {
    controlState = Locked;
  } else if (lv >= max) {
    controlState = Max;
  } else if (!inResearch) {
    controlState = Learnable;
  } else if (net::ServerTimeHelper::unixTime() >= end) {
    controlState = Collect;
  } else {
    const auto& isInHelp = CampServices::Get().isInHelp;
    const bool asked = isInHelp && isInHelp(pbproto::HelpType::HelpAcademy, _selectTalentId);
    // Help is offered only while neither test says it is used up; otherwise the button goes
    // straight to speeding up.
    controlState = asked || SlgBuildingHelper::HadHelped(*agent) ? SpeedUp : Help;
  }
  platform::uitk::SelectPage(state, controlState);
  // The button's red dot marks a finished research that waits to be collected.
  if (btnState) btnState->SetMode(controlState == Collect);
}

// Fills the bar for a research on the selected skill. In the Learnable, Locked and Max states it
// leaves the bar as it is.
void SlgWarCollegeSlectBottomComp::ShowProgress() {
  if (!bar) return;
  core::GameAgentBase* agent = ScreenAgent();
  const std::int64_t end = agent ? SlgBuildingHelper::GetInResearchTalentTime(*agent, 0) : -1;
  if ((controlState == Help || controlState == SpeedUp) && end >= 1) {
    const config::CampAcademySkill* next = SlgBuildingHelper::GetCampAcademySkillConfig(
        _selectTalentId, core::ServerNumber::HeldSum(WarCollegeTalentLevel(_selectTalentId), 1));
    const std::int64_t duration = next ? SlgBuildingHelper::GetAfterEffectCostTime(next->CostTime) : 0;
    bar->SetMax(static_cast<double>(duration));
    // The start is not stored, so elapsed time is worked out backwards as now - (end - duration).
    // With a duration of 100 s and the end 2 s away this gives 100 - 2 = 98.
    bar->SetValue(static_cast<double>(net::ServerTimeHelper::unixTime() + duration - end));
  } else if (controlState == Collect) {
    // A finished research shows a full bar as 1 of 1, with no need for its duration.
    bar->SetMax(1);
    bar->SetValue(1);
  }
}

void SlgWarCollegeSlectBottomComp::OnUpdate() {
  if (_refreshTime <= 0) return;
  if (net::ServerTimeHelper::unixTime() >= _refreshTime) {
    ShowState();
    // ShowState has just stored the same end time again, so the reset must come after it. In the
    // other order each later frame would pass the test above and run ShowState once more.
    _refreshTime = 0;
  }
  if (time) time->Refresh(false);
  // Also runs in the frame that switched to Collect, which is how the bar becomes full without a
  // frame of delay.
  ShowProgress();
}

void SlgWarCollegeSlectBottomComp::RenderCondition(int index, platform::GObject* cell) {
  const std::size_t at = static_cast<std::size_t>(index) * 2;
  auto* com = dynamic_cast<platform::GComponent*>(cell);
  // A negative index is rejected here, before the offset computed from it is used. The test on at
  // + 1 also drops a last id that has no level after it.
  if (!com || index < 0 || at + 1 >= _lockList.size()) return;
  const std::int32_t id = _lockList[at];
  const std::int32_t need = _lockList[at + 1];
  std::int32_t current = 0;
  platform::GTextField* descText = wcsb::TextOf(com, "desc");
  // Rows before _startPreIndex are buildings and take their level from the camp; the rest are
  // skills and take the learned level. For {10101, 3, 101, 2}, index 1 reads id 101 and need 2,
  // and an unlearned skill shows "(0/2)".
  if (index < _startPreIndex) {
    if (descText) descText->SetText(player::UITextHelper::GetStr("BuildBuffDesc", SlgBuildingHelper::GetBuildingName(id), need));
    current = SlgBuildingHelper::GetCampLevel(id);
  } else {
    current = WarCollegeTalentLevel(id);
    const config::CampAcademySkill* row = WarCollegeDisplayRow(id, current);
    if (descText && row) descText->SetText(player::UITextHelper::GetStr("BuildBuffDesc", row->Name, need));
  }
  if (platform::GTextField* num = wcsb::TextOf(com, "num")) {
    num->SetText(core::CompositeFormat::Format("({0}/{1})", current, need));
  }
  // Page 1 marks a condition as met; a level equal to the needed one is enough.
  platform::uitk::SelectPage(com->GetController("state"), current >= need ? 1 : 0);
}

// Starts nothing itself: it opens the confirmation, whose own button sends the request. A cost the
// player cannot pay opens the item's source instead.
void SlgWarCollegeSlectBottomComp::ClickLearn() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const config::CampAcademySkill* next = SlgBuildingHelper::GetCampAcademySkillConfig(
      _selectTalentId, core::ServerNumber::HeldSum(WarCollegeTalentLevel(_selectTalentId), 1));
  if (!next) return;
  if (OpenSourceOfShortCost(*agent, next->Cost)) return;
  if (SlgBuildingHelper::GetInResearchTalentId(*agent) == _selectTalentId) return;
  // The skill is a parameter, not a capture. The lambda object is gone at the end of this
  // statement, while the coroutine keeps its own copy of the parameters, so a capture read after
  // co_await would dangle.
  [](std::int32_t skill) -> platform::Task<> {
    auto up = co_await ui::UIHelper::OpenDialog<SlgBuildingWarCollegeUpgradeDialog>("SlgBuildingWarCollegeUpgradeDialog");
    if (up) up->Assign(skill);
  }(_selectTalentId)
                                .Forget();
}

void SlgWarCollegeSlectBottomComp::ClickState() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int64_t end = SlgBuildingHelper::GetInResearchTalentTime(*agent, 0);
  // controlState can be older than the clock, since it changes on an update or an assignment. The
  // time is therefore tested again at the tap: a late Help tap sends nothing, and a late SpeedUp
  // tap collects.
  const bool running = net::ServerTimeHelper::unixTime() < end;
  const std::int32_t skill = _selectTalentId;
  switch (controlState) {
    case Help:
      if (running) {
        SlgBuildingHelper::RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, skill,
                                          pbproto::HelpType::HelpAcademy, "");
      }
      break;
    case SpeedUp:
      if (running) {
        [](std::int32_t id) -> platform::Task<> {
          auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
          if (dialog) dialog->Assign(id, SpeedUpType::Academy);
        }(skill)
                                   .Forget();
      } else {
        // Finished meanwhile: a collect, whose result opens from its push.
        WarCollegeResultWatch::CollectAndExpect(*agent, skill);
      }
      break;
    case Collect:
      // The result opens from the push that records the collect.
      WarCollegeResultWatch::CollectAndExpect(*agent, skill);
      break;
    default:
      break;
  }
}

void SlgWarCollegeSlectBottomComp::ClickDetail() {
  const config::CampAcademySkill* next = SlgBuildingHelper::GetCampAcademySkillConfig(
      _selectTalentId, core::ServerNumber::HeldSum(WarCollegeTalentLevel(_selectTalentId), 1));
  if (!next) return;
  // Passes the configured time before effects, unlike needTime, which shows the adjusted one.
  OpenResearchTimeDetail(next->CostTime, 0);
}

void SlgWarCollegeSlectBottomComp::ClickOneKey() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // Any current research blocks this, including one that is finished but not collected, because
  // its id is still set.
  if (SlgBuildingHelper::GetInResearchTalentId(*agent) > 0) {
    ui::UIHelper::ShowTipWithKey("TalentLearningTips");
    return;
  }
  [](std::int32_t skill) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<OneClickResearchDialog>("OneClickResearchDialog");
    if (dialog) dialog->Assign(skill, OneKeyResearchType::WarCollege);
  }(_selectTalentId)
                                .Forget();
}

}  // namespace camp
