#include "commerce/RelicDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/params/Commerce.h"
#include "gear/testing/RelicScreenBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace commerce {
namespace detail_RelicDialogTest {

// Stand-ins for the two tab screens: the information screen and a draw screen that keeps the
// pool it is shown.
class InfoStandIn : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "RelicInfoStandIn"; }
};
// Implements IRelicDrawView as well as the dialog base, so the frame can hand it a pool through
// the same interface as the real draw screen.
class DrawStandIn : public ui::UIDialog, public IRelicDrawView {
 public:
  std::string BindClassName() const override { return "RelicDrawStandIn"; }
  void Assign(std::int32_t poolId) override { pools.push_back(poolId); }
  // Pools in the order they were assigned; the last one is the pool on show.
  std::vector<std::int32_t> pools;
};

// Gives null both when no dialog is open under the name and when the open one is of another type.
template <class T>
std::shared_ptr<T> Find(std::string_view name) {
  return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
}

class RelicDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {RelicDialog::kInfoDialog, RelicDialog::kDrawDialog}) bed_.Equip().AddRow(name, "Empty");
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<InfoStandIn>(RelicDialog::kInfoDialog), ui::MakeDialogType<DrawStandIn>(RelicDialog::kDrawDialog)});
    // Kept for TearDown, since the list is shared by the whole process and not by this fixture
    // alone.
    saved_ = config::ClientParameterTable::RelicDrawId;
    config::ClientParameterTable::RelicDrawId = {71, 72, 73};
    bed_.LogIn();
  }
  void TearDown() override { config::ClientParameterTable::RelicDrawId = saved_; }

  std::shared_ptr<RelicDialog> OpenFrame() {
    auto d = bed_.Open<RelicDialog>();
    // The tests index both tabs and dereference the two relic parts, so a frame without them is
    // reported as null and stopped by the caller's ASSERT_TRUE.
    if (!d || !d->_tabList || d->_tabList->NumItems() != 2 || !d->_relic || !d->_relicdraw) return nullptr;
    return d;
  }
  void TapTab(RelicDialog& d, int i) { gear::GearPackageBed::Tap(d._tabList->GetItemAt(i)); }
  // Taps the draw tab and returns the pool the draw screen was shown (0: none within the frames).
  std::int32_t DrawnPool(RelicDialog& d) {
    TapTab(d, 1);
    std::shared_ptr<DrawStandIn> draw;
    // The result is not checked here: running out of frames leaves no recorded pool, which the
    // next statement turns into 0.
    bed_.StepUntil([&] {
      draw = Find<DrawStandIn>(RelicDialog::kDrawDialog);
      return draw && !draw->pools.empty();
    });
    const std::int32_t pool = draw && !draw->pools.empty() ? draw->pools.back() : 0;
    ui::UIHelper::CloseDialog(RelicDialog::kDrawDialog, true);
    bed_.StepFrames(2);
    return pool;
  }

  gear::RelicScreenBed bed_{RelicDialogTypes()};
  std::vector<std::int32_t> saved_;
};

TEST_F(RelicDialogTest, TheDrawTabShowsThePoolOfTheSeason) {
  auto d = OpenFrame();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_tabList->SelectedIndex(), 0);
  EXPECT_FALSE(Find<InfoStandIn>(RelicDialog::kInfoDialog));  // no tab screen before a tap
  // Season 0 takes the first pool; beyond the list, the last.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{0, 71}, {1, 71}, {2, 72}, {3, 73}, {4, 73}};
  for (const auto& [season, pool] : cases) {
    // Seasons count from 1, so season 2 takes the second entry, 72, and season 4 falls back to 73,
    // the last of three.
    bed_.Season(season);
    EXPECT_EQ(DrawnPool(*d), pool) << "season " << season;
  }
  // Closing the draw screen between the cases has not moved the frame back to its first tab.
  EXPECT_EQ(d->_tabList->SelectedIndex(), 1);
  // An empty pool list opens no draw screen.
  config::ClientParameterTable::RelicDrawId.clear();
  TapTab(*d, 1);
  // An absence cannot be waited for with a condition, so a few frames are given in which a screen
  // could have opened.
  bed_.StepFrames(3);
  EXPECT_FALSE(Find<DrawStandIn>(RelicDialog::kDrawDialog));
}

TEST_F(RelicDialogTest, JumpIndexOpensItsTabAndBackClosesBothScreens) {
  auto d = OpenFrame();
  ASSERT_TRUE(d);
  d->JumpIndex("1");
  ASSERT_TRUE(bed_.StepUntil([&] { return Find<DrawStandIn>(RelicDialog::kDrawDialog) != nullptr; }));
  d->JumpIndex("x");  // not a number: nothing
  d->JumpIndex("0");
  ASSERT_TRUE(bed_.StepUntil([&] { return Find<InfoStandIn>(RelicDialog::kInfoDialog) != nullptr; }));
  EXPECT_EQ(d->_tabList->SelectedIndex(), 0);
  gear::GearPackageBed::Tap(d->_backBtn);
  ASSERT_TRUE(bed_.StepUntil([&] {
    // The three dialogs are tested in one condition because they may go in different frames.
    return !Find<DrawStandIn>(RelicDialog::kDrawDialog) && !Find<InfoStandIn>(RelicDialog::kInfoDialog) &&
           !Find<RelicDialog>("RelicDialog");
  }));
}

TEST_F(RelicDialogTest, TheLevelUpMarkShowsOnlyWhileNoRelicCanRiseAStar) {
  auto d = OpenFrame();
  ASSERT_TRUE(d && d->_relic->redDot && d->_relic->upgrade);
  EXPECT_EQ(d->_relic->redDot->SelectedIndex(), 0);
  EXPECT_EQ(d->_relic->upgrade->SelectedIndex(), 0);
  struct Case {
    std::int32_t star, level, fragments;
    int red, mark;
  };
  // Fragments for the activation: the dot; a free level without the fragments of star 1: the mark;
  // both possible: the dot alone.
  for (const Case& c : {Case{-1, 0, 5, 1, 0}, Case{0, 0, 0, 0, 1}, Case{0, 0, 8, 1, 0}, Case{0, 1, 0, 0, 0}}) {
    // Neighbouring cases expect different pages, from 0/0 at the start through 1/0, 0/1 and 1/0 to
    // 0/0, so a wait cannot succeed on what the previous case left behind. Keep that when adding a
    // case.
    bed_.Relics(gear::RelicScreenBed::Relic(1, c.star, c.level, c.fragments));
    const bool seen = bed_.StepUntil(
        [&] { return d->_relic->redDot->SelectedIndex() == c.red && d->_relic->upgrade->SelectedIndex() == c.mark; });
    // An expectation rather than an assertion, so the remaining cases still run after a failure.
    EXPECT_TRUE(seen) << c.star << "/" << c.level << "/" << c.fragments << ": dot " << d->_relic->redDot->SelectedIndex()
                      << ", mark " << d->_relic->upgrade->SelectedIndex();
  }
}

}  // namespace detail_RelicDialogTest
}  // namespace commerce
