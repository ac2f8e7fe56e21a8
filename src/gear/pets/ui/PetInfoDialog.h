// The pet a hero carries: its model, name, quality, level, skill counts, awakening level,
// aptitude, fame grade and the career of its hero, with three actions: take it off the hero
// (the record's hero), train it, or replace it. Opened by PetHelper::OpenPetInfoDialog.
//
//   gear::PetHelper::OpenPetInfoDialog(heroUid, petId);
#pragma once

#include <string>

#include "gear/pets/PetDialogs.h"
#include "gear/pets/PetWrapInfo.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace gear {

class PetFameCom;
class PetQuantityCom;

class PetInfoDialog : public ui::UIDialog, public IPetHeroDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetInfoDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& heroUid, const std::string& petId) override;
  void UpdatePet();

  std::string _petId;
  std::string _heroUid;
  PetWrapInfo _wrap;

  platform::GComponent* _widget = nullptr;
  platform::Controller* _quality = nullptr;
  platform::GLoader3D* _loaderSpine = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GTextField* _txtSkillCount = nullptr;
  platform::GTextField* _txtAwakeLevel = nullptr;
  platform::GTextField* _txtAptitude = nullptr;
  PetFameCom* _comFame = nullptr;
  PetQuantityCom* _comLevel = nullptr;
  PetQuantityCom* _comSkill = nullptr;
  PetQuantityCom* _comCareer = nullptr;
  platform::GButton* _btnRemove = nullptr;
  platform::GButton* _btnTrain = nullptr;
  platform::GButton* _btnReplace = nullptr;
  platform::GButton* _btnBack = nullptr;
};

}  // namespace gear
