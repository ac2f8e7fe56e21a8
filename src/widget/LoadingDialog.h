// The full-screen cover shown while a battle loads. It plays its own entry, loop and
// exit transitions (the framework plays neither "in" nor "out") and closes itself
// with a fade-out once the battle's loading has ended, never earlier than
// LoadingMinFadeOutTime after it opened when the end time was known before.
//
//   ui::UIHelper::OpenDialog<widget::LoadingDialog>().Forget();     // loading starts
//   widget::LoadingDialog::SetBattleEndTime(platform::Time::CurrentTime());  // loading ended
#pragma once

#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace widget {

class LoadingDialog : public ui::UIDialog {
 public:
  // Engine time (scaled seconds since start) at which the battle's loading ends; 0 when not set.
  static inline float BattleLoadEndTime = 0;

  // With an open dialog the fade-out starts at once with the time left (no minimum);
  // otherwise the time waits for the next opening.
  static void SetBattleEndTime(float endTime);

  bool OverrideAni() const override { return true; }
  void OnOpen() override;
  void OnClose() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LoadingDialog"; }

  // Stops the entry and loop, plays the exit, waits delayTime scaled seconds and closes;
  // a dialog that is not visible closes at once without the exit.
  platform::Task<> FadeOutClose(float delayTime);

  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;
  platform::Transition* _loop = nullptr;

 private:
  static platform::Task<> RunFadeOut(std::weak_ptr<ui::UIDialog> weak, float delayTime);
};

}  // namespace widget
