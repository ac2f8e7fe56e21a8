/*
 * Layers one more UI package over the equipment bed and removes it again once the dialogs are
 * closed.
 */
#include "gear/testing/GearPackageBed.h"

#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {

GearPackageBed::GearPackageBed(std::string package) : package_(std::move(package)) {}

// equip_ is destroyed only after this body, so CloseScreens can still step its frames.
GearPackageBed::~GearPackageBed() {
  CloseScreens();
  platform::UIPackage::RemovePackage(package_);
}

void GearPackageBed::AddScreens(std::vector<ui::DialogType> types) { equip_.AddPackageScreens(package_, types); }

void GearPackageBed::CloseScreens() {
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  equip_.StepFrames(2);
}

void GearPackageBed::AddRow(const std::string& name, const std::string& component) {
  equip_.AddRow(name, component);
  // Replaces the Equip package that equip_.AddRow has just set.
  equip_.Hero().Player().Rows()[name].Package = {package_, "Common"};
}

}  // namespace gear
