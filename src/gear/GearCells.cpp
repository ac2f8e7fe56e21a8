#include "gear/GearCells.h"

#include "gear/equipment/ui/UnitEquip.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "gear/pets/ui/PetCells.h"
#include "item/ItemCells.h"

namespace gear {

void RegisterGearCells() {
  RegisterEquipCells();
  RegisterGemCells();
  RegisterJewelryCells();
  RegisterPetCells();
  // The loaders reach these cells through the item cell base (ItemCells::cellOf).
  item::ItemCells& cells = item::ItemCells::Get();
  cells.urls[item::ItemCellKind::Equip] = "ui://Common/Unit_Equip";
  cells.urls[item::ItemCellKind::GemStone] = "ui://Common/Unit_GemStone";
}

}  // namespace gear
