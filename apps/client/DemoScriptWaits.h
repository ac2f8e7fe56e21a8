// The tour's waits that DemoScript.cpp defines, for the tour loops kept in files of their own:
//   if (!co_await detail_DemoScript::WaitFor(done, "the pet's new level", {})) co_return false;
//   co_return co_await detail_DemoScript::WaitHome(std::move(left), "the pet training screen", {}, "");
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

namespace client::detail_DemoScript {
// Waits until `done` holds, bounded on both clocks, with its Error line (and `detail`, when given)
// when it gives up.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail);
// Waits until the main screen is back with none of the dialogs `gone` left open (and `also` holds,
// when given), then logs "[Demo] back home from <from>".
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also,
                              std::string after);
}  // namespace client::detail_DemoScript
