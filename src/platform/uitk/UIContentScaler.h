// The toolkit's content scaler: gives the stage the screen's logical size, the
// rendering size divided by the scale at which the UI's design resolution fits
// the screen (the smaller of the width and height scales, so the whole design
// size is always on the stage). Installed at start-up, it follows every later
// resolution change (Screen::SetResolution).
//
//   platform::UIContentScaler::Install(886, 1920);   // a 1080 x 1920 screen: a 1080 x 1920 stage
//   platform::Screen::SetResolution(540, 960, true);  // the stage stays 1080 x 1920, at scale 0.5
#pragma once

namespace platform {

class UIContentScaler {
 public:
  // Sets the design resolution, sizes the stage for the current screen and
  // listens to the screen's resolution changes. A design size that is not
  // positive is refused with an Error line and changes nothing.
  static void Install(int designWidth, int designHeight);
  // Stops following the screen (tests); the stage goes back to its fresh size.
  static void Uninstall();
  // The screen pixels per stage unit of the last change; 1 before any.
  static float ScaleFactor();
  // Sizes the stage for the current screen: width and height divided by the
  // scale factor, rounded to the nearest whole unit.
  static void ApplyChange();
};

}  // namespace platform
