#include "game/GemScreensWiring.h"

#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "gear/gems/GemData.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemShopDetailDialog.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "gear/gems/ui/UnitGemPutOn.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemServices.h"
#include "net/messages/gemstone.pb.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

class GemScreensWiringTest : public BootedGameTest {};

// Through the real start-up: a failed grade-up reported by the server opens the failure notice.
TEST_F(GemScreensWiringTest, AFailedGradeUpOpensTheFailureNotice) {
  ASSERT_TRUE(gear::GemData::onGradeUp);
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  pbproto::GemstoneGradeUpNotify push;
  push.GemstoneUid = "g1";
  push.isSuccess = false;
  agent->Get<gear::GemData>().OnGradeUpNotify(push);
  std::shared_ptr<gear::GemNoticeDialog> notice;
  ASSERT_TRUE(bed.StepUntil([&] {
    notice = ui::UIHelper::GetDialog<gear::GemNoticeDialog>();
    return notice && notice->_page;
  }));
  EXPECT_EQ(notice->_page->SelectedIndex(), 1);

  // The item tips' gem kind opens the gem detail of the item row (nothing for an unknown id).
  ASSERT_TRUE(item::ItemServices::Get().openTip);
  item::ItemServices::Get().openTip(item::ItemTipKind::Gemstone, -1);
  EXPECT_TRUE(bed.StepUntil([] { return ui::UIHelper::GetDialog<gear::GemShopDetailDialog>() != nullptr; }));
}

// The hero detail tab bar's gem page opens the gem screen by its row name, with its three panels.
TEST_F(GemScreensWiringTest, TheHeroDetailsGemPageIsTheGemScreen) {
  hero::OpenDialogByName("GemDialog", {}).Forget();
  std::shared_ptr<gear::GemDialog> gems;
  ASSERT_TRUE(bed.StepUntil([&] {
    gems = ui::UIHelper::GetDialog<gear::GemDialog>();
    return gems && gems->state == ui::State::Visible;
  }));
  EXPECT_NE(gems->_gemPutOn, nullptr);
  EXPECT_NE(gems->_gemStrong, nullptr);
  EXPECT_NE(gems->_gemStage, nullptr);
  EXPECT_NE(gems->unitGemSlots[0], nullptr);
  gems->DoClose();
  EXPECT_TRUE(bed.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemDialog"); }));

  // The hero altar screen's gem tip is the gem altar dialog (an unknown gem shows nothing).
  bool assigned = false;
  hero::OpenDialogAs<hero::IGemAltarDialog>("GemAltarDialog", [&](hero::IGemAltarDialog& d) {
    d.Assign("no-such-gem", 0, true);
    assigned = true;
  });
  EXPECT_TRUE(bed.StepUntil([&] { return assigned && ui::UIHelper::GetDialog<gear::GemAltarDialog>() != nullptr; }));
}

}  // namespace
}  // namespace game
