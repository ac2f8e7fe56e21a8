#include "platform/uitk/GComboBox.h"

#include <gtest/gtest.h>

#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace platform {
namespace {

TEST(GComboBoxTest, APickSelectsAndRaisesWhileCodeSelectsSilently) {
  auto combo = std::make_shared<GComboBox>();
  combo->SetItems({"All", "Blue", "Gold"});
  combo->SetValues({"-1", "2", "3"});
  std::vector<int> changes;
  combo->OnChanged().Add([&](EventContext& ctx) { changes.push_back(std::any_cast<int>(ctx.data)); });
  EXPECT_EQ(combo->SelectedIndex(), -1);
  EXPECT_EQ(combo->Text(), "");

  combo->SetSelectedIndex(0);
  EXPECT_EQ(combo->Text(), "All");
  EXPECT_EQ(combo->Value(), "-1");
  EXPECT_TRUE(changes.empty());

  EXPECT_TRUE(combo->Pick(2));
  EXPECT_EQ(combo->SelectedIndex(), 2);
  EXPECT_EQ(combo->Value(), "3");
  EXPECT_FALSE(combo->Pick(2));  // no change
  EXPECT_FALSE(combo->Pick(3));  // outside the entries
  EXPECT_FALSE(combo->Pick(-1));
  EXPECT_EQ(changes, std::vector<int>{2});

  combo->SetValue("2");
  EXPECT_EQ(combo->Text(), "Blue");
  combo->SetValue("9");
  EXPECT_EQ(combo->SelectedIndex(), -1);
  combo->SetSelectedIndex(7);
  EXPECT_EQ(combo->SelectedIndex(), -1);
  // A shorter list clears a selection it no longer holds.
  combo->SetSelectedIndex(2);
  combo->SetItems({"All"});
  EXPECT_EQ(combo->SelectedIndex(), -1);
  EXPECT_EQ(combo->Value(), "");
}

TEST(GComboBoxTest, NoPickWhileHiddenOrInputIsOff) {
  auto parent = std::make_shared<GComponent>();
  auto combo = std::make_shared<GComboBox>();
  parent->AddChild(combo);
  combo->SetItems({"a", "b"});
  int changes = 0;
  combo->OnChanged().Add([&](EventContext&) { ++changes; });
  parent->SetVisible(false);
  EXPECT_FALSE(combo->Pick(1));
  parent->SetVisible(true);
  Stage::Inst().SetTouchable(false);
  EXPECT_FALSE(combo->Pick(1));
  Stage::Inst().SetTouchable(true);
  EXPECT_TRUE(combo->Pick(1));
  EXPECT_EQ(changes, 1);
}

TEST(GComboBoxTest, PackagesBuildItByType) {
  ASSERT_NE(UIPackage::AddPackageFromJson(
                R"({"name": "ComboPkg", "components": {"Panel": {"children": [{"name": "drop", "type": "combobox"}]}}})",
                "test"),
            nullptr);
  auto panel = UIPackage::CreateObject("ComboPkg", "Panel");
  ASSERT_TRUE(panel && panel->AsCom());
  EXPECT_NE(dynamic_cast<GComboBox*>(panel->AsCom()->GetChild("drop")), nullptr);
  UIPackage::RemovePackage("ComboPkg");
}

}  // namespace
}  // namespace platform
