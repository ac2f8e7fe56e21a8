#include <gtest/gtest.h>

#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"
#include "battleui/BattleHudDialog.h"
#include "config/SkillTable.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/PreviewDialog.h"
#include "hero/ui/RecommendDialog.h"
#include "hero/ui/SkinDialog.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/StarReturnDialog.h"
#include "hero/ui/StarUpAwakePage.h"
#include "hero/ui/StarVRiseDialog.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "hero/ui/Unit_LevelTips.h"
#include "hero/ui/UpgradePage.h"
#include "home/GetRewardDialog.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"
#include "modes/ModeServices.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "replay/DebugBuffDetailDialog.h"
#include "ui/UIDialogManager.h"

namespace game {
namespace {

class HeroGrowthPagesWiringTest : public BootedGameTest {};

// Through the real start-up: the star return opens by its row name as the hero detail's reset
// button opens it (the hero view, on the level page), and the target rise as the star-up screen
// opens it.
TEST_F(HeroGrowthPagesWiringTest, TheStarReturnAndTheTargetRiseOpenByTheirRows) {
  bool assigned = false;
  hero::StarReturnReqHeroUID() = "h1";
  auto task = hero::OpenDialogByName("StarReturnDialog", [&](ui::UIDialog& d) {
    auto* view = dynamic_cast<hero::IHeroAssginDialog*>(&d);
    ASSERT_NE(view, nullptr);
    view->Assgin(hero::HeroWrapInfo(), 1);
    assigned = true;
  });
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(assigned);
  auto* back = dynamic_cast<hero::StarReturnDialog*>(ui::UIDialogManager::Instance().GetDialog("StarReturnDialog").get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->_tabPage, hero::StarReturnDialog::Page::ReturnLevel);
  EXPECT_NE(back->_useBtn, nullptr);
  ASSERT_NE(back->_role1, nullptr);
  EXPECT_NE(back->_role1->role, nullptr);  // a UnitRole inside the hero block

  auto rise = hero::OpenDialogByName("StarVRiseDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return rise.IsCompleted(); }));
  auto* target = dynamic_cast<hero::StarVRiseDialog*>(rise.Result().get());
  ASSERT_NE(target, nullptr);
  EXPECT_NE(dynamic_cast<hero::IStarVRiseDialog*>(target), nullptr);
  EXPECT_NE(target->_addBtn, nullptr);  // the plus button's class from its package item
  EXPECT_NE(target->_minusBtn, nullptr);
}

// Through the real start-up and the sample package: the hero list's rows draw each seated hero of
// the login in the common hero cell (a plain stand-in drew no hero and took no red dot), the
// grade-up box's before and after cells are hero cells too, the list's level-cap explanation is its
// widget, and the detail shows its hero's stars, quality and jewel slots in their cells and its
// level and star-up pages in the statistics blocks of their classes (plain cells drew none).
TEST_F(HeroGrowthPagesWiringTest, TheHeroListAndDetailPagesDrawTheirHeroesInTheirCells) {
  PushLogin({"HeroNotify"});
  auto list = OpenScreen<hero::HeroDialog>("HeroDialog");
  ASSERT_TRUE(list && list->_list);
  ASSERT_TRUE(bed.StepUntil([&] { return list->_list->NumChildren() == 2; }));  // h1 and h2 are seated
  const std::vector<std::int32_t> levels{5, 3};                                 // the login's levels of h1 and h2
  for (int i = 0; i < 2; ++i) {
    auto* row = dynamic_cast<hero::HeorDialogItem*>(list->_list->GetChildAt(i));
    ASSERT_NE(row, nullptr) << i;
    auto* role = dynamic_cast<hero::UnitRole*>(row->roleItem);
    ASSERT_NE(role, nullptr) << i;
    ASSERT_NE(role->level, nullptr) << i;
    EXPECT_EQ(role->level->Text(), player::UITextHelper::GetLevel(levels[static_cast<std::size_t>(i)], false)) << i;
  }
  EXPECT_NE(dynamic_cast<hero::Unit_LevelTips*>(list->_info), nullptr);  // the level-cap explanation
  auto grade = OpenScreen<hero::HeroGradeUpDialog>("HeroGradeUpDialog");
  ASSERT_NE(grade, nullptr);
  EXPECT_NE(dynamic_cast<hero::UnitRole*>(grade->_role1), nullptr);
  EXPECT_NE(dynamic_cast<hero::UnitRole*>(grade->_role2), nullptr);
  CloseScreen("HeroGradeUpDialog");

  // The first row's hero cell opens the detail, whose level page carries the statistics block of
  // the level page; the star-up page of the same hero carries that of the star-up page.
  auto* first = dynamic_cast<hero::HeorDialogItem*>(list->_list->GetChildAt(0));
  ASSERT_TRUE(first && first->roleItem);
  EXPECT_TRUE(first->roleItem->FireClick());
  auto detail = WaitVisible<hero::HeroUpgradeDialog>();
  ASSERT_TRUE(detail && detail->_upgrade);
  EXPECT_NE(dynamic_cast<hero::HeroStats2*>(detail->_upgrade->_stats), nullptr);
  EXPECT_NE(dynamic_cast<hero::UnitStarQuality*>(detail->_stars), nullptr);
  EXPECT_NE(dynamic_cast<hero::UnitQualityLabel*>(detail->_rank), nullptr);
  EXPECT_NE(dynamic_cast<gear::JewelrySlot*>(detail->_jewelrySlot1), nullptr);
  EXPECT_NE(dynamic_cast<gear::JewelrySlot*>(detail->_jewelrySlot2), nullptr);
  auto star = OpenScreen<hero::HeroStarUpDialog>("HeroStarUpDialog");
  ASSERT_TRUE(star && star->_starUp);
  EXPECT_NE(dynamic_cast<hero::HeroStats*>(star->_starUp->_stats), nullptr);
}

// Through the real start-up: the skin rules' pop-up opener announces a new skin, the reward dialog
// holds the new-skin check, and the skin screen, its preview, the transform and the awakening
// result open by their rows.
TEST_F(HeroGrowthPagesWiringTest, TheSkinScreensOpenThroughTheStartUpsSlotsAndRows) {
  // The reward dialog's three checks, each in its own slot of the fixed order.
  using Check = home::GetRewardDialog::RewardCheck;
  for (Check check : {Check::NewHeroSkin, Check::NewHouseKeeperSkin, Check::NewCampFlag})
    EXPECT_TRUE(home::GetRewardDialog::RewardCheckSlot(check)) << static_cast<int>(check);
  ASSERT_TRUE(hero::HeroServices::Get().openNewSkinDialog);
  ASSERT_TRUE(hero::HeroServices::Get().openSkinInvertDialog);
  bool finished = false;
  hero::HeroServices::Get().openNewSkinDialog(hero::NewSkinPair{0, 0}, [&](std::vector<hero::NewSkinPair>) { finished = true; },
                                              {});
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("NewSkinDialog") != nullptr; }));
  auto* announce = dynamic_cast<hero::NewSkinDialog*>(ui::UIDialogManager::Instance().GetDialog("NewSkinDialog").get());
  ASSERT_NE(announce, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return announce->OnFinish != nullptr; }));
  ASSERT_NE(announce->_okBtn, nullptr);
  announce->DoClose();
  EXPECT_TRUE(finished);

  bool skinAssigned = false;
  auto skin = hero::OpenDialogByName("SkinDialog", [&](ui::UIDialog& d) {
    EXPECT_NE(dynamic_cast<hero::IUidAssignDialog*>(&d), nullptr);
    skinAssigned = true;
  });
  ASSERT_TRUE(bed.StepUntil([&] { return skin.IsCompleted(); }));
  EXPECT_TRUE(skinAssigned);
  for (const char* name : {"SkinPreviewDialog", "SkinForgDialog", "RoleComprehendDialog", "StatsDialog", "PreviewDialog"}) {
    auto task = hero::OpenDialogByName(name);
    ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); })) << name;
    EXPECT_NE(task.Result(), nullptr) << name;
  }
  EXPECT_NE(dynamic_cast<hero::IIdAssignDialog*>(ui::UIDialogManager::Instance().GetDialog("SkinPreviewDialog").get()), nullptr);

  EXPECT_NE(dynamic_cast<hero::IHeroPreviewDialog*>(ui::UIDialogManager::Instance().GetDialog("PreviewDialog").get()), nullptr);

  // A skin item's tip opens its detail.
  ASSERT_TRUE(item::ItemServices::Get().openTip);
  item::ItemServices::Get().openTip(item::ItemTipKind::HeroSkin, 0);
  EXPECT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("HeroSkinDetailDialog") != nullptr; }));
}

