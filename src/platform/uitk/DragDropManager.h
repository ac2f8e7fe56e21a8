// Drag and drop: a screen drags an agent object itself (a hero cell, a model)
// and, when the drag ends, drops what it carries on the object under the
// finger: "onDrop" is raised once, on the nearest object that listens among
// the stage's touch target and its parents.
//
//   slot->OnDrop().Add([](platform::EventContext& ctx) { Move(std::any_cast<int>(ctx.data)); });
//   agent->OnDragEnd().Add([&](platform::EventContext&) { platform::DropOnTouchTarget(cell, std::any(itemId)); });
#pragma once

#include <any>

#include "platform/uitk/GObject.h"

namespace platform {

// A drag of an agent object that the screen moves itself ends: raises "onDrop" once, on the
// nearest object that listens for it among the stage's touch target and its parents, with
// `source` as the initiator and `data`; false when none listens.
bool DropOnTouchTarget(GObject* source, std::any data);

}  // namespace platform
