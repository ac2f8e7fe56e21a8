// The research overview by label (SlgBuildingWarCollegeResearchDialog): one tab per group, one
// cell per label (UnitSelect: completion percent, next milestone marker UnitTarget, lock), the
// panel of the research in progress with its state button, the recommended skill, and the
// attribute popup of the labels' milestones (UnitSlgWarCollegePropTips with its rows). Tapping a
// label opens its skill tree.
//
//   auto overview = co_await ui::UIHelper::OpenDialog<camp::SlgBuildingWarCollegeResearchDialog>(
//       "SlgBuildingWarCollegeResearchDialog");
//   if (overview) overview->Assign();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace config {
class CampAcademyProcessAttr;
}
namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace camp {

class UnitWarCollegeStudyIcon;

// Registers the label cell, marker and popup classes for their package items.
void RegisterWarCollegeOverviewCells();

// The locked label's text, or empty when the label is open (no unlock row, or its building level reached).
std::string WarCollegeLabelLockText(std::int32_t label);

class UnitTarget : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("propText", propText, "GTextField"); }
  std::string BindClassName() const override { return "UnitTarget"; }
  void SetPropText(const std::string& desc);

  platform::GTextField* propText = nullptr;
};

class UnitSelect : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr float progressPosMinX = 26;
  static constexpr float progressPosMaxX = 742;

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSelect"; }
  void SetRedDot(bool show);
  void SetState(std::int32_t value);
  void SetName(const std::string& value);
  void SetLabel(std::int32_t value) { label = value; }
  // "0%" or the percent with two decimals, the bar, and the next milestone's marker.
  void SetPercent(double percent);
  void SetTargetShow(bool show);
  void SetLockText(const std::string& value);
  void SetIcon(const std::string& url);
  void ShowTargetAndProp(double percent);

  platform::Controller* state = nullptr;
  platform::Controller* redDot = nullptr;
  platform::Controller* target = nullptr;
  platform::GLoader* img = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* percent = nullptr;
  platform::GTextField* lockText = nullptr;
  platform::GProgressBar* bar = nullptr;
  platform::GButton* btnTips = nullptr;
  UnitTarget* targetUnit = nullptr;
  std::int32_t label = 0;
};

class UnitSlgWarCollegePropData : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgWarCollegePropData"; }
  void Assign(std::int32_t attrNameId, double attrValue);

  platform::GTextField* name = nullptr;
  platform::GTextField* value = nullptr;
};

class UnitSlgWarCollegePropData2 : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("desc", desc, "GTextField"); }
  std::string BindClassName() const override { return "UnitSlgWarCollegePropData2"; }
  void Assign(const config::CampAcademyProcessAttr& config, std::int32_t targetPercent);

  platform::GTextField* desc = nullptr;
};

class UnitSlgWarCollegePropTips : public widget::PopupWindow, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgWarCollegePropTips"; }
  // Label 0: the summed attributes of every label's reached milestone; else the label's milestones.
  void Assign(std::int32_t label);
  void SetState(std::int32_t value);

  platform::Controller* state = nullptr;
  platform::Controller* tips = nullptr;
  platform::GList* list1 = nullptr;
  platform::GList* list2 = nullptr;
  // The label whose milestones list2 shows (0 for none); its CampAcademyProcessAttr rows are looked
  // up when a line is drawn, so a reload of that table is read afresh.
  std::int32_t label = 0;
  std::vector<double> attrList;
  std::int32_t targetPercent = 0;

 private:
  // The label's milestone rows as the table holds them now; empty when none.
  std::vector<const config::CampAcademyProcessAttr*> Milestones() const;
};

class SlgBuildingWarCollegeResearchDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingWarCollegeResearchDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;

  // Group 1.
  void Assign();
  // The label's group.
  void Assign(std::int32_t labelType);
  void ShowGroup(std::int32_t group);
  void RenderLabel(int index, platform::GObject* cell);
  void OpenLabel(std::int32_t label);
  void ShowBuildingLearningState();
  void ShowRecommend();
  void ClickState();
  void ShowAllTips();
  void ShowLabelTips(int index, std::int32_t label);

  platform::GButton* backBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> money;
  platform::Controller* stateCtrl = nullptr;
  platform::Controller* page = nullptr;
  platform::Controller* tips = nullptr;
  platform::GList* clanList = nullptr;
  platform::GButton* stateBtn = nullptr;
  platform::GButton* btnAllTips = nullptr;
  UnitSlgWarCollegePropTips* propTips = nullptr;
  std::array<platform::GButton*, 5> btnChooseControls{};
  std::array<std::shared_ptr<widget::ButtonWithRedDot>, 5> btnChoose;
  UnitWarCollegeStudyIcon* study = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* skillName = nullptr;
  platform::GTextField* downTimeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> downTime;

  std::int32_t state = 0;
  std::int32_t curLearningId = -1;
  std::vector<pbproto::AcademySkillLabelType> labelList;
};

}  // namespace camp
