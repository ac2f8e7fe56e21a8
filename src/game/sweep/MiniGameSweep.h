// Plays every mini-game of the dialog registry from the player's entry and takes its first move:
// the entrance lists every MiniGame row, a tap on the game's button opens its level choice, a tap
// on the first level's entry button opens the game, and the game's first tap, drag or stroke is
// played through the toolkit's input path (a button's click, an object's touches, a drag). The
// move is taken when it changes the screen: some object of the game's screen that stood still
// while nothing was touched shows another state after the move (a text, place, alpha, visibility,
// a controller page, a playing transition, a list's items).
//
//   auto report = co_await game::MiniGameSweep::Run(game::MiniGameSweep::Games(0, 1));
//   for (const std::string& line : report.Summary()) core::Log::Info(line);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

namespace ui {
class UIDialog;
}

namespace game {

// One input step of a first move, on the object at `path` (dotted child names from the game's
// screen; empty: the screen itself).
struct MiniGameInput {
  enum class Kind {
    Tap,   // down and up on the object, then its click
    Drag,  // down on the object, moved by (dx, dy) or onto the object at `to`, up there
    Hold,  // down on the object, `seconds` of frames, up
    Type,  // into the input at `path`: the text the object at `from` shows
  };
  Kind kind = Kind::Tap;
  std::string path;
  float dx = 0, dy = 0;
  std::string to;    // a drag's end: the centre of this object (dotted path), when given
  std::string from;  // a stroke's start: the centre of this object, when given (else the object's)
  double seconds = 0;
};

// What a game's player does first: the inputs in order. A game that plays a scene by itself has
// none: it is watched, and taken when its screen moves.
struct MiniGameFirstMove {
  std::vector<MiniGameInput> inputs;
  // Game time the game runs before it takes input (a start countdown of its own).
  double settle = 0.2;
  // Up to this much game time for the first input's control to show (a panel the play brings up).
  double showWait = 0;
  // Other ways of making the move, tried in turn while the rules refuse the one before (a slide
  // blocked one way).
  std::vector<std::vector<MiniGameInput>> orElse = {};
  // Why the sample data or the toolkit stand-in cannot show this move taken yet: reported, not a
  // failure. Empty for a move that must be taken.
  std::string pending = {};
  // The game's own state the move changes where its screen cannot show the change: the money a
  // purchase takes from a counter that grows by itself. Read right before the move's first input and right after its last; the
  // move is taken too when the two differ. Empty for a game whose screen shows its move.
  std::function<std::string(const ui::UIDialog&)> state = {};
  // Game time the screen is watched untouched before the move, so that what moves by itself is
  // left out of the judgement: shorter for a game whose play ends by itself soon after it starts.
  double still = 1.0;
  std::string Describe() const;
};

struct MiniGameSweepEntry {
  enum class Outcome {
    Taken,       // the first move changed the screen
    Refused,     // the move was played and nothing changed
    NoControl,   // an object the move needs is not on the screen, or takes no input
    NotReached,  // the game did not open through its entrance and level choice
    NoRow,       // no MiniGame row names the dialog: nothing can reach it
  };
  std::string dialog;
  std::int32_t id = 0;  // the MiniGame row's id; 0 without one
  Outcome outcome = Outcome::NotReached;
  std::string move;     // the move played, as described
  std::string detail;   // what changed, or why nothing did
  std::string pending;  // the move's pending reason (MiniGameFirstMove::pending)
};

struct MiniGameSweepReport {
  std::vector<MiniGameSweepEntry> games;
  int Count(MiniGameSweepEntry::Outcome outcome) const;
  // The games whose first move was not taken (every outcome but Taken), those pending aside.
  std::vector<std::string> Failed() const;
  // "[MiniGame sweep] ..." lines: the figures, then one line per game not taken.
  std::vector<std::string> Summary() const;
};

class MiniGameSweep {
 public:
  // The registered dialog classes that are mini-games (quest::IMiniGameIn) in name order; shard
  // `index` of `count` (every count-th name).
  static std::vector<std::string> Games(int index, int count);
  // Plays each game's first move from the entrance, closing back to the stack it started from.
  static platform::Task<MiniGameSweepReport> Run(std::vector<std::string> games);
  // The first move of the game whose dialog is `dialog`; none for a game without one.
  static std::optional<MiniGameFirstMove> FirstMove(const std::string& dialog);
};

}  // namespace game
