#include "game/MillionaireBoardWiring.h"

#include <gtest/gtest.h>

#include <any>

#include "activity/ActParam.h"
#include "activity/board/dice/MillionaireDialog.h"
#include "activity/board/dice/MillionaireDialogViews.h"
#include "activity/board/dice/MillionaireDialogs.h"
#include "activity/board/dice/MillionaireGrid.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/testing/DiceBoardBed.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up and its dialog rows and packages: the dice board opens by its row
// name with its controls bound, and its cells, hero, bubble and tip are made as their classes.
TEST(MillionaireBoardWiringTest, TheDiceBoardOpensByRowNameWithItsWidgets) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("MillionaireDialog"));
  for (const char* item : {"Unit_Grid", "Unit_Hero", "Unit_Bubble", "Unit_EventTip"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(std::string("ui://MillionaireBoard/") + item)) << item;
  }
  auto task = ui::UIHelper::OpenDialog<activity::MillionaireDialog>("MillionaireDialog", std::any(activity::ActParam(81)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::MillionaireDialog> board = task.Result();
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board->widget, nullptr);
  EXPECT_NE(board->hero, nullptr);
  EXPECT_NE(board->bubble, nullptr);
  ASSERT_NE(board->midDice, nullptr);
  EXPECT_NE(board->midDice->state, nullptr);
  EXPECT_NE(board->speedBtn, nullptr);
  EXPECT_NE(dynamic_cast<activity::MillionaireGrid*>(board->widget->GetChild("grid1")), nullptr);
  EXPECT_EQ(board->hero->TargetID, 0);
  ui::UIHelper::CloseDialog("MillionaireDialog", true);
}

// Through the real start-up: each dialog the board opens by name is the view the board fills, and
// the information dialog's cell previews are the board's cell widget, shown from the row handed
// to them.
TEST(MillionaireBoardWiringTest, TheDiceDialogsAreTheBoardsViewsWithCellPreviews) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  // Opens a dialog by its row as its class, checks it is the board's view, and closes it again.
  auto check = [&]<class Dialog, class View>(const char* name, Dialog*, View*) {
    auto task = ui::UIHelper::OpenDialog<Dialog>(name);
    EXPECT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); })) << name;
    std::shared_ptr<Dialog> dialog = task.IsCompleted() ? task.Result() : nullptr;
    EXPECT_NE(dynamic_cast<View*>(dialog.get()), nullptr) << name;
    ui::UIHelper::CloseDialog(name, true);
    bed.StepUntil([&] { return !ui::UIHelper::ContainsDialog(name); });
  };
  check("MillionaireDiceDialog", static_cast<activity::MillionaireDiceDialog*>(nullptr),
        static_cast<activity::IMillionaireDiceView*>(nullptr));
  check("MillionaireAniDialog", static_cast<activity::MillionaireAniDialog*>(nullptr),
        static_cast<activity::IMillionaireAniView*>(nullptr));
  check("MillionaireEventDialog", static_cast<activity::MillionaireEventDialog*>(nullptr),
        static_cast<activity::IMillionaireEventView*>(nullptr));
  check("MillionaireUpgradeDialog", static_cast<activity::MillionaireUpgradeDialog*>(nullptr),
        static_cast<activity::IMillionaireGridView*>(nullptr));
  auto task = ui::UIHelper::OpenDialog<activity::MillionaireInfoDialog>("MillionaireInfoDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::MillionaireInfoDialog> info = task.Result();
  ASSERT_NE(info, nullptr);
  EXPECT_NE(dynamic_cast<activity::IMillionaireGridView*>(info.get()), nullptr);
  auto* preview = dynamic_cast<activity::MillionaireGrid*>(info->grid1);
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(activity::MillionaireDialogHooks::previewGrid);
  config::ActivityMillionaire row;
  row.Type = pbproto::MillionaireGridType::MillionaireGridNpc;
  row.Name = "Ox";
  pbproto::MillionaireInfo state;
  state.ExtraQuality = 1;
  activity::MillionaireDialogHooks::previewGrid(info->grid1, row, &state);
  EXPECT_EQ(preview->Config(), &row);
  EXPECT_EQ(preview->ExtraQuality(), 1);
  ASSERT_NE(preview->npcName, nullptr);
  EXPECT_EQ(preview->npcName->Text(), "Ox");
  activity::MillionaireDialogHooks::previewGrid(info->grid1, row, nullptr);  // no state: kept
  EXPECT_EQ(preview->ExtraQuality(), 1);
  ui::UIHelper::CloseDialog("MillionaireInfoDialog", true);
}

// The screen and components the start-up registers, over the local game server: a tapped wood
// throw is answered with a roll of 4 from cell 22, walked to cell 2 of the ring.
TEST(MillionaireBoardWiringTest, TheRegisteredBoardWalksAScriptedRoll) {
  MillionaireBoardWiring::Install();
  std::vector<ui::DialogType> types;
  for (const ui::DialogType& type : DialogRegistry::Types()) {
    if (type.name == "MillionaireDialog") types.push_back(type);
  }
  ASSERT_EQ(types.size(), 1u);
  activity::DiceBoardBed bed("testdata/server/diceboard.json");
  bed.Start(5 * 86400, types);
  activity::MillionaireHelper::SetSettingOnOfSkipAni(true);
  bed.Summary(22);
  bed.Hold({{3101, 1}});
  auto board = bed.Open();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->grids.size(), 24u);
  activity::DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed.Bed().Loop().StepUntil([&] { return board->hero->TargetID != 0; }));
  ASSERT_TRUE(bed.Idle(*board));
  EXPECT_EQ(board->hero->GridID, 2);
  EXPECT_EQ(bed.Throws().size(), 1u);
}

}  // namespace
}  // namespace game
