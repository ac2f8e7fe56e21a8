#include "platform/uitk/DragDropManager.h"

#include "platform/uitk/Stage.h"

namespace platform {

DragDropManager& DragDropManager::Inst() {
  static DragDropManager manager;
  return manager;
}

void DragDropManager::StartDrag(GObject* source, std::any data) {
  source_ = source;
  data_ = std::move(data);
  dragging_ = true;
}

void DragDropManager::Cancel() {
  source_ = nullptr;
  data_.reset();
  dragging_ = false;
}

bool DragDropManager::DropOn(GObject* target) {
  if (!dragging_ || !target || !Stage::Inst().Touchable()) {
    Cancel();
    return false;
  }
  EventContext ctx;
  ctx.initiator = target;
  ctx.data = std::move(data_);
  Cancel();
  bool heard = false;
  // Keep the chain alive while listeners run.
  auto keep = target->weak_from_this().lock();
  for (GObject* o = target; o && !ctx.propagationStopped; o = o->Parent()) {
    if (o->OnDrop().IsEmpty()) continue;
    ctx.sender = o;
    o->OnDrop().Call(ctx);
    heard = true;
  }
  return heard;
}

bool DropOnTouchTarget(GObject* source, std::any data) {
  GObject* target = Stage::Inst().TouchTarget();
  // Keep the chain alive while the listener runs.
  auto keep = target ? target->weak_from_this().lock() : nullptr;
  for (GObject* o = target; o; o = o->Parent()) {
    if (o->OnDrop().IsEmpty()) continue;
    EventContext drop;
    drop.sender = o;
    drop.initiator = source;
    drop.data = std::move(data);
    o->OnDrop().Call(drop);
    return true;
  }
  return false;
}

}  // namespace platform
