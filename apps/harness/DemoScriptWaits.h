// The tour's waits shared by the files of its own loops: the wait for a condition and the wait for
// home with their defaults, and a dialog once visible (and ready), once shown after its first
// redraws, opened and waited for, or opened as its feature opens it.
//
//   auto screen = co_await detail_DemoScript::WaitVisible<T>("SomeDialog", "the screen");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScript {

// WaitFor and WaitHome with their defaults (no detail; nothing more to hold, the wait named after
// `from`) for the files of the tour's own loops. Given here rather than in DemoScriptSteps.h so that
// the other files' own two-argument waits meet no second candidate.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail = {});
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also = {},
                              std::string after = {});

template <class T>
std::shared_ptr<T> Visible(const char* name) {
  return DemoScript::Visible<T>(name);
}

// Waits until the dialog `name` is visible and `ready` holds for it, then gives it its first
// redraws; null (with the wait's Error line) when it never does.
template <class T, class Ready>
platform::Task<std::shared_ptr<T>> WaitVisible(const char* name, const char* what, Ready ready) {
  std::shared_ptr<T> dialog;
  const auto shown = [&] {
    dialog = Visible<T>(name);
    return dialog && ready(*dialog);
  };
  if (!co_await WaitFor(shown, what)) co_return nullptr;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  co_return dialog;
}

template <class T>
platform::Task<std::shared_ptr<T>> WaitVisible(const char* name, const char* what) {
  return WaitVisible<T>(name, what, [](const T&) { return true; });
}

// An opened dialog once it is visible and has had its first redraws; null (with an Error line)
// when it did not open or never shows.
template <class T>
platform::Task<std::shared_ptr<T>> WaitShown(std::shared_ptr<T> dialog, const char* what) {
  if (!dialog) {
    core::Log::Error(std::string("[Demo] ") + what + " did not open");
    co_return nullptr;
  }
  if (!co_await WaitFor([&] { return dialog->state == ui::State::Visible; }, what)) co_return nullptr;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  co_return dialog;
}

// Opens the screen as its feature does: the main screen's button of the feature's SystemUnlock
// row takes the tap and opens the row's screen; null (with an Error line) when the main screen
// shows no such button or it takes no tap.
template <class T>
platform::Task<std::shared_ptr<T>> OpenFromFeature(config::SystemUnlockID feature, const char* name, const char* what) {
  widget::SysFuncButton* button = MainScreenButton(feature);
  const bool taken = button && Click(button, (std::string("the main screen's button of ") + what).c_str());
  if (!taken) {
    core::Log::Error(std::string("[Demo] ") + what + ": its feature did not take the click");
    co_return nullptr;
  }
  co_return co_await WaitVisible<T>(name, what);
}

}  // namespace detail_DemoScript
}  // namespace client
