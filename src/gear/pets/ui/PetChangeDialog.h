// The pet change screen: puts a pet on a hero or swaps the hero's pet. The top shows the hero's
// current pet (if any) with what it gives; the list shows every other pet with what it would
// give that hero, each cell's use or replace button sending the equip request. The drop-down
// sorts free pets first (entry 0) or by the skills valid for the hero (entry 1). Any change of
// the pet node closes the screen: that is how the player sees the equip take effect.
//
//   gear::PetHelper::OpenPetChangeDialog(heroUid, petId);   // petId "" for a hero without pet
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gear/pets/PetDialogs.h"
#include "gear/pets/PetWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class GComboBox;
class GList;
}  // namespace platform

namespace gear {

class PetHandbookListItem;

class PetChangeListItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "PetChangeListItem"; }
  std::string BindClassName() const override { return "PetChangeListItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The pet and what it would give `heroUid`, the hero being equipped.
  void Assign(const PetWrapInfo& info, const std::string& heroUid);
  void OnClickEquip();

  platform::Controller* _use = nullptr;
  PetHandbookListItem* _head = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtHeroName = nullptr;
  platform::GTextField* _txtAdd1 = nullptr;
  platform::GTextField* _txtAdd2 = nullptr;
  platform::GTextField* _txtAptitude = nullptr;
  platform::GTextField* _txtSkillCount = nullptr;
  platform::GButton* _btnUse = nullptr;
  platform::GButton* _btnReplace = nullptr;
  PetWrapInfo _info;
  std::string _heroUid;
};

class PetChangeDialog : public ui::UIDialog, public IPetHeroDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetChangeDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& heroUid, const std::string& petId) override;
  void UpdatePet();
  void RenderListItem(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _empty = nullptr;
  PetHandbookListItem* _headItem = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtAdd1 = nullptr;
  platform::GTextField* _txtAdd2 = nullptr;
  platform::GTextField* _txtAptitude = nullptr;
  platform::GTextField* _txtSkillCount = nullptr;
  platform::GComboBox* _comboBox = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;

  std::string _heroUid;
  std::string _petId;
  PetWrapInfo _wrapInfo;
  std::vector<std::string> _petIds;
};

}  // namespace gear
