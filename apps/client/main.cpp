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
//   --taps I/N         after home, tap every control of the registered screens of shard I of N
//                      (TapSweep) in place of the tour; --sweep-only narrows it as it does the sweep
//   --taps-display-only A,B  "Screen/control" whose tap does nothing by design (docs/wiring.md)
//   --storm SEED       in place of the demo: the push storm of that seed after the login (PushStorm.h)
//   --storm-messages N, --storm-seconds S, --storm-rounds R: where the storm stops (the first reached,
//                      once every handled class has had R bodies; default 3 rounds)
//   --storm-replay I   only body I of the seed, to every handled class (a fault's input)
//   --storm-screen S   with --storm-replay: screen S opened with its argument first (the fault line's)
//   --storm-battles on|off  whether the storm plays stage battles (default on)
//
// Exit code 0 when home was reached through the login screens and no Error line was logged,
// 1 otherwise, 2 for bad arguments or a boot configuration that cannot boot (not a JSON object, a
// field of the wrong kind, no front-server or asset-host address), named with its field on stderr.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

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
#include "net/LoginHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "ui/UIDialogManager.h"
#include "view/BootBGImage.h"

namespace {

// A Dev build against the local peers on their default ports.
constexpr const char* kClientBootConfig =
    R"({"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0","buildNum":1},)"
    R"("url":"http://127.0.0.1:9101","urlType":"Front","assetPackageNames":"main",)"
    R"("assetCDNUri":"http://127.0.0.1:9200"})";

// Counts the Error lines of the run (the engine's errors, asserts and exceptions included).
class ClientErrorCount final : public core::ILogTarget {
 public:
  void Write(core::LogLevel level, std::string_view) override {
    if (level == core::LogLevel::Error) ++count;
  }
  std::atomic<int> count{0};
};

int ClientUsage() {
  std::fprintf(stderr,
               "usage: client [--frames N] [--boot-config FILE] [--ui-index FILE] [--data DIR] [--account NAME]"
               " [--remote-log URL] [--qr-server URL] [--sweep I/N] [--sweep-known A,B] [--sweep-only A,B]"
               " [--storm SEED [--storm-messages N] [--storm-seconds S] [--storm-rounds R]"
               " [--storm-replay I [--storm-screen S]] [--storm-battles on|off]]\n");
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
  auto number = [](const std::string& value, auto& out) {
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    return ec == std::errc() && end == value.data() + value.size();
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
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
    } else if (arg == "--storm-screen") {
      client::PushStorm::settings.replayScreen = value;
    } else if (arg == "--storm-battles") {
      if (value != "on" && value != "off") return ClientUsage();
      client::PushStorm::settings.battles = value == "on";
    } else if (arg == "--boot-config") {
      if (!ClientReadFile(value, bootConfig)) {
        std::fprintf(stderr, "client: cannot read %s\n", value.c_str());
        return 2;
      }
      bootConfigFile = value;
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
  platform::Player player(std::move(options));
  auto errors = std::make_shared<ClientErrorCount>();
  core::Log::logger().AddTarget(errors);
  platform::AssetManager::Current().RegisterText("BootConfig", bootConfig);
  if (!remoteLog.empty()) core::AliLogService::Settings().address = remoteLog;
  if (!account.empty()) {
    // The local test account in place of the platform SDK's login.
    net::LoginHelper::USE_SDK = false;
    platform::PlayerPrefs::SetString("LastAccountName", account);
  }

  game::GameStartup::Settings().uiPackageIndex = uiIndex;
  game::GameStartup::Settings().qrServer = qrServer;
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
  const int ran = player.Run(frames);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int errorLines = errors->count.load() - client::DemoScript::ToleratedErrors;
  char line[200];
  std::snprintf(line, sizeof line, "[Client] Stopped after %d frames (%.2f s, game time %.2f s), %s, %d error lines", ran,
                seconds, platform::Time::CurrentTimeAsDouble(),
                client::DemoScript::Finished ? "home reached" : "home not reached", errorLines);
  core::Log::Info(line);
  // The storm tells its faults from the logged refusals of its bad input (PushStorm.h).
  if (storm) return client::PushStorm::Finished && client::PushStorm::faults == 0 ? 0 : 1;
  // The tap sweep lists its Error lines with the control whose tap logged them (its report's
  // faults); it fails on a handler that threw, a stack away from home or a sanitizer report.
  if (client::DemoScript::Taps) return client::DemoScript::Finished ? 0 : 1;
  return client::DemoScript::Finished && errorLines == 0 ? 0 : 1;
}
