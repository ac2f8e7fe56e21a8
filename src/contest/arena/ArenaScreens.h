// The arena screens' package items: the challenge list's opponent row, the ticket counter cell
// and the two milestone boxes of the reward track. Called once at start-up, before the packages
// build objects.
//
//   contest::RegisterArenaScreens();
#pragma once

namespace contest {

void RegisterArenaScreens();

}  // namespace contest
