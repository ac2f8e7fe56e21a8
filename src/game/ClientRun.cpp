/*
 * Sets up one client run and reports its end. Describe fills a ClientRunOptions from the flags,
 * CheckBootConfig refuses a bad configuration before a player is built, and the constructor
 * creates the player and spreads the options over the shared settings of the asset, log, login and
 * start-up layers. Install and then LoadBootScene follow it. A log target counts Error lines from
 * any thread throughout, and LogEnd turns its count and kept texts into the closing lines.
 */
#include "game/ClientRun.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include "core/AliLogService.h"
#include "core/Boot.h"
#include "core/BootConfig.h"
#include "core/CommandLine.h"
#include "core/DestroyAfterBoot.h"
#include "core/ILogTarget.h"
#include "core/Log.h"
#include "game/GameStartup.h"
#include "net/LoginHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "view/BootBGImage.h"

namespace game {

namespace detail_ClientRun {

// The names of the package files built into the application (core/StreamingAssetsHelper.h): the
// desktop client ships no package file inside itself (every file of the package comes from the
// asset host), so its list is empty.
constexpr const char* kBuildinFileManifest = R"({"BuildinFiles":[]})";

// The boot scene: the boot object, its background and the boot screen's objects.
void BootScene(platform::Scene) {
  platform::GameObject::Create("BootScreen")->AddComponent<core::DestroyAfterBoot>();
  platform::GameObject::Create("BootBG")->AddComponent<view::BootBGImage>();
  core::Boot* boot = platform::GameObject::Create("Boot")->AddComponent<core::Boot>();
  // Asked for from the asset host; the boot starts the package in the web play mode.
  boot->wantAssetMode = platform::EPlayMode::HostPlayMode;
}

}  // namespace detail_ClientRun

// Counts the run's Error lines and keeps the first of them. The logger calls it from any thread.
class ClientRun::Errors final : public core::ILogTarget {
 public:
  void Write(core::LogLevel level, std::string_view message) override {
    // Checked before the lock is taken, so lines of other levels never wait for it.
    if (level != core::LogLevel::Error) return;
    std::lock_guard lock(mutex_);
    ++count_;
    // The count goes on after kKeptLines texts are kept, so Count can exceed the size of Kept.
    // "a\nb" is kept as "a"; without a line break, find returns npos and substr takes the whole
    // message.
    if (static_cast<int>(kept_.size()) < kKeptLines) kept_.emplace_back(message.substr(0, message.find('\n')));
  }
  int Count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }
  // Returns a copy made under the lock, because another thread may append while the caller reads.
  std::vector<std::string> Kept() const {
    std::lock_guard lock(mutex_);
    return kept_;
  }

 private:
  mutable std::mutex mutex_;
  int count_ = 0;
  std::vector<std::string> kept_;
};

const char* ClientRun::DefaultBootConfig() {
  // Its build version carries the build time after the three numbers, as a packed build's does; it
  // is no platform variant (its flags, by name, are none).
  return R"({"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0-202701010000","buildNum":1},)"
         R"("url":"http://127.0.0.1:9101","urlType":"Front","assetPackageNames":"main",)"
         R"("assetCDNUri":"http://127.0.0.1:9200","flag":[]})";
}

// The option handlers hold references into `o`, so it must outlive the parsing of `flags`.
void ClientRun::Describe(core::CommandLine& flags, ClientRunOptions& o, std::string framesDefault) {
  using core::CommandLine;
  // A configuration the caller set beforehand stays; the built-in one fills only an empty text.
  if (o.bootConfig.empty()) o.bootConfig = DefaultBootConfig();
  flags
      .Option("--frames", "N", "run at most N frames, then stop", std::move(framesDefault),
              CommandLine::Number(o.frames, 1, 2000000000))
      .Option("--boot-config", "FILE", "the boot configuration (JSON: front-server and asset-host addresses, build)",
              "a Dev build against 127.0.0.1:9101 and :9200",
              [&o](std::string_view value) -> std::string {
                std::ifstream in{std::string(value), std::ios::binary};
                // A file that cannot be opened leaves the options as they were; the returned text
                // is the fault, and an empty one means the value was taken.
                if (!in) return "cannot read " + std::string(value);
                std::ostringstream text;
                text << in.rdbuf();
                o.bootConfig = text.str();
                // Kept for CheckBootConfig, which names the source of a refused configuration.
                o.bootConfigFile = value;
                o.bootConfigGiven = true;
                return {};
              })
      .Option("--ui-index", "FILE", "the UI package index the screens are loaded from", o.uiIndex, CommandLine::Text(o.uiIndex))
      .Option("--data", "DIR", "the application's own folder (device store, caches)", "the current folder",
              CommandLine::Text(o.dataDir))
      .Option("--account", "NAME", "log in as this local account without the platform SDK's login", "the SDK's login",
              CommandLine::Text(o.account))
      .Option("--remote-log", "URL", "where the remote error log sends its records", "not sent", CommandLine::Text(o.remoteLog))
      .Option("--qr-server", "URL", "scheme and host of the customer service's QR image server", "the screen's built-in image",
              CommandLine::Text(o.qrServer));
}

