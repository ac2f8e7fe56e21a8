/*
 * Drives the war college's building screen and the slot on it that shows the running research. The
 * slot reads the research's skill and end time from SlgBuildingHelper, turns the end time into a
 * state number, and uses that number both for the page it shows and for where a tap leads. The
 * screen fills the slot when it is shown and fills it again from its update when the college data
 * is dirty or the help hook reports a change. Dialogs are opened by detached coroutines, so no
 * caller waits for them.
 */
#include "camp/college/SlgBuildingWarCollegeDialog.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/WarCollegeWidgets.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampAcademySkillUnlockTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "data/TableHelper.h"
#include "data/params/CampBase.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace camp {

// ---- study slot ----------------------------------------------------------------------------------

void UnitWarCollegeStudy::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitWarCollegeStudy>(); });
}

void UnitWarCollegeStudy::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  // Bound as a plain button; ConstructFromResource wraps it in the ButtonWithRedDot that ShowState
  // later uses.
  f.Control("studyBtn", studyBtnControl, "GButton");
  f.Control("buff", buff, "UnitWarCollegeStudyIcon");
  f.Control("name", name, "GTextField");
  f.Control("timeStudy", timeStudyField, "GTextField");
}

void UnitWarCollegeStudy::ConstructFromResource() {
  // Must come first: the null checks below test members that this binding fills.
  ui::UIControlBinding::BindFields(this, this);
  if (studyBtnControl) {
    studyBtn = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(studyBtnControl);
    studyBtnControl->OnClick().Add([this](platform::EventContext&) { ClickStudy(); });
  }
  if (timeStudyField) {
    timeStudy = std::make_shared<widget::TimeFieldCountDown>(timeStudyField);
    timeStudy->SetBaseFormat("");
  }
}

void UnitWarCollegeStudy::Assign() {
  core::GameAgentBase* agent = ScreenAgent();
  // -1 stands for no research and also covers a missing agent. ShowTime and ShowState test for
  // values below 1, so an end time of 0 counts as no research too.
  _researchUnixTime =
      agent && SlgBuildingHelper::GetInResearchTalentId(*agent) > 0 ? SlgBuildingHelper::GetInResearchTalentTime(*agent) : -1;
  if (timeStudy && _researchUnixTime >= 1) {
    timeStudy->SetEndTime(_researchUnixTime, nullptr);
    timeStudy->Refresh(true);
  }
  ShowIcon();
  ShowTime();
}

void UnitWarCollegeStudy::ShowIcon() {
  core::GameAgentBase* agent = ScreenAgent();
  // Without an agent the id is -1, so the id > 0 test below also guards the dereferences of agent.
  const std::int32_t id = agent ? SlgBuildingHelper::GetInResearchTalentId(*agent) : -1;
  if (id > 0) {
    if (buff) buff->Assign(id, false);
    const config::CampAcademySkill* row = WarCollegeDisplayRow(id, SlgBuildingHelper::GetTalentLevel(*agent, id));
    if (row && name) name->SetText(row->Name);
  } else if (buff) {
    buff->Assign(0, false);
  }
}

void UnitWarCollegeStudy::ShowTime() {
  if (timeStudy && _researchUnixTime >= 1) timeStudy->Refresh(false);
  ShowState();
}

// Derives nState from the cached end time: 0 without research, 1 while it runs, 2 once the end is
// reached. With an end time of 1000, the server time 999 gives 1 and 1000 already gives 2.
void UnitWarCollegeStudy::ShowState() {
  if (_researchUnixTime < 1) {
    nState = 0;
  } else {
    nState = net::ServerTimeHelper::unixTime() < _researchUnixTime ? 1 : 2;
  }
  platform::uitk::SelectPage(state, nState);
  if (studyBtn) studyBtn->SetMode(SlgBuildingHelper::HasResearch());
}

void UnitWarCollegeStudy::ClickStudy() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // Running and finished research both lead to the skill tree at that skill; state 0 falls through
  // to the research overview.
  if (nState == 1 || nState == 2) {
    const std::int32_t id = SlgBuildingHelper::GetInResearchTalentId(*agent);
    // The label is taken from the skill's level 1 row, whatever level is being researched; without
    // such a row it is 0.
    const config::CampAcademySkill* first = SlgBuildingHelper::GetCampAcademySkillConfig(id, 1);
    const std::int32_t label = first ? static_cast<std::int32_t>(first->Label) : 0;
    // The values are passed as parameters, not captured: a coroutine keeps its parameters in its
    // own frame, while the temporary lambda and its captures are gone once this statement ends.
    [](std::int32_t label, std::int32_t id) -> platform::Task<> {
      auto tree = co_await ui::UIHelper::OpenDialog<SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog");
      if (tree) tree->Assign(label, id);
    }(label, id)
                                                   .Forget();
    return;
  }
  []() -> platform::Task<> {
    auto overview = co_await ui::UIHelper::OpenDialog<SlgBuildingWarCollegeResearchDialog>("SlgBuildingWarCollegeResearchDialog");
    if (overview) overview->Assign();
  }()
              .Forget();
}

// ---- building screen -----------------------------------------------------------------------------

SlgBuildingWarCollegeDialog::SlgBuildingWarCollegeDialog() : _slgBuildingId(data::ClientParameterFields::WarCollegeId) {}

void SlgBuildingWarCollegeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("study", study, "UnitWarCollegeStudy");
  SlgUpgradeDialog2::DescribeFields(f);
}

platform::Task<bool> SlgBuildingWarCollegeDialog::WaitReady() {
  // Awaited before the dialog reports ready, as the slot's icon, name and label come from skill
  // rows.
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampLevelTable, config::CampAcademySkillTable,
                                        config::CampAcademySkillUnlockTable, config::CampAcademyLevelTable>();
  co_return true;
}

void SlgBuildingWarCollegeDialog::InitComponent() { SlgUpgradeDialog2::InitComponent(); }

void SlgBuildingWarCollegeDialog::OnShow() {
  // Set ahead of the base OnShow, so the base already finds this building's id if it reads it
  // there.
  SlgBuildingId = _slgBuildingId;
  SlgUpgradeDialog2::OnShow();
  if (_mainItem) _mainItem->SetInfoAction([this] { ShowStudyTipAsync(); });
  if (study) study->Assign();
}

void SlgBuildingWarCollegeDialog::OnUpdate() {
  SlgUpgradeDialog2::OnUpdate();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent || !study) return;
  const auto& helpChanged = CampServices::Get().helpDataChanged;
  // The help hook is optional, so it is tested before the call, and it is not asked when the data
  // is already dirty.
  if (agent->Get<SlgBWarCollegeData>().IsDirty() || (helpChanged && helpChanged())) study->Assign();
}

void SlgBuildingWarCollegeDialog::ShowStudyTipAsync() {
  []() -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<TimeEffectDialog>("TimeEffectDialog");
    // The cast gives null both when the dialog did not open and when it lacks the interface, so
    // one test covers both.
    if (auto* effect = dynamic_cast<ITimeEffectDialog*>(dialog.get())) {
      effect->Assign(0, TimeEffectDialogState::WarCollege, 0);
    }
  }()
              .Forget();
}

}  // namespace camp
