// The harness: the game client (the same boot chain, start-up and frame loop as apps/client) with
// what drives it headless: the demo tour (DemoScript), the screen and tap sweeps (game::ScreenSweep,
// game::TapSweep), the push storm (PushStorm) and the local peers inside the process (--peers). The
// login screens are played as a player would: agreement, server selection, start; home opens the
// main screen, and the tour (or the sweep, the views, the storm) runs from there and ends the program.
//
//   harness [--frames N] [--boot-config FILE] [--sweep I/N] [--storm SEED] ... [--peers DEVSERVER-ARGS...]
//   harness --help     one line a flag with what it does and its default
//
// Its flags beyond the client's: the sweeps (--sweep I/N, --sweep-only, --sweep-known, --taps I/N,
// --taps-display-only, --frame-cost), the tour's other runs (--views on, --returning on), the
// storm's (--storm SEED and its --storm-* bounds), the clock (--clock simulated|realtime: frames back
// to back on a fixed step, the device's and the local peers' clocks moving with them; default
// simulated with --peers), --start-date and --random-seed for runs that meet the same day and the
// same draws every time, --tables DIR (a development run's data files from the loose folder DIR in
// place of the data bundle), and --peers: the rest of the arguments are the local server's (devserver's),
// whose peers then run inside this program on the client's network service and clock, and the boot
// configuration (unless --boot-config), the remote log's address and the QR server (unless given)
// point at them.
//
// Exit code 0 when home was reached through the login screens, the run went to its end and no
// Error line was logged, 1 otherwise, 2 for bad arguments or a boot configuration that cannot boot
// (named with its field on stderr).
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DemoScript.h"
#include "PushStorm.h"
#include "core/CommandLine.h"
#include "devserver/AssetHost.h"
#include "devserver/FrontServer.h"
#include "devserver/GameServer.h"
#include "devserver/LocalPeers.h"
#include "devserver/LogEndpoint.h"
#include "game/ClientRun.h"
#include "game/GameStartup.h"
#include "game/sweep/ScreenSweep.h"
#include "net/TimeHelper.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Player.h"
#include "platform/net/NetService.h"

namespace {

// Unix seconds of the midnight (UTC) that starts the day "YYYY-MM-DD"; nothing for any other text
// or a day the calendar does not have.
std::optional<std::int64_t> UnixDayOfDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto field = [&](std::size_t from, std::size_t count, int& out) {
    const auto [end, ec] = std::from_chars(text.data() + from, text.data() + from + count, out);
    return ec == std::errc() && end == text.data() + from + count;
  };
  int year = 0, month = 0, day = 0;
  if (!field(0, 4, year) || !field(5, 2, month) || !field(8, 2, day) || year < 1970) return std::nullopt;
  // A day the calendar has comes back as itself (the 30th of February does not).
  const std::int64_t days = net::TimeHelper::DaysFromCivil(year, month, day);
  int y = 0, m = 0, d = 0;
  net::TimeHelper::CivilFromDays(days, y, m, d);
  if (y != year || m != month || d != day) return std::nullopt;
  return days * 86400;
}

