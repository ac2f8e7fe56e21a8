// Tests: a tap on a control as the player's finger makes it, through the toolkit's click path (the
// control, its parents and the input shown and touchable). The running test fails when the control
// is missing or takes no tap; the tap's effects run before it returns.
//
//   ui::testkit::Tap(dialog->_btnClose);
#pragma once

#include <gtest/gtest.h>

#include "platform/uitk/GObject.h"

namespace ui::testkit {

inline void Tap(platform::GObject* control) {
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->FireClick()) << control->Name() << " takes no tap";
}

}  // namespace ui::testkit
