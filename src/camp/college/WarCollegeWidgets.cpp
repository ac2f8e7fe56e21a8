/*
 * Draws war-college skills as a small icon or as a full cell with level, progress bar, countdown
 * and red dot. Both read the player's level through the current screen agent, and without an agent
 * they show the skill as unlearned. The cell's Assign stores the level, the research end and the
 * duration, then fills the controls from them. OnUpdate moves only the clock on from those stored
 * values, so a level pushed later appears after the next Assign.
 */
#include "camp/college/WarCollegeWidgets.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_WarCollegeWidgets {

// Binds each package item to a factory that makes a new T every time it is called, so no two cells
// share state.
template <class T>
void RegisterFor(std::initializer_list<const char*> urls) {
  for (const char* url : urls) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
  }
}

// The -1 given without an agent matches no skill, since ShowState compares positive ids only.
std::int32_t InResearchId() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? SlgBuildingHelper::GetInResearchTalentId(*agent) : -1;
}

// Without an agent the end is -1, which ShowTime and OnUpdate both take as no running research.
std::int64_t InResearchEnd() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? SlgBuildingHelper::GetInResearchTalentTime(*agent, 0) : -1;
}

}  // namespace detail_WarCollegeWidgets

namespace wcw = detail_WarCollegeWidgets;

void RegisterWarCollegeWidgets() {
  wcw::RegisterFor<UnitWarCollegeStudyIcon>({"ui://Slb_MilitaryInstitute/Unit_StudyIcon"});
  wcw::RegisterFor<WarCollegeBuffCamp>({"ui://Slb_MilitaryInstitute/Unit_BuffCamp"});
}

// Level 0 has no row of its own, so an unlearned skill borrows the name and icon of level 1.
const config::CampAcademySkill* WarCollegeDisplayRow(std::int32_t talentId, std::int32_t level) {
  return SlgBuildingHelper::GetCampAcademySkillConfig(talentId, level < 1 ? 1 : level);
}

std::int32_t WarCollegeTalentLevel(std::int32_t talentId) {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? SlgBuildingHelper::GetTalentLevel(*agent, talentId) : 0;
}

// ---- skill icon ----------------------------------------------------------------------------------

void UnitWarCollegeStudyIcon::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitWarCollegeStudyIcon::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("img", img, "GLoader");
}

void UnitWarCollegeStudyIcon::Assign(std::int32_t talentId, bool showState) {
  if (talentId < 1) {
    platform::uitk::SelectPage(state, 0);
    if (img) img->SetUrl(kWarCollegeEmptyIcon);
    return;
  }
  const std::int32_t level = WarCollegeTalentLevel(talentId);
  const std::int32_t max = config::CampAcademySkillTable::Instance().MaxLevel(talentId);
  // With showState an unlearned skill counts as in progress: for a maximum of 3, level 0 selects
  // page 1, and without showState page 0. Level 3 selects page 2 either way.
  if (showState) {
    platform::uitk::SelectPage(state, level < max ? 1 : 2);
  } else {
    platform::uitk::SelectPage(state, level < 1 ? 0 : (level < max ? 1 : 2));
  }
  const config::CampAcademySkill* row = WarCollegeDisplayRow(talentId, level);
  if (row && img) img->SetUrl(row->Icon);
}

// ---- skill cell ----------------------------------------------------------------------------------

WarCollegeBuffCamp::~WarCollegeBuffCamp() {
  // The tween drives this cell's bar, so it must not run on after the cell is gone.
  if (tween_) tween_->Kill();
}

void WarCollegeBuffCamp::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The countdown wraps the bound text field, so it can only be made after BindFields has filled
  // timeField.
  if (timeField) time = std::make_shared<widget::TimeFieldCountDown>(timeField);
}

void WarCollegeBuffCamp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("select", select);
  f.Controller("redDot", redDot);
  f.Control("num", num, "GTextField");
  f.Control("name", name, "GTextField");
  f.Control("time", timeField, "GTextField");
  f.Control("icon", icon, "GLoader");
  f.Control("bar", bar, "GProgressBar");
}

