/*
 * Resets the client's static state, serves a package from a local host and wires the boot chain to
 * it, so a test can boot from a known start. The constructor prepares this without starting a
 * boot. EnterBootScene then loads the scene whose handler creates the boot objects, and StepUntil
 * drives the frames. Because the state is static, two beds alive at once would overwrite each
 * other's configuration.
 */
#include "game/testing/BootTestBed.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/AgentModule.h"
#include "core/Boot.h"
#include "core/DestroyAfterBoot.h"
#include "core/testing/FrameSteps.h"
#include "game/DialogRegistry.h"
#include "game/GameEntry.h"
#include "game/GameStartup.h"
#include "game/GmServices.h"
#include "net/LoginHelper.h"
#include "net/SessionSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/imgui/GUI.h"
#include "platform/net/NetService.h"
#include "platform/uitk/UIContentScaler.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "ui/UIHelper.h"
#include "view/BootBGImage.h"

namespace game {

std::string BootTestBed::DataBundleBytes() {
  // Without CLIENT_BINARY_DIR the path is build/dev/testdata/data_data, relative to the working
  // directory.
  const char* dir = std::getenv("CLIENT_BINARY_DIR");
  const std::string path = std::string(dir ? dir : "build/dev") + "/testdata/data_data";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("the packed data bundle is missing: " + path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

const ui::UITemplateRow& BootTestBed::LoginRow() {
  // The template lookup hands out this row's address, so the row must outlive the call.
  static const ui::UITemplateRow row = [] {
    ui::UITemplateRow r;
    r.Name = "LoginDialog";
    r.Package = {"BootLogin"};
    r.Component = "LoginDialog";
    r.Layer = ui::DialogLayer::Root;
    return r;
  }();
  return row;
}

BootTestBed::BootTestBed(std::function<void(BootTestBed&)> beforeInstall) {
  core::Boot::ResetForTests();
  Entry::ResetForTests();
  GmServices::Reset();
  DialogRegistry::Clear();
  BootTestLoginDialog::opened = 0;
  platform::GUI::Reset();
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  ui::UIHelper::Reset();
  view::BootBGImage::LastImageLocation.clear();
  net::SessionSettings::Reset();
  net::LoginHelper::USE_SDK = false;
  net::LoginHelper::USE_LOCALTEST = false;

  const std::string root = Player().DataPath() + "/host";
  devserver::AssetHost::PublishPackage(root, "main", kPackageVersion, {{"data_data", "data_data.bytes", DataBundleBytes()}});
  host_ = std::make_unique<devserver::AssetHost>(platform::NetService::Default(), root);
  if (!host_->Listen()) throw std::runtime_error("the local asset host cannot listen");

  config_ = std::make_shared<core::BootConfig>();
  config_->CodeName = core::GameCodeName::Dev;
  config_->appVersion = std::make_shared<core::BuildVersion>(core::BuildVersion{"1.2.3", 1});
  config_->assetCDNUri = host_->Address();
  // The static instance and config_ share one object, so changes made through Config() also reach
  // code that reads the instance.
  core::BootConfig::instance = config_;
  // Host() and Config() are usable in the callback, but a uiPackageIndex set there is overwritten
  // just below.
  if (beforeInstall) beforeInstall(*this);

  GameStartup::Settings().uiPackageIndex = "testdata/ui/client_fui.json";
  GameStartup::Install();
  DialogRegistry::Add(ui::MakeDialogType<BootTestLoginDialog>("LoginDialog"));
  // "LoginDialog" resolves to the bed's own row; other names fall through to the start-up's
  // lookup.
  ui::UITemplateSource::SetLookup([](std::string_view name) -> const ui::UITemplateRow* {
    if (name == LoginRow().Name) return &LoginRow();
    return GameStartup::FindUITemplate(name);
  });
  platform::SceneManager::Register("Boot", [this](platform::Scene) {
    platform::GameObject::Create("BootScreen")->AddComponent<core::DestroyAfterBoot>();
    platform::GameObject::Create("BootBG")->AddComponent<view::BootBGImage>();
    core::Boot* boot = platform::GameObject::Create("Boot")->AddComponent<core::Boot>();
    boot->wantAssetMode = platform::EPlayMode::HostPlayMode;
    // Runs at scene load, after the play mode is set, so the setup can replace HostPlayMode.
    if (bootSetup_) bootSetup_(*boot);
  });
}

// The body runs before the members are destroyed, so the SDK layer and host still exist during
// this cleanup; sdk_, declared first, goes last.
BootTestBed::~BootTestBed() {
  // The start-up's content scaler follows the screen no more: the next test's stage is fresh.
  platform::UIContentScaler::Uninstall();
  ui::UITemplateSource::SetLookup(nullptr);
  core::BootConfig::instance.reset();
  core::Boot::Services() = {};
  DialogRegistry::Clear();
  GmServices::Reset();
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  ui::UIHelper::Reset();
  net::LoginHelper::USE_SDK = true;
}

void BootTestBed::EnterBootScene(std::function<void(core::Boot&)> setup) {
  // Stored before the load because the scene handler reads it; an empty setup replaces one from an
  // earlier entry.
  bootSetup_ = std::move(setup);
  platform::SceneManager::LoadScene("Boot", platform::LoadSceneMode::Single);
}

bool BootTestBed::StepUntil(const std::function<bool()>& done, int maxFrames) {
  return core::StepFramesUntil(Player(), done, 1.0 / 30, maxFrames);
}

bool PreloadedGameNode(std::type_index type) {
  const core::AgentTypeInfo* info = core::AgentModule::Find(type);
  if (!info || !info->preload) return false;
  // A registered, preloaded type can still be absent here; the match is by the address of its info
  // object.
  for (const core::AgentTypeInfo* t : core::AgentModule::Game().Types()) {
    if (t == info) return true;
  }
  return false;
}

}  // namespace game
