// The awakening success screen: the piece before and after a step change (the second cell's
// step mark is the new step), the attributes of the new position with their old and new
// values, and the first two awaken attributes the piece now has at the new step. The
// awakening screen opens it with the piece as it was; closing it plays that screen's burst.
//
//   hero::OpenDialogAs<gear::IEquipAwakenSuccessView>("EquipAwakenSuccessDialog", [&](auto& d) { d.Assign(before); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace gear {

class UnitEquip;

class EquipAwakenSuccessDialog : public ui::UIDialog, public IEquipAwakenSuccessView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipAwakenSuccessDialog"; }
  void InitComponent() override;
  void OnClickMask() override { DoClose(); }

  void Assign(std::shared_ptr<const pbproto::EquipInfo> before) override;
  void DoClose();

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _skillText1 = nullptr;
  platform::GTextField* _skillText2 = nullptr;
  UnitEquip* _cur = nullptr;
  UnitEquip* _next = nullptr;
  platform::Controller* _haveSkill = nullptr;

  std::shared_ptr<const pbproto::EquipInfo> before;
  EquipWrapInfo wrapInfo;
  std::string equipUID;
  std::int32_t curStep = 0, curLevel = 0, curType = 0, nextStep = 0;
  bool isMaxStage = false;
  std::vector<player::AttrCell> curAttrCells;
  std::vector<std::int32_t> curBaseAttrNamesList, curAllAttrNamesList;

 private:
  void RefreshEquipAttrList();
  void RefreshEquipItemShow();
  void RefreshEquipAddPropShow();
};

}  // namespace gear