// The order matters: the stored level picks the next level's row for the duration, and
// InitBarAndTime sets the bar's range before ShowTime puts a value in it. HeldSum keeps level + 1
// from overflowing at the int's top.
void WarCollegeBuffCamp::Assign(std::int32_t talentId) {
  _talentId = talentId;
  _talentLevel = WarCollegeTalentLevel(talentId);
  _researchUnixTime = wcw::InResearchEnd();
  if (const config::CampAcademySkill* next =
          SlgBuildingHelper::GetCampAcademySkillConfig(talentId, core::ServerNumber::HeldSum(_talentLevel, 1))) {
    _durationTime = static_cast<std::int32_t>(SlgBuildingHelper::GetAfterEffectCostTime(next->CostTime));
  }
  InitBarAndTime();
  ShowTime(0);
  ShowNameAndNum();
  ShowState();
}

void WarCollegeBuffCamp::InitBarAndTime() {
  if (bar) {
    bar->SetMin(0);
    bar->SetMax(_durationTime);
  }
  if (time) time->SetBaseFormat("");
}

void WarCollegeBuffCamp::ShowTime(float duration) {
  if (_researchUnixTime < 1) return;
  // Every cell fills toward the running research's end; only the researched one shows it (page 1).
  _shownAt = net::ServerTimeHelper::unixTime();
  // The value is the seconds already spent: with a duration of 50 and an end at 1000, a clock of
  // 970 gives 970 + 50 - 1000 = 20 of 50.
  const double value = static_cast<double>(_shownAt + _durationTime - _researchUnixTime);
  if (bar) {
    tween_.reset();
    if (duration <= 0)
      bar->SetValue(value);
    else
      tween_ = bar->TweenValue(value, duration);
  }
  if (time) {
    time->SetEndTime(_researchUnixTime, nullptr);
    time->Refresh(true);
  }
}

void WarCollegeBuffCamp::ShowNameAndNum() {
  const config::CampAcademySkill* row = WarCollegeDisplayRow(_talentId, _talentLevel);
  if (!row) return;
  if (name) name->SetText(row->Name);
  if (icon) icon->SetUrl(row->Icon);
  if (num) {
    // The count uses the real level, so an unlearned skill with three levels reads (0/3) even
    // though its name comes from the row of level 1.
    num->SetText(
        core::CompositeFormat::Format("({0}/{1})", _talentLevel, config::CampAcademySkillTable::Instance().MaxLevel(_talentId)));
  }
}

// Page 1 is a research still running; otherwise the level decides: 0 unlearned, 2 learned, 3 at
// the maximum. A finished research that is not yet collected falls back to the level's page and
// gains the red dot.
void WarCollegeBuffCamp::ShowState() {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const bool inResearch = _talentId > 0 && wcw::InResearchId() == _talentId;
  if (inResearch && now < _researchUnixTime) {
    platform::uitk::SelectPage(state, 1);
  } else {
    const std::int32_t max = config::CampAcademySkillTable::Instance().MaxLevel(_talentId);
    platform::uitk::SelectPage(state, _talentLevel < 1 ? 0 : (_talentLevel >= max ? 3 : 2));
  }
  // The finished research's cell keeps its red dot until the collect is answered.
  platform::uitk::SelectPage(redDot, inResearch && now >= _researchUnixTime ? 1 : 0);
}

void WarCollegeBuffCamp::OnUpdate() {
  if (_researchUnixTime <= 0) return;
  // Every cell follows the running research's clock (only the researched one shows it, on page 1).
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (_researchUnixTime >= now) {
    // The bar's target moves with the clock's seconds: a new tween once a second, not every frame.
    if (now != _shownAt) ShowTime(0.1f);
  } else {
    // With an end at 1000 this branch is first reached at 1001. Setting -1 makes later frames
    // return at once, so the switch happens a single time, and it lets ShowState see the research
    // as over and light the red dot on the researched cell.
    _researchUnixTime = -1;
    ShowState();
  }
}

}  // namespace camp
