// The awakening attributes screen of one piece, on two tabs: its attribute totals and awaken
// attributes (UnitEquipAwakenAttributes), and one property row per awakening step that grants
// awaken attributes (UnitEquipAwakenProperty: the set gained, the pool tip, the refinement).
// The i-th gained set (by step) fills the i-th row, titled by the i-th granting step.
//
//   hero::OpenDialogAs<hero::IUidAssignDialog>("EquipAwakenAttributesDialog", [&](auto& d) { d.Assign(uid); });
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace gear {

class UnitEquipAttrTip;

class UnitEquipAwakenAttributes : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitEquipAwakenAttributes"; }
  std::string BindClassName() const override { return "UnitEquipAwakenAttributes"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const EquipWrapInfo& info);
  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  std::vector<player::AttrCell> curAllList;
  std::vector<pbproto::EquipAwakeAttrInfo> equipAwakeAttrs;
};

class UnitEquipAwakenProperty : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitEquipAwakenProperty"; }
  std::string BindClassName() const override { return "UnitEquipAwakenProperty"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetIsOpened(bool isOpened);
  // The step's set of the piece (record copied by the caller).
  void Assign(std::int32_t step, std::shared_ptr<const pbproto::EquipInfo> info);
  // A closed row: no set, no step of its own to refine.
  void Clear();
  platform::Controller* _state = nullptr;
  platform::GButton* _btnFind = nullptr;
  platform::GButton* _useBtn = nullptr;
  platform::GTextField* _title1 = nullptr;
  platform::GList* _list = nullptr;
  std::int32_t curStep = 0;
  std::optional<pbproto::EquipAwakeAttr> curAttr;
  std::shared_ptr<const pbproto::EquipInfo> record;
};

class EquipAwakenAttributesDialog : public ui::UIDialog, public hero::IUidAssignDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipAwakenAttributesDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& uid) override;
  void OnTab1Clicked();
  void OnTab2Clicked();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _page = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _tab1 = nullptr;
  platform::GButton* _tab2 = nullptr;
  platform::GList* _list = nullptr;
  UnitEquipAttrTip* _attrTip = nullptr;
  UnitEquipAwakenAttributes* _attr = nullptr;

  std::string equipUID;
  std::shared_ptr<const pbproto::EquipInfo> held;
  EquipWrapInfo wrapInfo;
  std::int32_t curStep = 0, curType = 0;
  std::vector<pbproto::EquipAwakeAttr> equipAwakeAttrs;
  std::vector<std::int32_t> equipSkillList;

 private:
  void RenderProperty(int index, platform::GObject* obj);
};

void RegisterEquipAttributesWidgets();

}  // namespace gear
