// The claim button of the diamond rebate and recharge screens: a state page and a red dot.
//
//   activity::RechargeButtonItem& claim = ...;  // bound from the screen's resource
//   claim.SetBtnState(1);
//   claim.SetRedDot(activity::DiamondReturnHelper::CheckDiamondReturnRedDot(seasonId));
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace activity {

class RechargeButtonItem : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RechargeButtonItem"; }
  // Page s of the state controller; nothing below 0 or for a page it lacks.
  void SetBtnState(std::int32_t btnState);
  void SetRedDot(bool isShow);

  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
};

}  // namespace activity
