// The welfare screen and the timed events in the program: the event nodes join the agent with the
// season nodes, the welfare pages and the online rewards join the dialog registry with the
// component classes of their cells, and the season entry's collection dot is answered by the
// character-collection rules.
//
//   game::InstallWelfare();   // once, from the start-up
#pragma once

namespace game {

void InstallWelfare();

}  // namespace game
