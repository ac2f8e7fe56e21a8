// The tests' tap on a list item reaches the list's item listener only for an item the player
// could touch: rendered in the list's window, shown and touchable.
#include "ui/testing/TapListItem.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "platform/uitk/UIPackage.h"

namespace ui {
namespace {

TEST(TapListItemTest, OnlyAnItemInTheShownWindowThatTakesTapsReachesTheListener) {
  ASSERT_NE(
      platform::UIPackage::AddPackageFromJson("{\"name\": \"TapListItemTest\", \"components\": {\"Cell\": {\"children\": []}}}"),
      nullptr);
  auto list = std::make_shared<platform::GList>("list");
  list->SetDefaultItem("ui://TapListItemTest/Cell");
  list->SetSize(300, 250);
  list->SetVirtual(100);  // a window of four items
  list->SetNumItems(10);
  std::vector<int> clicked;
  list->OnClickItem().Add([&](platform::EventContext& ctx) { clicked.push_back(std::any_cast<int>(ctx.data)); });

  EXPECT_TRUE(testkit::TapListItem(list.get(), 2));
  EXPECT_FALSE(testkit::TapListItem(list.get(), 7));  // below the window
  list->ScrollToView(7);
  EXPECT_TRUE(testkit::TapListItem(list.get(), 7));
  EXPECT_FALSE(testkit::TapListItem(list.get(), 0));  // scrolled out above
  for (int outside : {-1, 10}) EXPECT_FALSE(testkit::TapListItem(list.get(), outside)) << outside;
  EXPECT_FALSE(testkit::TapListItem(nullptr, 0));

  list->GetItemAt(6)->SetTouchable(false);
  EXPECT_FALSE(testkit::TapListItem(list.get(), 6));
  list->GetItemAt(5)->SetVisible(false);
  EXPECT_FALSE(testkit::TapListItem(list.get(), 5));
  list->SetVisible(false);
  EXPECT_FALSE(testkit::TapListItem(list.get(), 7));

  EXPECT_EQ(clicked, (std::vector<int>{2, 7}));
  platform::UIPackage::RemovePackage("TapListItemTest");
}

}  // namespace
}  // namespace ui
