#include "activity/adventure/nodepath/NodePathModule.h"

#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> NodePathPageTypes() { return {}; }

void RegisterNodePathComponents() {}

}  // namespace activity
