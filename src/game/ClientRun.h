// One run of a client program (the client a player runs, apps/client, and the harness that drives
// it, apps/harness): the flags both take, the boot configuration checked before anything starts,
// the player with the start-up installed, the boot scene, and the run's Error lines, counted and
// kept so that the run's end repeats them under its summary line.
//
//   game::ClientRunOptions options;
//   core::CommandLine flags("client", "the game client");
//   game::ClientRun::Describe(flags, options, "0: until stopped");
//   if (const int exit = flags.ParseOrExit(argc, argv); exit >= 0) return exit;
//   if (!game::ClientRun::CheckBootConfig("client", options)) return 2;
//   game::ClientRun run(options, nullptr);   // the system clock
//   run.Install();
//   run.LoadBootScene();
//   const int ran = run.Player().Run(options.frames > 0 ? options.frames : -1);
//   run.LogEnd(ran, seconds, "stopped", 0);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class CommandLine;
}
namespace platform {
class DeviceClock;
class Player;
}  // namespace platform

namespace game {

struct ClientRunOptions {
  // At most this many frames; 0: until the program is stopped.
  int frames = 0;
  // The boot configuration's text and where it came from (for the line that refuses it).
  std::string bootConfig;
  std::string bootConfigFile = "the built-in boot configuration";
  bool bootConfigGiven = false;
  std::string uiIndex = "testdata/ui/client_fui.json";
  std::string dataDir;
  std::string account;
  std::string remoteLog;
  std::string qrServer;
};

class ClientRun {
 public:
  // A Dev build against the local peers on their default ports (127.0.0.1:9101 and :9200).
  static const char* DefaultBootConfig();
  // Declares the flags both programs take (--frames with `framesDefault` as its help's default,
  // --boot-config, --ui-index, --data, --account, --remote-log, --qr-server) into `flags`.
  static void Describe(core::CommandLine& flags, ClientRunOptions& into, std::string framesDefault);
  // False, with "<program>: <file>: <fault>" on standard error, for a configuration that cannot
  // boot: not a JSON object, a field of the wrong kind, no front-server or asset-host address.
  static bool CheckBootConfig(std::string_view program, const ClientRunOptions& options);

  // The player on `clock` (null: the system clock), with the run's Error lines counted from here on,
  // the boot configuration and the settings of `options` in place.
  ClientRun(const ClientRunOptions& options, std::unique_ptr<platform::DeviceClock> clock);
  ~ClientRun();
  ClientRun(const ClientRun&) = delete;
  ClientRun& operator=(const ClientRun&) = delete;

  platform::Player& Player() { return *player_; }
  // The start-up's hooks (game::GameStartup::Install), after any change to its settings.
  void Install();
  // Registers the boot scene (boot, its background, the boot screen) and loads it.
  void LoadBootScene();

  // The Error lines logged since the run began (the engine's errors, asserts and exceptions too),
  // and the first kKeptLines of them, their first lines only.
  static constexpr int kKeptLines = 20;
  int ErrorLines() const;
  std::vector<std::string> KeptErrorLines() const;
  // The text of Error line `index` (0: the first of the run); empty when it was not kept.
  std::string ErrorLine(int index) const;
  // Logs "[Client] Stopped after N frames (S s, game time G s), <outcome>, E error lines" with E the
  // Error lines less `tolerated`, then each kept Error line under it, so that the end of a long
  // log says which lines counted.
  void LogEnd(int ran, double seconds, const std::string& outcome, int tolerated) const;

 private:
  class Errors;
  std::shared_ptr<Errors> errors_;
  std::unique_ptr<platform::Player> player_;
};

}  // namespace game
