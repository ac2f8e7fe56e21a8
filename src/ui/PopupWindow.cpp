/*
 * The stage listener and _hasEvent change together: Update adds the listener on the first visible
 * step, and RemoveEvent takes it off again. OnClickedBG runs from that listener, judges the
 * stage's touch target and disarms through the same RemoveEvent that Close and Dispose use.
 */
#include "ui/PopupWindow.h"

#include <utility>

#include "platform/engine/Time.h"
#include "platform/uitk/Stage.h"

namespace ui {

PopupWindow::~PopupWindow() {
  // A popup destroyed without disposal leaves no listener behind.
  if (_hasEvent) platform::Stage::Inst().OnTouchBegin().Remove(listenerId_);
}

void PopupWindow::Update() {
  const bool visible = Visible() && !IsDisposed();
  if (visible && !_hasEvent) {
    // The destructor and every disarming remove the listener, so it never outlives the popup.
    listenerId_ = platform::Stage::Inst().OnTouchBegin().Add([this](platform::EventContext&) { OnClickedBG(); });
    _hasEvent = true;
    _frameCount = platform::Time::FrameCount();
  } else if (!visible && _hasEvent) {
    RemoveEvent();
  }
}

void PopupWindow::OnClickedBG() {
  // With arming recorded in frame 120, touches in frame 120 are ignored and those from 121 on
  // count.
  if (platform::Time::FrameCount() == _frameCount) return;
  platform::GObject* target = platform::Stage::Inst().TouchTarget();
  // A touch on nothing, or on an object without a parent, counts as outside.
  if (target && target->Parent() && (target == this || IsInContainer(target))) return;
  SetVisible(false);
  OnHide();
  RemoveEvent();
}

bool PopupWindow::IsInContainer(platform::GObject* gObject) const {
  platform::GObject* level = gObject;
  for (int i = 0; i < 4 && level; ++i, level = level->Parent()) {
    if (IsAncestorOf(level)) return true;
  }
  return false;
}

void PopupWindow::RemoveEvent() {
  if (_hasEvent) platform::Stage::Inst().OnTouchBegin().Remove(listenerId_);
  listenerId_ = 0;
  _hasEvent = false;
  if (_removeEvent) {
    // Moved out and cleared before the call, so an action that calls RemoveEvent again does not
    // run twice, and a callback it sets is kept.
    std::function<void()> action = std::move(_removeEvent);
    _removeEvent = nullptr;
    action();
  }
}

void PopupWindow::Close() {
  SetVisible(false);
  RemoveEvent();
}

void PopupWindow::Dispose() {
  if (IsDisposed()) return;
  GComponent::Dispose();
  RemoveEvent();
}

}  // namespace ui