// Declares the harness's own flags (the client's are game::ClientRun's).
void HarnessFlags(core::CommandLine& flags, std::optional<bool>& simulated, std::optional<std::int64_t>& startDay,
                  std::optional<std::uint64_t>& randomSeed, bool& storm) {
  using client::DemoScript;
  using client::PushStorm;
  using core::CommandLine;
  client::PushStormSettings& st = PushStorm::settings;
  // "I/N": shard I of N.
  auto shard = [](std::string_view value) -> std::string {
    const std::size_t slash = value.find('/');
    int index = -1;
    int count = 0;
    std::string why = slash == std::string_view::npos ? "not I/N: " + std::string(value) : std::string();
    if (why.empty()) why = CommandLine::Number(index, 0, 1000000)(value.substr(0, slash));
    if (why.empty()) why = CommandLine::Number(count, 1, 1000000)(value.substr(slash + 1));
    if (why.empty() && index >= count)
      why = "shard " + std::to_string(index) + " of " + std::to_string(count) + " does not exist";
    if (!why.empty()) return why;
    DemoScript::SweepShard = index;
    DemoScript::SweepShards = count;
    return {};
  };
  flags
      .Option("--sweep", "I/N", "after home, open every registered screen of shard I of N in place of the tour (0/1: all)",
              "the tour",
              [shard](std::string_view v) {
                DemoScript::Taps = false;
                return shard(v);
              })
      .Option("--sweep-only", "A,B", "sweep (or tap) only these screens of the shard", "all of the shard",
              CommandLine::List(DemoScript::SweepOnly))
      .Option("--sweep-known", "A,B", "screens whose Error lines the sweep leaves out of the count (docs/wiring.md)", "none",
              CommandLine::List(DemoScript::SweepKnown))
      .Option("--taps", "I/N", "after home, tap every control of the screens of shard I of N in place of the tour", "the tour",
              [shard](std::string_view v) {
                DemoScript::Taps = true;
                return shard(v);
              })
      .Option("--taps-display-only", "A,B", "\"Screen/control\" whose tap does nothing by design (docs/wiring.md)", "none",
              CommandLine::List(DemoScript::DisplayOnly))
      .Option("--frame-cost", "N", "with --sweep: measure N frames of each shown screen (and of home first)", "0: none",
              CommandLine::Number(game::ScreenSweep::measureFrames, 0, 1000000))
      .Option("--views", "on", "after home, the taps whose screens their openers fill through their views", "off",
              CommandLine::OneOf({"on"}, [](std::string_view) { DemoScript::Views = true; }))
      .Option("--returning", "on", "after home, check the settings an earlier tour left in the device store (--data)", "off",
              CommandLine::OneOf({"on"}, [](std::string_view) { DemoScript::Returning = true; }))
      .Option("--storm", "SEED", "in place of the tour: the push storm of that seed after the login", "no storm",
              [&storm, &st](std::string_view v) {
                std::string why = CommandLine::Number(st.seed)(v);
                storm = why.empty();
                return why;
              })
      .Option("--storm-messages", "N", "the storm stops after N bodies (or at the first other bound)", "0: no such bound",
              CommandLine::Number(st.messages))
      .Option("--storm-seconds", "S", "the storm stops after S seconds", "0: no such bound",
              CommandLine::Number(st.seconds, 0.0, 1e12))
      .Option("--storm-rounds", "R", "the storm stops once every handled class has had R bodies", "3",
              CommandLine::Number(st.rounds, 1, 1000000))
      .Option("--storm-replay", "I", "only body I of the seed, to every handled class (a fault's input)", "every body",
              CommandLine::Number(st.replayIndex, std::int64_t{0}))
      .Option("--storm-screen", "S", "with --storm-replay: screen S opened with its argument first", "none",
              CommandLine::Text(st.replayScreen))
      .Option("--storm-battles", "on|off", "whether the storm plays stage battles", "on",
              CommandLine::OneOf({"on", "off"}, [&st](std::string_view v) { st.battles = v == "on"; }))
      .Option("--storm-battle-every", "N", "bodies between two stage battles after the first two (0: those two only)", "200000",
              CommandLine::Number(st.battleEvery))
      .Option("--storm-reload-every", "N", "bodies between two table reloads (0: none)", "500",
              CommandLine::Number(st.reloadEvery))
      .Option("--storm-screen-part", "W/J", "the storm's screen rotation starts at share W of J equal shares", "0/0: the start",
              [&st](std::string_view value) -> std::string {
                const std::size_t slash = value.find('/');
                std::uint64_t part = 0;
                std::uint64_t parts = 0;
                std::string why = slash == std::string_view::npos ? "not W/J: " + std::string(value) : std::string();
                if (why.empty()) why = CommandLine::Number(part)(value.substr(0, slash));
                if (why.empty()) why = CommandLine::Number(parts, std::uint64_t{1})(value.substr(slash + 1));
                if (why.empty() && part >= parts)
                  why = "share " + std::to_string(part) + " of " + std::to_string(parts) + " does not exist";
                if (!why.empty()) return why;
                st.screenPart = part;
                st.screenParts = parts;
                return {};
              })
      .Option("--storm-screen-skip", "N", "the rotation starts N screens further on", "0", CommandLine::Number(st.screenSkip))
      .Option("--storm-screen-rounds", "R",
              "the storm does not end before its rotation has opened every screen of its share R times", "0: no such bound",
              CommandLine::Number(st.screenRounds))
      .Option("--clock", "simulated|realtime",
              "simulated: frames back to back on a fixed step, the device's and the peers' clocks moving with them; "
              "realtime: frames paced to the frame rate by the machine's clocks",
              "simulated with --peers, else realtime",
              CommandLine::OneOf({"simulated", "realtime"}, [&simulated](std::string_view v) { simulated = v == "simulated"; }))
      .Option("--start-date", "YYYY-MM-DD", "the day the simulated clock starts on (at the peers' start hour)",
              "the machine's current day",
              [&startDay](std::string_view v) -> std::string {
                startDay = UnixDayOfDate(v);
                return startDay ? std::string() : "not a day of the calendar as YYYY-MM-DD: " + std::string(v);
              })
      // A development setting: the editor's loose-folder mode has no editor here, so this flag
      // stands in for it (game::StartupSettings::looseDataFolder).
      .Option("--tables", "DIR", "read the data files from the loose folder DIR (CSV tables, graphs under DIR/Blueprints)",
              "the data bundle",
              [](std::string_view v) -> std::string {
                std::error_code ec;
                if (!std::filesystem::is_directory(std::filesystem::path(v), ec)) return "not a folder: " + std::string(v);
                game::GameStartup::Settings().looseDataFolder = std::string(v);
                return {};
              })
      .Option("--random-seed", "N", "the seed of the engine's random generator (folded to 32 bits), named on the first line",
              "the system's own seeding", [&randomSeed](std::string_view v) {
                std::uint64_t seed = 0;
                std::string why = CommandLine::Number(seed)(v);
                if (why.empty()) randomSeed = seed;
                return why;
              });
}

}  // namespace

