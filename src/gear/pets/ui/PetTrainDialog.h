// One pet's training screen: model, level and aptitude, its hero, attributes and skills. The
// player levels the pet (one or ten levels), trains a skill (normal or high-level training rolls a
// pending result), replaces a skill by its pending result, releases the pet, and starts or stops
// auto training, which trains and accepts improvements by itself (one request per step, the next
// step PetAutoTrainInterval ms after the pet push that marks the record trained) until the
// target skill level or the cost limit stops it; the overview then reports what it spent.
// Left and right page through the pets it was opened with.
//
//   gear::PetHelper::OpenPetTrainDialog(petId, {});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/pets/PetDialogs.h"
#include "gear/pets/PetWrapInfo.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class GList;
class TimerHandle;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class PetFameCom;
class PetHeroHeadItem;
class PetPetAttrCom;
class PetQuantityCom;
class PetSkillInfoCom;

class PetTrainDialog : public ui::UIDialog, public IPetTrainDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetTrainDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnClose() override;
  void OnUpdate() override;

  void Assign(const std::string& petId, const std::vector<std::string>& ids) override;
  void UpdatePet();
  void UpdateLevel();
  void UpdateUpgradeItem();
  void UpdatePetSkill(bool isTrain);
  void UpdateTrainItem();
  std::int32_t TargetLevel() const;
  // The training button: asks first where the pending result would be lost.
  void OnTrain();
  void OnReplace();
  void OnUpgrade();
  void OnRelease();
  void Page(int step);
  // The auto-training loop.
  void AutoTrain(bool start);
  void OnAutoTrainStep();
  void FindNextSkill();
  void StopTrain();
  bool AutoTraining() const { return _autoTraining; }

  std::vector<std::string> _petIds;
  PetWrapInfo _wrap;
  int _index = 0;
  std::int32_t _skillIndex = 0;
  std::int32_t _newSKillId = 0;

  platform::GComponent* _widget = nullptr;
  platform::Controller* _quality = nullptr;
  platform::Controller* _hasHero = nullptr;
  platform::Controller* _career = nullptr;
  platform::Controller* _activate = nullptr;
  platform::Controller* _levelState = nullptr;
  platform::Controller* _upgradeState = nullptr;
  platform::Controller* _itemState = nullptr;
  platform::Controller* _trainState = nullptr;
  platform::Controller* _autoState = nullptr;
  platform::Controller* _showBtn = nullptr;
  platform::GLoader3D* _loaderSpine = nullptr;
  platform::GLoader3D* _levelVfx = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtAptitude = nullptr;
  platform::GTextField* _showCount = nullptr;
  PetPetAttrCom* _attr1 = nullptr;
  PetPetAttrCom* _attr2 = nullptr;
  PetFameCom* _comFame = nullptr;
  PetHeroHeadItem* _heroItem = nullptr;
  PetQuantityCom* _comLevel = nullptr;
  PetQuantityCom* _comCareer = nullptr;
  PetQuantityCom* _comSkill = nullptr;
  PetSkillInfoCom* _curSkillCom = nullptr;
  PetSkillInfoCom* _trainSkillCom = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _assetTrain;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _btnLeft = nullptr;
  platform::GButton* _btnRight = nullptr;
  platform::GButton* _btnRelease = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnUpgrade;
  platform::GButton* _btnTen = nullptr;
  platform::GButton* _btnGet = nullptr;
  platform::GButton* _btnTrain = nullptr;
  platform::GButton* _btnHighTrain = nullptr;
  platform::GButton* _btnOneKeyTrain = nullptr;
  platform::GButton* _btnReplace = nullptr;
  platform::GButton* _btnStop = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnAptitude = nullptr;

 private:
  void SendTrain();
  void StartTimer();
  std::int32_t WearerCareer() const;
  bool _autoTraining = false;
  std::shared_ptr<platform::TimerHandle> _timer;
};

}  // namespace gear
