// The equipment, gem and jewelry rules in the program: the hero rules' and hero screens' gear
// slots (stronger spare pieces, forge and enchantment marks, worn and altar pieces, a piece's
// words, power and attribute lines, gem and jewelry red dots, owners) answered from the gear nodes.
//
//   game::InstallGear();   // once, from the start-up
#pragma once

namespace game {

void InstallGear();

}  // namespace game
