#include "game/GemScreensWiring.h"

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "game/testing/BootTestBed.h"
#include "gear/gems/GemData.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "net/messages/gemstone.pb.h"
#include "platform/engine/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "config/ItemTable.h"
#include "gear/gems/ui/GemShopDetailDialog.h"
#include "item/ItemServices.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up: a failed grade-up reported by the server opens the failure notice.
TEST(GemScreensWiringTest, AFailedGradeUpOpensTheFailureNotice) {
  platform::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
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

}  // namespace
}  // namespace game
