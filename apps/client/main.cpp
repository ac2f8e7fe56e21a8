// The game client a player runs: the boot chain in the boot scene (boot, asset package, data
// bundle, game entry, boot tables, agent, login screen) and the frame loop, paced to the frame rate
// on the machine's clock, until the player quits (Ctrl-C, or `quit` on its standard input) or the
// frame bound. Nothing here plays the game for the player: the headless client draws nothing, so a
// person acts on it through line commands on its standard input (game::PlayConsole: the shown
// screens, their buttons, a tap by name), and tools/play.sh starts it against the local server.
//
//   client [--frames N] [--boot-config FILE] [--ui-index FILE] [--data DIR] [--account NAME]
//          [--remote-log URL] [--qr-server URL]
//   client --help     one line a flag with what it does and its default
//
// Exit code 0 when it was stopped with no Error line logged, 1 when Error lines were logged, 2 for
// bad arguments or a boot configuration that cannot boot (not a JSON object, a field of the wrong
// kind, no front-server or asset-host address), named with its field on stderr.
#include <chrono>
#include <csignal>
#include <string>

#include "core/CommandLine.h"
#include "game/ClientRun.h"
#include "game/PlayConsole.h"
#include "platform/engine/Player.h"

namespace {

void ClientOnSignal(int) { game::PlayConsole::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
  game::ClientRunOptions options;
  {
    core::CommandLine flags("client", "the game client; it runs until Ctrl-C or the line command quit");
    game::ClientRun::Describe(flags, options, "none: until stopped");
    if (const int exit = flags.ParseOrExit(argc, argv); exit >= 0) return exit;
  }
  // The configuration is checked before anything starts: a broken one stops the client with one
  // line naming the file and the field, before any request.
  if (!game::ClientRun::CheckBootConfig("client", options)) return 2;

  std::signal(SIGINT, ClientOnSignal);
  std::signal(SIGTERM, ClientOnSignal);
  game::ClientRun run(options, nullptr);
  run.Install();
  game::PlayConsole::Start();
  run.LoadBootScene();
  const auto start = std::chrono::steady_clock::now();
  const int ran = run.Player().Run(options.frames > 0 ? options.frames : -1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.LogEnd(ran, seconds, game::PlayConsole::StopRequested() ? "stopped by the player" : "at its frame bound", 0);
  return run.ErrorLines() == 0 ? 0 : 1;
}
