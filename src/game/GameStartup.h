// The start-up wiring of the program: fills the hooks through which the lower
// libraries reach the higher ones (the boot's data, table and entry services,
// the SDK-session bridge, the UITemplate look-up of the dialog framework) and
// copies the boot configuration and the client parameters into the settings of
// the session, the SDK layer and the UI start-up.
//
//   game::GameStartup::Settings().uiPackageIndex = "testdata/ui/ui_Common_fui.json";
//   game::GameStartup::Install();        // once, before the boot scene loads
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/UIHelper.h"

namespace core {
class BootConfig;
}

namespace game {

struct StartupSettings {
  // The UI package index (a file of UI package descriptions).
  std::string uiPackageIndex = "ui_Common_fui";
  // Scheme and host of the customer service's QR image server (the VIP service screen's
  // download); empty: the screen keeps its built-in image.
  std::string qrServer;
  // The seed of the engine's shared random generator (platform::Random), given by a headless run
  // so that it deals the same draws each time; unset: the system's own seeding.
  std::optional<std::int32_t> randomSeed;
  // Development only (the harness's --tables): the data files are read from this folder's loose
  // files (the tables' CSV sources, the graphs under its "Blueprints" folder) in place of the data
  // bundle, standing in for the editor's loose-folder mode; empty: the bundle, as every shipped
  // client reads it.
  std::string looseDataFolder;
};

class GameStartup {
 public:
  // Dialog names the code opens but no screen of this client describes: refused at every open.
  static constexpr const char* kUndescribedDialogs[] = {"ClanListDialog", "ClanMainV2Dialog", "ClanRedPacketListDialog",
                                                        "MonthCardComponent", "MoneyGiftComponent"};
  static StartupSettings& Settings();
  // Every hook and the settings of the boot configuration. Idempotent.
  static void Install();
  // The session's and the SDK layer's deployment facts from the boot configuration.
  static void ApplyBootConfig();
  // What the network's https:// and wss:// clients trust: the boot configuration's
  // extra CA file, and verification off only where a Dev build asks for it (with a warning).
  static void ApplyTlsSettings(const core::BootConfig& config);
  static void ApplySdkSettings();
  // The client parameters the session reads, once the boot tables are loaded.
  static void ApplyClientParameters();
  // The UI start-up parameters from the client parameters and the boot configuration.
  static ui::UIStartupParams UIParams();
  // The UITemplate row of a name, read from the UITemplate table (loaded on first use).
  static const ui::UITemplateRow* FindUITemplate(std::string_view name);
};

}  // namespace game
