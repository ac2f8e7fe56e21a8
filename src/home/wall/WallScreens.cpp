/*
 * Connects the wall package's cells and the wall dialogs to their C++ classes. One function
 * registers the cell classes under their package URLs, the other returns the dialog types with
 * their names for the caller to use.
 */
#include "home/wall/WallScreens.h"

#include <memory>

#include "commerce/MonthCardAwardItem.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/wall/ItemSelectDialog.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallRefactor.h"
#include "home/wall/WallSkillDetailDialog.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "home/wall/WallSkinStarDialog.h"
#include "home/wall/WallStarDialogs.h"
#include "home/wall/WallUpgradeDialogs.h"
#include "item/UnitItem.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/MoneyResWidget.h"

namespace home {

// Has to run before objects of these cells are created, because the class of an object is settled
// at its creation.
void RegisterWallCells() {
  RegisterWallSkillCells("ui://Wall/Unit_WallSkill");
  commerce::MonthCardAwardItem::Register("ui://Wall/Unit_AwardItem");
  // UnitItem and MoneyResItem are also the types that the refactor dialog binds for its cost,
  // product and surplus fields.
  item::UnitItem::Register("ui://Wall/Unit_ItemCell");
  WallTotalAddItem::Register("ui://Wall/Unit_TotalAdd");
  widget::MoneyResItem::Register("ui://Wall/Unit_MoneyItem");
  WallStarUpItem::Register("ui://Wall/Unit_GradeAttrUp2");
  WallSkinItem::Register("ui://Wall/item_Wall");
  WallSkinUpItem::Register("ui://Wall/Unit_WallAttr");
  WallStarActiveItem::Register("ui://Wall/Unit_ActivatePreviewCell");
  // These classes are registered with a factory given here. Each call makes a new object, so no
  // two cells share state.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Wall/Unit_StarQuality",
                                                     [] { return std::make_shared<hero::UnitStarQuality>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Wall/Unit_QualityLabel",
                                                     [] { return std::make_shared<hero::UnitQualityLabel>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Wall/Unit_SkillIcon",
                                                     [] { return std::make_shared<gear::ArtifactSkillIcon>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Wall/Unit_Skill", [] { return std::make_shared<hero::UnitSkill>(); });
}

// Only builds the list and registers nothing itself.
std::vector<ui::DialogType> WallDialogTypes() {
  // The names must equal the strings given to OpenDialog; the refactor code, for example, opens
  // ItemSelectDialog and WallExtraGetDialog by these names. A new wall dialog opened by name needs
  // its entry here.
  return {ui::MakeDialogType<WallSkillSelectDialog>("WallSkillSelectDialog"),
          ui::MakeDialogType<WallSkillDetailDialog>("WallSkillDetailDialog"),
          ui::MakeDialogType<WallSkillDialog>("WallSkillDialog"),
          ui::MakeDialogType<ItemSelectDialog>("ItemSelectDialog"),
          ui::MakeDialogType<WallDetailDialog>("WallDetailDialog"),
          ui::MakeDialogType<WallTotalAddDialog>("WallTotalAddDialog"),
          ui::MakeDialogType<WallGradeUpSuccessTip>("WallGradeUpSuccessTip"),
          ui::MakeDialogType<WallTabWidget>("WallTabWidget"),
          ui::MakeDialogType<WallExtraGetDialog>("WallExtraGetDialog"),
          ui::MakeDialogType<WallStarUpDialog>("WallStarUpDialog"),
          ui::MakeDialogType<WallStarActiveDialog>("WallStarActiveDialog"),
          ui::MakeDialogType<WallSkinStarDialog>("WallSkinStarDialog"),
          ui::MakeDialogType<WallSkinUpgradeDialog>("WallSkinUpgradeDialog"),
          ui::MakeDialogType<WallSkinGradeUpTip>("WallSkinGradeUpTip")};
}

}  // namespace home
