#include "widget/RankWarp.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GObject.h"

namespace widget {
namespace {

TEST(RankWarpTest, SelectsTheQualityPageOnlyWhenTheControllerHasIt) {
  platform::GComponent frame;
  frame.AddController("rank", {"0", "1", "2", "3"});
  auto rank = ui::UIObjectWrap<platform::GComponent>::Create<RankWarp>(&frame);
  ASSERT_NE(rank->_rank, nullptr);
  struct Case {
    std::int32_t quality;
    int page;  // the page afterwards, from page 2
  };
  for (const Case c : {Case{3, 3}, Case{0, 0}, Case{-1, 2}, Case{4, 2}, Case{99, 2}}) {
    rank->_rank->SetSelectedIndex(2);
    rank->SetRank(c.quality);
    EXPECT_EQ(rank->_rank->SelectedIndex(), c.page) << c.quality;
  }
  // A component without the controller changes nothing and does not fail.
  platform::GComponent bare;
  auto none = ui::UIObjectWrap<platform::GComponent>::Create<RankWarp>(&bare);
  EXPECT_EQ(none->_rank, nullptr);
  none->SetRank(1);
}

}  // namespace
}  // namespace widget
