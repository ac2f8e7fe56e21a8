// Tests: a tap on the dialog stack's shared mask, as the player's finger reaches
// it (the shown mask's own click), so a dialog's OnClickMask runs only when the
// mask really lies under it.
//
//   EXPECT_TRUE(ui::testkit::TapMask());   // the popup under test closes
#pragma once

#include <cstddef>
#include <memory>

#include "ui/UIDialogManager.h"
#include "ui/UIMaskDialogs.h"

namespace ui::testkit {

// Fires the click of the shared mask (the modal or the transparent one) that lies
// right under the active stack's top dialog in the stack's list: the tap the player
// gives beside that dialog. False when no shown mask lies right under it in that
// list (a mask left under another dialog) or the mask takes no tap (hidden or
// locked). The list order is all it checks: a mask the mask's own click finds too
// far below the dialog (more than ten depths) still takes the tap and passes it to
// nobody, as in the running client, so a test asserts the dialog's own effect.
inline bool TapMask() {
  auto& stack = UIDialogManager::Instance().GetUIStack();
  const auto top = stack.GetActiveStackTopDialog();
  if (!top) return false;
  const auto& list = stack.GetDialogList();
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (list[i] != top) continue;
    const auto& under = list[i - 1];
    const bool shared = under == stack.MaskDialog() || under == stack.TransparentMask();
    if (!shared || under->state != State::Visible || !under->Content) return false;
    return under->Content->FireClick();
  }
  return false;
}

}  // namespace ui::testkit
