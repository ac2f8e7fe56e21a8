// The wall screens in the start-up: the wall dialogs by their row names (the wall node opens
// the grade-up notice by its name), the cells of the wall package, and the views other
// features declare for them: ModeServices openWallSkillSelect (the skill selection for a
// line-up's wall slots) and the item tips' wall skin detail (ItemServices openTip).
//
//   game::WallScreensWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct WallScreensWiring {
  static void Install();
};

}  // namespace game
