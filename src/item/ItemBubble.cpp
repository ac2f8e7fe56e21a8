/*
 * Shows a bubble and closes it on an outside touch. SetOpen only makes it visible and notes the
 * frame; the next Update adds the stage listener, and OnStageTouch hides the bubble and removes
 * the listener. _hasEvent tells whether a listener is held, so there is at most one.
 */
#include "item/ItemBubble.h"

#include "platform/engine/Time.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"

namespace item {

void ItemBubble::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ItemBubble>(); });
}

ItemBubble::~ItemBubble() {
  // A bubble destroyed without disposal leaves no listener behind.
  if (_hasEvent) platform::Stage::Inst().OnTouchBegin().Remove(listenerId_);
}

void ItemBubble::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
}

void ItemBubble::SetOpen(float x, float y) {
  SetXY(x, y);
  SetVisible(true);
  _frameCount = platform::Time::FrameCount();
}

void ItemBubble::Assign(const std::string& name, const std::string& desc) {
  if (_name) _name->SetText(name);
  if (_desc) _desc->SetText(desc);
}

void ItemBubble::Update() {
  // A disposed bubble counts as hidden, so Update cannot add the listener again.
  const bool visible = Visible() && !IsDisposed();
  if (visible && !_hasEvent) {
    // The listener captures a raw this, so it has to be removed before the bubble goes away.
    listenerId_ = platform::Stage::Inst().OnTouchBegin().Add([this](platform::EventContext&) { OnStageTouch(); });
    _hasEvent = true;
  } else if (!visible && _hasEvent) {
    RemoveEvent();
  }
}

void ItemBubble::OnStageTouch() {
  // The tap that opened the bubble lands in its opening frame.
  if (platform::Time::FrameCount() == _frameCount) return;
  platform::GObject* target = platform::Stage::Inst().TouchTarget();
  // Touches on the bubble or its children keep it open; a touch with no target closes it.
  if (target && (target == this || IsAncestorOf(target))) return;
  SetVisible(false);
  RemoveEvent();
}

void ItemBubble::RemoveEvent() {
  if (_hasEvent) platform::Stage::Inst().OnTouchBegin().Remove(listenerId_);
  listenerId_ = 0;
  _hasEvent = false;
}

void ItemBubble::Dispose() {
  RemoveEvent();
  GComponent::Dispose();
}

}  // namespace item
