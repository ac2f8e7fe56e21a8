/*
 * Answers for the running application by reading and writing the current Engine's app record.
 * Nothing is cached here, so a change made through Settings is seen by the next call. The list of
 * opened addresses is the exception: it belongs to the process, not to an engine, and lasts until
 * ClearOpenedURLs.
 */
#include "platform/engine/Application.h"

#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace platform {

const char* RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor:
      return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor:
      return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
      return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer:
      return "WebGLPlayer";
    case RuntimePlatform::WindowsServer:
      return "WindowsServer";
    case RuntimePlatform::OSXServer:
      return "OSXServer";
    case RuntimePlatform::LinuxServer:
      return "LinuxServer";
  }
  // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
  // default, so compilers can warn when a new platform lacks a case.
  return "Unknown";
}

RuntimePlatform Application::Platform() { return Engine::Current().app.settings.platform; }

const std::string& Application::Version() { return Engine::Current().app.settings.version; }

std::string Application::PersistentDataPath() { return Engine::Current().PersistentDataPath(); }

// A configured folder is returned as it stands. Otherwise the path follows the working folder at
// the time of the call: in /game it gives /game/StreamingAssets. The folder is neither created nor
// checked here.
std::string Application::StreamingAssetsPath() {
  const std::string& configured = Engine::Current().app.settings.streamingAssetsPath;
  if (!configured.empty()) return configured;
  std::error_code ec;
  // The error_code form reports failure instead of throwing; the path then becomes relative to
  // ".".
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  return ((ec ? std::filesystem::path(".") : cwd) / "StreamingAssets").string();
}

bool Application::IsPlaying() {
  // CurrentOrNull lets this be asked when there is no engine, and the answer is then false, as it
  // is after shutdown.
  Engine* e = Engine::CurrentOrNull();
  return e && !e->IsShutDown();
}

int Application::TargetFrameRate() { return Engine::Current().app.targetFrameRate; }

void Application::SetTargetFrameRate(int fps) { Engine::Current().app.targetFrameRate = fps; }

bool Application::IsFocused() { return Engine::Current().app.focused; }

bool Application::IsPaused() { return Engine::Current().app.paused; }

bool Application::RunInBackground() { return Engine::Current().app.runInBackground; }

void Application::SetRunInBackground(bool run) { Engine::Current().app.runInBackground = run; }

// Only raises a flag, so the caller carries on after this line.
void Application::Quit() { Engine::Current().app.quitRequested = true; }

bool Application::IsQuitRequested() { return Engine::Current().app.quitRequested; }

namespace detail_Application {
std::vector<std::string>& OpenedURLs() {
  // Built on first use, so it does not depend on the order in which static objects are set up.
  static std::vector<std::string> urls;
  return urls;
}
}  // namespace detail_Application

void Application::OpenURL(std::string_view url) {
  Debug::Log("[Application] OpenURL " + std::string(url));
  // Repeated addresses are kept, one entry per call.
  detail_Application::OpenedURLs().emplace_back(url);
}

// Refers to the live list: later OpenURL and ClearOpenedURLs calls change what the caller sees.
const std::vector<std::string>& Application::OpenedURLs() { return detail_Application::OpenedURLs(); }

void Application::ClearOpenedURLs() { detail_Application::OpenedURLs().clear(); }

ApplicationSettings& Application::Settings() { return Engine::Current().app.settings; }

}  // namespace platform
