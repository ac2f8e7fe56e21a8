// Drag and drop of a hero cell on the contract formation screen: one global manager whose agent
// is a hero cell (the "Unit_Role" component of the "Common" package) in the UI root, shown with
// the dragged hero, following the touch; the drag's end delivers "onDrop" (the source data,
// the source as initiator) to the first object under the touch that listens for it, and
// raises OnDragEnd of the manager for the source's owner. The hero is shown on the agent
// through `showInfo`, filled at start-up by the hero cells' library.
//
//   ui::ArtifContItemDragDropManager::inst().StartDrag(cell, std::any(heroWrap), std::any(slotNo), touchId);
//   target->OnDrop().Add([](platform::EventContext& ctx) { Drop(std::any_cast<int>(ctx.data)); });
#pragma once

#include <any>
#include <functional>
#include <memory>

#include "platform/uitk/GBasicControls.h"

namespace ui {

class ArtifContItemDragDropManager {
 public:
  // Shows the dragged hero (a hero::HeroWrapInfo) on the agent cell.
  static std::function<void(platform::GObject& agent, const std::any& info)> showInfo;

  static ArtifContItemDragDropManager& inst();
  ArtifContItemDragDropManager(const ArtifContItemDragDropManager&) = delete;
  ArtifContItemDragDropManager& operator=(const ArtifContItemDragDropManager&) = delete;

  // Nothing while a drag runs.
  void StartDrag(platform::GObject* source, const std::any& info, std::any sourceData, int touchPointID);
  // Ends a running drag without delivering the drop.
  void Cancel();
  platform::GObject* dragAgent() const { return _agent.get(); }
  bool dragging() const { return _agent && _agent->Parent() != nullptr; }
  // Raised after every drag end (dropped or not), for the source's owner.
  platform::EventListener& OnDragEnd() { return onDragEnd_; }

 private:
  ArtifContItemDragDropManager() = default;
  void EnsureAgent();
  void OnAgentDragEnd();

  std::shared_ptr<platform::GObject> _agent;
  std::any _sourceData;
  std::weak_ptr<platform::GObject> _source;
  platform::EventListener onDragEnd_;
};

}  // namespace ui
