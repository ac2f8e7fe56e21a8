/*
 * Keeps focus-out listeners in one process-wide map keyed by the input's address; an entry left
 * behind would pass to a later input at that address.
 */
#include "platform/uitk/InputFocus.h"

#include <map>

namespace platform {

namespace detail_InputFocus {

std::map<const GTextInput*, EventListener>& Listeners() {
  static std::map<const GTextInput*, EventListener> listeners;
  return listeners;
}

}  // namespace detail_InputFocus

// Asking creates an empty entry; the reference stays valid until Forget erases it.
EventListener& InputFocus::OnFocusOut(const GTextInput& input) { return detail_InputFocus::Listeners()[&input]; }

void InputFocus::Leave(GTextInput& input) {
  auto& listeners = detail_InputFocus::Listeners();
  auto it = listeners.find(&input);
  if (it == listeners.end()) return;
  EventContext ctx;
  ctx.sender = ctx.initiator = &input;
  // A listener may forget the input: run a copy.
  EventListener copy = it->second;
  copy.Call(ctx);
}

void InputFocus::Forget(const GTextInput& input) { detail_InputFocus::Listeners().erase(&input); }

}  // namespace platform
