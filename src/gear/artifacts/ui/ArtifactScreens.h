// The artifact screens' dialog classes by their UITemplate row names, for the dialog manager,
// and the widget classes of their package ("ui://Artifact/...").
//
//   gear::RegisterArtifactScreenWidgets();
//   for (ui::DialogType& type : gear::ArtifactDialogTypes()) registry.Add(std::move(type));
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> ArtifactDialogTypes();
void RegisterArtifactScreenWidgets();

}  // namespace gear
