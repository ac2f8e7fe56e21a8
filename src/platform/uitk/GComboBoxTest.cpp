#include "platform/uitk/GComboBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A package's combo box is made by its type with the entries and values the package lists and
// starts on its first entry; one that lists none starts empty with nothing selected, and an entry
// list that is not text refuses the package.
TEST(GComboBoxTest, PackagesBuildItByTypeWithItsListedEntries) {
  ASSERT_NE(UIPackage::AddPackageFromJson(
                R"({"name": "ComboPkg", "components": {"Panel": {"children": [{"name": "drop", "type": "combobox"},
                    {"name": "rule", "type": "combobox", "items": ["Strongest", "Newest"], "values": ["s", "n"]}]}}})",
                "test"),
            nullptr);
  auto panel = UIPackage::CreateObject("ComboPkg", "Panel");
  ASSERT_TRUE(panel && panel->AsCom());
  auto* drop = dynamic_cast<GComboBox*>(panel->AsCom()->GetChild("drop"));
  ASSERT_NE(drop, nullptr);
  EXPECT_TRUE(drop->Items().empty());
  auto* rule = dynamic_cast<GComboBox*>(panel->AsCom()->GetChild("rule"));
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->Items(), (std::vector<std::string>{"Strongest", "Newest"}));
  EXPECT_EQ(drop->SelectedIndex(), -1);
  EXPECT_EQ(rule->SelectedIndex(), 0);  // listed entries and no title: it starts on the first
  EXPECT_EQ(rule->Text(), "Strongest");
  EXPECT_EQ(rule->Value(), "s");
  rule->SetSelectedIndex(1);
  EXPECT_EQ(rule->Value(), "n");
  UIPackage::RemovePackage("ComboPkg");
  EXPECT_EQ(
      UIPackage::AddPackageFromJson(
          R"({"name": "BadCombo", "components": {"Panel": {"children": [{"name": "d", "type": "combobox", "items": [1]}]}}})",
          "test"),
      nullptr);
}

}  // namespace
}  // namespace platform
