// Tests: a tap on a feature button bound to one entry handler, as the player's finger
// reaches it (the button's own click), so the handler's OnClicked runs only through the
// button that shows it. True when the handler let the tap through (the button's own
// action ran), false when it refused it.
//
//   EXPECT_TRUE(widget::testkit::TapFuncButton(handler));   // the entry opened its screen
#pragma once

#include <memory>

#include "unlock/DefaultSysFunc.h"
#include "widget/SysFuncButton.h"

namespace widget::testkit {

// `button` is the feature button to tap (one a package builds, say); without one a bare
// feature button is made.
inline bool TapFuncButton(const std::shared_ptr<unlock::DefaultSysFunc>& handler,
                          std::shared_ptr<SysFuncButton> button = nullptr) {
  if (!handler) return false;
  if (!button) {
    button = std::make_shared<SysFuncButton>();
    button->ConstructFromResource();
  }
  button->Bind(handler);
  bool passed = false;
  button->SetClickEnable(true, [&passed](SysFuncButton&) { passed = true; });
  const bool taken = button->FireClick();
  // The handler lets go of the test's button again, so its later red dots land nowhere.
  button->Bind(nullptr);
  return taken && passed;
}

}  // namespace widget::testkit
