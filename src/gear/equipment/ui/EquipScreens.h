// The equipment screens' dialog classes by their UITemplate row names, for the dialog manager,
// and the widget classes of their package ("ui://Equip/...").
//
//   gear::RegisterEquipScreenWidgets();
//   for (ui::DialogType& type : gear::EquipDialogTypes()) registry.Add(std::move(type));
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> EquipDialogTypes();
void RegisterEquipScreenWidgets();

}  // namespace gear
