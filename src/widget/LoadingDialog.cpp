/*
 * Runs the loading cover's transitions and its delayed close. The end time may arrive before or
 * after the dialog opens: an open dialog fades at once, otherwise the static BattleLoadEndTime
 * holds the time until OnOpen reads it. Closing clears that time, so it cannot end the next
 * loading early.
 */
#include "widget/LoadingDialog.h"

#include <algorithm>
#include <cmath>

#include "data/params/Home.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Transition.h"
#include "ui/UIHelper.h"

namespace widget {

void LoadingDialog::SetBattleEndTime(float endTime) {
  BattleLoadEndTime = 0;
  if (auto dialog = ui::UIHelper::GetDialog<LoadingDialog>()) {
    dialog->FadeOutClose(endTime - platform::Time::CurrentTime()).Forget();
  } else {
    BattleLoadEndTime = endTime;
  }
}

void LoadingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Transition("_in", _in);
  f.Transition("_out", _out);
  f.Transition("_loop", _loop);
  UIDialog::DescribeFields(f);
}

void LoadingDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_in) _in->Play();
  if (BattleLoadEndTime > 0) {
    const float left = BattleLoadEndTime - platform::Time::CurrentTime();
    // With 0.2 seconds left and a minimum of 1, the wait is 1 second; with 3 left it is 3.
    FadeOutClose(std::max(config::ClientParameterTable::LoadingMinFadeOutTime, left)).Forget();
  }
}

void LoadingDialog::OnClose() {
  UIDialog::OnClose();
  BattleLoadEndTime = 0;
}

platform::Task<> LoadingDialog::FadeOutClose(float delayTime) { return RunFadeOut(weak_from_this(), delayTime); }

platform::Task<> LoadingDialog::RunFadeOut(std::weak_ptr<ui::UIDialog> weak, float delayTime) {
  auto self = std::dynamic_pointer_cast<LoadingDialog>(weak.lock());
  if (!self) co_return;
  if (self->state != ui::State::Visible) {
    self->Close();
    co_return;
  }
  if (self->_in) self->_in->Stop();
  if (self->_loop) self->_loop->Stop();
  if (self->_out) self->_out->Play();
  // Drops the strong reference before the wait, so the pending task does not keep the dialog
  // alive. The weak pointer is locked again afterwards.
  self.reset();
  if (delayTime > 0) {
    // Whole milliseconds of scaled engine time.
    const double ms = std::floor(static_cast<double>(delayTime) * 1000.0);
    co_await platform::Delay(ms / 1000.0);
  }
  if (auto dialog = weak.lock()) dialog->Close();
}

}  // namespace widget
