// The headless game client: runs the real boot chain in the boot scene (boot,
// asset package, data bundle, game entry, boot tables, agent, login screen) and
// the frame loop. A demo script (DemoScript) plays the login screens as a player
// would: agreement, server selection, start; home opens the main screen, the script
// lists its feature buttons and the home tabs, logs the dialog stack and ends the program.
//
//   client [--frames N] [--boot-config FILE] [--ui-index FILE] [--data DIR]
//          [--account NAME] [--remote-log URL] [--qr-server URL] [--sweep I/N]
//
//   --frames N         run at most N frames (default 6000); exit 1 if home has not been reached by then
//   --boot-config FILE the built-in boot configuration (JSON, core/BootConfig.h); default: a Dev build
//                      against the local peers' default ports
//   --ui-index FILE    the UI package index (default testdata/ui/client_fui.json)
//   --data DIR         the application's own folder (device store, caches)
//   --account NAME     log in as this account without the platform SDK's login
//   --remote-log URL   where the remote error log sends its records (the local log endpoint)
//   --qr-server URL    scheme and host of the customer service's QR image server
//   --sweep I/N        after home, open every registered screen of shard I of N (ScreenSweep) in
//                      place of the tour; "0/1" sweeps them all
//   --sweep-only A,B   sweep only these screens of the shard (a quick look at a few)
//   --sweep-known A,B  screens whose Error lines the sweep leaves out of the count (each listed
//                      with its reason in docs/wiring.md)
//   --views on         after home, in place of the tour, the taps whose screens their openers fill
//                      through the screens' own views (DemoScript::PlayViews)
//   --returning on     after home, in place of the tour, the check that the settings an earlier
//                      tour left in the device store (--data) were read (DemoScript::ComeBack)
//   --taps I/N         after home, tap every control of the registered screens of shard I of N
//                      (TapSweep) in place of the tour; --sweep-only narrows it as it does the sweep
//   --taps-display-only A,B  "Screen/control" whose tap does nothing by design (docs/wiring.md)
//   --storm SEED       in place of the demo: the push storm of that seed after the login (PushStorm.h)
//   --storm-messages N, --storm-seconds S, --storm-rounds R: where the storm stops (the first reached,
//                      once every handled class has had R bodies; default 3 rounds)
//   --storm-replay I   only body I of the seed, to every handled class (a fault's input)
//   --frame-cost N     with --sweep: N frames of each shown screen (and of home first) measured after
//                      its opening frames; the sweep logs each one's mean and worst frame processor time
//   --clock simulated|realtime
//                      simulated: frames run back to back, each one fixed step of the frame pace,
//                      and the device clock (and the local peers' clock) moves on by that step;
//                      realtime: frames are paced to the frame rate by the machine's clocks, for a
//                      client that faces a person. Default: simulated with --peers, else realtime
//   --start-date YYYY-MM-DD  the day the simulated clock starts on (with the local peers' start hour,
//                      at that hour of the day in the server zone); default: the machine's current day.
//                      The headless runs give a fixed day, so that what they meet (the weekday's
//                      activities, a season's day) is the same on every machine and every day
//   --random-seed N    the seed of the engine's random generator (N from 0 to 2^64 - 1, folded to
//                      its 32 bits), named on the client's first line; default: the system's own
//                      seeding. The headless runs give a fixed one (the storm its own seed), so that
//                      the draws of the views, effects and screens are the same in every run
//   --peers ARGS...    the rest of the arguments are the local server's (devserver's): its peers
//                      run inside this program on the client's network service and clock; the boot
//                      configuration (unless --boot-config), the remote log's address and the QR
//                      server (unless given) then point at them
//   --storm-screen S   with --storm-replay: screen S opened with its argument first (the fault line's)
//   --storm-battles on|off  whether the storm plays stage battles (default on)
//   --storm-battle-every N  bodies between two stage battles after the first two (default 200000;
//                      0: those two only)
//   --storm-reload-every N  bodies between two table reloads (default 500; 0: none): each reload keeps
//                      the rows it replaced (data::RetiredRows) through the frame after it, and
//                      among the newest kept beyond (data::RetiredRows::kBound)
//   --storm-screen-part W/J, --storm-screen-skip N  the screen rotation starts at share W of J equal
//                      shares of the screens, N screens on (the soak's workers share the rotation)
//   --storm-screen-rounds R  the storm does not end before its rotation has opened every screen of
//                      its share R times (default 0: no such bound)
//
// Exit code 0 when home was reached through the login screens and no Error line was logged,
// 1 otherwise, 2 for bad arguments or a boot configuration that cannot boot (not a JSON object, a
// field of the wrong kind, no front-server or asset-host address), named with its field on stderr.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DemoScript.h"
#include "PushStorm.h"
#include "core/AliLogService.h"
#include "core/Boot.h"
#include "core/BootConfig.h"
#include "core/DestroyAfterBoot.h"
#include "core/ILogTarget.h"
#include "core/Log.h"
#include "game/DialogRegistry.h"
#include "game/GameStartup.h"
#include "game/sweep/ScreenSweep.h"
#include "devserver/AssetHost.h"
#include "devserver/FrontServer.h"
#include "devserver/GameServer.h"
#include "devserver/LocalPeers.h"
#include "devserver/LogEndpoint.h"
#include "net/LoginHelper.h"
#include "net/TimeHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/net/NetService.h"
#include "ui/UIDialogManager.h"
#include "view/BootBGImage.h"

