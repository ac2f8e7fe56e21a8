// A test bed for the boot chain: a clean SDK layer with its own engine, the local
// asset host serving the packed data bundle as the package "main", a Dev boot
// configuration pointing at it, the start-up hooks installed, a recording login
// screen under "LoginDialog" and the boot scene registered. The login chain runs
// without the platform SDK and without an account, so it ends at once.
//
//   game::BootTestBed bed;
//   bed.EnterBootScene();
//   ASSERT_TRUE(bed.StepUntil([] { return game::BootTestLoginDialog::opened > 0; }));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/Boot.h"
#include "core/BootConfig.h"
#include "devserver/AssetHost.h"
#include "sdk/testing/SdkTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UITemplate.h"

namespace game {

// The login screen as the boot tests see it: counts its openings (a second open of
// the dialog still on the stack reopens it).
class BootTestLoginDialog : public ui::UIDialog {
 public:
  static inline int opened = 0;
  void OnOpen() override { ++opened; }
  void ReOpen(const Args&) override { ++opened; }
};

class BootTestBed {
 public:
  static constexpr const char* kPackageVersion = "2026-01-01-1";
  static constexpr const char* kDataFile = "/StreamingAssets/main/data_data.bytes";
  static constexpr const char* kVersionFile = "/StreamingAssets/main/main.version";

  // `beforeInstall` runs after the peers and the configuration exist, before the hooks are installed.
  explicit BootTestBed(std::function<void(BootTestBed&)> beforeInstall = {});
  ~BootTestBed();

  platform::TestPlayer& Player() { return sdk_.Player(); }
  platform::DesktopNativeSdk& Desktop() { return sdk_.Desktop(); }
  devserver::AssetHost& Host() { return *host_; }
  core::BootConfig& Config() { return *config_; }
  // Loads the boot scene (a boot object, a boot screen object and a boot background);
  // `setup` adjusts the boot object as a scene would.
  void EnterBootScene(std::function<void(core::Boot&)> setup = {});
  // Steps frames of 1/30 s (with a moment for the loopback sockets) until `done` or `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300);
  // The packed data bundle the bed publishes as "data_data" (a test that publishes the package
  // again with more files gives it too).
  static std::string DataBundleBytes();
  // The login screen's row, answered before the UITemplate table.
  static const ui::UITemplateRow& LoginRow();

 private:
  sdk::SdkTestBed sdk_;
  std::unique_ptr<devserver::AssetHost> host_;
  std::shared_ptr<core::BootConfig> config_;
  std::function<void(core::Boot&)> bootSetup_;
};

// The node type is registered, preloaded and one of the game's nodes, so that the handlers of its
// pushes are attached before the first login.
bool PreloadedGameNode(std::type_index type);

}  // namespace game
