// The pet awakening screens. PetAwakeDialog shows a pet before and after its next awakening
// with the cost of it (the first cost pair of the next PetSkillUnlock row) and sends the
// awakening; the push that brings the new extra skill opens PetAwakeSuccessDialog (the
// awakening levels before and after and the skill just gained) and closes this screen in the
// same frame, any other push of the pet redraws it, and a pet gone closes it.
//
//   gear::PetHelper::OpenPetAwakeDialog(petId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gear/pets/PetDialogs.h"
#include "gear/pets/PetWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class PetListItem;
class PetSkillItem;

// What PetAwakeSuccessDialog.Assign takes: the pet and the id of the skill just gained.
class IPetAwakeSuccessDialog {
 public:
  virtual ~IPetAwakeSuccessDialog() = default;
  virtual void Assign(const std::string& petId, std::int32_t newSkillId) = 0;
};

class PetAwakeDialog : public ui::UIDialog, public IPetIdDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetAwakeDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& petId) override;
  void UpdateAwakeInfo();
  void UpdateAwakeCost();
  void OnClickCost();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _awakeState = nullptr;
  PetListItem* _petBefore = nullptr;
  PetListItem* _petAfter = nullptr;
  PetListItem* _petCom = nullptr;
  platform::GComponent* _randomSkillIcon = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _awakeCost;
  platform::GButton* _btnAwake = nullptr;
  platform::GButton* _btnBack = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GTextField* _txtMaxAwake = nullptr;

  std::string _petId;
  PetWrapInfo _petInfo;
};

class PetAwakeSuccessDialog : public ui::UIDialog, public IPetAwakeSuccessDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetAwakeSuccessDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& petId, std::int32_t newSkillId) override;
  void UpdateDisplay();

  platform::GComponent* _widget = nullptr;
  PetListItem* _petBefore = nullptr;
  PetListItem* _petAfter = nullptr;
  PetSkillItem* _skillItem = nullptr;
  platform::GTextField* _attrValue = nullptr;
  platform::GTextField* _nextValue = nullptr;
  platform::GButton* _btnBack = nullptr;

  std::string _petId;
  PetWrapInfo _petInfo;
  std::int32_t _newSkillId = 0;
};

}  // namespace gear
