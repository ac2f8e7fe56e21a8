/*
 * Serves the screen and quality settings out of the current engine, looked up anew on each call,
 * so the values belong to whichever engine is current. The resolution listener is a process-wide
 * static instead and stays set when the engine changes.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Engine.h"

#include <utility>

namespace platform {

namespace detail_Screen {
ScreenSettings& S() { return Engine::Current().screen; }
std::function<void()>& ResolutionListener() {
  static std::function<void()> listener;
  return listener;
}
}  // namespace detail_Screen

using detail_Screen::S;

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
int Screen::RefreshRate() { return S().refreshRate; }
int Screen::DisplayWidth() { return S().displayWidth; }
int Screen::DisplayHeight() { return S().displayHeight; }

// The listener runs after all three values are stored, so it can read the new size back; it also
// runs when the size is unchanged.
void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return;
  S().width = width;
  S().height = height;
  S().fullScreen = fullScreen;
  // A copy: the listener may replace itself.
  if (const std::function<void()> listener = detail_Screen::ResolutionListener()) listener();
}

void Screen::SetResolutionListener(std::function<void()> listener) { detail_Screen::ResolutionListener() = std::move(listener); }

ScreenSettings& Screen::Settings() { return S(); }

int QualitySettings::GetQualityLevel() { return S().qualityLevel; }

void QualitySettings::SetQualityLevel(int level) {
  // With three levels the top is 2, so 5 becomes 2 and -1 becomes 0.
  const int top = S().qualityLevelCount - 1;
  S().qualityLevel = level < 0 ? 0 : (level > top ? top : level);
}

int QualitySettings::VSyncCount() { return S().vSyncCount; }

void QualitySettings::SetVSyncCount(int count) { S().vSyncCount = count < 0 ? 0 : (count > 4 ? 4 : count); }

}  // namespace platform
