/*
 * Runs typed commands against the live dialogs from inside the frame loop. Loop gathers input
 * bytes in a buffer, cuts them into lines and hands each to Command, except `wait`, which it times
 * itself by holding back the lines that follow. Command finds its dialog through Shown and returns
 * text; only Say writes to the output. The stop flag is the one state shared outside Loop: `quit`
 * or RequestStop sets it, and Loop sees it at the top of its next frame and quits the application.
 */
#include "game/PlayConsole.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_PlayConsole {

// Of this type because a signal handler may write it while the loop reads it. Nothing sets it back
// to 0, so a stop is final for the process.
volatile std::sig_atomic_t stop = 0;

constexpr const char* kHelp =
    "commands: screens | controls DIALOG | tap DIALOG PATH | open DIALOG | close DIALOG | wait DIALOG [PATH] | quit\n";

// The dialog of that name when it is shown (not closed, not a mask).
std::shared_ptr<ui::UIDialog> Shown(std::string_view name) {
  std::shared_ptr<ui::UIDialog> dialog = ui::UIDialogManager::Instance().GetDialog(name);
  if (!dialog || dialog->state == ui::State::Close || dialog->IsMaskDialog()) return nullptr;
  return dialog;
}

// The visible buttons under `com`, by dotted path from the dialog's root.
void Buttons(const platform::GComponent& com, const std::string& prefix, std::string& out) {
  for (int i = 0; i < com.NumChildren(); ++i) {
    platform::GObject* child = com.GetChildAt(i);
    // Skipping a hidden child skips its whole subtree, so buttons inside a hidden panel are not
    // listed even if they are visible themselves.
    if (!child || !child->Visible()) continue;
    // With an empty prefix a child okBtn gives "okBtn"; under "panel" it gives "panel.okBtn", the
    // form `tap` takes.
    const std::string path = prefix.empty() ? child->Name() : prefix + "." + child->Name();
    if (auto* button = dynamic_cast<platform::GButton*>(child)) {
      out += "  " + path + (button->Title().empty() ? "" : " \"" + button->Title() + "\"") +
             (button->Grayed() ? " (grayed)" : "") + "\n";
    }
    if (auto* inner = dynamic_cast<platform::GComponent*>(child)) Buttons(*inner, path, out);
  }
}

// Reads what standard input holds now without waiting; false once it has ended.
bool ReadAvailable(std::string& pending) {
  // The timeout of 0 keeps the frame from blocking. Data may stop in the middle of a line; the
  // rest is appended on a later frame, and the caller runs a line only when its newline is there.
  pollfd in{STDIN_FILENO, POLLIN, 0};
  // POLLHUP counts too: a closed pipe may report only that, and the read is what finds the end.
  while (::poll(&in, 1, 0) > 0 && (in.revents & (POLLIN | POLLHUP)) != 0) {
    char buffer[512];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) return false;
    pending.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Prints an answer at once (the player waits for it).
void Say(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  // Standard output on a pipe is buffered in blocks, so without the flush an answer could sit
  // unseen while the other side waits for it.
  std::fflush(stdout);
}

platform::Task<> Loop() {
  std::string pending;
  bool open = true;
  // A `wait` line's dialog, path and frames left; the lines after it stay in `pending` meanwhile.
  std::string waitDialog;
  std::string waitPath;
  int waitLeft = 0;
  while (!stop && !platform::Application::IsQuitRequested()) {
    // Ended input is not polled again, but the loop runs on: whole lines already in `pending` are
    // still answered, and a running wait still counts down.
    if (open) open = ReadAvailable(pending);
    // Checked before the lines are taken, so the command after a `wait` runs in the same frame
    // that finds the dialog shown.
    if (waitLeft > 0) {
      if (PlayConsole::Shows(waitDialog, waitPath)) {
        Say(waitDialog + (waitPath.empty() ? "" : " " + waitPath) + " is shown\n");
        waitLeft = 0;
      } else if (--waitLeft == 0) {
        Say("gave up waiting for " + waitDialog + (waitPath.empty() ? "" : " " + waitPath) + " after " +
            std::to_string(PlayConsole::kWaitFrames) + " frames\n");
      }
    }
    // A wait that starts inside this loop ends it at once. With "wait A\ntap A b\n" the first line
    // is erased, waitLeft becomes 3600, and the tap stays in `pending` until the wait ends.
    for (std::size_t end = pending.find('\n'); waitLeft == 0 && end != std::string::npos; end = pending.find('\n')) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      std::istringstream words(line);
      std::string verb;
      words >> verb;
      // Handled here and not by Command, which answers at once and cannot hold back later lines.
      if (verb == "wait") {
        waitDialog.clear();
        waitPath.clear();
        words >> waitDialog >> waitPath;
        if (waitDialog.empty()) {
          Say("wait: needs a dialog's name\n");
        } else if (!PlayConsole::Shows(waitDialog, waitPath)) {
          waitLeft = PlayConsole::kWaitFrames;
        }
        continue;
      }
      Say(PlayConsole::Command(line));
    }
    // Hands the frame back to the engine; without it dialogs could not progress and a wait could
    // never be met.
    co_await platform::Yield();
  }
  platform::Application::Quit();
}

}  // namespace detail_PlayConsole

