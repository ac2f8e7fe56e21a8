/*
 * Hands a drop to the first object with drop listeners, going from the touch target up through its
 * parents.
 */
#include "platform/uitk/DragDropManager.h"

#include "platform/uitk/Stage.h"

namespace platform {

bool DropOnTouchTarget(GObject* source, std::any data) {
  GObject* target = Stage::Inst().TouchTarget();
  // Keep the chain alive while the listener runs.
  auto keep = target ? target->weak_from_this().lock() : nullptr;
  for (GObject* o = target; o; o = o->Parent()) {
    if (o->OnDrop().IsEmpty()) continue;
    EventContext drop;
    drop.sender = o;
    drop.initiator = source;
    // Moved at most once, since this pass returns.
    drop.data = std::move(data);
    o->OnDrop().Call(drop);
    return true;
  }
  return false;
}

}  // namespace platform
