// Summoning, shops and the purchase dialogs in the program: their dialog classes, and the
// draw context, draw counts and red dots, shop free refreshes, sign-in records, pop-up gift
// checks and purchase dialogs answered for the lower libraries' slots.
//
//   game::InstallSummonShop();   // once, from the start-up
#pragma once

namespace game {

void InstallSummonShop();

}  // namespace game
