// The mining contest screens' package items: the mine map and its mine-slot cells, the fight
// screen's two line-up panels, the pit and team cells, the buff cells and the gift shop's cells. Called once at
// start-up, before the packages build objects.
//
//   contest::RegisterLodeScreens();
#pragma once

namespace contest {

void RegisterLodeScreens();

}  // namespace contest
