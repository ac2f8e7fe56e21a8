// The boot object of the first scene: the root of the whole start-up. On the
// first entry of the boot scene in a process it sets the frame rate, prepares
// the remote error log, starts the asset package (started again at once after
// each failure until it has a version), reads the data bundle, then hands over to
// the game entry; on every later entry it hands over at once. Each failed try is
// an Error line that names the address asked, the boot configuration's field it
// came from, the cause, the try and what to check. On simulated time (a headless
// run) the boot gives up after HeadlessTries tries of a step and stops the run
// with the reason (StopReason); a person's client tries for ever. The game entry,
// the data files and the tables belong to later libraries and are reached through
// Boot::Services(), filled at start-up.
//
//   core::Boot::Services().entryStart = [] { game::GameEntry::Start(); };
//   platform::SceneManager::Register("Boot", [](platform::Scene) {
//     platform::GameObject::Create("Boot")->AddComponent<core::Boot>();
//   });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BootConfig.h"
#include "platform/assets/AssetOperation.h"
#include "platform/assets/AssetPackageTypes.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace core {

// What the boot calls in later libraries. An unset service is skipped with a
// logged error, so a missing installation shows in the log instead of a crash.
struct BootServices {
  // The loose data-file manager's start (folder of the development tables).
  std::function<void(const std::string& dataEditorDir)> initDataFiles;
  // A failed request of the data bundle: the try (from 1) and the failed load (its error, the
  // address asked and the answer's status).
  using BundleFailure = std::function<void(int attempt, const platform::AssetOperation& failed)>;
  // "data_data" loaded from the asset package into the default data bundle, asked for again at
  // once after each failed request (each one handed to `failed`) until it arrives or `maxTries`
  // requests failed (0: no limit), then its file index parsed. Yields whether the bundle holds
  // files.
  std::function<platform::Task<bool>(int maxTries, BundleFailure failed)> loadDataBundle;
  // Registers every table and loads every one (all) or the ";"-separated list.
  std::function<platform::Task<>(bool all, std::string tables)> loadBootTables;
  // The game entry's one-time initialisation (Entry.Init) and its start (GameEntry.Start).
  std::function<void()> entryInit;
  std::function<void()> entryStart;
};

class Boot : public platform::Component {
 public:
  static BootServices& Services();

  // The boot configuration; none: BootConfig::GetInstance().
  std::shared_ptr<BootConfig> bootConfig;
  std::string assetEditorDir = "../qeb-assets-{platform}/";
  std::string dataEditorDir = "../qeb-data/Template";
  platform::EPlayMode wantAssetMode = platform::EPlayMode::OfflinePlayMode;
  bool dataUseBin = false;  // not read
  // The game code comes as an asset: the entry's one-time initialisation is not started early.
  bool dllUseRes = false;
  std::int32_t miniGameID = 0;  // not read
  platform::Ref<platform::GameObject> bootEndPrefab;
  bool isLoadAllTables = false;
  std::string bootTables = "ClientParameter;Parameter";

  // The one-time part of the boot has run in this process. Never reset while it lives.
  static inline bool _initOnce = false;
  static bool UseBinData() { return true; }
  // Tests: back to a process that has not booted.
  static void ResetForTests() {
    _initOnce = false;
    StopReasonText().clear();
  }

  // Tries of the package start, and requests of the data bundle, on simulated time before the
  // boot gives up (platform::Player::RunsOnSimulatedTime: no person waits for the host to
  // come back). A person's client tries for ever.
  static constexpr int HeadlessTries = 5;
  // Why the boot stopped the run, as its last Error line says; empty while it has not.
  static const std::string& StopReason() { return StopReasonText(); }

  platform::Task<> InitAync();
  platform::Task<> LoadBootTables();

 protected:
  void Start() override;

 private:
  // Gives up: logs why (StopReason) and, on simulated time, ends the run.
  static void StopRun(const std::string& what, const std::string& lastLine);
  static std::string& StopReasonText() {
    static std::string reason;
    return reason;
  }
};

// "a" and "b" joined as path parts: a "/" between them unless `a` ends with one.
std::string JoinPathParts(const std::string& a, const std::string& b);

}  // namespace core
