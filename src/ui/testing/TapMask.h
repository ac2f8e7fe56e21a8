// Tests: a tap on the dialog stack's shared mask, as the player's finger reaches
// it (the shown mask's own click), so a dialog's OnClickMask runs only when the
// mask really lies under it.
//
//   EXPECT_TRUE(ui::testkit::TapMask());   // the popup under test closes
#pragma once

#include <memory>

#include "ui/UIDialogManager.h"
#include "ui/UIMaskDialogs.h"

namespace ui::testkit {

// Fires the click of the modal mask, or else of the transparent mask, whichever
// is shown. False when neither is shown or takes the tap (a hidden or locked mask).
inline bool TapMask() {
  auto& stack = UIDialogManager::Instance().GetUIStack();
  for (const auto& mask : {stack.MaskDialog(), stack.TransparentMask()}) {
    if (!mask || mask->state != State::Visible || !mask->Content) continue;
    if (mask->Content->FireClick()) return true;
  }
  return false;
}

}  // namespace ui::testkit
