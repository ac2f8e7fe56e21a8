// The draw-result reveal on the activity test bed: the pace of the cells, the two skips, the
// sounds, the callbacks of the opener and the empty result.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace gacha_award_dialog_test {

class GachaAwardDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bed_.LogIn()); }
  std::shared_ptr<AliceGetRewardDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<AliceGetRewardDialog>();
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Assigns `count` ids (100, 101, ...) with callbacks that record what they were called with.
  void Assign(AliceGetRewardDialog& d, int count) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(100 + i);
    d.Assign(
        ids, [this](commerce::TenGoodItem&, std::int32_t index, std::int32_t id) { cells_.emplace_back(index, id); },
        [this](platform::GComponent* root, const std::vector<std::int32_t>& all) {
          descRoots_.push_back(root);
          descSizes_.push_back(all.size());
        },
        [this](commerce::DrawBtn& btn) { drawBtns_.push_back(&btn); });
  }
  // Frames of 1/60 s until the list shows `n` items; -1 past `limit`.
  int FramesUntilItems(AliceGetRewardDialog& d, int n, int limit = 120) {
    for (int f = 0; f <= limit; ++f) {
      if (d._list->NumItems() >= n) return f;
      bed_.Loop().StepFrames(1);
    }
    return -1;
  }

  DreamTreeTestBed bed_;
  std::vector<std::pair<std::int32_t, std::int32_t>> cells_;
  std::vector<platform::GComponent*> descRoots_;
  std::vector<std::size_t> descSizes_;
  std::vector<commerce::DrawBtn*> drawBtns_;
};

TEST_F(GachaAwardDialogTest, OneResultIsCentredWithTheOneDrawSoundAndTheFirstSkipCloses) {
  platform::Stage::Inst().SetTouchable(false);  // the draw screen's lock
  auto d = Open();
  ASSERT_TRUE(d && d->_list && d->_skipBtn && d->_moreBtn);
  EXPECT_TRUE(platform::Stage::Inst().Touchable()) << "the lock lifts on open";
  Assign(*d, 1);
  bed_.Loop().StepFrames(2);  // the sound starts once its clip has loaded
  EXPECT_TRUE(DreamTreeTestBed::Playing("uisnd_danchou"));
  EXPECT_FALSE(DreamTreeTestBed::Playing("uisnd_shilian"));
  EXPECT_EQ(d->_list->NumItems(), 1);
  EXPECT_EQ(d->_list->GetAlign(), platform::GList::Align::Center);
  EXPECT_EQ(d->_list->GetVerticalAlign(), platform::GList::VertAlign::Top);
  ASSERT_FALSE(cells_.empty());
  EXPECT_EQ(cells_.back(), std::make_pair(0, 100));
  // The summary gets the root and every id; the draw-again button is set up at the start and
  // with the last cell.
  ASSERT_FALSE(descRoots_.empty());
  EXPECT_EQ(descRoots_.front(), d->Content.get());
  EXPECT_EQ(descSizes_.front(), 1u);
  ASSERT_GE(drawBtns_.size(), 2u);
  EXPECT_EQ(drawBtns_.front(), d->_moreBtn.get());
  d->_skipBtn->FireClick();
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
}

TEST_F(GachaAwardDialogTest, TenResultsComeApartAndASkipShowsAllThenASecondCloses) {
  auto d = Open();
  ASSERT_TRUE(d && d->_list);
  Assign(*d, 10);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(DreamTreeTestBed::Playing("uisnd_shilian"));
  EXPECT_FALSE(DreamTreeTestBed::Playing("uisnd_danchou"));
  EXPECT_EQ(d->_list->GetAlign(), platform::GList::Align::Left);
  EXPECT_EQ(d->_list->NumItems(), 1);
  for (int n = 2; n <= 3; ++n) {
    const int frames = FramesUntilItems(*d, n) + (n == 2 ? 2 : 0);
    EXPECT_GE(frames, 34) << n;  // 0.6 s of 1/60 s frames
    EXPECT_LE(frames, 38) << n;
  }
  EXPECT_EQ(d->_list->NumItems(), 3);
  cells_.clear();
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_EQ(d->_list->NumItems(), 10);
  EXPECT_EQ(cells_.size(), 10u);
  EXPECT_EQ(cells_.back(), std::make_pair(9, 109));
  EXPECT_TRUE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
  d->_skipBtn->FireClick();
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
}

TEST_F(GachaAwardDialogTest, AnEmptyResultShowsOneEmptyCellAndASkipCloses) {
  auto d = Open();
  ASSERT_TRUE(d && d->_list);
  Assign(*d, 0);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(DreamTreeTestBed::Playing("uisnd_danchou"));
  EXPECT_FALSE(DreamTreeTestBed::Playing("uisnd_shilian"));
  EXPECT_EQ(d->_list->NumItems(), 1);
  EXPECT_TRUE(cells_.empty()) << "the cell is left empty";
  bed_.Loop().StepFrames(60);
  EXPECT_EQ(d->_list->NumItems(), 1);
  d->_skipBtn->FireClick();
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
}

// A second result while the dialog is open starts the reveal again from the first cell; missing
// callbacks are skipped.
TEST_F(GachaAwardDialogTest, ASecondResultRestartsTheReveal) {
  auto d = Open();
  ASSERT_TRUE(d && d->_list);
  Assign(*d, 5);
  ASSERT_GE(FramesUntilItems(*d, 3), 0);
  d->Assign({7, 8}, nullptr, nullptr, nullptr);
  EXPECT_EQ(d->_list->NumItems(), 1);
  EXPECT_EQ(d->_showIndex, 1);
  EXPECT_GE(FramesUntilItems(*d, 2), 34);
  bed_.Loop().StepFrames(60);
  EXPECT_EQ(d->_list->NumItems(), 2);
}

}  // namespace gacha_award_dialog_test
}  // namespace activity