bool ClientRun::CheckBootConfig(std::string_view program, const ClientRunOptions& options) {
  std::string fault;
  if (core::BootConfig::FromJsonChecked(options.bootConfig, true, &fault)) return true;
  // A string_view need not end in a null character, so the program's name is printed with its
  // length.
  std::fprintf(stderr, "%.*s: %s: %s\n", static_cast<int>(program.size()), program.data(), options.bootConfigFile.c_str(),
               fault.c_str());
  return false;
}

// The clock and the data folder must be in playerOptions before the player is built from them. A
// null `clock` leaves the default of PlayerOptions in place.
ClientRun::ClientRun(const ClientRunOptions& options, std::unique_ptr<platform::DeviceClock> clock)
    : errors_(std::make_shared<Errors>()) {
  platform::PlayerOptions playerOptions;
  playerOptions.application.persistentDataPath = options.dataDir;
  if (clock) playerOptions.clock = std::move(clock);
  player_ = std::make_unique<platform::Player>(std::move(playerOptions));
  // Added once the player is built, so counting starts here and not with the player's
  // construction.
  core::Log::logger().AddTarget(errors_);
  platform::AssetManager::Current().RegisterText("BootConfig", options.bootConfig);
  platform::AssetManager::Current().RegisterText("BuildinFileManifest", detail_ClientRun::kBuildinFileManifest);
  // An empty option leaves the service's own address untouched.
  if (!options.remoteLog.empty()) core::AliLogService::Settings().address = options.remoteLog;
  if (!options.account.empty()) {
    // The local test account in place of the platform SDK's login.
    net::LoginHelper::USE_SDK = false;
    platform::PlayerPrefs::SetString("LastAccountName", options.account);
  }
  // Written here so that Install, which is called later, finds both settings in place.
  GameStartup::Settings().uiPackageIndex = options.uiIndex;
  GameStartup::Settings().qrServer = options.qrServer;
}

// Defined in this file because the header only declares Errors and Player, and unique_ptr needs
// the complete Player to delete it.
ClientRun::~ClientRun() = default;

void ClientRun::Install() { GameStartup::Install(); }

void ClientRun::LoadBootScene() {
  // The scene is loaded by name, so it has to be registered first.
  platform::SceneManager::Register("Boot", &detail_ClientRun::BootScene);
  platform::SceneManager::LoadScene("Boot");
}

int ClientRun::ErrorLines() const { return errors_->Count(); }

std::vector<std::string> ClientRun::KeptErrorLines() const { return errors_->Kept(); }

std::string ClientRun::ErrorLine(int index) const {
  const std::vector<std::string> kept = errors_->Kept();
  // Range check and access use the same copy, so lines logged meanwhile cannot upset them. An
  // index of -1, or one at or past the number of kept lines, gives an empty string.
  return index >= 0 && index < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(index)] : std::string();
}

void ClientRun::LogEnd(int ran, double seconds, const std::string& outcome, int tolerated) const {
  // Read once, before this method logs anything, so both closing lines speak of the same number.
  // With 25 Error lines and 1 tolerated, the summary says "24 error lines (and 1 tolerated)" and
  // the heading below it "(the first 20 of 25)".
  const int all = errors_->Count();
  char line[160];
  // Only the numbers go through the fixed buffer; `outcome` is appended as a string below, so its
  // length is not limited.
  std::snprintf(line, sizeof line, "[Client] Stopped after %d frames (%.2f s, game time %.2f s), ", ran, seconds,
                platform::Time::CurrentTimeAsDouble());
  core::Log::Info(line + outcome + ", " + std::to_string(all - tolerated) + " error lines" +
                  (tolerated > 0 ? " (and " + std::to_string(tolerated) + " tolerated)" : ""));
  // Tests the full count, not the count less `tolerated`: a run with only tolerated errors still
  // lists them.
  if (all == 0) return;
  const std::vector<std::string> kept = errors_->Kept();
  core::Log::Info("[Client] the run's Error lines" +
                  (all > static_cast<int>(kept.size())
                       ? " (the first " + std::to_string(kept.size()) + " of " + std::to_string(all) + ")"
                       : std::string()) +
                  ":");
  for (const std::string& text : kept) core::Log::Info("[Client]   " + text);
}

}  // namespace game
