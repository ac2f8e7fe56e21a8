// A component whose content scrolls: the package object type "scroll". Its scroll pane keeps the
// horizontal scroll position and whether the player is dragging it; every change of the
// position raises OnScroll. Headless: an animated scroll lands at once and is only recorded.
//
//   auto* board = dynamic_cast<platform::GScrollComponent*>(root->GetChild("dragGrid"));
//   board->GetScrollPane()->SetPosX(320, false);
#pragma once

#include "platform/uitk/GObject.h"

namespace platform {

class ScrollPane {
 public:
  explicit ScrollPane(GComponent* owner) : owner_(owner) {}
  // The component that scrolls (its width is the view's width).
  GComponent* Owner() const { return owner_; }
  float PosX() const { return posX_; }
  // Moves the view; a changed position raises OnScroll.
  void SetPosX(float x, bool ani);
  bool LastScrollAnimated() const { return lastAnimated_; }
  // The player's finger holds the view.
  bool IsDragged() const { return dragged_; }
  void SetDragged(bool dragged) { dragged_ = dragged; }
  EventListener& OnScroll() { return onScroll_; }

 private:
  GComponent* owner_;
  float posX_ = 0;
  bool lastAnimated_ = false;
  bool dragged_ = false;
  EventListener onScroll_;
};

class GScrollComponent : public GComponent {
 public:
  GScrollComponent() : pane_(this) {}
  ScrollPane* GetScrollPane() { return &pane_; }
  const char* TypeName() const override { return "GScrollComponent"; }

 private:
  ScrollPane pane_;
};

}  // namespace platform
