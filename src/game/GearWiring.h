// The equipment rules in the program: the hero rules' and hero screens' equipment slots
// (stronger spare pieces, forge and enchantment marks, worn and altar pieces, a piece's words
// and power) answered from the equipment node.
//
//   game::InstallGear();   // once, from the start-up
#pragma once

namespace game {

void InstallGear();

}  // namespace game
