// The purchase road in the program: the commerce nodes in the game agent's module, and the
// purchase counters, recharge totals and season recharge claims answered from them for the
// red dots, the table conditions and the welfare entry; the shared cells' reward previews.
//
//   game::InstallCommerce();   // once, from the start-up
#pragma once

namespace game {

void InstallCommerce();

}  // namespace game
