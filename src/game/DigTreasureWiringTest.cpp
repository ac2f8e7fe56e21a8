/*
 * Checks the digging board in two settings. The first test boots the whole client, then opens the
 * page and its reward list by name, so registry, template rows and packages have to agree. The
 * second skips the boot and runs auto-dig on its own test bed against recorded server data, with
 * the board-state slots installed by hand. Those slots live in a process-wide object, so that test
 * empties them again at its end.
 */
#include "game/DigTreasureWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "activity/ActivityServices.h"
#include "activity/board/digging/DigTreasureDialogs.h"
#include "activity/board/digging/DigTreasureTemplate.h"
#include "activity/testing/DigTreasureTestBed.h"
#include "core/testing/LogCapture.h"
#include "game/BoardStatesWiring.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "item/ItemShowData.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace game {
namespace dig_treasure_wiring_test {

// Through the real start-up and its dialog rows and packages: the digging page and its dialogs
// open by row name with their controls bound, and the cells are made as their classes.
TEST(DigTreasureWiringTest, ThePageAndItsDialogsOpenByRowNameWithTheirCells) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  // The entry logs this line last, after the dialog framework has its types and the login screen
  // has been opened, so nothing below can run too early.
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"DigTreasureTemplate", "DigTreasureChooseTemplate", "DigTreasureRewardDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* cell : {"Unit_DigTreasureItem", "Unit_DigTreasureChooseItem", "Unit_DigTreasureRewardItem", "Unit_Item"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(std::string("ui://Activity_DigTreasure/") + cell)) << cell;
  }
  auto task = ui::UIHelper::OpenDialog<activity::DigTreasureTemplate>("DigTreasureTemplate");
  // The task advances only while frames are stepped; its result is read once it has completed.
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::DigTreasureTemplate> page = task.Result();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->_list, nullptr);
  EXPECT_NE(page->_page, nullptr);
  EXPECT_NE(page->_autoDigBtn, nullptr);
  EXPECT_NE(page->_lock, nullptr);
  EXPECT_EQ(page->_list->NumItems(), 0) << "no season floor: an empty board";
  EXPECT_NE(dynamic_cast<activity::DigTreasureItem*>(
                platform::UIPackage::CreateObject("Activity_DigTreasure", "Unit_DigTreasureItem").get()),
            nullptr);
  page->ClickInfo();
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("DigTreasureRewardDialog"); }));
  auto rewards = std::dynamic_pointer_cast<activity::DigTreasureRewardDialog>(
      ui::UIDialogManager::Instance().GetDialog("DigTreasureRewardDialog"));
  ASSERT_NE(rewards, nullptr);
  EXPECT_NE(rewards->_list, nullptr);
  ui::UIHelper::CloseDialog("DigTreasureRewardDialog", true);
  ui::UIHelper::CloseDialog("DigTreasureTemplate", true);
}

// The start-up's board-state slots over the local game server: auto-dig steps one dig per reward
// push through the real hand-over of the reward display and shows the gathered rewards once.
TEST(DigTreasureWiringTest, AutoDigRunsOnTheStartUpsRewardHandOver) {
  activity::DigTreasureBed d("testdata/server/digtreasure-auto.json");
  ASSERT_TRUE(d.ok);
  // The slots are needed before the page opens, because this test never runs the start-up that
  // would fill them.
  BoardStatesWiring::Install();
  ASSERT_TRUE(d.Hold(10));
  ASSERT_TRUE(d.Board(5, 101, {}));
  auto page = d.Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  EXPECT_TRUE(activity::ActivityServices::Get().tab.digOnAutoDig()) << "the tab bar is covered";
  // The page clears _autoDig itself when the run ends; the wait allows up to 15 seconds for it.
  ASSERT_TRUE(d.bed.Loop().StepUntil([&] { return !page->_autoDig; }, std::chrono::milliseconds(15000)));
  EXPECT_EQ(d.Digs().size(), 3u);
  ASSERT_TRUE(d.bed.Loop().StepUntil([] { return !activity::DigRewardBox::assigned.empty(); }));
  // The extra 50 ms give a second reward box time to appear, which the next check would then
  // catch.
  d.bed.Loop().Settle(std::chrono::milliseconds(50));
  EXPECT_TRUE(activity::DigRewardBox::OneBox());
  // Three digs were sent, so the one box has to hold three rewards rather than the last one alone.
  EXPECT_EQ(activity::DigRewardBox::assigned.back().size(), 3u);
  EXPECT_FALSE(activity::ActivityServices::Get().tab.digOnAutoDig());
  activity::ActivityServices& s = activity::ActivityServices::Get();
  s.dots.millionaireRedPoint = nullptr;
  s.dots.treasureFloor = nullptr;
  // Cleared after its last call above, since an emptied slot can't be called.
  s.tab.digOnAutoDig = nullptr;
  s.play.cookingWindow = nullptr;
  s.play.cookingRedDot = nullptr;
  s.play.cookingMatchRedDot = nullptr;
  s.play.cookingChanged = nullptr;
}

}  // namespace dig_treasure_wiring_test
}  // namespace game