// Through the real start-up: the reward road's new-hero notice opens the new-hero dialog for
// the hero item.
TEST_F(HeroGrowthPagesWiringTest, TheRewardRoadsNewHeroNoticeOpensTheNewHeroDialog) {
  ASSERT_TRUE(item::ItemShowServices::Get().openNewHeroDialog);
  item::ItemShowServices::Get().openNewHeroDialog(4001);
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("NewHeroDialog") != nullptr; }));
  auto* shown = dynamic_cast<hero::NewHeroDialog*>(ui::UIDialogManager::Instance().GetDialog("NewHeroDialog").get());
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(bed.StepUntil([&] { return shown->_heroItemID == 4001; }));
}

// Through the real start-up: the battle HUD's developer opener shows the buff inspector, opened
// by its row, on a battle hero.
TEST_F(HeroGrowthPagesWiringTest, TheBattleHudOpensTheBuffInspectorByItsRow) {
  battle::testkit::BattleHarness h = battle::testkit::BattleWorldBuilder().Build();
  battle::testkit::AddHero(*h.world, 0, 11);
  h.world->heroList.Ref(0).heroUId = "h1";
  battle::BattleHudDialog::OpenDebugBuffDetailDialog(*h.world, 0);
  std::shared_ptr<ui::UIDialog> inspector;
  ASSERT_TRUE(bed.StepUntil([&] {
    inspector = ui::UIDialogManager::Instance().GetDialog("DebugBuffDetailDialog");
    auto* open = dynamic_cast<replay::DebugBuffDetailDialog*>(inspector.get());
    return open != nullptr && open->heroUId == "h1";
  }));
  auto* buffs = dynamic_cast<replay::DebugBuffDetailDialog*>(inspector.get());
  ASSERT_NE(buffs, nullptr);
  EXPECT_NE(buffs->buffList, nullptr);
  EXPECT_NE(buffs->addition, nullptr);
  buffs->Close();
  bed.StepUntil([] { return !ui::UIDialogManager::Instance().GetDialog("DebugBuffDetailDialog"); });
}

