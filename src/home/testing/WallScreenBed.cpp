#include "home/testing/WallScreenBed.h"

#include "data/Record.h"

#include "commerce/MonthCardAwardItem.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "hero/ui/UnitSkill.h"
#include "home/wall/ItemSelectDialog.h"
#include "home/wall/WallSkillDetailDialog.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "item/UnitItem.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace home {

WallScreenBed::WallScreenBed() {
  const std::vector<ui::DialogType> types{ui::MakeDialogType<WallSkillSelectDialog>("WallSkillSelectDialog"),
                                          ui::MakeDialogType<WallSkillDetailDialog>("WallSkillDetailDialog"),
                                          ui::MakeDialogType<WallSkillDialog>("WallSkillDialog"),
                                          ui::MakeDialogType<ItemSelectDialog>("ItemSelectDialog")};
  bed_.UseDialogs(types);
  for (const ui::DialogType& type : types) {
    bed_.Row(type.name).Package = {"Wall"};
    bed_.Row(type.name).Component = type.name;
  }
  platform::UIPackage::AddPackageFromFile("testdata/ui/Wall.json");
  RegisterWallSkillCells("ui://Wall/Unit_WallSkill");
  commerce::MonthCardAwardItem::Register("ui://Wall/Unit_AwardItem");
  item::UnitItem::Register("ui://Wall/Unit_ItemCell");
  platform::UIObjectFactory::SetPackageItemExtension("ui://Wall/Unit_SkillIcon",
                                                     [] { return std::make_shared<gear::ArtifactSkillIcon>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Wall/Unit_Skill", [] { return std::make_shared<hero::UnitSkill>(); });
}

}  // namespace home
