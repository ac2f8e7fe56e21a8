// The cash store in the program: the currency pages, the month cards, the store's red-dot answers and the daily
// offers answered for the lower libraries' slots, and the season loops the season card reads.
//
//   game::InstallCashStore();   // once, from the start-up
#pragma once

namespace game {

void InstallCashStore();

}  // namespace game
