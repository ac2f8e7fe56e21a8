/*
 * Runs the start of the game in two parts: a one-time initialisation guarded by IsInit, and a
 * coroutine that runs again at every entry of the boot scene. The coroutine overlaps the table
 * load with creating the agent and setting up the UI, then waits for the tables before it uses
 * their values. It opens the login screen, removes the boot objects and, in host mode, may
 * download an update and switch back to the boot scene, which starts it anew.
 */
#include "game/GameEntry.h"

#include "config/Tables.h"
#include "core/AliLogService.h"
#include "core/BootConfig.h"
#include "core/DestroyAfterBoot.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "core/HotResHelper.h"
#include "core/Log.h"
#include "core/ProfilerWatch.h"
#include "core/SettingHelper.h"
#include "data/TableHelper.h"
#include "data/TableManager.h"
#include "data/params/Game.h"
#include "data/params/MinigameFramework.h"
#include "game/CommonNode.h"
#include "game/ConsoleSetup.h"
#include "game/DialogRegistry.h"
#include "game/GameStartup.h"
#include "minigame/framework/MiniGameHelper.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Object.h"
#include "platform/uitk/UIContentScaler.h"
#include "sdk/DeviceSDKHelper.h"
#include "sdk/SdkStartup.h"
#include "sdk/TrackHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/BootBGImage.h"
#include "view/audio/AudioHelper.h"
#include "view/scene/SceneHelper.h"

namespace game {

namespace detail_GameEntry {
// The remote log's extra text is provided once for the process: every later start
// would add the same text again.
bool& LogPostAdded() {
  static bool added = false;
  return added;
}
}  // namespace detail_GameEntry

void GameEntry::Start() { Entry::Start(); }

void Entry::Start() {
  Init();
  StartImpl().Forget();
}

void Entry::Init() {
  if (IsInit) return;
  // Set before the work, so a further Start during or after it goes straight to the start-up task.
  IsInit = true;
  ConsoleSetup::Init();
  net::LoginHelper::InitLocalAccount();
  InitSDK();
  // The stage takes the screen's logical size for the UI's design resolution before any screen
  // is built, and follows the rendering resolution from here on.
  platform::UIContentScaler::Install(sdk::DeviceSDKHelper::DesignWidth, sdk::DeviceSDKHelper::DesignHeight);
  core::SettingHelper::SetResolution(core::Resolution::Super);
  view::AudioHelper::Init();
}

void Entry::InitSDK() {
  // The privacy gate and the start order are the SDK layer's (its facades and the
  // consent flow); the game name comes from the client parameters, built-in
  // defaults at this moment.
  GameStartup::ApplySdkSettings();
  sdk::SdkStartup::Start();
}

void Entry::InitSDKImpl() {
  auto scope = core::ProfilerWatch::Begin("Entry [SDK] ", 0);
  sdk::SdkStartup::StartSDKs();
  // Begin can return null, hence the test before Dispose.
  if (scope) scope->Dispose();
}

void Entry::CreateAgent() {
  // Agents of an earlier start go first, so nodes and login state begin afresh with the new agent.
  core::GameAgentBase::DestroyAll();
  core::GameAgent& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &core::AgentModule::Game());
  agent.SetDefault();
  net::LoginNode& login = agent.Get<net::LoginNode>();
  agent.Get<CommonNode>();
  // Not awaited: the login chain runs alongside the rest of the start-up.
  login.Begin().Forget();
}

platform::Task<> Entry::LoadBootTables() {
  // The full set of tables is registered before any is loaded; the load itself covers just the
  // boot configuration's list.
  data::TableManager::Instance().Init(config::Tables::Get().AllTables);
  return data::TableHelper::LoadTables(core::BootConfig::GetInstance().bootTable);
}

std::string Entry::OnLogPost() {
  auto top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  // With no dialog open the text is "TopUI: " and nothing after it.
  return "TopUI: " + (top ? top->dialogName : std::string());
}

platform::Task<> Entry::StartImpl() {
  core::Log::Info("[Game] Start!");
  sdk::ReportHelper::ReportBeginLoading();
  // The load begins here and is awaited further down, so the agent and the UI needn't wait for it.
  platform::Task<> tables = LoadBootTables();
  {
    auto scope = core::ProfilerWatch::Begin("[QebEntry] Start", 0);
    CreateAgent();
    if (scope) scope->Dispose();
  }
  // Built before the co_await: GCC 12 destroys aggregate temporaries of a co_await expression twice.
  const ui::UIStartupParams params = GameStartup::UIParams();
  // A snapshot: a dialog class added to the registry after this line isn't part of this start.
  const std::vector<ui::DialogType> dialogTypes = DialogRegistry::Types();
  co_await ui::UIHelper::Init(params, dialogTypes);
  platform::Task<> commonPackage = ui::UIHelper::LoadPackageUntilSucceed("Common");
  co_await tables;
  // Has to follow the table load, which brings the parameter values. The background choice and the
  // commons below depend on them too; the click sound, for one, is named by a table row.
  GameStartup::ApplyClientParameters();

  // Not every scene has a boot background. The change isn't awaited, so it can't hold up the login
  // screen.
  if (auto* bg = platform::Object::FindObjectOfType<view::BootBGImage>()) {
    if (minigame::MiniGameHelper::MiniGameIdNoSave() == config::ClientParameterTable::EvilMiniGameID)
      bg->ChangeBG(config::ClientParameterTable::EvilBootBG, [] {}).Forget();
  }

  co_await commonPackage;
  co_await ui::UIHelper::LoadCommons(true);
  // A missing login screen is logged and the start goes on, so the later steps and the final log
  // line still happen.
  if (!DialogRegistry::Has("LoginDialog")) {
    core::Log::Error("[Entry] no login screen is registered: LoginDialog");
  } else {
    const ui::UIConfig login = ui::UIHelper::GetConfig("LoginDialog");
    co_await ui::UIDialogManager::Instance().Open(login);
  }

  if (!detail_GameEntry::LogPostAdded()) {
    detail_GameEntry::LogPostAdded() = true;
    core::AliLogService::GetInstance()->AddOnPost(&Entry::OnLogPost);
  }
  // Waits until the login dialog has opened, so the boot objects stay in place up to then.
  core::DestroyAfterBoot::DestroyAll();

  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  if (package && package->PlayMode() == platform::EPlayMode::HostPlayMode) {
    core::Log::Info("HotRes Check!");
    std::optional<std::string> version = co_await core::HotResHelper::ReqWebVersion();
    // The version is dereferenced below without a further test, so CheckVersionToUpdate has to
    // return false for an empty one.
    if (core::HotResHelper::CheckVersionToUpdate(version)) {
      core::Log::Info("[HotResUpdate] Start !");
      std::optional<std::string> error = co_await core::HotResHelper::StartUpdate(*version, nullptr);
      // No error means success. After a failed update the scene isn't switched and the game stays
      // on the login screen already open.
      if (!error) {
        core::Log::Info("[HotResUpdate] finish !");
        view::SceneHelper::SwitchScene(core::SceneType::Boot, platform::LoadSceneMode::Single).Forget();
      }
    }
  }
  // Reached with or without an update, even after the scene switch has been requested; tests wait
  // for this line, so a start that updates leads to two of them.
  core::Log::Info("Boot End!");
}

void Entry::ResetForTests() {
  // Both once-only flags are cleared together, so the next Start initialises again and adds the
  // log text again.
  IsInit = false;
  detail_GameEntry::LogPostAdded() = false;
}

}  // namespace game
