#include "hero/ui/HeroListScreens.h"

#include "data/Record.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroBreakDialog.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/UnitSkill.h"
#include "item/UnitItem.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"
#include "widget/VerticalAsset.h"

namespace hero {

std::vector<ui::DialogType> RegisterHeroListScreens() {
  // The component classes of the package items (testdata/ui/HeroList.json).
  HeorDialogItem::Register("ui://HeroList/HeroItem");
  UnitHeroBreakSelect::Register("ui://HeroList/BreakSelect");
  widget::VerticalAsset::Register("ui://HeroList/Cost");
  widget::BtnHeroItemUpLevel::Register("ui://HeroList/BtnGradeUp");
  widget::MoneyResItem::Register("ui://HeroList/MoneyCell");
  widget::SysFuncButton::Register("ui://HeroList/FuncBtn");
  // The break screen's return items are the shared item cell, the grade-up's new skills the skill cell.
  item::UnitItem::Register("ui://HeroList/Cell");
  UnitSkill::Register("ui://HeroList/Skill");
  // Other pages ask the open tab bar to redraw its red dots.
  HeroServices::Get().refreshDetailTab = [] {
    if (auto bar = ui::UIHelper::GetDialog<HeroDetailTabWidget>()) bar->RefreshBtn();
  };
  return {ui::MakeDialogType<HeroDialog>("HeroDialog"),
          ui::MakeDialogType<HeroUpgradeDialog>("HeroUpgradeDialog"),
          ui::MakeDialogType<HeroDetailTabWidget>("HeroDetailTabWidget"),
          ui::MakeDialogType<HeroGradeUpDialog>("HeroGradeUpDialog"),
          ui::MakeDialogType<HeroMsgDialog>("HeroMsgDialog"),
          ui::MakeDialogType<HeroBreakDialog>("HeroBreakDialog")};
}

}  // namespace hero
