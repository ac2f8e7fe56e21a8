// The node-path adventure's feature button: the feature button's look plus the state of the
// stage's boss on its time controller (page 0 in battle, 1 with the countdown to the stage's
// end, 2 dead, 3 outside the daily play window).
//
//   activity::SaveAQiuSysFuncButton::Register(activity::SaveAQiuSysFuncButton::kUrl);
//   button->Assign(handler);   // Refresh draws the boss state; Update follows it each frame
#pragma once

#include <memory>
#include <string>

#include "widget/SysFuncButton.h"
#include "widget/TimeFields.h"

namespace activity {

class SaveAQiuSysFuncButton : public widget::SysFuncButton {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Btn_SaveAQiu";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "SaveAQiuSysFuncButton"; }

  void Refresh() override;
  void RefreshState();
  void UpdateFromHandler() override;

  platform::Controller* timeController = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
};

}  // namespace activity
