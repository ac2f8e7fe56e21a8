// Button-like cost displays with one or two cost slots (icon, "x" amount and an
// enough look each): VerticalAsset is a plain component, BtnHeroItemUpLevel the
// hero screens' upgrade button with a red dot and a grey look. Both are component
// classes of their package items and bind their parts when built.
//
//   widget::BtnHeroItemUpLevel::Register("ui://HeroDetail/Btn_LevelUp");
//   auto* up = platform::AsType<widget::BtnHeroItemUpLevel>(com->GetChild("btnUp"));
//   up->SetItem(0, goldId, 1200);   // slot 0; itemNum page 0 (one slot shown)
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace widget {

// The parts of the two cost slots, bound by name from the component.
struct CostSlots : ui::IBindable {
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CostSlots"; }
  // Slot 0 or 1: the item's icon, "x" and the amount in the money format, and
  // its state page 1 when the player owns at least `num`, else 0. Other slots: nothing.
  void Show(int index, std::int32_t itemID, std::int64_t num);

  platform::Controller* state = nullptr;
  platform::Controller* state2 = nullptr;
  platform::Controller* itemNum = nullptr;
  platform::GLoader* icon1 = nullptr;
  platform::GLoader* icon2 = nullptr;
  platform::GTextField* num1 = nullptr;
  platform::GTextField* num2 = nullptr;
};

class VerticalAsset : public platform::GComponent {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "VerticalAsset"; }
  // Shows slot `index` and selects itemNum page index + 1.
  void SetItem(int index, std::int32_t itemID, std::int64_t num);
  void SetFree() {}

  CostSlots slots;
};

class BtnHeroItemUpLevel : public platform::GButton {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "BtnHeroItemUpLevel"; }
  // Shows slot `index` and selects itemNum page `index`.
  void SetItem(int index, std::int32_t itemID, std::int64_t num);
  // itemNum page 2: no cost.
  void SetFree();
  void SetGray(bool gray);
  void SetRedPoint(bool value);

  CostSlots slots;
  platform::Controller* redDot = nullptr;
  platform::Controller* grey = nullptr;

 private:
  struct Extra : ui::IBindable {
    explicit Extra(BtnHeroItemUpLevel& owner) : self(owner) {}
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "BtnHeroItemUpLevel"; }
    BtnHeroItemUpLevel& self;
  };
};

}  // namespace widget
