#include "gear/testing/GearPackageBed.h"

#include <cstdlib>

#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {

namespace detail_GearPackageBed {
std::string SourceDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}
}  // namespace detail_GearPackageBed

GearPackageBed::GearPackageBed(std::string package) : package_(std::move(package)) {}

GearPackageBed::~GearPackageBed() {
  CloseScreens();
  platform::UIPackage::RemovePackage(package_);
}

void GearPackageBed::AddScreens(std::vector<ui::DialogType> types) {
  platform::UIPackage::AddPackageFromFile(detail_GearPackageBed::SourceDir() + "/testdata/ui/" + package_ + ".json");
  for (const ui::DialogType& type : types) AddRow(type.name, type.name);
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
}

void GearPackageBed::CloseScreens() {
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  equip_.StepFrames(2);
}

void GearPackageBed::AddRow(const std::string& name, const std::string& component) {
  equip_.AddRow(name, component);
  equip_.Hero().Player().Rows()[name].Package = {package_, "Common"};
}

}  // namespace gear