// Through the real start-up: the line-up screen's recommend slot opens the recommended teams by
// their row.
TEST_F(HeroGrowthPagesWiringTest, TheLineUpsRecommendSlotOpensTheRecommendedTeams) {
  ASSERT_TRUE(modes::ModeServices::Get().openRecommend);
  modes::ModeServices::Get().openRecommend();
  std::shared_ptr<ui::UIDialog> shown;
  ASSERT_TRUE(bed.StepUntil([&] {
    shown = ui::UIDialogManager::Instance().GetDialog("RecommendDialog");
    return shown != nullptr;
  }));
  auto* recommend = dynamic_cast<hero::RecommendDialog*>(shown.get());
  ASSERT_NE(recommend, nullptr);
  EXPECT_NE(recommend->list, nullptr);
  EXPECT_NE(recommend->btnList, nullptr);
}

// Through the real start-up: the hero preview loads the skill table its stats panel lists the
// hero's skills from, so that a preview opened before any other hero screen lists them.
TEST_F(HeroGrowthPagesWiringTest, TheHeroPreviewLoadsTheSkillTableItsPanelReads) {
  config::SkillTable::Instance().Unload();
  ASSERT_FALSE(config::SkillTable::Instance().IsLoaded());
  auto preview = hero::OpenDialogByName("PreviewDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return preview.IsCompleted(); }));
  ASSERT_NE(dynamic_cast<hero::PreviewDialog*>(preview.Result().get()), nullptr);
  EXPECT_TRUE(config::SkillTable::Instance().IsLoaded());
}

}  // namespace
}  // namespace game
