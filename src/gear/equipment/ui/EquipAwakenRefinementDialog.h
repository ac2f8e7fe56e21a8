// The refinement screen of one awakening step of one piece: the step's current awaken
// attributes, the pending roll (when there is one), the roll cost (its first pair shown,
// every pair tested) and the pool tip. Rolls send EquipAwakeRequest with EquipAwakeRefine,
// keeping the pending roll sends EquipAwakeRefineSave; the push shows in its frame.
//
//   auto d = co_await hero::OpenDialogByName("EquipAwakenRefinementDialog");
//   if (auto* r = dynamic_cast<gear::EquipAwakenRefinementDialog*>(d.get())) r->Assign(uid, 2);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gear/equipment/EquipWrapInfo.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class UnitEquipAttrTip;
class UnitEquipAwakenRefineCamp;

class EquipAwakenRefinementDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipAwakenRefinementDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& uid, std::int32_t step);
  void RefreshWashInfo();
  bool CheckCostItemEnough();
  void OnBtnFindClicked();
  void OnBtnWashClicked() { DoWashFunc(); }
  void OnBtnSaveClicked();
  void OnBtnWashContinueClicked() { DoWashFunc(); }
  void DoWashFunc();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _wash = nullptr;
  platform::GTextField* _title1 = nullptr;
  platform::GButton* _btnFind = nullptr;
  platform::GButton* _btnWash = nullptr;
  platform::GButton* _btnSave = nullptr;
  platform::GButton* _btnWashContinue = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  UnitEquipAttrTip* _attrTip = nullptr;
  UnitEquipAwakenRefineCamp* _cur = nullptr;
  UnitEquipAwakenRefineCamp* _next = nullptr;
  platform::GLoader3D* _vfx = nullptr;

  std::string equipUID;
  std::int32_t curStep = 0;
  std::int32_t equipType = 0;
  std::shared_ptr<const pbproto::EquipInfo> held;
  EquipWrapInfo wrapInfo;
  std::optional<pbproto::EquipAwakeAttr> curAttr, washAttr;
};

}  // namespace gear
