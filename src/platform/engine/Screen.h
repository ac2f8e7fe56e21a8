// The screen and the rendering settings that game code sets: display size,
// rendering resolution, quality level and vertical sync. Nothing is drawn; the
// values are kept so that code and tests can read them back.
//
//   platform::QualitySettings::SetQualityLevel(2);
//   platform::QualitySettings::SetVSyncCount(1);
//   int w = platform::Screen::Width();
#pragma once

#include <functional>
#include <string>

namespace platform {

struct ScreenSettings {
  int width = 1080;  // current rendering size in pixels
  int height = 1920;
  int displayWidth = 1080;  // the main display's size
  int displayHeight = 1920;
  float dpi = 440.0f;
  int refreshRate = 60;
  bool fullScreen = true;
  int qualityLevel = 2;
  int qualityLevelCount = 3;
  int vSyncCount = 0;
};

class Screen {
 public:
  static int Width();
  static int Height();
  static int RefreshRate();
  // The main display's size (the rendering size may be smaller).
  static int DisplayWidth();
  static int DisplayHeight();
  // Sets the rendering size; a size that is not positive is ignored. The
  // resolution listener then hears of the new size.
  static void SetResolution(int width, int height, bool fullScreen);
  // The one listener of resolution changes for the process (the UI's content
  // scaler, set at start-up); empty clears it.
  static void SetResolutionListener(std::function<void()> listener);

  // The settings of the running Player, for tests and the platform layer.
  static ScreenSettings& Settings();
};

class QualitySettings {
 public:
  static int GetQualityLevel();
  // Clamped to the levels that exist (0 to 2).
  static void SetQualityLevel(int level);
  // 0 leaves the frame rate to Application::TargetFrameRate; n > 0 runs at the
  // refresh rate divided by n.
  static int VSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace platform
