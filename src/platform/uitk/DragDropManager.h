// Drag and drop: a drag carries a value from a source; dropping it on an
// object raises "onDrop" there and then on each parent in turn (bubbling),
// until a listener stops the propagation. Nothing happens while the stage
// input is off or no drag is running.
//
//   platform::DragDropManager::Inst().StartDrag(cell, std::any(itemId));
//   bag->OnDrop().Add([](platform::EventContext& ctx) { Move(std::any_cast<int>(ctx.data)); ctx.StopPropagation(); });
//   platform::DragDropManager::Inst().DropOn(slot);    // slot, then its parents
#pragma once

#include <any>

#include "platform/uitk/GObject.h"

namespace platform {

class DragDropManager {
 public:
  static DragDropManager& Inst();
  void StartDrag(GObject* source, std::any data);
  void Cancel();
  bool Dragging() const { return dragging_; }
  GObject* Source() const { return source_; }
  // Ends the drag on the target; true when some listener heard it.
  bool DropOn(GObject* target);

 private:
  GObject* source_ = nullptr;
  std::any data_;
  bool dragging_ = false;
};

// A drag of an agent object that the screen moves itself ends: raises "onDrop" once, on the
// nearest object that listens for it among the stage's touch target and its parents, with
// `source` as the initiator and `data`; false when none listens.
bool DropOnTouchTarget(GObject* source, std::any data);

}  // namespace platform
