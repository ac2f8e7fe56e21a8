// The two screens around an automatic skill run: BeautyElevateDialog sets the target level, the
// knowledge budget (up to 4 digits, in ones or ten-thousands), whether the high-upgrade item may
// pay and whether every skill is raised, and starts the run on the open skill screen;
// BeautyElevateOverviewDialog shows what a finished run spent.
//
//   elevate->Assign(skill.Level, selectedIndex);          // from the skill screen's one-click button
//   overview->Assign(3, 4500);                             // shows "-3" and "-4500"
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "companion/beauty/BeautyScreens.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "ui/UIDialog.h"

namespace widget {
class IntSlider;
}

namespace companion {

class BeautyElevateDialog : public ui::UIDialog, public IBeautyElevateView {
 public:
  // The most characters of the budget text.
  static constexpr std::size_t kMaxBudgetLength = 4;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyElevateDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t curSkillLevel, std::int32_t curSelectedIndex) override;
  void RefreshSlider();
  void RefreshItemText();
  void OnInputChanged();
  void OnClickUpgrade();

  std::shared_ptr<widget::IntSlider> _slider;
  platform::GTextInput* _input = nullptr;
  platform::GComboBox* _dropList = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnChoose = nullptr;
  platform::GButton* _btnChooseAll = nullptr;
  platform::GButton* _btnUpgrade = nullptr;
  platform::GTextField* _showNum = nullptr;
  platform::GTextField* _changeLevel = nullptr;

  std::int32_t curSkillLevel = 0;
  std::int32_t curSelectedIndex = 0;
  std::int32_t chooseUnit = 0;
  bool isUseItem = false;
  bool isUpAllSkills = false;
};

class BeautyElevateOverviewDialog : public ui::UIDialog, public IBeautyElevateOverviewView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyElevateOverviewDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t totalHighItemUsed, std::int64_t totalKnowledgeUsed) override;

  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _showCount1 = nullptr;
  platform::GTextField* _showCount2 = nullptr;
};

}  // namespace companion
