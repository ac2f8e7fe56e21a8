/*
 * Tests the folding list on the "ExtList" component with a renderer that titles each item by its
 * index. The tests set a fold and a total, click the button or change the item address, then check
 * item count, fitted height, titles and visibility. Titles show that the renderer ran, and heights
 * show that the list was resized.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/UIPackage.h"
#include "widget/MoreExtList.h"
#include "widget/SysFuncButton.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

class MoreExtListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ext_ = std::dynamic_pointer_cast<MoreExtList>(platform::UIPackage::CreateObject("Widgets", "ExtList"));
    ASSERT_TRUE(ext_ && ext_->list && ext_->btnMore);
    ext_->SetItemRenderer<platform::GButton>(
        [this](int index, platform::GButton* b) { b->SetTitle("item " + std::to_string(index)); });
  }
  // A missing item, or one that is no button, gives an empty title.
  std::string TitleAt(int index) const {
    auto* b = dynamic_cast<platform::GButton*>(ext_->list->GetItemAt(index));
    return b ? b->Title() : std::string();
  }
  // Declared before ext_, so the packages are destroyed after the component made from them.
  WidgetTestPackages packages_;
  std::shared_ptr<MoreExtList> ext_;
};

TEST_F(MoreExtListTest, FoldedShowsItsCountAndTheButtonUnfoldsTheRest) {
  ext_->SetShowParam(true, 3);
  EXPECT_TRUE(ext_->btnMore->GoShowAll());
  ext_->SetItemCount(10);
  EXPECT_EQ(ext_->list->NumItems(), 3);
  EXPECT_EQ(TitleAt(2), "item 2");
  EXPECT_FLOAT_EQ(ext_->list->Height(), 150);  // fitted to three items of 50
  EXPECT_TRUE(ext_->btnMore->Visible());
  EXPECT_TRUE(ext_->Visible());

  // The click goes through the callback set in ConstructFromResource, so this covers the wiring as
  // well as the toggle.
  ASSERT_TRUE(ext_->btnMore->FireClick());
  EXPECT_FALSE(ext_->Folded());
  EXPECT_FALSE(ext_->btnMore->GoShowAll());
  EXPECT_EQ(ext_->list->NumItems(), 10);
  EXPECT_EQ(TitleAt(9), "item 9");
  EXPECT_FLOAT_EQ(ext_->list->Height(), 500);
  // The second click folds back to the stored count of 3.
  ext_->btnMore->FireClick();
  EXPECT_EQ(ext_->list->NumItems(), 3);
}

TEST_F(MoreExtListTest, SmallTotalsHideTheButtonOrTheWholeList) {
  // One item needs no button, none hides the whole component, and the final total of 2 checks that
  // both become visible again.
  struct Case {
    int total, shown;
    bool button, list;
  } cases[] = {{1, 1, false, true}, {0, 0, false, false}, {2, 2, true, true}};
  ext_->SetShowParam(true, 5);  // a fold wider than the total shows only the total
  for (const Case& c : cases) {
    ext_->SetItemCount(c.total);
    EXPECT_EQ(ext_->list->NumItems(), c.shown) << c.total;
    EXPECT_EQ(ext_->btnMore->Visible(), c.button) << c.total;
    EXPECT_EQ(ext_->Visible(), c.list) << c.total;
  }
}

TEST_F(MoreExtListTest, ButtonUrlReplacesTheDefaultItemUntilCleared) {
  // Unfolded, so the fold count of 1 does not limit the two items below.
  ext_->SetShowParam(false, 1);
  ext_->SetBtnUrl("ui://Widgets/ExtItemTall");
  // The index plays no part: any position gets the same address.
  EXPECT_EQ(ext_->OnItemProvider(7), "ui://Widgets/ExtItemTall");
  ext_->SetItemCount(2);
  EXPECT_EQ(ext_->list->GetItemAt(0)->ResourceURL(), "ui://Widgets/ExtItemTall");
  // Two default items of 50 would give 100, so 160 shows the taller item was used and fitted.
  EXPECT_FLOAT_EQ(ext_->list->Height(), 160);
  ext_->SetBtnUrl("");
  // Clearing the address only changes the provider; setting the count again makes the items anew.
  ext_->SetItemCount(2);
  EXPECT_EQ(ext_->list->GetItemAt(1)->ResourceURL(), "ui://Widgets/ExtItem");
  EXPECT_EQ(TitleAt(1), "item 1");
}

}  // namespace
}  // namespace widget
