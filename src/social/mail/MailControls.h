// What the mail screens do with their controls, each a no-op on a control the component lacks:
// a controller page (when the controller has it), a text, and the one tap action of a control.
//
//   social::mail_controls::Page(_state, mails.empty() ? 1 : 0);
//   social::mail_controls::Tap(_backBtn, [this] { Close(); });
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"

namespace social::mail_controls {

inline void Page(platform::Controller* c, int page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

inline void Text(platform::GTextField* t, std::string text) {
  if (t) t->SetText(std::move(text));
}

// Replaces the control's tap handlers: one tap gives one action.
inline void Tap(platform::GObject* o, std::function<void()> action) {
  if (!o) return;
  o->OnClick().Clear();
  o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace social::mail_controls
