// Test atlas for the HUD numbers: fills the shared atlas registry with one
// 256 x 128 pixel atlas "hud_atlas" and a small set of sprites, and makes
// style cells that use them.
//
//   view::testing::InstallHudTestAtlas();
//   auto cell = view::testing::MakeHudTestStyle(view::HUDAlignType::AlignCenter);
#pragma once

#include <cstdint>
#include <memory>

#include "view/hud/CAtlasMng.h"
#include "view/hud/HudNumberRenderer.h"

namespace view::testing {

// Sprite ids of the test atlas. Digit d has id kHudDigit0 + d and is 10 x 16
// pixels; the others have the sizes noted.
inline constexpr std::int32_t kHudDigit0 = 1;  // 1..10
inline constexpr std::int32_t kHudMinus = 11;  // 8 x 4
inline constexpr std::int32_t kHudPlus = 12;   // 8 x 8
inline constexpr std::int32_t kHudDot = 13;    // 4 x 4
inline constexpr std::int32_t kHudHead = 14;   // 20 x 20
inline constexpr std::int32_t kHudUnit = 15;   // 12 x 16
inline constexpr int kHudDigitWidth = 10;
inline constexpr int kHudDigitHeight = 16;

// Clears the shared registry and installs the test atlas (ids fixed, no texture).
void InstallHudTestAtlas();
// The test atlas as a version-4 "assets_all.bytes" file.
std::string HudTestAtlasBytes();

// A style over the test atlas: gap 2, white, 1 s life, constant curves, no drift.
std::shared_ptr<HudFloatSettingCell> MakeHudTestStyle(HUDAlignType align);

// The HUD art as the asset packages hold it, in the running engine's assets: the test atlas as
// "assets_all", its texture "hud_atlas", and a style table of `styles` centred test styles at `address`.
void RegisterHudTestPackage(const std::string& address, int styles);

}  // namespace view::testing
