/*
 * Sets up the growth part of the UI in two stages: component classes are registered directly with
 * their own static calls, while dialog classes are only described in a list and passed to a
 * function the caller supplies. That split keeps this code independent of the registry that
 * finally stores the dialogs. Nothing is kept between calls, since the dialog list is built anew
 * each time it is asked for.
 */
#include "hero/ui/HeroGrowthScreens.h"

#include "data/Record.h"
#include "hero/ui/HeroSelectDialog.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/PreviewDialog.h"
#include "hero/ui/RecommendDialog.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/Skill_HighLevel_Panel.h"
#include "hero/ui/SkinDialog.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/StarHBatchRiseDialog.h"
#include "hero/ui/StarHRiseDialog.h"
#include "hero/ui/StarReturnDialog.h"
#include "hero/ui/StarUpAwakePage.h"
#include "hero/ui/StarUpHighLevelPage.h"
#include "hero/ui/StarVRiseDialog.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "hero/ui/Unit_LevelTips.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace hero {

void RegisterHeroGrowthCells() {
  item::UnitItem::Register("ui://Common/Unit_Item");
  item::UnitItem::InstallItemCells();
  UnitRole::RegisterAll();
  UnitStarQuality::RegisterAll();
  UnitSkill::RegisterAll();
  Skill_HighLevel_Panel::Register();
  RegisterGrowthResultItems();
  // The batch row is a class nested in its dialog, and it takes its package URL from here, as the
  // item cell and the currency cell do. The URL has to match the component in the package.
  StarHBatchRiseDialog::Item::Register("ui://Role/Unit_BatchRiseItem");
  // The star-rise screen's currency bar: a tap on a cell opens that currency's sources.
  widget::MoneyResItem::Register("ui://Role/MoneyCell");
  StarVRiseDialog::GreyBtn::Register();
  Unit_LevelTips::Register();
  Btn_Star::Register();
  Line_Star::Register();
  ItemSkin::Register();
  SkinAttrTip::Register();
  RegisterSkinDetailCells();
  HeroStats::Register();
  HeroStats2::Register();
  RecommendItem::Register();
}

// The strings are lookup keys that the compiler cannot check. HeroInfoDialog.cpp, for example,
// opens "StatsDialog" and "SkillDetailLessDialog" by these same spellings, so a renamed key must
// be changed at its callers too.
std::vector<ui::DialogType> HeroGrowthDialogTypes() {
  return {
      ui::MakeDialogType<StarHRiseDialog>("StarHRiseDialog"),
      ui::MakeDialogType<StarHBatchRiseDialog>("StarHBatchRiseDialog"),
      ui::MakeDialogType<HeroSelectDialog>("HeroSelectDialog"),
      ui::MakeDialogType<HeroSelectDialog2>("HeroSelectDialog2"),
      ui::MakeDialogType<RoleUpStarResultDialog>("RoleUpStarResultDialog"),
      ui::MakeDialogType<RoleUpSubStarResultDialog>("RoleUpSubStarResultDialog"),
      ui::MakeDialogType<RoleUpGradeResultDialog>("RoleUpGradeResultDialog"),
      ui::MakeDialogType<SkillDetailDialog>("SkillDetailDialog"),
      ui::MakeDialogType<PvpSkillDetailDialog>("PvpSkillDetailDialog"),
      ui::MakeDialogType<SkillDetailLessDialog>("SkillDetailLessDialog"),
      ui::MakeDialogType<StarReturnDialog>("StarReturnDialog"),
      ui::MakeDialogType<StarVRiseDialog>("StarVRiseDialog"),
      ui::MakeDialogType<RoleComprehendDialog>("RoleComprehendDialog"),
      ui::MakeDialogType<SkinDialog>("SkinDialog"),
      ui::MakeDialogType<StatsDialog>("StatsDialog"),
      ui::MakeDialogType<PreviewDialog>("PreviewDialog"),
      ui::MakeDialogType<NewHeroDialog>("NewHeroDialog"),
      ui::MakeDialogType<RoleStatsDialog>("RoleStatsDialog"),
      ui::MakeDialogType<SkinPreviewDialog>("SkinPreviewDialog"),
      ui::MakeDialogType<HeroSkinDetailDialog>("HeroSkinDetailDialog"),
      ui::MakeDialogType<NewSkinDialog>("NewSkinDialog"),
      ui::MakeDialogType<SkinForgDialog>("SkinForgDialog"),
      ui::MakeDialogType<RecommendDialog>("RecommendDialog"),
  };
}

void RegisterHeroGrowthScreens(const std::function<void(ui::DialogType)>& add) {
  RegisterHeroGrowthCells();
  // An empty function still gets the cells registered. Stopping here matters because calling an
  // empty std::function throws.
  if (!add) return;
  // The loop keeps the returned vector alive until it ends, and nobody else sees it, so its
  // entries can be moved out instead of copied.
  for (ui::DialogType& type : HeroGrowthDialogTypes()) add(std::move(type));
}

}  // namespace hero
