// The pet cells and skill widgets, filled from a PetWrapInfo: the pet card of the pet list
// (PetListItem), one skill slot (PetSkillItem), and the pair of widgets that shows what a skill
// adds and how a training result compares with it (PetSkillInfoCom holding two PetSkillAttrCom).
// Each binds its same-named children; a controller page is picked only when the controller has it.
//
//   gear::RegisterPetCells();
//   card->Assign(agent.Get<gear::PetData>().GetPetWrap(id), ids);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gear/pets/PetWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GList;
}
namespace pbproto {
class AttributeInfo;
class PetSkillInfo;
}  // namespace pbproto

namespace gear {

// Registers the pet cells for their package items.
void RegisterPetCells();

// What the pet cells reach in later features.
struct PetCellServices {
  static PetCellServices& Get();
  // UnitHead.SetHeadIcon: shows a hero icon in a head widget. Empty: nothing.
  std::function<void(platform::GComponent* head, const std::string& icon)> setHeadIcon;
};

class PetListItem : public platform::GButton, public ui::IBindable {
 public:
  // Binding, then the tap (the training screen over the browse list; nothing in release mode).
  void ConstructFromResource() override;
  const char* TypeName() const override { return "PetListItem"; }
  std::string BindClassName() const override { return "PetListItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The pet's quality, awakening, hero mark, level, name, head of its hero and card image;
  // `redDot` is the caller's.
  void Assign(const PetWrapInfo& info, std::vector<std::string> ids);
  // The pet shown at another awakening level (before and after an awakening).
  void Assign(const PetWrapInfo& info, std::int32_t awakeLevel);
  // The card of the release list: taps do nothing for the cell's life.
  void AssignRelease(const PetWrapInfo& info);
  void OnClickItem();

  platform::Controller* _quality = nullptr;
  platform::Controller* _awake = nullptr;
  platform::Controller* _hero = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GTextField* _txtLevel2 = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtAwakeLevel = nullptr;
  platform::GLoader* _image = nullptr;
  platform::GComponent* _heroHead = nullptr;
  PetWrapInfo _wrapInfo;
  std::vector<std::string> _ids;
  bool _isRelease = false;
};

class PetSkillItem : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "PetSkillItem"; }
  std::string BindClassName() const override { return "PetSkillItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The slot's career, validity for the pet's hero and level; an empty slot opens the
  // awakening screen when tapped. `isNew` leaves the display as it is.
  void Assign(const PetWrapInfo& info, std::int32_t skillIndex, bool isNew);
  void OnClickItem();

  platform::Controller* _job = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _isNew = nullptr;
  platform::GTextField* _level = nullptr;
  PetWrapInfo _wrapInfo;
  std::int32_t _skillIndex = 0;

 private:
  bool tapAttached_ = false;
};

class PetSkillAttrCom : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "PetSkillAttrCom"; }
  std::string BindClassName() const override { return "PetSkillAttrCom"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // One attribute of skill `additionId`, compared with `old` of `oldAdditionId` (none: no
  // comparison); with `isTrain` a changed value plays the rise effect.
  void Assign(const PetWrapInfo& wrapInfo, std::int32_t additionId, const pbproto::AttributeInfo& info,
              std::int32_t oldAdditionId, const pbproto::AttributeInfo* old, bool isTrain);

  platform::Controller* _state = nullptr;
  platform::Controller* _stateStyle = nullptr;
  platform::Controller* _job = nullptr;
  platform::GTextField* _attrName = nullptr;
  platform::GTextField* _attrValue = nullptr;
  platform::GTextField* _attrName2 = nullptr;
  platform::GTextField* _attrValue2 = nullptr;
  platform::GLoader3D* _attrUpVfx = nullptr;
  double _oldAttrValue = 0;
};

class PetSkillInfoCom : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "PetSkillInfoCom"; }
  std::string BindClassName() const override { return "PetSkillInfoCom"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The current skill (`isCur`) or its training result compared with the current one.
  void Assign(const PetWrapInfo& wrapInfo, const pbproto::PetSkillInfo& skill, bool isCur, bool isTrain);

  platform::Controller* _state = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GList* _list = nullptr;
  PetSkillAttrCom* _effect1 = nullptr;
  PetSkillAttrCom* _effect2 = nullptr;
};

// The small pet head of the handbook and the change list: quality and head icon; `unlock`
// (1: not owned) and `redDot` are the screens'.
class PetHandbookListItem : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "PetHandbookListItem"; }
  std::string BindClassName() const override { return "PetHandbookListItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const PetWrapInfo& info);
  platform::Controller* _unlock = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _quality = nullptr;
  platform::GLoader* _showImage = nullptr;
};

// The head of the hero a pet is on; a tap opens the pet feature's jump (15).
class PetHeroHeadItem : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "PetHeroHeadItem"; }
  std::string BindClassName() const override { return "PetHeroHeadItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const PetWrapInfo& wrapInfo);
  platform::Controller* _hasHero = nullptr;
  platform::GComponent* _headCom = nullptr;
};

// The pet's quality name.
class PetFameCom : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "PetFameCom"; }
  std::string BindClassName() const override { return "PetFameCom"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const PetWrapInfo& info);
  platform::Controller* _fame = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _txtFameName = nullptr;
};

// A count label; the screens write `txtCount`.
class PetQuantityCom : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "PetQuantityCom"; }
  std::string BindClassName() const override { return "PetQuantityCom"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Controller* _state = nullptr;
  platform::GTextField* _txtCount = nullptr;
};

// One attribute of a pet: "career" and "attr" in `attrName`, the value shortened; `state` 0 for
// Attack (0) and AttackFinalPct (70), 1 for the others.
class PetPetAttrCom : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "PetPetAttrCom"; }
  std::string BindClassName() const override { return "PetPetAttrCom"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const PetWrapInfo& wrapInfo, const pbproto::AttributeInfo& info);
  platform::Controller* _state = nullptr;
  platform::GTextField* _attrName = nullptr;
  platform::GTextField* _attrValue = nullptr;
};

}  // namespace gear
