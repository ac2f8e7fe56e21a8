// The small test mini-game and the UI package its screens are made from, without any test
// framework: the mini-game test bed and the frame benchmark share them.
//
//   minigame::AddMiniGameTestPackage();   // "MiniGameTest": TwoTaps, LevelLine, Choose, GameBtn, Entrance
//   row.Package = {minigame::kMiniGameTestPackage};
//   row.Component = "TwoTaps";            // a TwoTapsGame's dialog
#pragma once

#include <cstdint>

#include "minigame/framework/MiniGameTemplateDialog.h"

namespace platform {
class GButton;
class GTextField;
}  // namespace platform

namespace minigame {

inline constexpr const char* kMiniGameTestPackage = "MiniGameTest";

// Two taps on "_btnTap" win the level; "_btnLose" loses it. Chains inside a mixed row.
class TwoTapsGame : public MiniGameTemplateDialog {
 public:
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;

  platform::GButton* _btnTap = nullptr;
  platform::GButton* _btnLose = nullptr;
  platform::GTextField* _level = nullptr;
  int taps = 0;
  int assigns = 0;
};

// (Re)makes the package "MiniGameTest": the test game "TwoTaps" (back, tap and lose buttons, the
// level text, the change effect and the result panel with its win and lose icons), the level
// choice "Choose" with its line "LevelLine" (a list of every line, not virtual), and the entrance
// "Entrance" with its game button "GameBtn".
void AddMiniGameTestPackage();

}  // namespace minigame
