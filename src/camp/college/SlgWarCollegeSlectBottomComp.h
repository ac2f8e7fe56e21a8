// The bar under the skill tree (SlgWarCollegeSlectBottomComp): the selected war-college skill's
// name, level, description, score, next research time and cost, the conditions of its next level,
// the running research's countdown and bar, and the actions on it: learn (the confirmation), ask for
// help, speed up with items, collect a finished research (its result opens from the push), one-key
// research. One state value (controlState, 0 to 5) decides what the state button does.
//
//   bar->Assign(selectedSkill, label);   // again whenever the selection or the war-college data change
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace camp {

class OneClickCostList;
class UnitWarCollegeStudyIcon;

class SlgWarCollegeSlectBottomComp : public platform::GComponent, public ui::IBindable, public ui::IUIUpdate {
 public:
  // Action states, also the pages of `state`.
  enum ControlState : std::int32_t { Learnable = 0, Locked = 1, Help = 2, SpeedUp = 3, Collect = 4, Max = 5 };

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgWarCollegeSlectBottomComp"; }
  // The per-frame step: the countdown and bar, and the switch to Collect at the completion time.
  void Update() override { OnUpdate(); }
  void OnUpdate();

  void Assign(std::int32_t talentId, std::int32_t label);
  void Show();
  void ShowState();
  void ShowProgress();
  void RenderCondition(int index, platform::GObject* cell);

  void ClickLearn();
  void ClickState();
  void ClickDetail();
  void ClickOneKey();

  platform::Controller* state = nullptr;
  platform::Controller* state2 = nullptr;
  platform::Controller* text = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* skillName = nullptr;
  platform::GTextField* level = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GTextField* score = nullptr;
  platform::GTextField* needTime = nullptr;
  platform::GTextField* timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  platform::GProgressBar* bar = nullptr;
  UnitWarCollegeStudyIcon* study = nullptr;
  platform::GButton* btnLearnControl = nullptr;
  platform::GButton* btnStateControl = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> btnLearn;
  std::shared_ptr<widget::ButtonWithRedDot> btnState;
  platform::GButton* detailBtn = nullptr;
  platform::GButton* oneKeyBtn = nullptr;
  platform::GList* costListControl = nullptr;
  std::shared_ptr<OneClickCostList> costList;
  platform::GList* unlockList = nullptr;

  std::int32_t _selectTalentId = 0;
  std::int32_t _label = 0;
  std::int32_t controlState = 0;
  std::int64_t _refreshTime = 0;
  std::vector<std::int32_t> _lockList;
  std::vector<std::int64_t> _levelUpCost;
  std::int32_t _startPreIndex = 0;
};

}  // namespace camp
