#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/TextFields.h"

namespace ui {
namespace {

std::shared_ptr<platform::GTextField> Field(const std::string& name, const std::string& text) {
  auto field = std::make_shared<platform::GTextField>();
  field->SetName(name);
  field->SetText(text);
  return field;
}

TEST(TextFieldsTest, AChildTextIsSetOnlyWhereTheOwnerHoldsATextFieldOfThatName) {
  auto owner = std::make_shared<platform::GComponent>();
  auto count = Field("count", "old");
  owner->AddChild(count);
  auto button = std::make_shared<platform::GButton>();
  button->SetName("btn");
  owner->AddChild(button);

  SetText(owner.get(), "count", "7");
  EXPECT_EQ(count->Text(), "7");
  // A child of another kind, a missing child, a null or plain owner: nothing happens.
  SetText(owner.get(), "btn", "x");
  SetText(owner.get(), "missing", "x");
  SetText(static_cast<platform::GObject*>(nullptr), "count", "x");
  SetText(count.get(), "count", "x");
  EXPECT_EQ(count->Text(), "7");

  SetText(count.get(), "8");
  EXPECT_EQ(count->Text(), "8");
  SetText(static_cast<platform::GTextField*>(nullptr), "x");  // a package without the field
}

}  // namespace
}  // namespace ui
