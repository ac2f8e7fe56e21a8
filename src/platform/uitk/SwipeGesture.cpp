#include "platform/uitk/SwipeGesture.h"

#include <any>

#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"

namespace platform {

namespace {

// The touch id an object's touch event carries (0 when it carries none).
int TouchIdOf(const EventContext& ctx) {
  const int* id = std::any_cast<int>(&ctx.data);
  return id ? *id : 0;
}

}  // namespace

SwipeGesture::SwipeGesture(GObject* host) : host_(host) {
  if (!host_) return;
  alive_ = host_->weak_from_this();
  owned_ = !alive_.expired();
  beginId_ = host_->OnTouchBegin().Add([this](EventContext& ctx) { Begin(ctx); });
  moveId_ = host_->OnTouchMove().Add([this](EventContext& ctx) { Move(ctx); });
  endId_ = host_->OnTouchEnd().Add([this](EventContext& ctx) { End(ctx); });
}

SwipeGesture::~SwipeGesture() {
  // A host owned by a shared pointer may have gone first, its listeners with it; one never
  // owned so is taken to outlive its gesture.
  if (!host_ || (owned_ && alive_.expired())) return;
  host_->OnTouchBegin().Remove(beginId_);
  host_->OnTouchMove().Remove(moveId_);
  host_->OnTouchEnd().Remove(endId_);
}

Vector2 SwipeGesture::PositionOf(int touchId) const {
  const auto [x, y] = Stage::Inst().TouchPosition(touchId);
  return {x, y};
}

void SwipeGesture::Begin(EventContext& ctx) {
  if (host_->Grayed()) return;
  touchId_ = TouchIdOf(ctx);
  start_ = PositionOf(touchId_);
  delta_ = {0, 0};
  Raise(onBegin_);
}

void SwipeGesture::Move(EventContext& ctx) {
  if (touchId_ < 0 || TouchIdOf(ctx) != touchId_) return;
  const Vector2 at = PositionOf(touchId_);
  delta_ = {at.x - start_.x, at.y - start_.y};
  Raise(onMove_);
}

void SwipeGesture::End(EventContext& ctx) {
  if (touchId_ < 0 || TouchIdOf(ctx) != touchId_) return;
  const Vector2 at = PositionOf(touchId_);
  delta_ = {at.x - start_.x, at.y - start_.y};
  touchId_ = -1;
  Raise(onEnd_);
}

void SwipeGesture::Raise(EventListener& event) {
  EventContext ctx;
  ctx.sender = host_;
  ctx.initiator = host_;
  ctx.data = this;
  event.Call(ctx);
}

}  // namespace platform
