// The line commands of a client played by hand: the headless client draws nothing and reads no
// touch, so a person acts on it by typing one command a line on its standard input, answered on
// its standard output. The commands reach the screens through the toolkit's own calls (a button's
// FireClick, the dialog manager's open and close by name), as a tap or a screen's opener would.
//
//   screens                 the dialogs shown, top last, each with its layer
//   controls DIALOG         the buttons of a shown dialog, by their dotted path of child names
//   tap DIALOG PATH         taps the button at PATH in DIALOG ("tap LoginDialog okBtn")
//   open DIALOG             opens a registered screen by its name, without arguments
//   close DIALOG            closes a shown dialog
//   wait DIALOG [PATH]      holds the lines after it until DIALOG is shown (and its control at PATH
//                           is visible), for at most kWaitFrames frames (a script's next tap)
//   quit                    ends the client (as Ctrl-C does)
//
//   game::PlayConsole::Start();              // reads standard input once a frame from here on
//   std::string answer = game::PlayConsole::Command("tap LoginDialog okBtn");
#pragma once

#include <string>
#include <string_view>

namespace game {

class PlayConsole {
 public:
  static constexpr int kWaitFrames = 3600;
  // Runs one command line; its answer (one or more lines, each ending in a newline). `wait` answers
  // whether the dialog (and control) is shown now.
  static std::string Command(std::string_view line);
  // DIALOG is shown, and when PATH is not empty its control there is visible.
  static bool Shows(std::string_view dialog, std::string_view path);
  // Reads standard input without blocking once a frame and runs each whole line, printing its
  // answer; after `quit`, or once StopRequested() turns true, the application quits.
  static void Start();
  // Asked for from a signal handler (SIGINT, SIGTERM): the next frame quits the application.
  static void RequestStop();
  static bool StopRequested();
};

}  // namespace game
