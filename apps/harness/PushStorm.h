// The push storm of the client program (client --storm SEED): after the real start-up and
// the login screens have reached home (with the idle battle behind it), every message class
// the client handles gets hostile but well-formed bodies (PushStormGenerator) through the
// agent's dispatcher, the one every frame of the main connection goes through, interleaved
// with tame ones, while home and a rotating set of the registered screens step frames. Now
// and then a table is loaded again under them, the connection drops (the silent relogin
// runs), or the game goes back to the login screens (the login reset) and logs in again.
// Before the last login the server drops the session and refuses the silent relogin (a server
// closed for maintenance): the storm taps the OK of the box that shows the server's tip, which
// leads back to the login screens; a run without that box fails. Before that the platform's
// play-time limit ends the game once: the desktop SDK module reports the play time used up, the
// limit's pop-up answers that the player must stop, and the platform logout leads back to the
// login screens, where the storm logs in again; a run without that logout fails.
// The rotation opens each screen as the screen sweep does (game::ScreenSweep::OpenWithArgument,
// with its sample open argument) and, while it is open, every other body goes to the classes that
// the nodes it reads take (the nodes heard through core::RunObserver::NodeRead in its first frames,
// beyond home's own). Stage battles are played from the main screen's battle button as the tour
// plays them, with the battle's and home's classes favoured while they play; each end request is
// answered by the storm first with a hostile answer (a refused end, another combat's answer, an
// award list out of range). The last lines give the screens opened with their argument and showing
// content, and the battles played and how they ended.
// The frames of the storm run unpaced (as fast as the machine steps them; game time follows the
// real clock), so that its waits for the server are bounded in seconds, never in frames.
// Faults are exceptions out of a frame or task, asserts and handlers that threw; the code's other
// Error lines are its logged refusals of bad input, counted and listed by text at the end.
// The body of message i is a function of (seed, i) alone, so a fault names its input:
// "[Storm] fault seed 7 message 1234 HeroNotify (hostile push, screen X): <the Error line>", and
// `client --storm 7 --storm-replay 1234 [--storm-screen X]` sends that one body to every handled
// class after the login (with that screen opened with its argument first).
//
//   client::PushStorm::settings.seed = 7;
//   client::PushStorm::settings.messages = 20000;
//   client::PushStorm::Start();      // before the boot scene loads
#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/Task.h"

namespace client {

struct PushStormSettings {
  std::uint64_t seed = 1;
  // Stops at whichever comes first (0: no bound of that kind); at least one round of the
  // handled classes is always sent.
  std::uint64_t messages = 0;
  double seconds = 0;
  // Each handled class gets at least this many bodies.
  int rounds = 3;
  // Bodies dispatched between two frames.
  int perFrame = 24;
  // Bodies between two screens of the rotation (the open one is closed with what it opened, the
  // next opened with its sample argument as the screen sweep opens it).
  std::uint64_t screenEvery = 240;
  // Where the rotation starts: share `screenPart` of `screenParts` equal shares of the screens in
  // rotation, then `screenSkip` screens on (the soak gives each worker its own share and each of a
  // worker's storms the place its last one reached). With no shares, a place drawn from the seed.
  std::uint64_t screenPart = 0;
  std::uint64_t screenParts = 0;
  std::uint64_t screenSkip = 0;
  // The storm does not end before its rotation has opened every screen of its share (all of them
  // without shares) this many times (0: no such bound), so that a run bounded by rounds goes
  // through its screens under pushes however soon the classes have their rounds.
  std::uint64_t screenRounds = 0;
  // Stage battles from the main screen's battle button: the chapter battle and the next map after
  // the first round of the classes, then one every so many bodies (0: those two only).
  bool battles = true;
  std::uint64_t battleEvery = 200000;
  // A table loaded again, a dropped connection, a login reset: every so many bodies (0: never).
  std::uint64_t reloadEvery = 500;
  std::uint64_t dropEvery = 6000;
  std::uint64_t resetEvery = 20000;
  // Only this message of the seed (the replay of a fault), when set; with the screen its fault line
  // names opened first, when given.
  std::int64_t replayIndex = -1;
  std::string replayScreen;
};

class PushStorm {
 public:
  static inline PushStormSettings settings;
  static void Start();

  // The run reached its end: home after the last relogin, and the figures printed.
  static inline bool Finished = false;
  static inline std::uint64_t sent = 0;
  static inline std::uint64_t faults = 0;

 private:
  static platform::Task<> Run();
};

}  // namespace client
