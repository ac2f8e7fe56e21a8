// Opens every registered dialog class by name over the home screen, one after another: each
// is opened as a feature button would (its UITemplate row, the class the manager has under
// that name, no argument), stepped a few frames, looked at for content (a filled list, or a
// text or image the code set, against its package component's description) and closed with everything
// it opened, until the stack is back at home.
//
//   auto report = co_await game::ScreenSweep::Run(game::ScreenSweep::Names(0, 1));
//   core::Log::Info(report.Summary());
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/sweep/SampleOpenArguments.h"
#include "platform/tasks/Task.h"

namespace ui {
class UIDialog;
}

namespace game {

struct ScreenSweepEntry {
  enum class Outcome {
    Shown,         // opened and visible
    Refused,       // the open answered nothing or the screen closed itself (it logs why)
    NoRow,         // no UITemplate row: nothing can open it by name
    StillOpening,  // the open had not finished after the sweep's wait
  };
  std::string name;
  Outcome outcome = Outcome::Refused;
  bool content = false;             // a filled list, or a bound text or image
  bool backHome = false;            // the stack held the home dialogs again after the close
  std::vector<std::string> errors;  // the Error lines logged from its open to its close
  // Its frames' processor time while it stood open after its opening frames (ScreenSweep::
  // measureFrames of them; none measured when that is 0), in milliseconds.
  int framesMeasured = 0;
  double frameMeanMs = 0.0;
  double frameWorstMs = 0.0;
};

struct ScreenSweepReport {
  std::vector<ScreenSweepEntry> screens;
  int registered = 0;  // every registered class, before the shard's cut
  int Count(ScreenSweepEntry::Outcome outcome) const;
  int WithContent() const;
  std::vector<std::string> Names(ScreenSweepEntry::Outcome outcome) const;
  // The shown screens with nothing filled.
  std::vector<std::string> Empty() const;
  std::vector<std::string> NotBackHome() const;
  // "name: line" for every Error line of every screen.
  std::vector<std::string> Errors() const;
  // "[Sweep] ..." lines: the figures, then the names of each group.
  std::vector<std::string> Summary() const;
  // "[Sweep] frame cost: <name> mean <ms> ms, worst <ms> ms over <n> frames" for home (before the
  // first screen) and every screen measured, the dearest mean first.
  std::vector<std::string> FrameCosts() const;
  // "[Sweep] screen <name>: <outcome>[, not back at home][, <n> error lines]" for every screen
  // swept, in the sweep's order; the outcome is "shown with content", "shown with nothing",
  // "refused", "no UITemplate row" or "still opening" (the sweep's browsable report reads these).
  std::vector<std::string> ScreenLines() const;
  ScreenSweepEntry home;  // home's frames, measured before the first screen ("(home)")
};

// One screen opened as the sweep opens it (ScreenSweep::OpenWithArgument).
struct ScreenSweepOpening {
  std::string name;
  std::optional<SampleOpenArgument> sample;  // its sample open argument, when it has one
  std::shared_ptr<ui::UIDialog> dialog;      // the opened screen; null when refused or still opening
  bool stillOpening = false;                 // the open had not finished after the wait
};

class ScreenSweep {
 public:
  // The registered dialog classes in name order; shard `index` of `count` (every count-th name).
  static std::vector<std::string> Names(int index, int count);
  // Sweeps `names` with `frames` frames for each shown screen; a name of home's own dialogs (on
  // the stack when the sweep starts) is looked at where it stands, neither opened nor closed.
  // `look`, when given, is awaited on each shown screen after its frames and before its close (the
  // tap sweep taps its controls there); a home dialog is not handed to it.
  using Look = std::function<platform::Task<>(std::shared_ptr<ui::UIDialog>)>;
  static platform::Task<ScreenSweepReport> Run(std::vector<std::string> names, int frames = 5, Look look = {});
  // Frames measured on each shown screen after its opening frames, and on home before the first
  // screen (the client's --frame-cost); 0 measures nothing.
  static inline int measureFrames = 0;
  // Names a cue of the local server's scripts, which then pushes it to the logged-in session; how
  // many sessions it went to. Filled by the program that runs the peers in its own process (the
  // harness's --peers); empty otherwise, when an entry's cues are logged as not sent.
  static inline std::function<int(const std::string&)> serverCue = {};
  // Opens `name` as its feature would, with its sample open argument: the tables and the season its
  // host has loaded, the push that opens it, its host screen (stepped `frames` frames), the live
  // scene it is opened in, then the open with the argument and the call made right after it.
  // The screen's own frames are the caller's to step.
  static platform::Task<ScreenSweepOpening> OpenWithArgument(std::string name, int frames = 5);
  // Names each of `cues` to the local server (serverCue) and steps the frames their pushes take to
  // come back through the client's dispatcher; a cue that reaches no session is logged under the
  // screen `name`.
  static platform::Task<> SendCues(std::string name, std::vector<std::string> cues);
  // Leaves the live scene the opening's sample entered, as the player leaves it (its `leave`):
  // true when it had one, after which home takes longer to come back.
  static platform::Task<bool> LeaveScene(const ScreenSweepOpening& opening);
  // A filled list, or a text or image set by code, anywhere in the dialog's content or its widgets';
  // for a screen whose description leaves all it shows to its package, a text or image of it.
  static bool ShowsContent(const ui::UIDialog& dialog);
  // The names of the dialogs on the stack now, masks and closing ones left out.
  static std::set<std::string> StackNames();
  // Nothing opens, the stack holds `home`'s dialogs and no other, and home's screens show.
  static bool AtHome(const std::set<std::string>& home);
  // Closes every dialog of the stack that is not one of `home`'s.
  static void CloseAllBut(const std::set<std::string>& home);
};

}  // namespace game
