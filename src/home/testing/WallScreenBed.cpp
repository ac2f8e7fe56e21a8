#include "home/testing/WallScreenBed.h"

#include "data/Record.h"
#include "home/wall/WallScreens.h"
#include "platform/uitk/UIPackage.h"

namespace home {

WallScreenBed::WallScreenBed() {
  const std::vector<ui::DialogType> types = WallDialogTypes();
  bed_.UseDialogs(types);
  for (const ui::DialogType& type : types) {
    bed_.Row(type.name).Package = {"Wall"};
    bed_.Row(type.name).Component = type.name;
  }
  platform::UIPackage::AddPackageFromFile("testdata/ui/Wall.json");
  RegisterWallCells();
}

}  // namespace home
