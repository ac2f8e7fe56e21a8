// The focus of text inputs: the player leaving an input (tapping elsewhere) raises the input's
// focus-out event. The listeners are kept per input until the input's owner forgets them.
//
//   platform::InputFocus::OnFocusOut(*input).Add([&](platform::EventContext&) { ShowText(); });
//   platform::InputFocus::Leave(*input);     // the player taps elsewhere
#pragma once

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIEvent.h"

namespace platform {

class InputFocus {
 public:
  static EventListener& OnFocusOut(const GTextInput& input);
  // The input loses the focus: its focus-out listeners run.
  static void Leave(GTextInput& input);
  // Drops the input's listeners (its screen goes).
  static void Forget(const GTextInput& input);
};

}  // namespace platform
