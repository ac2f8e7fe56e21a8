/*
 * Drives whole passes on a freshly reset GUI and checks how queued input reaches the controls,
 * what is left of it afterwards, and what a control records about its window and style.
 */
#include "platform/imgui/GUI.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(GUITest, QueuedInputIsAnsweredByTheNextPassOnly) {
  GUI::Reset();
  GUI& gui = GUI::Current();
  gui.Click("Go", 1);  // the second "Go" of the pass
  gui.Click("b");
  gui.Type(1, "typed");
  gui.BeginPass();
  EXPECT_FALSE(gui.Button("Go"));
  EXPECT_TRUE(gui.Button("Go"));
  EXPECT_EQ(gui.TextField("first"), "first");
  EXPECT_EQ(gui.TextField("second"), "typed");
  // The queued "b" is item 1 of the grid, which replaces the 0 passed in.
  EXPECT_EQ(gui.SelectionGrid(0, {"a", "b", "c"}, 1), 1);
  EXPECT_EQ(gui.Toolbar(2, {"x", "y"}), 2);  // nothing clicked: the selection stays
  gui.EndPass();
  EXPECT_EQ(gui.Buttons(), (std::vector<std::string>{"Go", "Go"}));
  EXPECT_TRUE(gui.Shows("typed"));
  EXPECT_TRUE(gui.Shows("c"));

  // A click on a control the pass does not draw goes nowhere.
  gui.Click("Missing");
  // EndPass of this empty pass drops the click, so the button drawn in the next one sees none.
  gui.BeginPass();
  gui.EndPass();
  gui.BeginPass();
  EXPECT_FALSE(gui.Button("Missing"));
  gui.EndPass();
  EXPECT_FALSE(gui.HasPendingInput());
}

TEST(GUITest, ControlsRecordTheirWindowAndStyle) {
  GUI::Reset();
  GUI& gui = GUI::Current();
  GUIStyle red{Color(1, 0, 0, 1), false};
  gui.BeginPass();
  gui.Label("outside");
  gui.BeginWindow(100, {1, 2, 3, 4}, "Sub");
  gui.Label("inside", &red);
  gui.EndWindow();
  gui.EndPass();
  const auto& c = gui.Controls();
  // Two labels and the window's own record, which sits between them at index 1.
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].window, -1);
  EXPECT_EQ(c[2].window, 100);
  EXPECT_EQ(c[2].style.textColor.g, 0.0f);
  EXPECT_EQ(gui.Labels(), (std::vector<std::string>{"outside", "inside"}));
}

}  // namespace
}  // namespace platform
