// The jewelry cells: UnitJewelry shows a piece (or a bare jewelry item) over the item cell with
// its rank effect, lock and empty marks; JewelrySlot is one of a hero's two jewelry slots;
// JewelrySkillItem shows a jewelry skill with its name and icon widgets. They read jewelry only
// through JewelryHelper and hold what their last Assign gave them.
//
//   gear::RegisterJewelryCells();
//   if (auto* slot = dynamic_cast<gear::JewelrySlot*>(obj)) slot->Assign(gear::JewelryHelper::GetInfo(agent, uid, 1), 1);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hero/ui/HeroScreenCells.h"
#include "item/UnitItem.h"
#include "ui/UIObjectWrap.h"

namespace config {
class CombatSkill;
}
namespace hero {
class UnitRole;
}
namespace pbproto {
class JewelryInfo;
}

namespace gear {

// Registers the jewelry cells for their package items.
void RegisterJewelryCells();

class UnitJewelry : public item::UnitItem, public hero::IUnitJewelry {
 public:
  const char* TypeName() const override { return "UnitJewelry"; }
  std::string BindClassName() const override { return "UnitJewelry"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // Binding, then the taps of the magnifier (the piece's tip) and of the icon (the select action).
  void ConstructFromXML() override;

  // Item `id` as the piece `uid` (empty: a bare item or a piece seen from outside).
  void Assign(std::int32_t id, const std::string& uid);
  // hero::IUnitJewelry: the item seen from outside.
  void ShowJewelry(std::int32_t itemId) override { Assign(itemId, std::string()); }
  void SetTapAction(std::function<void()> action) override {
    if (!action) {
      _selectAction = nullptr;
      return;
    }
    _selectAction = [action = std::move(action)](const std::string&) { action(); };
  }
  void IsEmpty(bool isEmpty);
  void IsSelect(bool isSelect);
  void IsLock(bool isLock);
  void SetSelectAction(std::function<void(const std::string&)> action) { _selectAction = std::move(action); }
  void OnClickIcon();
  void OnClickSearch();

  platform::Controller* _rank = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _check = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::GLoader* _btnSearch = nullptr;
  platform::GLoader* _icon = nullptr;
  std::int32_t _id = 0;
  std::string _uid;
  std::function<void(const std::string&)> _selectAction;
};

// The bag's jewelry cell: the item cell of a piece with its lock mark and, for a worn piece, the
// worn mark and the wearer's hero cell. The bag hands it item values whose uid names a piece.
class BagUnitJewel : public item::UnitItem {
 public:
  const char* TypeName() const override { return "BagUnitJewel"; }
  std::string BindClassName() const override { return "BagUnitJewel"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The item cell's own drawing, then the piece of the value's uid.
  void OnSetInfo(const item::ItemWrapInfo& wrapInfo) override;
  // The piece `uid` of the player's jewelry; none: the worn mark off, nothing else changes.
  void Assign(const std::string& uid);

  platform::Controller* _state2 = nullptr;
  platform::Controller* _lock = nullptr;
  hero::UnitRole* _role = nullptr;
};

class JewelrySlot : public platform::GComponent, public ui::IBindable, public hero::IJewelrySlot {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "JewelrySlot"; }
  std::string BindClassName() const override { return "JewelrySlot"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The piece is copied: the slot keeps showing it after the push that replaced it.
  void Assign(const pbproto::JewelryInfo* info, std::int32_t index);
  // hero::IJewelrySlot: the piece of that uid in JewelryData (none: an empty slot).
  void Assign(const std::string& jewelryUid, std::int32_t itemId, std::int32_t slot) override;
  void IsLock(bool isLock) override;
  // The hero's red dot of this slot, shown; HasRedPoint gives the answer.
  void CheckRedPoint(const hero::HeroWrapInfo& wrap) override;
  bool HasRedPoint() const { return red_; }

  platform::Controller* _hasEquip = nullptr;
  platform::Controller* _slotEquipType = nullptr;
  platform::Controller* _slotRedDot = nullptr;
  UnitJewelry* _item = nullptr;
  std::shared_ptr<const pbproto::JewelryInfo> _info;
  std::int32_t _index = 0;

 private:
  bool red_ = false;
};

class JewelSkillName : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "JewelSkillName"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::CombatSkill& row);

  platform::GTextField* _nameSkill = nullptr;
  platform::GTextField* _nameSkill2 = nullptr;
  platform::Controller* _quality = nullptr;
};

class JewelSkillIcon : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "JewelSkillIcon"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::CombatSkill& row);

  platform::GLoader* _icon = nullptr;
  platform::Controller* _rank = nullptr;
};

class JewelrySkillItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "JewelrySkillItem"; }
  std::string BindClassName() const override { return "JewelrySkillItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // A skill without a CombatSkill row changes nothing.
  void Assign(std::int32_t skillId);
  void IsSelect(bool isSelect);

  platform::Controller* _select = nullptr;
  platform::GTextField* _onlyName = nullptr;
  std::shared_ptr<JewelSkillName> _skillName;
  platform::GTextField* _skillDesc = nullptr;
  std::shared_ptr<JewelSkillIcon> _skillIcon;
};

}  // namespace gear
