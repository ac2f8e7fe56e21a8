// The tap-outside popup base, kept under its widget name for the screens above the widgets; it
// lives in ui so that the item screens below the widgets can use it too.
//
//   class PowerPopup : public widget::PopupWindow { void OnHide() override { ... } };
#pragma once

#include "ui/PopupWindow.h"

namespace widget {

using PopupWindow = ui::PopupWindow;

}  // namespace widget
