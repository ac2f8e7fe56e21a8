// The two small dialogs around auto training: PetTrainSettingDialog sets the loop's settings
// held by PetHelper (target skill level, the largest normal-training cost it pays, typed as a
// number of up to 4 digits in items or ten thousands, high-level training, all skills in turn)
// and starts the loop through the pet node's AutoTrain mark; PetTrainOverviewDialog reports what
// the loop spent and clears its settings when closed.
//
//   gear::PetHelper::OpenPetTrainSettingDialog(petId, skillIndex);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gear/pets/PetDialogs.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class GComboBox;
}
namespace widget {
class IntSlider;
class MoneyResWidget;
}  // namespace widget

namespace gear {

class PetTrainSettingDialog : public ui::UIDialog, public IPetTrainSettingDialog {
 public:
  static constexpr const char* kInputRestrict = "[0-9]";
  static constexpr int kInputMaxLength = 4;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetTrainSettingDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& petId, std::int32_t skillIndex) override;
  void InitUI();
  void OnInputChanged();
  void OnUnitChanged();
  void OnStart();

  std::string _petId;
  std::int32_t _skillIndex = 0;
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _changeLevel = nullptr;
  std::shared_ptr<widget::IntSlider> _slider;
  platform::GTextInput* _input = nullptr;
  platform::GComboBox* _dropList = nullptr;
  platform::GTextField* _showNum = nullptr;
  platform::GButton* _btnChoose = nullptr;
  platform::GButton* _btnChooseAll = nullptr;
  platform::GButton* _btnUpgrade = nullptr;
  platform::GButton* _btnBack = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;

 private:
  void ShowLevel();
  // UseItemCountLimit from the typed number and the unit; other text changes nothing.
  void ApplyLimit();
};

class PetTrainOverviewDialog : public ui::UIDialog, public IPetTrainOverviewDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetTrainOverviewDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int64_t baseCostNum, std::int64_t highCostNum) override;

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _showCount1 = nullptr;
  platform::GTextField* _showCount2 = nullptr;
  platform::GButton* _backBtn = nullptr;
};

}  // namespace gear
