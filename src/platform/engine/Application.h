// The running application: what it is (platform, version, identifier, the
// folder for its own files) and its state (target frame rate, focus, pause,
// quit). The facts are settings of the Player; tests change them through
// Application::Settings().
//
//   platform::Application::SetTargetFrameRate(120);
//   std::string dir = platform::Application::PersistentDataPath();
//   if (!consented) platform::Application::Quit();
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platforms the engine can run on, by the engine's names.
enum class RuntimePlatform {
  OSXEditor,
  OSXPlayer,
  WindowsPlayer,
  WindowsEditor,
  IPhonePlayer,
  Android,
  LinuxPlayer,
  LinuxEditor,
  WebGLPlayer,
  WindowsServer,
  OSXServer,
  LinuxServer,
};

// "Android", "IPhonePlayer", "LinuxPlayer", ...
const char* RuntimePlatformName(RuntimePlatform platform);

struct ApplicationSettings {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string version = "1.0.0";
  std::string identifier = "com.qeb.client";
  std::string productName = "QebClient";
  std::string companyName = "Qeb";
  // The folder for the application's own files; empty means the default
  // ($XDG_DATA_HOME or ~/.local/share, then the identifier).
  std::string persistentDataPath;
  // The folder of the files shipped inside the application (asset packages);
  // empty means "StreamingAssets" in the current working folder.
  std::string streamingAssetsPath;
  bool isMobilePlatform = false;
};

class Application {
 public:
  static RuntimePlatform Platform();
  static const std::string& Version();
  // Created on first request.
  static std::string PersistentDataPath();
  // The folder of the files shipped inside the application (read only).
  static std::string StreamingAssetsPath();
  // True while a Player runs.
  static bool IsPlaying();

  // Frames per second the player's run loop aims at; 0 or less runs as fast as
  // it can. Ignored while QualitySettings' vertical sync count is above 0.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  static bool IsFocused();
  static bool IsPaused();

  // Whether the application keeps running while it is not in front (a
  // full-screen advert covers it, the user switched away). Off at start. The
  // headless player runs either way; the setting is kept for the code that sets it.
  static bool RunInBackground();
  static void SetRunInBackground(bool run);

  // Asks the application to end: the current frame finishes, OnApplicationQuit
  // goes to every component at its end, and the run loop stops.
  static void Quit();
  static bool IsQuitRequested();

  // Hands a web address to the system browser. Headless, there is no browser: the
  // address is logged and kept in OpenedURLs (oldest first) for the code that asks.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedURLs();
  static void ClearOpenedURLs();

  // The settings of the running Player, for tests and the platform layer.
  static ApplicationSettings& Settings();
};

}  // namespace platform
