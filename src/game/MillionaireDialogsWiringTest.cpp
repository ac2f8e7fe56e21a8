#include "game/MillionaireDialogsWiring.h"

#include <gtest/gtest.h>

#include "activity/board/dice/MillionaireDialogs.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

class MillionaireDialogsWiringTest : public BootedGameTest {};

// Through the real start-up and its dialog rows and packages: the dice board's dialogs are
// registered by row name, and the event dialog opens by its row with its controls bound.
TEST_F(MillionaireDialogsWiringTest, TheDiceDialogsOpenByRowName) {
  for (const char* name : {"MillionaireDiceDialog", "MillionaireAniDialog", "MillionaireEventDialog", "MillionaireInfoDialog",
                           "MillionaireUpgradeDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  auto task = ui::UIHelper::OpenDialog<activity::MillionaireEventDialog>("MillionaireEventDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::MillionaireEventDialog> dialog = task.Result();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->type, nullptr);
  pbproto::MillionaireTriggerNotify notify;
  notify.triggerType = pbproto::MillionaireTriggerType::MillionaireTriggerFree;
  dialog->Assign(pbproto::MillionaireGridType::MillionaireGridAward, notify);
  EXPECT_EQ(dialog->type->SelectedIndex(), 1);
  ui::UIHelper::CloseDialog("MillionaireEventDialog", true);
}

}  // namespace
}  // namespace game
