// The small awakening widgets: UnitEquipAwakenStar (a star of the level track: 0 unlit,
// 1 current, 2 lit), UnitEquipAwakenLine (a link between stars), UnitEquipAwakenWeapon (the
// star track drawn on a piece's picture, children "star1".."starN" and "line1".."lineN-1"),
// and UnitEquipAwakenAttr (one attribute row: now and after, or one awaken attribute).
//
//   weapon->Assign(3);                          // stars 1-3 lit, star 4 current
//   row->SetAttr(6, 0.1, 0.12, "");             // AttackPct: "10.00%" → "12.00%"
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace gear {

class UnitEquipAwakenStar : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitEquipAwakenStar"; }
  std::string BindClassName() const override { return "UnitEquipAwakenStar"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_state", _state); }
  void SetState(int state);
  platform::Controller* _state = nullptr;
};

class UnitEquipAwakenLine : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitEquipAwakenLine"; }
  std::string BindClassName() const override { return "UnitEquipAwakenLine"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_state", _state); }
  void SetLightState(bool isLight);
  platform::Controller* _state = nullptr;
};

class UnitEquipAwakenWeapon : public platform::GComponent {
 public:
  const char* TypeName() const override { return "UnitEquipAwakenWeapon"; }
  void Assign(int stars);
  void ResetAll();
};

class UnitEquipAwakenAttr : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitEquipAwakenAttr"; }
  std::string BindClassName() const override { return "UnitEquipAwakenAttr"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // An attribute type with its value now and after; attrName (when set) names it instead.
  void SetAttr(std::int32_t attrId, double value1, double value2, const std::string& attrName);
  // An awaken attribute (an EquipAwakeRefineAttr row id) and its value.
  void SetEquipAwakenAttr(std::int32_t attrId, double value);

  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GTextField* _num3 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _stateLevelMax = nullptr;
  platform::GLoader3D* _lightVfx = nullptr;
};

void RegisterEquipAwakenWidgets();

}  // namespace gear