namespace {

// A Dev build against the local peers on their default ports. Its build version carries the build
// time after the three numbers, as a packed build's does; it is no platform variant (its flags, by
// name, are none).
constexpr const char* kClientBootConfig =
    R"({"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0-202701010000","buildNum":1},)"
    R"("url":"http://127.0.0.1:9101","urlType":"Front","assetPackageNames":"main",)"
    R"("assetCDNUri":"http://127.0.0.1:9200","flag":[]})";

// The names of the package files built into the application (core/StreamingAssetsHelper.h).
constexpr const char* kClientBuildinFileManifest = R"({"BuildinFiles":[]})";

// Counts the Error lines of the run (the engine's errors, asserts and exceptions included).
class ClientErrorCount final : public core::ILogTarget {
 public:
  void Write(core::LogLevel level, std::string_view) override {
    if (level == core::LogLevel::Error) ++count;
  }
  std::atomic<int> count{0};
};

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

int ClientUsage() {
  std::fprintf(stderr,
               "usage: client [--frames N] [--boot-config FILE] [--ui-index FILE] [--data DIR] [--account NAME]"
               " [--remote-log URL] [--qr-server URL] [--sweep I/N] [--sweep-known A,B] [--sweep-only A,B] [--returning on]"
               " [--storm SEED [--storm-messages N] [--storm-seconds S] [--storm-rounds R]"
               " [--storm-replay I [--storm-screen S]] [--storm-battles on|off] [--storm-battle-every N] [--storm-reload-every N]"
               " [--storm-screen-part W/J] [--storm-screen-skip N]] [--frame-cost N]"
               " [--clock simulated|realtime] [--start-date YYYY-MM-DD] [--random-seed N]"
               " [--peers DEVSERVER-ARGS...]\n");
  return 2;
}

bool ClientReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

// The boot scene: the boot object, its background and the boot screen's objects.
void ClientBootScene(platform::Scene) {
  platform::GameObject::Create("BootScreen")->AddComponent<core::DestroyAfterBoot>();
  platform::GameObject::Create("BootBG")->AddComponent<view::BootBGImage>();
  core::Boot* boot = platform::GameObject::Create("Boot")->AddComponent<core::Boot>();
  // Asked for from the asset host; the boot starts the package in the web play mode.
  boot->wantAssetMode = platform::EPlayMode::HostPlayMode;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 6000;
  std::string bootConfig = kClientBootConfig;
  std::string bootConfigFile = "the built-in boot configuration";
  std::string uiIndex = "testdata/ui/client_fui.json";
  std::string dataDir;
  std::string account;
  std::string remoteLog;
  std::string qrServer;
  bool storm = false;
  bool framesGiven = false;
  bool bootConfigGiven = false;
  auto number = [](const std::string& value, auto& out) {
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    return ec == std::errc() && end == value.data() + value.size();
  };
  // Simulated or real time; unset: simulated with local peers.
  std::optional<bool> simulated;
  // The simulated clock's first day (Unix seconds of its midnight, UTC); unset: today.
  std::optional<std::int64_t> startDay;
  // The engine's random generator's seed as given; unset: the system's own seeding.
  std::optional<std::uint64_t> randomSeed;
  std::optional<std::vector<std::string_view>> peerArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--peers") {
      peerArgs.emplace(argv + i + 1, argv + argc);
      break;
    }
    if (i + 1 >= argc) return ClientUsage();
    const std::string value = argv[++i];
    if (arg == "--frames") {
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (ec != std::errc() || end != value.data() + value.size() || frames <= 0) return ClientUsage();
      framesGiven = true;
    } else if (arg == "--storm") {
      if (!number(value, client::PushStorm::settings.seed)) return ClientUsage();
      storm = true;
    } else if (arg == "--storm-messages") {
      if (!number(value, client::PushStorm::settings.messages)) return ClientUsage();
    } else if (arg == "--storm-seconds") {
      if (!number(value, client::PushStorm::settings.seconds) || client::PushStorm::settings.seconds < 0) {
        return ClientUsage();
      }
    } else if (arg == "--storm-rounds") {
      if (!number(value, client::PushStorm::settings.rounds) || client::PushStorm::settings.rounds < 1) {
        return ClientUsage();
      }
    } else if (arg == "--storm-replay") {
      if (!number(value, client::PushStorm::settings.replayIndex) || client::PushStorm::settings.replayIndex < 0) {
        return ClientUsage();
      }
    } else if (arg == "--frame-cost") {
      if (!number(value, game::ScreenSweep::measureFrames) || game::ScreenSweep::measureFrames < 0) return ClientUsage();
    } else if (arg == "--clock") {
      if (value != "simulated" && value != "realtime") return ClientUsage();
      simulated = value == "simulated";
    } else if (arg == "--start-date") {
      startDay = UnixDayOfDate(value);
      if (!startDay) return ClientUsage();
    } else if (arg == "--random-seed") {
      std::uint64_t seed = 0;
      if (!number(value, seed)) return ClientUsage();
      randomSeed = seed;
    } else if (arg == "--storm-screen") {
      client::PushStorm::settings.replayScreen = value;
    } else if (arg == "--storm-screen-part") {
      // W/J: the rotation starts at share W of J equal shares of the screens.
      const std::size_t slash = value.find('/');
      if (slash == std::string::npos || !number(std::string(value.substr(0, slash)), client::PushStorm::settings.screenPart) ||
          !number(std::string(value.substr(slash + 1)), client::PushStorm::settings.screenParts) ||
          client::PushStorm::settings.screenParts == 0 ||
          client::PushStorm::settings.screenPart >= client::PushStorm::settings.screenParts) {
        return ClientUsage();
      }
    } else if (arg == "--storm-screen-rounds") {
      if (!number(value, client::PushStorm::settings.screenRounds)) return ClientUsage();
    } else if (arg == "--storm-screen-skip") {
      if (!number(value, client::PushStorm::settings.screenSkip)) return ClientUsage();
    } else if (arg == "--storm-battle-every") {
      if (!number(value, client::PushStorm::settings.battleEvery)) return ClientUsage();
    } else if (arg == "--storm-reload-every") {
      if (!number(value, client::PushStorm::settings.reloadEvery)) return ClientUsage();
    } else if (arg == "--storm-battles") {
      if (value != "on" && value != "off") return ClientUsage();
      client::PushStorm::settings.battles = value == "on";
    } else if (arg == "--boot-config") {
      if (!ClientReadFile(value, bootConfig)) {
        std::fprintf(stderr, "client: cannot read %s\n", value.c_str());
        return 2;
      }
      bootConfigFile = value;
      bootConfigGiven = true;
    } else if (arg == "--ui-index") {
      uiIndex = value;
    } else if (arg == "--data") {
      dataDir = value;
    } else if (arg == "--account") {
      account = value;
    } else if (arg == "--remote-log") {
      remoteLog = value;
    } else if (arg == "--qr-server") {
      qrServer = value;
    } else if (arg == "--sweep" || arg == "--taps") {
      client::DemoScript::Taps = arg == "--taps";
      int index = -1;
      int count = 0;
      const char* end = value.data() + value.size();
      auto [slash, ec] = std::from_chars(value.data(), end, index);
      if (ec != std::errc() || slash == end || *slash != '/') return ClientUsage();
      auto [last, ec2] = std::from_chars(slash + 1, end, count);
      if (ec2 != std::errc() || last != end || count <= 0 || index < 0 || index >= count) return ClientUsage();
      client::DemoScript::SweepShard = index;
      client::DemoScript::SweepShards = count;
    } else if (arg == "--views") {
      if (value != "on") return ClientUsage();
      client::DemoScript::Views = true;
    } else if (arg == "--returning") {
      if (value != "on") return ClientUsage();
      client::DemoScript::Returning = true;
    } else if (arg == "--sweep-known" || arg == "--sweep-only" || arg == "--taps-display-only") {
      auto& into = arg == "--sweep-known"  ? client::DemoScript::SweepKnown
                   : arg == "--sweep-only" ? client::DemoScript::SweepOnly
                                           : client::DemoScript::DisplayOnly;
      std::size_t from = 0;
      while (from <= value.size()) {
        const std::size_t comma = std::min(value.find(',', from), value.size());
        if (comma > from) into.push_back(value.substr(from, comma - from));
        from = comma + 1;
      }
    } else {
      return ClientUsage();
    }
  }

  // The local peers, inside this program: they run on the client's network service, so that a
  // frame's poll runs both sides' handlers, and answer by the client's device clock.
  std::optional<devserver::LocalPeersOptions> peerOptions;
  if (peerArgs) {
    std::string error;
    peerOptions = devserver::LocalPeersOptions::Parse(*peerArgs, &error);
    if (!peerOptions) {
      std::fprintf(stderr, "client: --peers: %s\n", error.c_str());
      return ClientUsage();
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
      std::fprintf(stderr, "client: the local peers cannot start: %s\n", error.c_str());
      return 1;
    }
    for (const std::string& line : peers->StartLines()) std::printf("%s\n", line.c_str());
    client::DemoScript::Server = &peers->Game();
    if (!bootConfigGiven && peers->Front() && peers->Assets()) {
      std::string tlsEntry;
      if (!peers->TlsAuthority().empty()) tlsEntry = R"(,"tlsCaFile":")" + peers->TlsAuthority() + "\"";
      bootConfig = R"({"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0-202701010000","buildNum":1},"url":")" +
                   peers->Front()->BaseUrl() + R"(","urlType":"Front","assetPackageNames":"main","assetCDNUri":")" +
                   peers->Assets()->Address() + R"(","flag":[])" + tlsEntry + "}";
      bootConfigFile = "the local peers' boot configuration";
    }
    if (remoteLog.empty() && peers->Logs()) remoteLog = peers->Logs()->Address();
    if (qrServer.empty() && peers->Assets()) qrServer = peers->Assets()->Address();
    std::fflush(stdout);
  }

  // The configuration is checked before anything starts: a broken one stops the client with one
  // line naming the file and the field, before any request. The boot scene starts the asset package
  // from the asset host (ClientBootScene), so its address is needed too.
  {
    std::string fault;
    if (!core::BootConfig::FromJsonChecked(bootConfig, true, &fault)) {
      std::fprintf(stderr, "client: %s: %s\n", bootConfigFile.c_str(), fault.c_str());
      return 2;
    }
  }

  platform::PlayerOptions options;
  options.application.persistentDataPath = dataDir;
  if (clock) options.clock = std::move(clock);
  platform::Player player(std::move(options));
  auto errors = std::make_shared<ClientErrorCount>();
  core::Log::logger().AddTarget(errors);
  platform::AssetManager::Current().RegisterText("BootConfig", bootConfig);
  // The built-in file manifest of this build: the desktop client ships no package file inside
  // itself (every file of the package comes from the asset host), so its list is empty.
  platform::AssetManager::Current().RegisterText("BuildinFileManifest", kClientBuildinFileManifest);
  if (!remoteLog.empty()) core::AliLogService::Settings().address = remoteLog;
  if (!account.empty()) {
    // The local test account in place of the platform SDK's login.
    net::LoginHelper::USE_SDK = false;
    platform::PlayerPrefs::SetString("LastAccountName", account);
  }

  game::GameStartup::Settings().uiPackageIndex = uiIndex;
  game::GameStartup::Settings().qrServer = qrServer;
  if (randomSeed) {
    const auto folded = static_cast<std::int32_t>(static_cast<std::uint32_t>(*randomSeed ^ (*randomSeed >> 32)));
    game::GameStartup::Settings().randomSeed = folded;
    std::printf("[Client] the engine's random generator starts from seed %llu (state seed %d)\n",
                static_cast<unsigned long long>(*randomSeed), static_cast<int>(folded));
    std::fflush(stdout);
  }
  game::GameStartup::Install();
  if (storm) {
    // The storm runs until it has done (the frame bound only guards against a stuck run).
    if (!framesGiven) frames = 2000000000;
    client::PushStorm::Start();
  } else {
    client::DemoScript::Start();
  }

  platform::SceneManager::Register("Boot", &ClientBootScene);
  platform::SceneManager::LoadScene("Boot");
  const auto start = std::chrono::steady_clock::now();
  const int ran = *simulated ? player.RunSimulated(frames) : player.Run(frames);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int errorLines = errors->count.load() - client::DemoScript::ToleratedErrors;
  char line[200];
  std::snprintf(line, sizeof line, "[Client] Stopped after %d frames (%.2f s, game time %.2f s), %s, %d error lines", ran,
                seconds, platform::Time::CurrentTimeAsDouble(),
                client::DemoScript::Finished ? "home reached" : "home not reached", errorLines);
  core::Log::Info(line);
  // The peers go before the engine, whose clock they read.
  client::DemoScript::Server = nullptr;
  peers.reset();
  // The storm tells its faults from the logged refusals of its bad input (PushStorm.h).
  if (storm) return client::PushStorm::Finished && client::PushStorm::faults == 0 ? 0 : 1;
  // The tap sweep lists its Error lines with the control whose tap logged them (its report's
  // faults); it fails on a handler that threw, a stack away from home or a sanitizer report.
  if (client::DemoScript::Taps) return client::DemoScript::Finished ? 0 : 1;
  return client::DemoScript::Finished && errorLines == 0 ? 0 : 1;
}
