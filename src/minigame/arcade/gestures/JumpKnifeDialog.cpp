/*
 * Steps through two animations with a tap counter, and wins through the completion callback of the
 * second. Binding comes first, because the transitions are looked up on the bound widget. The
 * touch handler sits on the shared stage rather than on the dialog, so Close, OnClose and the
 * destructor all go through the same removal, which may run repeatedly.
 */
#include "minigame/arcade/gestures/JumpKnifeDialog.h"

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "ui/UIControlBinding.h"

namespace minigame::gestures {

// The screen-wide handler never outlives the dialog, however it ends.
JumpKnifeDialog::~JumpKnifeDialog() { RemoveStageTap(); }

platform::Task<bool> JumpKnifeDialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void JumpKnifeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void JumpKnifeDialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) {
    ui::UIControlBinding::BindFields(this, _widget);
    _t0 = _widget->GetTransition("t0");
    _t1 = _widget->GetTransition("t1");
  }
  // A second call must not add another handler, or one touch would count as two taps.
  if (!stageTap_) stageTap_ = platform::Stage::Inst().OnTouchBegin().Add([this](platform::EventContext&) { Tap(); });
}

void JumpKnifeDialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  Count = 0;
}

void JumpKnifeDialog::Tap() {
  if (IsClosed()) return;
  // Both checks read the count before it rises, so one tap starts at most one animation.
  if (Count == 0 && _t0) _t0->Play();
  if (Count == 1 && _t1) {
    // The animation may end after the dialog has closed: then it decides nothing.
    const platform::CancellationToken scope = Scope();
    _t1->Play([this, scope] {
      if (!scope.IsCancellationRequested()) Finish(true, ResultDelay::None());
    });
  }
  ++Count;
}

void JumpKnifeDialog::RemoveStageTap() {
  if (stageTap_) platform::Stage::Inst().OnTouchBegin().Remove(stageTap_);
  // Zero means no handler, which turns further calls into no-ops.
  stageTap_ = 0;
}

void JumpKnifeDialog::Close() {
  ArcadeGameDialog::Close();
  RemoveStageTap();
}

void JumpKnifeDialog::OnClose() {
  ArcadeGameDialog::OnClose();
  RemoveStageTap();
}

}  // namespace minigame::gestures
