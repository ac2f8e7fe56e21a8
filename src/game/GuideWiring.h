// The tutorial in the program: a login in the tutorial mode enters the tutorial battle (or the
// pending mini-game) instead of home, the battle's end is stored as tutorial group 99, and the
// lower libraries' tutorial slots (feature entries starting groups, the battle settings' tutorial
// mode, the skin-quest red dot, the main screen's quest tip) are answered by the tutorial runner and the quest model.
//
//   game::InstallGuide();   // once, from the start-up, after the session's screens
#pragma once

namespace game {

void InstallGuide();

}  // namespace game
