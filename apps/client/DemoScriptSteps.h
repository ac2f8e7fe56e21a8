// The waits and taps of apps/client/DemoScript.cpp that tour loops in files of their own share
// (defined there): a wait bounded on both clocks, the wait for home, the wait for a season entry
// on the main screen, a tap on a control that is not a button and a tap beside a pop-up.
//
//   if (!co_await detail_DemoScript::WaitFor([&] { return page->Shown(); }, "the page", {})) co_return false;
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "platform/tasks/Task.h"

namespace platform {
class GObject;
}
namespace ui {
class UIDialog;
}
namespace widget {
class SysFuncButton;
}

namespace client::detail_DemoScript {

// True once `done` holds; false, with an Error line naming `what` (and `detail` when given),
// once the wait has lasted its bound on both clocks.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail);
// True once the main screen is back with none of the dialogs `gone` open (and `also` holds).
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also,
                              std::string after);
// The main screen's season entry `id` once it shows unlocked with its row; null when it never does.
platform::Task<widget::SysFuncButton*> WaitSeasonEntry(config::SystemUnlockID id, std::string what);
// A tap on a control that is not a button (a component or a loader that takes taps), logged as
// "[Demo] tap <what>"; false when it takes none.
bool TapControl(platform::GObject* control, const char* what);
// A tap on the stack's mask under `top`, as a finger taps beside a pop-up; false when none takes it.
bool TapMaskUnder(const ui::UIDialog& top, const std::string& what);

}  // namespace client::detail_DemoScript
