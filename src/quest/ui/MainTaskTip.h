// The main screen's bar of the current main quest: its name, progress and first reward. A tap
// claims the quest when it is complete; otherwise, unless the quest's tutorial starts with a
// strong step, it starts the quest's manual tutorial group and jumps to where the quest is done.
// Showing it starts the quest's automatic tutorial group. Hidden while the quest is claimed or
// locked, until the main screen shows it again.
//
//   auto tip = ui::UIObjectWrap<platform::GComponent>::Create<quest::MainTaskTip>(component);
//   tip->Show();       // each time the main screen is shown
//   tip->Update();     // every frame, with the main screen
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace quest {

class MainTaskTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "MainTaskTip"; }
  void Show();
  void Update() override;
  void OnTap();

  platform::GComponent* _item = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _state = nullptr;
  std::int32_t _id = 0;

 private:
  // Starts the quest's tutorial group: the automatic form from Show, the manual one from a tap.
  void StartGuide(bool manual);
};

}  // namespace quest
