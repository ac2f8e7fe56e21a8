/*
 * Drags a skeleton inside a parent chosen by the caller and drops a payload on whatever lies under
 * the touch at the end. StartDragSpine refreshes the payload, source and end callback for each
 * drag, but builds the agent and its handlers once. OnDragEnd detaches the agent, calls the end
 * callback and then delivers the drop, while Cancel detaches it and delivers nothing. Both do
 * nothing when the agent has no parent.
 */
#include "ui/DragDropSpineManager.h"

#include <limits>
#include <utility>

#include "platform/uitk/DragDropManager.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/Stage.h"
#include "ui/UIHelper.h"

namespace ui {

DragDropSpineManager::~DragDropSpineManager() {
  // The agent's drag-end handler captures this manager, so the agent is disposed along with it.
  if (_spine) _spine->Dispose();
}

void DragDropSpineManager::StartDragSpine(platform::GComponent* parent, platform::GObject* source, const std::string& spineRes,
                                          std::any sourceData, Callback moveing, Callback moveEnd, int touchPointID) {
  if (!parent || parent->IsDisposed()) return;
  _parent = parent->weak_from_this();
  _source = source ? source->weak_from_this() : std::weak_ptr<platform::GObject>();
  _sourceData = std::move(sourceData);
  _moveing = std::move(moveing);
  _moveEnd = std::move(moveEnd);
  if (!_spine) {
    _spine = std::make_shared<platform::GLoader3D>("DragDropAgent");
    _spine->SetTouchable(false);
    _spine->SetDraggable(true);
    _spine->SetSize(0, 0);
    _spine->SetPivot(0.5f, 0.5f, true);
    _spine->SetSortingOrder(std::numeric_limits<int>::max());
    _spine->OnDragEnd().Add([this](platform::EventContext& ctx) { OnDragEnd(ctx); });
    // The move callback of the first drag stays the agent's.
    _spine->OnDragMove().Add([move = _moveing](platform::EventContext& ctx) {
      if (move) move(ctx);
    });
  }
  // The load is not awaited: the drag begins at once and the skeleton appears when it is ready.
  UIHelper::LoadSpineModel(_spine.get(), spineRes, 0).Forget();
  const auto [sx, sy] = platform::Stage::Inst().TouchPosition(touchPointID);
  // The agent is positioned in its parent's coordinates: with the parent at (100, 50), a touch at
  // (130, 80) becomes (30, 30).
  const platform::Vector2 at = platform::GlobalToLocal(*parent, {sx, sy});
  parent->AddChild(_spine);
  _spine->SetXY(at.x, at.y);
  _spine->StartDrag(touchPointID);
}

void DragDropSpineManager::OnDragEnd(platform::EventContext& context) {
  if (!_spine || !_spine->Parent()) return;
  _spine->RemoveFromParent();
  // Runs for every uncancelled end, even over no target, and before the drop handler.
  if (_moveEnd) _moveEnd(context);
  std::any data = std::move(_sourceData);
  _sourceData.reset();
  std::shared_ptr<platform::GObject> source = _source.lock();
  _source.reset();
  platform::DropOnTouchTarget(source.get(), std::move(data));
}

void DragDropSpineManager::Cancel() {
  if (!_spine || !_spine->Parent()) return;
  _spine->StopDrag();
  _spine->RemoveFromParent();
  _sourceData.reset();
  _source.reset();
}

}  // namespace ui
