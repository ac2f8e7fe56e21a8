// The skill tree of one label (SlgBuildingWarCollegeLearningDialog): floor 1 at the top, each floor
// a row of skill cells (WarCollegeSelectItem of WarCollegeBuffLine), connector lines between floors
// (WarCollegeLineItem) lit as the player learns, and the detail bar of the selected skill below.
// The selection lives in the war-college node so that tree, bar and cells agree. Closing it offers
// the speed-up gift when the bag cannot cover the running research (back button only) and brings
// the research overview back.
//
//   auto tree = co_await ui::UIHelper::OpenDialog<camp::SlgBuildingWarCollegeLearningDialog>(
//       "SlgBuildingWarCollegeLearningDialog");
//   if (tree) tree->Assign(label, skillId);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}
namespace widget {
class MoneyResWidget;
}

namespace camp {

// The research screen of the war college, opened by its row name "SlgBuildingWarCollegeLearningDialog"
// and shown on a tree label with one research picked.
class ISlgWarCollegeLearningDialog {
 public:
  virtual ~ISlgWarCollegeLearningDialog() = default;
  virtual void Assign(std::int32_t label, std::int32_t skillId) = 0;
};

class SlgWarCollegeSlectBottomComp;
class WarCollegeBuffCamp;

// Registers the floor, skill line and connector cells for their package items.
void RegisterWarCollegeTreeCells();

// One line half: page 1 of `state` lit, page 0 dark.
class SlgWarCollegeLineItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("state", state); }
  std::string BindClassName() const override { return "SlgWarCollegeLineItem"; }
  void Active(bool isActive);

  platform::Controller* state = nullptr;
};

class WarCollegeBuffLine : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "WarCollegeBuffLine"; }
  // A skill id below 1 hides the line.
  void Assign(std::int32_t talentId, std::int32_t floor, std::int32_t label);

  platform::Controller* lineTop = nullptr;
  platform::Controller* lineBottom = nullptr;
  platform::Controller* redDot = nullptr;
  WarCollegeBuffCamp* buff = nullptr;
  std::shared_ptr<SlgWarCollegeLineItem> line1;
  std::shared_ptr<SlgWarCollegeLineItem> line2;
  std::int32_t _talentId = 0;
};

class WarCollegeLineItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "WarCollegeLineItem"; }
  void Assign(std::int32_t index, std::int32_t floor, std::int32_t label);
  // The halves follow the learned skills of the floor (1, 3 or 4 skills; other counts change nothing).
  void ShowLine();

  std::shared_ptr<SlgWarCollegeLineItem> line0;
  std::shared_ptr<SlgWarCollegeLineItem> line1;
  std::int32_t _index = 0;
  std::int32_t _floor = 0;
  std::int32_t _label = 0;
};

class WarCollegeSelectItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "WarCollegeSelectItem"; }
  void Assign(std::int32_t floor, std::int32_t label);
  void Show();
  void SetClickAction(std::function<void()> click) { _invoke = std::move(click); }
  // The per-frame step of its skill cells.
  void StepCells();

  platform::GList* list = nullptr;
  platform::GList* lineList = nullptr;
  std::int32_t _floor = 0;
  std::int32_t _label = 0;
  // A copy of the table's floor index, which a reload of the table replaces.
  std::optional<std::vector<std::int32_t>> _talentList;
  std::function<void()> _invoke;

 private:
  void RenderSkill(int index, platform::GObject* cell);
  void RenderLine(int index, platform::GObject* cell);
};

class SlgBuildingWarCollegeLearningDialog : public ui::UIDialog, public ISlgWarCollegeLearningDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingWarCollegeLearningDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  // The label (type) and its skill; the queue screens open the dialog by row name and assign it
  // through the view.
  void Assign(std::int32_t type, std::int32_t id) override;
  // The label's default skill is selected.
  void Assign(std::int32_t type);
  void Show();
  void ShowFloors();
  // After a tap: redraws only when the selection changed.
  void CheckSelection();
  // The back button: the speed-up gift when the bag falls short of the running research, then close.
  void ClickBack();

  platform::GButton* backBtn = nullptr;
  platform::GList* list = nullptr;
  SlgWarCollegeSlectBottomComp* buffCamp = nullptr;
  std::shared_ptr<widget::MoneyResWidget> money;
  std::int32_t _label = 0;
  std::int32_t _cacheSelect = 0;
};

}  // namespace camp
