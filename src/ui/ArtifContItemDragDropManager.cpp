/*
 * Runs one hero-cell drag at a time for the whole UI, with a lazily made agent that is reused
 * until it is disposed. StartDrag stores the payload, places the agent in the UI root at the touch
 * and starts its drag. From there either the agent's drag end leads to OnAgentDragEnd, which drops
 * the payload and then tells listeners, or Cancel discards it. Whether the agent has a parent is
 * the only record of a running drag, so each path takes it out of the root.
 */
#include "ui/ArtifContItemDragDropManager.h"

#include <limits>

#include "platform/uitk/DragDropManager.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace ui {

std::function<void(platform::GObject& agent, const std::any& info)> ArtifContItemDragDropManager::showInfo;

ArtifContItemDragDropManager& ArtifContItemDragDropManager::inst() {
  static ArtifContItemDragDropManager manager;
  return manager;
}

void ArtifContItemDragDropManager::EnsureAgent() {
  if (_agent && !_agent->IsDisposed()) return;
  _agent = platform::UIPackage::CreateObject("Common", "Unit_Role");
  // Without the package the drag still runs with a bare agent, so the drop is delivered.
  if (!_agent) _agent = std::make_shared<platform::GComponent>();
  _agent->SetName("DragDropAgent");
  _agent->SetTouchable(false);
  _agent->SetDraggable(true);
  _agent->SetSize(100, 100);
  _agent->SetPivot(0.5f, 0.5f, true);
  _agent->SetSortingOrder(std::numeric_limits<int>::max());
}

void ArtifContItemDragDropManager::StartDrag(platform::GObject* source, const std::any& info, std::any sourceData,
                                             int touchPointID) {
  if (dragging()) return;
  EnsureAgent();
  // Held weakly, so a source cell destroyed during the drag yields a null initiator instead of a
  // dangling pointer.
  _source = source ? source->weak_from_this() : std::weak_ptr<platform::GObject>();
  _sourceData = std::move(sourceData);
  if (showInfo) showInfo(*_agent, info);
  platform::GComponent& root = platform::Stage::Inst().Root();
  const auto [x, y] = platform::Stage::Inst().TouchPosition(touchPointID);
  root.AddChild(_agent);
  _agent->SetXY(x, y);
  // The agent outlives a drag, so without clearing, each new drag would add one more handler.
  _agent->OnDragEnd().Clear();
  _agent->OnDragEnd().Add([this](platform::EventContext&) { OnAgentDragEnd(); });
  _agent->StartDrag(touchPointID);
}

void ArtifContItemDragDropManager::OnAgentDragEnd() {
  // After Cancel the agent has no parent, so a late drag end stops here.
  if (!dragging()) return;
  _agent->RemoveFromParent();
  // State is emptied before the drop, since a drop handler may already start the next drag, whose
  // data must not be wiped.
  std::any data = std::move(_sourceData);
  _sourceData.reset();
  std::shared_ptr<platform::GObject> source = _source.lock();
  _source.reset();
  platform::DropOnTouchTarget(source.get(), std::move(data));
  platform::EventContext end;
  end.sender = source.get();
  onDragEnd_.Call(end);
}

void ArtifContItemDragDropManager::Cancel() {
  if (!dragging()) return;
  _agent->StopDrag();
  _agent->RemoveFromParent();
  _sourceData.reset();
  _source.reset();
}

}  // namespace ui
