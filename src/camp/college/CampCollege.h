// The war-college screens at start-up: the cell classes for their package items and the
// dialog classes by their row names.
//
//   camp::RegisterWarCollegeCells();
//   for (auto& type : camp::WarCollegeDialogTypes()) registry.Add(type);
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace camp {

void RegisterWarCollegeCells();
std::vector<ui::DialogType> WarCollegeDialogTypes();

}  // namespace camp