int main(int argc, char** argv) {
  game::ClientRunOptions runOptions;
  // Simulated or real time; unset: simulated with local peers.
  std::optional<bool> simulated;
  // The simulated clock's first day (Unix seconds of its midnight, UTC); unset: today.
  std::optional<std::int64_t> startDay;
  // The engine's random generator's seed as given; unset: the system's own seeding.
  std::optional<std::uint64_t> randomSeed;
  std::optional<std::vector<std::string_view>> peerArgs;
  bool storm = false;
  {
    core::CommandLine flags("harness", "the client driven headless: the tour, the sweeps, the storm, the local peers");
    game::ClientRun::Describe(flags, runOptions, "6000; the storm: until it has done");
    HarnessFlags(flags, simulated, startDay, randomSeed, storm);
    flags.Rest("--peers", "ARGS...", "the rest are the local server's flags (devserver --help): its peers run in this program",
               peerArgs);
    if (const int exit = flags.ParseOrExit(argc, argv); exit >= 0) return exit;
  }
  const bool framesGiven = runOptions.frames > 0;
  if (!framesGiven) runOptions.frames = storm ? 2000000000 : 6000;

  // The local peers, inside this program: they run on the client's network service, so that a
  // frame's poll runs both sides' handlers, and answer by the client's device clock.
  std::optional<devserver::LocalPeersOptions> peerOptions;
  if (peerArgs) {
    std::string error;
    peerOptions = devserver::LocalPeersOptions::Parse(*peerArgs, &error);
    if (!peerOptions) {
      std::fprintf(stderr, "harness: --peers: %s\n", error.c_str());
      return 2;
    }
  }
  if (!simulated) simulated = peerArgs.has_value();
  // On simulated time the device clock starts at the given day or the machine's time and then moves
  // with the frames.
  platform::ManualDeviceClock* simulatedClock = nullptr;
  std::unique_ptr<platform::DeviceClock> clock;
  if (*simulated) {
    // It starts at a whole second, and with local peers that keep a start hour at that hour of
    // today in the server zone: every run of a day then meets the same times in the same frames
    // (a countdown's ticks, a daily window), whatever the second it was started in.
    const platform::SystemDeviceClock system;
    std::int64_t startSeconds = startDay ? *startDay : system.UnixTimeNs() / 1000000000;
    if (peerOptions && peerOptions->startHour >= 0) {
      startSeconds += devserver::GameServer::StartHourOffset(startSeconds, peerOptions->startHour);
    }
    auto manual = std::make_unique<platform::ManualDeviceClock>(startSeconds * 1000000000, system.UtcOffsetSeconds());
    simulatedClock = manual.get();
    clock = std::move(manual);
  }
  std::unique_ptr<devserver::LocalPeers> peers;
  if (peerOptions) {
    if (simulatedClock) peerOptions->clock = [simulatedClock] { return simulatedClock->UnixTimeNs(); };
    std::string error;
    peers = devserver::LocalPeers::Start(platform::NetService::Default(), *peerOptions, &error);
    if (!peers) {
      std::fprintf(stderr, "harness: the local peers cannot start: %s\n", error.c_str());
      return 1;
    }
    for (const std::string& line : peers->StartLines()) std::printf("%s\n", line.c_str());
    client::DemoScript::Server = &peers->Game();
    // The sweeps' cues: what the server pushes of its own accord on the way to a screen.
    game::ScreenSweep::serverCue = [server = &peers->Game()](const std::string& cue) { return server->Cue(cue); };
    if (!runOptions.bootConfigGiven && peers->Front() && peers->Assets()) {
      std::string tlsEntry;
      if (!peers->TlsAuthority().empty()) tlsEntry = R"(,"tlsCaFile":")" + peers->TlsAuthority() + "\"";
      runOptions.bootConfig = R"({"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0-202701010000","buildNum":1},"url":")" +
                              peers->Front()->BaseUrl() + R"(","urlType":"Front","assetPackageNames":"main","assetCDNUri":")" +
                              peers->Assets()->Address() + R"(","flag":[])" + tlsEntry + "}";
      runOptions.bootConfigFile = "the local peers' boot configuration";
    }
    if (runOptions.remoteLog.empty() && peers->Logs()) runOptions.remoteLog = peers->Logs()->Address();
    if (runOptions.qrServer.empty() && peers->Assets()) runOptions.qrServer = peers->Assets()->Address();
    std::fflush(stdout);
  }

  // The configuration is checked before anything starts: a broken one stops the client with one
  // line naming the file and the field, before any request. The boot scene starts the asset package
  // from the asset host, so its address is needed too.
  if (!game::ClientRun::CheckBootConfig("harness", runOptions)) return 2;

  game::ClientRun run(runOptions, std::move(clock));
  if (randomSeed) {
    const auto folded = static_cast<std::int32_t>(static_cast<std::uint32_t>(*randomSeed ^ (*randomSeed >> 32)));
    game::GameStartup::Settings().randomSeed = folded;
    std::printf("[Client] the engine's random generator starts from seed %llu (state seed %d)\n",
                static_cast<unsigned long long>(*randomSeed), static_cast<int>(folded));
    std::fflush(stdout);
  }
  run.Install();
  client::DemoScript::ErrorLines = [&run] { return run.ErrorLines(); };
  if (storm) {
    client::PushStorm::Start();
  } else {
    client::DemoScript::Start();
  }

  run.LoadBootScene();
  const auto start = std::chrono::steady_clock::now();
  const int ran = *simulated ? run.Player().RunSimulated(runOptions.frames) : run.Player().Run(runOptions.frames);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int errorLines = run.ErrorLines() - client::DemoScript::ToleratedErrors;
  // What ran after home in place of the tour, as the end line names it.
  const std::string runName = client::DemoScript::SweepShards > 0
                                  ? (client::DemoScript::Taps ? "the tap sweep" : "the screen sweep")
                              : client::DemoScript::Views     ? "the views run"
                              : client::DemoScript::Returning ? "the returning run"
                                                              : "the tour";
  std::string outcome;
  if (storm) {
    outcome = client::PushStorm::Finished ? "the storm ran to its end" : "the storm did not end";
  } else if (client::DemoScript::Finished) {
    outcome = runName + " ran to its end";
  } else {
    // Where the tour stopped and why: the first Error line of that step, else the frame bound.
    const std::string& step = client::DemoScript::StoppedAt;
    std::string reason = step.empty() ? std::string() : run.ErrorLine(client::DemoScript::StoppedAtError);
    if (reason.empty())
      reason =
          step.empty() ? "the frame bound of " + std::to_string(runOptions.frames) + " came first" : "it logged no Error line";
    outcome = runName + " stopped at " + (step.empty() ? client::DemoScript::CurrentStep : step) + ": " + reason;
  }
  run.LogEnd(ran, seconds, outcome, client::DemoScript::ToleratedErrors);
  client::DemoScript::ErrorLines = nullptr;
  // The peers go before the engine, whose clock they read.
  client::DemoScript::Server = nullptr;
  game::ScreenSweep::serverCue = {};
  peers.reset();
  // The storm tells its faults from the logged refusals of its bad input (PushStorm.h).
  if (storm) return client::PushStorm::Finished && client::PushStorm::faults == 0 ? 0 : 1;
  // The tap sweep lists its Error lines with the control whose tap logged them (its report's
  // faults); it fails on a handler that threw, a stack away from home or a sanitizer report.
  if (client::DemoScript::Taps) return client::DemoScript::Finished ? 0 : 1;
  return client::DemoScript::Finished && errorLines == 0 ? 0 : 1;
}
