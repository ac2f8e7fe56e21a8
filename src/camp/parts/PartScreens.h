// The part screens in the program: their cell classes under their package items and their
// dialog classes by UITemplate row name.
//
//   camp::RegisterPartWidgets();
//   for (ui::DialogType& type : camp::PartDialogTypes()) game::DialogRegistry::Add(std::move(type));
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace camp {

void RegisterPartWidgets();
std::vector<ui::DialogType> PartDialogTypes();

}  // namespace camp
