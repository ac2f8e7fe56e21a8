/*
 * Tests both slider kinds on the "IntSlider" component of the Shop package, which the fixture
 * loads and removes around each test. Make builds a slider and counts its callbacks in changes_,
 * and the tests then act through button clicks, drags and grip releases. They compare the bar
 * value, the text, the page and the number of callbacks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "widget/IntSlider.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

class IntSliderTest : public ::testing::Test {
 protected:
  IntSliderTest() { platform::UIPackage::AddPackageFromFile(WidgetTestPackages::DataDir() + "Shop.json"); }
  ~IntSliderTest() override { platform::UIPackage::RemovePackage("Shop"); }

  template <class S>
  std::shared_ptr<S> Make() {
    // The fixture keeps the component alive, since the wrapper is given only a raw pointer. A
    // second Make replaces this reference, so finish with one slider before making the next.
    component_ = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Shop", "IntSlider"));
    auto slider = ui::UIObjectWrap<platform::GComponent>::Create<S>(component_.get());
    slider->SetChange([this] { ++changes_; });
    return slider;
  }

  std::shared_ptr<platform::GComponent> component_;
  int changes_ = 0;
};

// A maximum below 1 with the tip shown: page 1, no drag, and the text "1/1".
TEST_F(IntSliderTest, AnEmptyRangeShowsTheTipAndOneOfOne) {
  auto slider = Make<IntSlider>();
  ASSERT_NE(slider->_bar, nullptr);
  EXPECT_EQ(slider->_state->SelectedIndex(), 0);
  slider->SetShowMaxTip("Sold out");
  slider->SetMax(0, 1);
  EXPECT_EQ(slider->_maxTip->Text(), "Sold out");
  // The page follows the real maximum of 0, while the bar below holds the substitute 1.
  EXPECT_EQ(slider->_state->SelectedIndex(), 1);
  EXPECT_FALSE(slider->_bar->CanDrag());
  EXPECT_FALSE(slider->_bar->Drag(0));
  EXPECT_EQ(slider->_bar->Max(), 1);
  EXPECT_EQ(slider->_barText->Text(), "1/1");
  // A later range of 5 brings back page 0 and dragging, so the empty state is not permanent.
  slider->SetMax(5, 2);
  EXPECT_EQ(slider->_state->SelectedIndex(), 0);
  EXPECT_TRUE(slider->_bar->CanDrag());
}

TEST_F(IntSliderTest, ButtonsStopAtTheBoundsOfEachKind) {
  struct Case {
    bool zero;
    std::int32_t max, start;
    int minus, plus;  // taps, minus first
    std::int32_t after;
    const char* text;
  };
  const Case cases[] = {
      {false, 1, 1, 0, 3, 1, "1/1"},  // a maximum of 1: plus does nothing, no drag
      {false, 5, 1, 2, 0, 1, "1/5"},  // IntSlider stops at 1
      {true, 5, 1, 2, 0, 0, "0/5"},   // IntSliderZero goes to 0 and stops
      {false, 3, 2, 0, 4, 3, "3/3"},
  };
  for (const Case& c : cases) {
    // SetMax belongs to the two derived classes, so each branch calls it on its own type before
    // the shared checks use the base.
    std::shared_ptr<IntSliderBase> base;
    if (c.zero) {
      auto s = Make<IntSliderZero>();
      s->SetMax(c.max, c.start);
      base = s;
    } else {
      auto s = Make<IntSlider>();
      s->SetMax(c.max, c.start);
      base = s;
    }
    // Taps beyond the bound must change nothing: from 2 of 3, the first plus reaches 3 and the
    // other three are ignored.
    for (int i = 0; i < c.minus; ++i) base->_minusBtn->FireClick();
    for (int i = 0; i < c.plus; ++i) base->_addBtn->FireClick();
    EXPECT_EQ(base->GetNum(), c.after) << c.text;
    EXPECT_EQ(base->_barText->Text(), c.text);
    EXPECT_EQ(base->_bar->CanDrag(), c.max > 1) << c.text;
  }
}

// A drag may show 0 on an IntSlider; letting go of the grip lifts it to 1.
TEST_F(IntSliderTest, ADragToZeroIsLiftedOnRelease) {
  auto slider = Make<IntSlider>();
  slider->SetMax(8, 3);
  // SetMax has already called the callback through ShowText, so counting restarts here.
  changes_ = 0;
  // The bar's minimum of 0 stops the drag to -4.
  ASSERT_TRUE(slider->_bar->Drag(-4));
  EXPECT_EQ(slider->GetNum(), 0);
  EXPECT_EQ(slider->_barText->Text(), "0/8");
  slider->_bar->ReleaseGrip();
  EXPECT_EQ(slider->GetNum(), 1);
  EXPECT_EQ(slider->_barText->Text(), "1/8");
  // One callback came from the drag and one from the release.
  EXPECT_EQ(changes_, 2);
  slider->SetNum(6);  // silent
  EXPECT_EQ(slider->_barText->Text(), "1/8");
  EXPECT_EQ(changes_, 2);

  auto zero = Make<IntSliderZero>();
  zero->SetMax(8, 3);
  zero->_bar->Drag(0);
  zero->_bar->ReleaseGrip();
  EXPECT_EQ(zero->GetNum(), 0);
}

}  // namespace
}  // namespace widget
