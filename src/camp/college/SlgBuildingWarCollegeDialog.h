// The war college's own screen (SlgBuildingWarCollegeDialog), the camp building screen with the
// study slot UnitWarCollegeStudy: the skill in research, its countdown and red dot; the slot
// opens the research overview, or the skill tree of the running or finished research.
//
//   ui::UIHelper::OpenDialog<camp::SlgBuildingWarCollegeDialog>("SlgBuildingWarCollegeDialog", campId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "camp/buildings/SlgUpgradeDialog2.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace camp {

class UnitWarCollegeStudyIcon;

class UnitWarCollegeStudy : public platform::GComponent, public ui::IBindable, public ui::IUIUpdate {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitWarCollegeStudy"; }
  // The per-frame step: the countdown and the state.
  void Update() override { ShowTime(); }

  void Assign();
  void ShowIcon();
  void ShowTime();
  void ShowState();
  void ClickStudy();

  platform::Controller* state = nullptr;
  platform::GButton* studyBtnControl = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> studyBtn;
  UnitWarCollegeStudyIcon* buff = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* timeStudyField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> timeStudy;
  std::int32_t nState = 0;
  std::int64_t _researchUnixTime = -1;
};

class SlgBuildingWarCollegeDialog : public SlgUpgradeDialog2 {
 public:
  SlgBuildingWarCollegeDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingWarCollegeDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  // The time-effect dialog on the war college's study rate.
  void ShowStudyTipAsync();

  UnitWarCollegeStudy* study = nullptr;
  std::int32_t _slgBuildingId = 0;
};

}  // namespace camp