std::string PlayConsole::Command(std::string_view line) {
  using detail_PlayConsole::Shown;
  // The braces matter: with parentheses this would declare a function instead of a stream.
  std::istringstream in{std::string(line)};
  std::string verb;
  std::string name;
  std::string path;
  in >> verb >> name >> path;
  // A blank line gets an empty answer, so nothing is printed for it.
  if (verb.empty()) return {};
  if (verb == "help") return detail_PlayConsole::kHelp;
  if (verb == "quit") {
    detail_PlayConsole::stop = 1;
    return "quitting\n";
  }
  if (verb == "screens") {
    std::string out;
    for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
      if (!d || d->IsMaskDialog() || d->state == ui::State::Close) continue;
      out += "  " + d->dialogName + " layer " + std::to_string(static_cast<int>(d->Params.Layer)) +
             (d->state == ui::State::Visible ? "" : " (not shown yet)") + "\n";
    }
    return out.empty() ? "no dialog is shown\n" : out;
  }
  const bool needsPath = verb == "tap";
  if (verb != "controls" && verb != "tap" && verb != "open" && verb != "close" && verb != "wait") {
    return "unknown command " + verb + "; " + detail_PlayConsole::kHelp;
  }
  if (name.empty() || (needsPath && path.empty())) {
    return verb + ": needs " + (needsPath ? "a dialog and a control's path" : "a dialog's name") + "\n";
  }
  // `wait` and `open` come before the Shown lookup because their dialog may rightly not be up yet.
  if (verb == "wait") {
    return name + (path.empty() ? "" : " " + path) + (Shows(name, path) ? " is shown\n" : " is not shown\n");
  }
  if (verb == "open") {
    // An empty DialogName in the config is taken to mean that no such screen is registered.
    if (!ui::UIHelper::GetConfig(name).DialogName.empty()) {
      // The opening is started and not awaited, so the answer only says it has begun; a following
      // `wait` tells when the dialog is up.
      ui::UIHelper::OpenDialog<ui::UIDialog>(name).Forget();
      return "opening " + name + "\n";
    }
    return "open: no screen is named " + name + "\n";
  }
  std::shared_ptr<ui::UIDialog> dialog = Shown(name);
  if (!dialog) return verb + ": " + name + " is not shown (screens lists those that are)\n";
  if (verb == "close") {
    ui::UIDialogManager::Instance().Close(dialog);
    return "closed " + name + "\n";
  }
  // Stands after `close`, which needs no content, and guards the dereferences for `controls` and
  // `tap` below.
  if (!dialog->Content) return verb + ": " + name + " has no content yet\n";
  if (verb == "controls") {
    std::string out;
    detail_PlayConsole::Buttons(*dialog->Content, "", out);
    return out.empty() ? name + " shows no button\n" : out;
  }
  // The cast yields null both for a path that finds nothing and for a control that is not a
  // button, so the two share one answer.
  auto* button = dynamic_cast<platform::GButton*>(dialog->Content->GetChildByPath(path));
  if (!button) return "tap: " + name + " has no button at " + path + " (controls " + name + " lists them)\n";
  return button->FireClick() ? "tapped " + name + " " + path + "\n" : "tap: " + path + " took no tap\n";
}

bool PlayConsole::Shows(std::string_view dialog, std::string_view path) {
  std::shared_ptr<ui::UIDialog> shown = detail_PlayConsole::Shown(dialog);
  if (!shown || shown->state != ui::State::Visible) return false;
  if (path.empty()) return true;
  platform::GObject* control = shown->Content ? shown->Content->GetChildByPath(path) : nullptr;
  return control && control->Visible();
}

void PlayConsole::Start() { detail_PlayConsole::Loop().Forget(); }

// Only stores the flag, which a signal handler may do; the quitting itself is left to Loop, in the
// normal flow of a frame.
void PlayConsole::RequestStop() { detail_PlayConsole::stop = 1; }

bool PlayConsole::StopRequested() { return detail_PlayConsole::stop != 0; }

}  // namespace game
