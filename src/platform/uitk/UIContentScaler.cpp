/*
 * Keeps the stage's logical size in step with the screen. Install stores a design size in shared
 * static state, applies it once and then registers ApplyChange as the screen's resolution
 * listener. Until a design size is stored, ApplyChange does nothing.
 */
#include "platform/uitk/UIContentScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Stage.h"

namespace platform {

namespace detail_UIContentScaler {
struct State {
  int designWidth = 0;
  int designHeight = 0;
  float scaleFactor = 1;
};
State& S() {
  static State state;
  return state;
}
// To the nearest whole unit: a rendering size cut to whole pixels (877 x 1559 for 0.812 of a
// 1080 x 1920 screen) keeps the design's whole units (1080 x 1920), not one more.
float WholeUnits(float v) { return std::max(1.0f, std::round(v)); }
}  // namespace detail_UIContentScaler

using detail_UIContentScaler::S;

void UIContentScaler::Install(int designWidth, int designHeight) {
  if (designWidth <= 0 || designHeight <= 0) {
    Debug::LogError("[UIContentScaler] design resolution " + std::to_string(designWidth) + " x " + std::to_string(designHeight) +
                    " refused: it must be positive");
    return;
  }
  S().designWidth = designWidth;
  S().designHeight = designHeight;
  ApplyChange();
  Screen::SetResolutionListener([] { ApplyChange(); });
}

void UIContentScaler::Uninstall() {
  Screen::SetResolutionListener({});
  // Clearing the design size also turns a later direct ApplyChange call into a no-op.
  S() = {};
  Stage::Inst().ResetSize();
}

float UIContentScaler::ScaleFactor() { return S().scaleFactor; }

void UIContentScaler::ApplyChange() {
  if (S().designWidth <= 0 || S().designHeight <= 0) return;
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  // A screen without an area keeps the last scale and stage size, and the divisions below never
  // see a zero scale.
  if (!(width > 0) || !(height > 0)) return;
  // For a design of 886 x 1920 on 2560 x 1440 the scales are 2.89 and 0.75; 0.75 wins and the
  // stage becomes 3413 x 1920.
  const float scale = std::min(width / static_cast<float>(S().designWidth), height / static_cast<float>(S().designHeight));
  S().scaleFactor = scale;
  Stage::Inst().SetSize(detail_UIContentScaler::WholeUnits(width / scale), detail_UIContentScaler::WholeUnits(height / scale));
}

}  // namespace platform
