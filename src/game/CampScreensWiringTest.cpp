#include "game/CampScreensWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "net/messages/camp.pb.h"
#include "core/testing/LogCapture.h"
#include "widget/SharedCells.h"

namespace game {
namespace {

// Through the real start-up: the speed-up screen opens by its row name and the shared tip
// dialog's panel shows a choice through the camp's speed-up tip.
TEST(CampScreensWiringTest, TheSpeedUpScreenAndTipAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("SlgItemSpeedDetailDialog"));
  EXPECT_TRUE(DialogRegistry::Has("TimeEffectDialog"));
  const auto& assign = widget::SharedCellServices::Get().assignSpeedTip;
  ASSERT_TRUE(assign);
  pbproto::AccelerateItem item;
  item.ItemId = 611;
  item.Num = 3;
  auto tip = std::make_shared<camp::SlgItemSpeedTip>();
  assign(*tip, {item});
  ASSERT_EQ(tip->_speedUpList.size(), 1u);
  EXPECT_EQ(tip->_speedUpList[0].Num, 3);
  platform::GComponent other;  // another panel is left alone
  assign(other, {item});
}

}  // namespace
}  // namespace game
