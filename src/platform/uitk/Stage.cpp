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
  width_ = 1334;
  height_ = 750;
  root_->SetSize(width_, height_);
  clickSound_.reset();
  soundVolume_ = 1;
  clickSoundsPlayed_ = 0;
  touchable_ = true;
  touches_.clear();
  touchTarget_.reset();
  onTouchBegin_.Clear();
  onTouchMove_.Clear();
  onTouchEnd_.Clear();
}

void Stage::Touch(const std::shared_ptr<GObject>& target) {
  if (!touchable_) return;
  touchTarget_ = target;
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

void Stage::SetSize(float width, float height) {
  width_ = width;
  height_ = height;
  root_->SetSize(width, height);
}

void Stage::PlayClickSound() {
  if (clickSound_ && soundVolume_ > 0) ++clickSoundsPlayed_;
}

}  // namespace platform
