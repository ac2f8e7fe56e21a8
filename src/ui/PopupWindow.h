// The base of in-screen popups: a panel that a screen shows on top of itself and that
// hides itself when the player taps anywhere outside it. It arms (listens to the
// stage's touches) in the first per-frame step in which it is visible and ignores the
// touch of that frame, the one that opened it; it disarms when an outside tap hides
// it, when it is closed, found hidden or disposed, and each disarming runs the remove
// callback once.
//
//   class PowerPopup : public ui::PopupWindow { void OnHide() override { ... } };
//   popup->SetVisible(true);                 // the owner's per-frame step arms it
//   popup->SetRemoveEvent([] { ... });       // run once when it stops listening
#pragma once

#include <functional>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace ui {

class PopupWindow : public platform::GComponent, public ui::IUIUpdate {
 public:
  using GComponent::GComponent;
  ~PopupWindow() override;

  // The per-frame step (in place of the toolkit's own): arms a visible popup, disarms a hidden one.
  void Update() override;
  // The stage tap handler.
  void OnClickedBG();
  // True when the popup contains the object, its parent, its parent's parent or that one's parent.
  bool IsInContainer(platform::GObject* gObject) const;
  // Stops listening: the stage listener goes, then the remove callback runs once and is cleared.
  void RemoveEvent();
  // Replaces the callback run when the popup stops listening.
  void SetRemoveEvent(std::function<void()> action) { _removeEvent = std::move(action); }
  // Hides the popup and stops listening.
  void Close();
  void Dispose() override;
  // Run after an outside tap has hidden the popup.
  virtual void OnHide() {}

  const char* TypeName() const override { return "PopupWindow"; }

  bool _hasEvent = false;
  int _frameCount = 0;
  std::function<void()> _removeEvent;

 private:
  int listenerId_ = 0;
};

}  // namespace ui
