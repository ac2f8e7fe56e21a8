// The awaken attribute widgets of the refinement and attributes screens:
// UnitEquipAttributeEntry (one attribute with a value bar, page 1 of "maxValue" at the top),
// UnitEquipAwakenRefineCamp (one step's attribute set), and the pool tip UnitEquipAttrTip, a
// tap-outside popup listing per slot (UnitEquipAttrTipProp) the piece's current attribute
// (UnitEquipAttrTipPropCurItem) and every attribute the slot can roll with its range
// (UnitEquipAttrTipPropItem), ids ascending.
//
//   tip->SetVisible(true);
//   tip->Assign(curAttr, step, equipType);   // curAttr may be null: nothing gained yet
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "widget/PopupWindow.h"

namespace gear {

class UnitEquipAttributeEntry : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitEquipAttributeEntry"; }
  std::string BindClassName() const override { return "UnitEquipAttributeEntry"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetAttr(std::int32_t attrId, double attrValue);
  void SetProgress(float value, float max);
  void SetMaxValue(bool isMax);
  platform::Controller* _maxValue = nullptr;
  platform::GTextField* _attrName = nullptr;
  platform::GTextField* _attrValue = nullptr;
  platform::GProgressBar* _bar = nullptr;
};

class UnitEquipAwakenRefineCamp : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitEquipAwakenRefineCamp"; }
  std::string BindClassName() const override { return "UnitEquipAwakenRefineCamp"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_list", _list, "GList"); }
  // The set's attributes in the record's order; none shows no rows.
  void Assign(const pbproto::EquipAwakeAttr* attr);
  platform::GList* _list = nullptr;
  std::vector<pbproto::EquipAwakeAttrInfo> attributes;
};

class UnitEquipAttrTipPropCurItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitEquipAttrTipPropCurItem"; }
  std::string BindClassName() const override { return "UnitEquipAttrTipPropCurItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const pbproto::EquipAwakeAttr* curAttr, std::int32_t index);
  platform::Controller* _isAwaken = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
};

class UnitEquipAttrTipPropItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitEquipAttrTipPropItem"; }
  std::string BindClassName() const override { return "UnitEquipAttrTipPropItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t attrId);
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
};

class UnitEquipAttrTipProp : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitEquipAttrTipProp"; }
  std::string BindClassName() const override { return "UnitEquipAttrTipProp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const pbproto::EquipAwakeAttr* curAttr, std::int32_t showStep, std::int32_t equipType, std::int32_t index);
  platform::GList* _list = nullptr;
  UnitEquipAttrTipPropCurItem* _curProp = nullptr;
  std::vector<std::int32_t> showPropList;
};

class UnitEquipAttrTip : public widget::PopupWindow, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitEquipAttrTip"; }
  std::string BindClassName() const override { return "UnitEquipAttrTip"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const pbproto::EquipAwakeAttr* curAttr, std::int32_t showStep, std::int32_t equipType);
  UnitEquipAttrTipProp* _tipEntry1 = nullptr;
  UnitEquipAttrTipProp* _tipEntry2 = nullptr;
};

void RegisterEquipRefineWidgets();

}  // namespace gear
