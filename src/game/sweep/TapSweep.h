// Taps every control of every registered screen as a touch reaches it: each screen is opened as the
// screen sweep opens it (ScreenSweep::Run), and each control it binds that takes a tap (a control
// with a click listener, a bound button, the first item of a list with an item listener, an item
// cell, listening or not) gets the
// toolkit's tap (GObject::FireClick); each control that reads a drag or a held press (a draggable
// object, a touch area, a slider, a scrolled list, a long press) gets the finger's drag or hold
// (platform::touch), frames are stepped and what the tap or gesture did is recorded: a request
// sent, a screen opened (judged as the screen sweep judges an opening), a scene entered, a tip shown,
// the screen closed, its state changed, or nothing. Whatever the tap opened is closed again and the
// stack goes back to the screen, or to home; a screen the tap closed is opened again for the
// controls after it.
//
//   auto report = co_await game::TapSweep::Run(game::ScreenSweep::Names(0, 4));
//   for (const std::string& line : report.Summary(displayOnly)) core::Log::Info(line);
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

namespace game {

struct TapSweepTap {
  enum class Did {
    Opened,   // a screen opened over the screen
    Scene,    // another scene was entered
    Tip,      // a tip showed
    Request,  // a request went to the server
    Closed,   // the screen closed
    Changed,  // something the screen shows changed
    Nothing,
  };
  // How the finger touched the control: a tap; a drag (down on it, moved and lifted; a slider's
  // grip or a list or scroll view dragged); a hold (down on it past the long press's time, lifted).
  enum class Gesture { Tap, Drag, Hold };
  std::string control;  // its path below the screen's component ("frame.btnOk"; "[i]" where names
                        // repeat), with "#link", "#drag" or "#hold" after it for a rich text's link,
                        // a drag or a hold
  Gesture gesture = Gesture::Tap;
  Did did = Did::Nothing;
  std::string detail;               // the screen, scene or requests
  bool openedShown = true;          // a screen it opened showed content with no Error line
  std::vector<std::string> errors;  // the Error lines logged from the tap to the clean-up
  bool threw = false;               // an exception left the tap's handler
};

struct TapSweepScreen {
  std::string name;
  bool shown = false;  // it opened, so its controls could be tapped
  std::vector<TapSweepTap> taps;
  std::vector<std::string> unreached;  // controls hidden or not touchable when their turn came
  bool backHome = true;
};

struct TapSweepReport {
  std::vector<TapSweepScreen> screens;
  int errorLines = 0;                    // every Error line logged while the sweep ran
  std::vector<std::string> strayErrors;  // those logged outside a tap (an open, a close, a way home)
  int Tapped() const;
  // Of those, the drags or the holds.
  int Gestured(TapSweepTap::Gesture gesture) const;
  // Taps that did something, and where they opened a screen, a screen that showed content and
  // logged no Error line.
  int Worked() const;
  // "Screen/control" of every tap that did nothing.
  std::vector<std::string> Idle() const;
  // "Screen/control: line" of every Error line, thrown handler and empty opened screen.
  std::vector<std::string> Faults() const;
  std::vector<std::string> NotBackHome() const;
  // The taps whose handler threw, "Screen/control".
  std::vector<std::string> Threw() const;
  // "[Taps] Screen: control -> what" for every tap, then the figures: the controls tapped, those
  // that did something, those listed in `displayOnly` ("Screen/control", the controls whose tap
  // does nothing by design), and the names of those that did nothing without being listed; the
  // drags and holds are counted with the taps and named beside them.
  std::vector<std::string> Summary(const std::set<std::string>& displayOnly) const;
  // The lines of `displayOnly` naming a screen the sweep swept and a control it never met there
  // (neither tapped nor found hidden): a stale line, its control renamed or gone.
  std::vector<std::string> Stale(const std::set<std::string>& displayOnly) const;
  static const char* Name(TapSweepTap::Did did);
};

class TapSweep {
 public:
  // Sweeps `names` (ScreenSweep::Names), stepping `frames` frames (3 at least) after each tap.
  static platform::Task<TapSweepReport> Run(std::vector<std::string> names, int frames = 3);
};

}  // namespace game
