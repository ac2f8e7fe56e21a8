#include "platform/uitk/Stage.h"

namespace platform {

Stage::Stage() : root_(std::make_shared<GComponent>("GRoot")) { root_->SetSize(width_, height_); }

Stage& Stage::Inst() {
  // Never destroyed: screens that the process keeps to its end (the dialog manager's open
  // dialogs, a popup still listening to touches) are let go after the statics, and leaving
  // the stage then must still find it.
  static Stage* const stage = new Stage();
  return *stage;
}

void Stage::Reset() {
  root_->Dispose();
  root_ = std::make_shared<GComponent>("GRoot");
  ResetSize();
  clickSound_.reset();
  soundVolume_ = 1;
  clickSoundsPlayed_ = 0;
  touchable_ = true;
  touches_.clear();
  touchTarget_.reset();
  focus_ = nullptr;
  onTouchBegin_.Clear();
  onTouchMove_.Clear();
  onTouchEnd_.Clear();
}

void Stage::Touch(const std::shared_ptr<GObject>& target) {
  if (!touchable_) return;
  touchTarget_ = target;
  SetFocus(target.get());
  EventContext ctx;
  ctx.initiator = target.get();
  ctx.data = 0;
  onTouchBegin_.Call(ctx);
}

void Stage::TouchMove(float x, float y) {
  if (!touchable_) return;
  SetTouchPosition(0, x, y);
  EventContext ctx;
  ctx.data = 0;
  onTouchMove_.Call(ctx);
}

void Stage::TouchEnd(float x, float y) {
  if (!touchable_) return;
  SetTouchPosition(0, x, y);
  EventContext ctx;
  ctx.data = 0;
  onTouchEnd_.Call(ctx);
}

GObject* Stage::TouchTarget() const {
  auto target = touchTarget_.lock();
  return target && !target->IsDisposed() ? target.get() : nullptr;
}

GObject* Stage::Focus() const { return focus_ && !focus_->IsDisposed() ? focus_ : nullptr; }

void Stage::SetFocus(GObject* target) {
  GObject* next = target;
  while (next && (!next->focusable_ || next->IsDisposed())) next = next->Parent();
  GObject* previous = Focus();
  focus_ = next;
  if (previous == next) return;
  // A listener may close the screen either object stands on: both are held while the events run
  // (an object no shared pointer holds stays alive by its owner).
  std::shared_ptr<GObject> keepPrevious = previous ? previous->weak_from_this().lock() : nullptr;
  std::shared_ptr<GObject> keepNext = next ? next->weak_from_this().lock() : nullptr;
  if (previous) {
    EventContext ctx;
    ctx.sender = ctx.initiator = previous;
    previous->onFocusOut_.Call(ctx);
  }
  // A focus-out listener may have moved the focus on, or disposed the new holder.
  if (next && focus_ == next && !next->IsDisposed()) {
    EventContext ctx;
    ctx.sender = ctx.initiator = next;
    next->onFocusIn_.Call(ctx);
  }
}

namespace detail_Stage {
// The full-screen objects under `com` take the stage's new size. Indexes, not pointers into the
// child list: a resize only changes sizes, but the walk keeps to what is there at each step.
void ResizeFullScreen(GComponent& com, float width, float height) {
  for (int i = 0; i < com.NumChildren(); ++i) {
    GObject* child = com.GetChildAt(i);
    if (!child || child->IsDisposed()) continue;
    if (child->FullScreen()) child->SetSize(width, height);
    if (GComponent* inner = child->AsCom()) ResizeFullScreen(*inner, width, height);
  }
}
}  // namespace detail_Stage

void Stage::SetSize(float width, float height) {
  width_ = width;
  height_ = height;
  root_->SetSize(width, height);
  detail_Stage::ResizeFullScreen(*root_, width, height);
}

void Stage::PlayClickSound() {
  if (clickSound_ && soundVolume_ > 0) ++clickSoundsPlayed_;
}

}  // namespace platform
