#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace ui {
namespace {

class WrapTestCell : public UIObjectWrap<platform::GButton> {
 public:
  std::string BindClassName() const override { return "WrapTestCell"; }
};

// A child whose step adds children to its parent, as a list cell made on its first step does.
class GrowingChild : public IUIUpdate {
 public:
  explicit GrowingChild(WrapTestCell& parent, int adds) : parent_(parent), adds_(adds) {}
  void Update() override {
    ++steps;
    for (int i = 0; i < adds_; ++i) parent_.AddChild(std::make_shared<GrowingChild>(parent_, 0));
  }
  int steps = 0;

 private:
  WrapTestCell& parent_;
  int adds_;
};

TEST(UIObjectWrapTest, DisposeDropsTheDragListenersWithTheOthers) {
  auto button = std::make_shared<platform::GButton>();
  button->SetDraggable(true);
  auto cell = UIObjectWrap<platform::GButton>::Create<WrapTestCell>(button.get());
  ASSERT_EQ(cell->Content(), button.get());
  int moves = 0, ends = 0, clicks = 0;
  button->OnDragMove().Add([&](platform::EventContext&) { ++moves; });
  button->OnDragEnd().Add([&](platform::EventContext&) { ++ends; });
  button->OnClick().Add([&](platform::EventContext&) { ++clicks; });

  cell->Dispose();
  button->StartDrag(1);
  button->DragTo(10, 20);
  button->EndDrag();
  button->FireClick();
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->OnDragMove().IsEmpty());
  EXPECT_TRUE(button->OnDragEnd().IsEmpty());
}

TEST(UIObjectWrapTest, AChildAddedDuringAStepJoinsTheNextStep) {
  auto button = std::make_shared<platform::GButton>();
  auto cell = UIObjectWrap<platform::GButton>::Create<WrapTestCell>(button.get());
  // Enough additions that the child list must grow its storage while it is walked.
  auto grower = std::make_shared<GrowingChild>(*cell, 64);
  cell->AddChild(grower);
  cell->Update();
  EXPECT_EQ(grower->steps, 1);
  ASSERT_EQ(cell->Children().size(), 65u);
  auto added = std::dynamic_pointer_cast<GrowingChild>(cell->Children()[1]);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->steps, 0);  // not stepped in the pass that added it
  cell->Update();
  EXPECT_EQ(added->steps, 1);
  cell->Dispose();  // plain children are left alone; the walk survives the list as it is
  EXPECT_EQ(cell->Children().size(), 129u);
}

}  // namespace
}  // namespace ui
