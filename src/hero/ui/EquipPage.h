// The equipment block of the hero detail page: one slot per equipment type with the worn piece
// (the altar's pieces for a hero in an altar cell), red dots where something can improve, and a
// one-key button that puts on every better spare piece or takes everything off. Not a UI
// component itself: the detail dialog creates it and binds it to its main component.
//
//   hero::EquipPage page;
//   page.BintComponet(dialog->Content.get());
//   page.Refresh(wrapper);                      // on every detail refresh
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "ui/UIControlBinding.h"
#include "widget/ButtonWithRedDot.h"

namespace hero {

class IUnitEquipSlot;

// EquipType values of the wire: the weapon, clothes, pants and shoe slots, and the bound.
enum class EquipType : std::int32_t { EquipWeapon = 1, EquipClothes = 2, EquipPants = 3, EquipShoe = 4, Max = 5 };

class EquipPage : public ui::IBindable {
 public:
  struct Slot {
    platform::GObject* object = nullptr;
    IUnitEquipSlot* view = nullptr;
    std::int32_t type = 0;
    std::string uid;  // the last piece the slot showed
  };

  void DescribeFields(ui::BindFieldList& f) override { f.Wrap("equipBtn", equipBtn); }
  std::string BindClassName() const override { return "EquipPage"; }

  void BintComponet(platform::GComponent* component);
  void Refresh(const HeroWrapInfo& wrapInfo);
  bool HasHighEquip(std::vector<std::string>& list) const;
  void OnOneKey();
  void OnSlotClick(std::size_t slot);

  std::vector<Slot> _slots;
  std::shared_ptr<widget::ButtonWithRedDot> equipBtn;
  HeroWrapInfo _heroWrapInfo;
  bool _hasHighEquip = false;
  std::vector<std::string> _highEquips;
  std::vector<std::string> _slotEquips;

 private:
  bool InAltar() const;
};

}  // namespace hero
