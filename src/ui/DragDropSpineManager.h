// Drag and drop whose drag agent is a skeletal animation: the screen that uses
// it owns one manager; a drag shows the skeleton under the touch inside the
// given parent, and its end delivers "onDrop" (the source data, the source as
// initiator) to the first object under the touch that listens for it.
//
//   ui::DragDropSpineManager drag;
//   drag.StartDragSpine(panel, heroCell, "sp:hero01", std::any(heroUid), onMove, onEnd, touchId);
//   slot->OnDrop().Add([](platform::EventContext& ctx) { Place(std::any_cast<std::string>(ctx.data)); });
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"

namespace ui {

class DragDropSpineManager {
 public:
  using Callback = std::function<void(platform::EventContext&)>;

  DragDropSpineManager() = default;
  ~DragDropSpineManager();
  DragDropSpineManager(const DragDropSpineManager&) = delete;
  DragDropSpineManager& operator=(const DragDropSpineManager&) = delete;

  // The agent is made once, with the parent and `moveing` of the first call.
  void StartDragSpine(platform::GComponent* parent, platform::GObject* source, const std::string& spineRes, std::any sourceData,
                      Callback moveing, Callback moveEnd, int touchPointID);
  // Ends a running drag without delivering the drop.
  void Cancel();
  // The agent, or null before the first drag.
  platform::GLoader3D* dragAgent() const { return _spine.get(); }

 private:
  void OnDragEnd(platform::EventContext& context);

  std::shared_ptr<platform::GLoader3D> _spine;
  std::any _sourceData;
  std::weak_ptr<platform::GObject> _source;
  std::weak_ptr<platform::GObject> _parent;
  Callback _moveing;
  Callback _moveEnd;
};

}  // namespace ui
