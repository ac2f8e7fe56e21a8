// Adds the purchase road's nodes to the game agent's module: the purchase counters, the
// recharge totals, the season recharge track and the pay node, all preloaded so that the
// first pushes of a login reach them.
//
//   commerce::RegisterCommerceModule();   // once, from the start-up
#pragma once

namespace commerce {

void RegisterCommerceModule();

}  // namespace commerce
