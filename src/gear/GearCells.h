// The gear cells in the UI toolkit: the equipment, gem, jewelry and pet cells registered for their
// package items, and the item loaders' equipment and gem cell kinds pointed at them.
//
//   gear::RegisterGearCells();   // once, from the start-up
#pragma once

namespace gear {

void RegisterGearCells();

}  // namespace gear
