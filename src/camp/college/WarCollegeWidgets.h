// The two skill widgets every war-college screen reuses: the skill icon
// (UnitWarCollegeStudyIcon: learned state and icon) and the skill cell (WarCollegeBuffCamp: name,
// level count, state, the running research's countdown and bar, and the red dot of a finished
// research). They only show the war-college node (SlgBWarCollegeData); screens send the requests.
//
//   camp::RegisterWarCollegeWidgets();                  // the cell classes for their package items
//   icon->Assign(skillId, false);
//   cell->Assign(skillId);                              // again whenever the war-college node changes
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace config {
class CampAcademySkill;
}
namespace platform {
class Controller;
class GTweener;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace camp {

// The placeholder image of an empty study slot.
inline constexpr const char* kWarCollegeEmptyIcon = "ui://Slb_MilitaryInstitute/Learning_1";

// Registers the skill icon and cell classes for the package items that hold them.
void RegisterWarCollegeWidgets();

// The row a skill is shown with: its row of max(level, 1).
const config::CampAcademySkill* WarCollegeDisplayRow(std::int32_t talentId, std::int32_t level);
// The player's current level of a war-college skill; 0 without a game agent.
std::int32_t WarCollegeTalentLevel(std::int32_t talentId);

class UnitWarCollegeStudyIcon : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitWarCollegeStudyIcon"; }
  // `showState`: a skill not yet learned still shows page 1 (learned below the maximum).
  void Assign(std::int32_t talentId, bool showState);

  platform::Controller* state = nullptr;
  platform::GLoader* img = nullptr;
};

class WarCollegeBuffCamp : public platform::GComponent, public ui::IBindable, public ui::IUIUpdate {
 public:
  ~WarCollegeBuffCamp() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "WarCollegeBuffCamp"; }

  void Assign(std::int32_t talentId);
  void InitBarAndTime();
  // The elapsed research time on the bar (tweened over `duration` seconds when above 0), the countdown.
  void ShowTime(float duration);
  void ShowNameAndNum();
  void ShowState();
  // The per-frame step of the host screen, for the researched cell only: the bar and countdown
  // once a second, and the state once the research ends.
  void Update() override { OnUpdate(); }
  void OnUpdate();
  // The bar's running tween; null when none.
  const std::shared_ptr<platform::GTweener>& BarTween() const { return tween_; }

  platform::Controller* state = nullptr;
  platform::Controller* select = nullptr;
  platform::Controller* redDot = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* timeField = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GProgressBar* bar = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;

  std::int32_t _talentId = 0;
  std::int32_t _talentLevel = 0;
  std::int64_t _researchUnixTime = -1;
  std::int32_t _durationTime = 1;

 private:
  std::shared_ptr<platform::GTweener> tween_;
  // The server second the bar was last aimed at.
  std::int64_t _shownAt = 0;
};

}  // namespace camp
