// Two small steps every gear screen takes: picking a controller page only when the controller
// exists and has it, and running an action on each tap of a control (nothing without one).
//
//   gear::SelectGearPage(card->_redDot, 2);
//   gear::OnGearTap(_btnBack, [this] { Close(); });
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GObject.h"

namespace gear {

inline void SelectGearPage(platform::Controller* c, int page) { platform::uitk::SelectPage(c, page); }

inline void OnGearTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](auto&) { action(); });
}

// The same for the control of a sub-widget wrapper (a red-dot button, ...).
template <class Wrap>
void OnGearTap(const std::shared_ptr<Wrap>& wrap, std::function<void()> action) {
  if (wrap) OnGearTap(wrap->Content(), std::move(action));
}

}  // namespace gear
