/*
 * Holds the process-wide settings and the three replaceable hook objects through which the SDK
 * facades reach the session, the game and the screens. The accessors hand out references into one
 * shared Hooks object, and the setters swap its members. It also supplies the default answers that
 * need the engine or the login facade, and derives the version and domain texts from the settings.
 */
#include "sdk/SdkHooks.h"

#include <cctype>

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "sdk/LoginSDKHelper.h"

namespace sdk {

namespace detail_SdkHooks {

// Each pointer starts with a base-class object and is never left null, which lets the accessors
// dereference without a check.
struct Hooks {
  SdkSettings settings;
  std::shared_ptr<ISdkSession> session = std::make_shared<ISdkSession>();
  std::shared_ptr<ISdkGame> game = std::make_shared<ISdkGame>();
  std::shared_ptr<ISdkUi> ui = std::make_shared<ISdkUi>();
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

}  // namespace detail_SdkHooks

std::string BootFlagsText(std::uint32_t flags) {
  static const std::pair<std::uint32_t, const char*> names[] = {{WechatAndroid, "WechatAndroid"},
                                                                {AndroidApp, "AndroidApp"},
                                                                {BattleExperience, "BattleExperience"},
                                                                {BattleVerify, "BattleVerify"}};
  std::string text;
  for (const auto& [bit, name] : names) {
    if ((flags & bit) == 0) continue;
    if (!text.empty()) text += ", ";
    text += name;
    // Named bits are cleared as they are written, so what remains has no name and is added as one
    // number. Flags 18 give "AndroidApp, 16", and 0 gives "None".
    flags &= ~bit;
  }
  if (flags != 0) {
    if (!text.empty()) text += ", ";
    text += std::to_string(flags);
  }
  return text.empty() ? "None" : text;
}

std::string ISdkSession::GetChannelId() { return LoginSDKHelper::GetChannel(); }

std::string ISdkSession::GetCodeID() { return LoginSDKHelper::GetCodeID(); }

bool ISdkGame::AgentExists() { return core::GameAgentBase::Default() != nullptr; }

platform::Task<std::optional<std::string>> ISdkGame::QuillomarAdFor(std::string adUnitId) { co_return std::nullopt; }

void ISdkGame::RemoteLogDebug(std::string_view text) { core::Log::Trace(text); }

std::string ISdkUi::CurrentSceneType() {
  // The engine is asked for its scene only while the application is playing; otherwise "None" also
  // makes the default IsBootScene false.
  if (!platform::Application::IsPlaying()) return "None";
  return platform::SceneManager::GetActiveScene().Name();
}

void ISdkUi::SwitchToBootScene() {
  if (platform::Application::IsPlaying()) platform::SceneManager::LoadScene("Boot");
}

SdkSettings& SdkHooks::Settings() { return detail_SdkHooks::TheHooks().settings; }
// The reference is good only while this session stays installed or someone else owns it, so fetch
// it again after SetSession or Reset.
ISdkSession& SdkHooks::Session() { return *detail_SdkHooks::TheHooks().session; }
ISdkGame& SdkHooks::Game() { return *detail_SdkHooks::TheHooks().game; }
ISdkUi& SdkHooks::Ui() { return *detail_SdkHooks::TheHooks().ui; }

void SdkHooks::SetSession(std::shared_ptr<ISdkSession> session) {
  // Null is replaced by a fresh neutral object, which keeps the pointer valid for Session().
  detail_SdkHooks::TheHooks().session = session ? std::move(session) : std::make_shared<ISdkSession>();
}

void SdkHooks::SetGame(std::shared_ptr<ISdkGame> game) {
  detail_SdkHooks::TheHooks().game = game ? std::move(game) : std::make_shared<ISdkGame>();
}

void SdkHooks::SetUi(std::shared_ptr<ISdkUi> ui) {
  detail_SdkHooks::TheHooks().ui = ui ? std::move(ui) : std::make_shared<ISdkUi>();
}

// Assigning a new Hooks drops the settings and all three hooks together.
void SdkHooks::Reset() { detail_SdkHooks::TheHooks() = detail_SdkHooks::Hooks(); }

std::string SdkHooks::AppVersion() {
  const std::string& configured = Settings().appBuildVersion;
  if (!configured.empty()) return configured;
  return platform::Application::IsPlaying() ? platform::Application::Version() : std::string();
}

std::string SdkHooks::Domain() {
  std::string name = Settings().codeName;
  // The cast to unsigned char is required: std::tolower is undefined for a negative char, which a
  // non-ASCII byte can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace sdk
